#pragma once
// FROMTABLE, the custom spreadsheet function of the formula host: a value looked up in
// another sheet file, which a nested formula host (DlgFormulas in its lookup mode)
// loads and computes.
//   FROMTABLE(file, cell)                  the value of that cell of the table
//   FROMTABLE(file, cell, target)          that cell's text written into the target
//                                          cell of the calling sheet; no value
//   FROMTABLE(file, key, column, keyValue) the cell in the column headed column, on
//                                          the first row whose cell in the column
//                                          headed key holds keyValue (headers compared
//                                          ignoring case)
// Every failure leaves the function without a value. A table that looks itself up,
// directly or through other tables, stops at kFromTableMaxDepth nested hosts.
#include "core/qnd_string.h"
#include "spread/formula/custom_function.h"

class TSpread;

constexpr int kFromTableMaxDepth = 8;

// The grid of the innermost formula host whose sheet is being computed: the grid
// whose formula calls FROMTABLE.
extern TSpread* currentFormulaGrid;

// Makes a grid the current formula grid for the scope and gives the previous one back
// at its end.
class FormulaGridScope {
public:
    explicit FormulaGridScope(TSpread* grid);
    ~FormulaGridScope();
    FormulaGridScope(const FormulaGridScope&) = delete;
    FormulaGridScope& operator=(const FormulaGridScope&) = delete;

private:
    TSpread* mPrevious;
};

// A table cell's value as FROMTABLE hands it back.
struct FormulaValue {
    unsigned char status = 1; // 0 read, 1 failed
    unsigned char type = 0;   // 0 long, 1 double, 2 text
    long integer = 0;
    double real = 0.0;
    Qnd_String text;
};

// FROMTABLE with 2 to 4 arguments, cell references as references. Nothing for null.
void registerFromTable(TSpread* grid);
// The grid library's callback: a nested formula host in lookup mode, run modally.
bool fromTableCallback(SS_VALUE* result, SS_VALUE* args, short count);

// An argument as a lookup text: a number in decimal ("12", "12.5"), a text as it
// stands, a cell reference as the text of that cell of the calling grid. False for a
// range or an argument without a valid value.
bool argToText(TSpread* callingGrid, const SS_VALUE& arg, Qnd_String& text);
// The first column 1 to the column count whose header cell holds the text, ignoring
// case; 0 when none does.
int findTableKey(TSpread* grid, const Qnd_String& text);
// The first row 1 to the row count whose cell in the column holds the text; 0 when
// none does.
int findTableRow(TSpread* grid, int column, const Qnd_String& text);
// Integer and check-box cells as a long, number cells as a double, other cells as
// their text; status 1 when nothing could be read.
FormulaValue readCellValue(TSpread* grid, int column, int row);
