#pragma once
// The standards sheet: a standards file (".tss", the grid's file format) loaded into an
// invisible grid, divided into sections by the marker cells "Input", "Output", "Local"
// and "Calc" (the whole text of a cell, ignoring case; the first occurrence row by row
// from cell 1,1). A section starts in the row below its marker and ends in the row of
// the nearest marker lower in the sheet, or at the last row, and covers all columns; a
// declaration to the right of the next marker thus still belongs to the section above.
// "Input" and "Output" are required, "Local" is optional. The declarations of the first
// three sections are the sheet's variable cells (standards/var_cell.h); "Calc" holds the
// equations.
//
// Before an evaluation computes, the sheet is prepared: for a macro call the values
// come from the macro, for a child call from the parent's arguments by position (the
// child's inputs in sheet order, then its outputs; further arguments are ignored), and
// the general variables are replaced by their values in every cell.
#include "acad/error_status.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "grid/qnd_spread.h"
#include "standards/var_cells.h"

class TsDlgStandardsData;

enum TsSheetSection : int { kSectionInput = 0, kSectionOutput, kSectionLocal, kSectionCalc };
constexpr int kSheetSectionCount = 4;

class TsStandardsSS : public Qnd_Spread {
public:
    TsStandardsSS();
    ~TsStandardsSS() override;

    // Loads the file of that name when one exists, else the standards folder's name +
    // ".tss" (even when the name has an extension of its own), with calculation off.
    Acad::ErrorStatus loadFile(const Qnd_String& name);
    // Rebuilds the variable cells from the sections; eInvalidInput without "Input" or
    // "Output".
    Acad::ErrorStatus initVarCells();
    // The first and last row of each section (TsSheetSection order); -1 as the start of a
    // section whose marker is missing.
    void findSectionMarkers(int starts[kSheetSectionCount], int ends[kSheetSectionCount]);
    // Appends the declarations of the rows, row by row and left to right, as variables of
    // the type; eInvalidInput for a negative start.
    Acad::ErrorStatus collectVarCells(int start, int end, TsCellType type);
    // Replaces the general-variable names by their values in the text of every cell.
    Acad::ErrorStatus replaceGenVars();

    // A macro call: the record must have a macro and a transaction.
    Acad::ErrorStatus initSSForInput(TsDlgStandardsData& data);
    // A child call: the record's variable cells are the arguments. eInvalidInput, as for
    // a macro call, for a sheet without "Input" or "Output".
    Acad::ErrorStatus getFromVars(TsDlgStandardsData& data);

    TsVarCells& varCells() { return mVarCells; }

    Qnd_String file; // the loaded file's path
    Qnd_StringArray genVarNames;
    Qnd_StringArray genVarValues;

private:
    TsVarCells mVarCells;
};
