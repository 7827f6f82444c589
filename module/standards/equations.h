#pragma once
// The equations of a standards sheet's "Calc" section: every non-empty cell in or below
// the section whose text holds "=" is "name = expression". The grid library computes
// each: the variable names in the expression are replaced by the addresses of their
// declaration cells, the expression becomes the equation cell's formula, and the
// computed value goes into the variable's declaration cell. Equations are computed once
// each, row by row and left to right, so an expression sees a variable set by a later
// equation as it stands at that moment. An expression that calls one of the native
// functions ("CallChild") evaluates a child standard instead (standards/call_child.h).
//
// An equation whose value is an error value of the grid (a division by zero, a custom
// function that failed) is a failed equation like one the grid refuses: it is reported
// and its variable keeps the value it had. So is an equation of an Int or Double
// variable whose value is no finite number ("12abc", "nan", "1e400", the empty text).
// A String variable's equation that computes the empty text has not failed: its
// variable takes that text.
#include "acad/error_status.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

class TsStandardsSS;

// The functions computed by the module itself rather than by the grid.
const Qnd_StringArray& functionNames();
// The index of the name among functionNames (ignoring case); -1 for none.
int functionIndex(const Qnd_String& name);
constexpr int kFunctionCallChild = 0;

// Registers the custom functions, warns about duplicate variable names (always) and
// drops the duplicates, then computes every equation. eInvalidInput without "Calc".
Acad::ErrorStatus calcCells(TsStandardsSS& sheet);
// One cell of the section; eInvalidInput for an empty cell or a failed equation (the
// failure is reported when the standards messages are on).
Acad::ErrorStatus calcCell(TsStandardsSS& sheet, const int& column, const int& row);
// Every variable name in the expression, as a whole word and ignoring case, becomes the
// address of its declaration cell. Always eOk.
Acad::ErrorStatus replaceVarNames(TsStandardsSS& sheet, Qnd_String& expression);
// The column letters and row number of the variable's declaration cell ("C12");
// eInvalidInput when the sheet has no variable of that name.
Acad::ErrorStatus varCellAddress(TsStandardsSS& sheet, const Qnd_String& name, Qnd_String& address);
// Tells the user which equation failed, when the standards messages are on, and adds it
// to failedEquations() whatever the setting.
void showEquationError(Qnd_String file, int row, Qnd_String name, Qnd_String expression);
// Every equation reported as failed since forgetFailedEquations() (which every
// evaluation that is no child call begins with), children's too, each as "name =
// expression (file, line n)", for a caller that must know whether an evaluation
// computed every equation.
const Qnd_StringArray& failedEquations();
void forgetFailedEquations();
