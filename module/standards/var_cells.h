#pragma once
// The variables of a standards sheet in the order the sheet found them (row by row, left
// to right), with the mapping through which they are read from and written to a macro.
#include "acad/error_status.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "frame/export.h"
#include "standards/ss_mapping.h"
#include "standards/var_cell.h"

class Qnd_Spread;
class TsDlgStandardsData;

class QND_EXPORT TsVarCells {
public:
    TsVarCells();
    TsVarCells(const TsVarCells& other);
    TsVarCells& operator=(const TsVarCells& other);
    virtual ~TsVarCells();

    int length() const { return mCells.length(); }
    TsVarCell& operator[](int index) { return mCells[index]; }
    const TsVarCell& operator[](int index) const { return mCells[index]; }
    void append(const TsVarCell& cell) { mCells.append(cell); }
    void removeAt(int index) { mCells.removeAt(index); }
    // Empties the list; the mapping stays.
    void resetVarCells();
    // The first variable of that name, ignoring case; eInvalidInput when there is none.
    Acad::ErrorStatus findVarCell(const Qnd_String& name, int& index) const;

    TsSSMapping& mapping() { return mMapping; }
    const TsSSMapping& mapping() const { return mMapping; }

    // Sets up the mapping for the record (its module group, else the mapping file line
    // of its key) and reads every input and output value from the macro; local values
    // are emptied. A mapping that cannot be set up is no failure: nothing is read, and
    // no binding is left for writing back. A variable the macro does not give keeps an
    // empty value and, with standards messages on, is named to the user. eInvalidInput
    // only for a record with neither module group nor macro.
    Acad::ErrorStatus getFromMacro(TsDlgStandardsData& data);
    // Writes every output value into the macro; what cannot be written is dropped.
    Acad::ErrorStatus setToMacro(TsDlgStandardsData& data);
    // Reads every output value from its cell; stops at the first that cannot be read.
    Acad::ErrorStatus getValuesFromSS(Qnd_Spread& sheet);
    // Writes every value into its cell; stops at the first that cannot be written.
    Acad::ErrorStatus setValuesToSS(Qnd_Spread& sheet);
    // True when every input of this list has a variable of the same name in the other,
    // of the same type and with a value equal ignoring case.
    bool hasSameInput(const TsVarCells& other) const;

private:
    Qnd_Array<TsVarCell> mCells;
    TsSSMapping mMapping;
};

// Names a variable that could not be read from the macro, when the current document's
// settings ask for standards messages.
void showVariableError(const Qnd_String& file, bool input, const Qnd_String& name);
