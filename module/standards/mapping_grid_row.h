#pragma once
// MappingGridRow: one variable of the mapping page's variable grid. Its combo cell
// offers the macro's properties that suit the variable's type, after an empty first
// entry that leaves the variable unbound; the row remembers which candidate each entry
// stands for.
#include "acad/ac_array.h"
#include "acad/error_status.h"
#include "core/qnd_string.h"
#include "standards/value_type.h"

class Qnd_Spread;
class TsObjectMap;
class TsSSMapping;
class TsStandardsSS;

class MappingGridRow {
public:
    MappingGridRow();
    MappingGridRow(const MappingGridRow& other);
    MappingGridRow& operator=(const MappingGridRow& other);
    virtual ~MappingGridRow();

    // Makes the cell a combo of the candidates that suit the type and selects the one
    // the mapping binds the variable to. eInvalidInput without candidates, or when the
    // variable has no binding among them (the combo then shows the empty entry). The
    // flag is handed on to the candidates' getValidVars.
    Acad::ErrorStatus fillObjectCell(Qnd_Spread& grid, const int& variableIndex,
                                     const Qnd_String& name, const TsValueType& type,
                                     TsSSMapping* candidates, TsSSMapping* mapping,
                                     const int& column, const int& row, const bool& flag);
    // Appends the binding chosen in the sheet's combo cell, for the sheet's variable, to
    // the mapping; eInvalidInput, nothing appended, when no candidate is chosen.
    Acad::ErrorStatus addToMapping(TsStandardsSS& sheet, TsSSMapping* candidates,
                                   TsSSMapping* mapping) const;

    int column = -1;
    int row = -1;
    int varIndex = -1;
    // The candidate of each combo entry after the empty one.
    AcArray<int> candidateIndexes;
};

// The text that names a candidate property in the combo: object, property and kind
// joined by ".", the kind left out for distances and section sizes, then the caption.
Qnd_String candidateText(const TsObjectMap& candidate);
