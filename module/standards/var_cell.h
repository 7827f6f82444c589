#pragma once
// A variable of a standards sheet. A cell of the "Input", "Output" or "Local" section
// whose text is a type keyword, a blank and a name declares the variable, and the same
// cell then holds its value. The keyword is "Int", "Double" or "String", matched
// ignoring case and as a prefix ("Integer W" declares an Int); blanks before it do not
// count. The name is the text after the first blank, without surrounding blanks; a
// declaration without blank has an empty name.
#include "acad/error_status.h"
#include "core/qnd_string.h"
#include "frame/export.h"
#include "standards/value_type.h"

class Qnd_Spread;
class TsDlgStandardsData;
class TsSSMapping;

enum TsCellType : int { kTsInputCell = 0, kTsOutputCell = 1, kTsLocalCell = 2 };

// The type and name of a declaration text; false (both untouched) when it begins with no
// type keyword.
bool readDeclaration(const Qnd_String& text, TsValueType& type, Qnd_String& name);

class QND_EXPORT TsVarCell {
public:
    TsVarCell();
    TsVarCell(const TsVarCell& other);
    TsVarCell& operator=(const TsVarCell& other);
    virtual ~TsVarCell();

    // Reads the declaration in the cell; eInvalidInput when the cell cannot be read or
    // declares nothing.
    Acad::ErrorStatus initialize(Qnd_Spread& sheet, const int& column, const int& row,
                                 const TsCellType& type);

    bool isInput() const { return cellType == kTsInputCell; }
    bool isOutput() const { return cellType == kTsOutputCell; }
    bool isLocal() const { return cellType == kTsLocalCell; }

    // Takes the other's value, written into this variable's cell.
    Acad::ErrorStatus setValueFromOther(Qnd_Spread& sheet, const TsVarCell& other);
    // The value of the macro property the mapping binds this variable to, and back.
    Acad::ErrorStatus setValueFromMacro(TsSSMapping& mapping, TsDlgStandardsData& data);
    Acad::ErrorStatus setValueToMacro(TsSSMapping& mapping, TsDlgStandardsData& data);

    Qnd_String name;
    int cellType = kTsInputCell; // TsCellType
    Qnd_String value;
    int valueType = kTsString; // TsValueType
    int column = 0;            // the declaration cell
    int row = 0;

private:
    friend class TsVarCells;
    friend class TsStandardsSS;

    Acad::ErrorStatus setNewValue(const Qnd_String& text);
    Acad::ErrorStatus setNewValue(Qnd_Spread& sheet, const Qnd_String& text);
    // The cell gets the type of the value (Int: a number cell with 0 decimals, Double:
    // 7 decimals, String: an edit cell of up to 9999 characters) and the value; the
    // declaration text is thereby replaced, in the grid only.
    Acad::ErrorStatus setValueToSS(Qnd_Spread& sheet);
    Acad::ErrorStatus getCurrentValue(Qnd_Spread& sheet, Qnd_String& text);
};
