/*
 * Computes the equations of a sheet by letting the grid do the arithmetic. calcCells registers the
 * functions, drops duplicate variables and then walks the cells row by row, handing each to
 * calcCell. That splits the text, passes a native function to callChild, or else puts cell
 * addresses in place of variable names, sets the formula and stores the checked result. Results
 * travel between equations through the variables' declaration cells, and failures gather in one
 * list shared by all sheets.
 */
#include "standards/equations.h"

#include "core/column_letters.h"
#include "core/document_settings.h"
#include "core/string_tools.h"
#include "core/text_functions.h"
#include "core/whole_words.h"
#include "spread/ss.h"
#include "standards/call_child.h"
#include "standards/custom_functions.h"
#include "standards/evaluation_timers.h"
#include "standards/profiling_timers.h"
#include "standards/standards_ss.h"
#include "win/message_box.h"

#include <cmath>

namespace {

constexpr int kEquationDecimals = 7;

// Whether the cell's formula gave an error value: a division by zero, a failed custom
// function ("no value", read back as the empty text) and the like. The grid is asked
// rather than the text read, so that a formula that computes the empty text (or a text
// that looks like an error) is a value like any other.
bool hasErrorValue(TsStandardsSS& sheet, int column, int row) {
    HWND grid = sheet.GetSafeHwnd();
    // A grid window that no longer exists counts as an error, since no result can be read from it.
    return !IsWindow(grid) || SSIsFormulaError(grid, column, row);
}

// A numeric variable given a text that is no number would reach the macro as 0 (or as
// an infinite number that no drawing file can hold): such an equation has failed. A
// logical result (a comparison) counts as the number it stands for.
bool isNoNumberFor(const TsVarCell& cell, TsStandardsSS& sheet, int column, int row,
                   const Qnd_String& text) {
    if (!isNumericValueType(static_cast<TsValueType>(cell.valueType)))
        return false;
    if (SSIsFormulaLogical(sheet.GetSafeHwnd(), column, row))
        return false;
    // The second test catches a text that reads as a number but is too large for a double and so
    // becomes infinite.
    return !text.isNumber() || !std::isfinite(text.toDouble());
}

// One list serves the whole process, so a child's failures land beside those of its caller until
// forgetFailedEquations() empties it.
Qnd_StringArray& failedList() {
    static Qnd_StringArray failed;
    return failed;
}

// Gives the first native function whose name occurs anywhere in the text, ignoring case, or the
// empty text for none.
Qnd_String containedFunction(const Qnd_String& text) {
    for (const Qnd_String& name : functionNames()) {
        if (text.hasSubString(name, false))
            return name;
    }
    return Qnd_String();
}

// The duplicate names are named to the user, whatever the message setting, since the
// file itself is wrong; then every later occurrence is dropped.
void dropDuplicates(TsStandardsSS& sheet) {
    TsVarCells& cells = sheet.varCells();
    Qnd_StringArray names;
    for (int i = 0; i < cells.length(); ++i)
        names.append(cells[i].name);
    AcArray<int> duplicates;
    getDuplicates(names, duplicates, false);
    if (duplicates.isEmpty())
        return;
    Qnd_StringArray named;
    for (int i = 0; i < duplicates.length(); ++i) {
        // A name declared three times has two entries among the duplicates but is listed once in
        // the message.
        if (!named.contains(names[duplicates[i]], false))
            named.append(names[duplicates[i]]);
    }
    Qnd_String text = "There were duplicate variable names found in the standards file " +
                      sheet.file +
                      ".\nThe duplicates will be ignored. Please correct this file.\n" +
                      "Duplicate variable names:\n\n";
    for (int i = 0; i < named.length(); ++i)
        text += (i ? "\n" : "") + named[i];
    MessageBox(sheet.GetSafeHwnd(), text.c_str(), "Variable names must be unique",
               MB_ICONEXCLAMATION);
    // Removal runs from the back because each one shifts the later cells down: with duplicates 2
    // and 5, removing 2 first would turn 5 into 4. This relies on the indices being in ascending
    // order.
    for (int i = duplicates.length() - 1; i >= 0; --i)
        cells.removeAt(duplicates[i]);
}

} // namespace

const Qnd_StringArray& functionNames() {
    static const Qnd_StringArray names = Qnd_StringArray().append("CallChild");
    return names;
}

int functionIndex(const Qnd_String& name) {
    int index = -1;
    return functionNames().find(name, index, false) ? index : -1;
}

Acad::ErrorStatus calcCells(TsStandardsSS& sheet) {
    Qnd_ScopedTimer functions(gRegisterFuntions);
    // The functions must be known to the grid before the first formula that calls one is set.
    registerFunctions(sheet);
    functions.end();

    Qnd_ScopedTimer duplicates(gFindDuplicates);
    dropDuplicates(sheet);
    duplicates.end();

    // An evaluation step rather than a plain timer: the return below for a missing section leaves
    // it without end() and so records the reason.
    TsEvaluationStep cells(gCalcCells);
    int starts[kSheetSectionCount];
    int ends[kSheetSectionCount];
    sheet.findSectionMarkers(starts, ends);
    if (starts[kSectionCalc] < 0)
        return Acad::eInvalidInput;
    const int rows = sheet.getMaxRows();
    const int columns = sheet.getMaxCols();
    // The result of calcCell is dropped on purpose of the loop: one failed equation is reported
    // there and the following ones are still computed.
    for (int row = starts[kSectionCalc]; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column)
            calcCell(sheet, column, row);
    }
    cells.end();
    return Acad::eOk;
}

// Takes one cell from text to stored value. An empty cell returns eInvalidInput without a report,
// while the other failures found here are reported through showEquationError.
Acad::ErrorStatus calcCell(TsStandardsSS& sheet, const int& column, const int& row) {
    Qnd_String text;
    if (!sheet.getCellText(column, row, text, kSpreadValue) || text.isEmpty())
        return Acad::eInvalidInput;

    Qnd_ScopedTimer split(gCalcCellSplitSymbol);
    Qnd_String name;
    Qnd_String expression;
    // "A = B + 2" gives the name "A" and the expression "B + 2". A text without "=" is taken whole
    // as the expression, which lets a bare native function call through.
    bool equation = splitStringAtSymbol(text, "=", name, expression, true);
    if (!equation)
        expression = text;
    split.end();

    Qnd_ScopedTimer varCell(gCalcCellFindVarCell);
    int index = -1;
    // A name that no variable cell has makes this no equation, and index is then not usable; such
    // a cell can go on only as a native function call.
    if (equation && sheet.varCells().findVarCell(name, index) != Acad::eOk)
        equation = false;
    varCell.end();

    Qnd_ScopedTimer functions(gCalcCellFindFunctions);
    Qnd_String function = containedFunction(expression);
    if (function.isEmpty() && !equation) {
        showEquationError(sheet.file, row, name, expression);
        return Acad::eInvalidInput;
    }
    functions.end();

    // The native function is tried before the grid, which never sees the expression. Nothing in
    // this branch may use index, as there may be no variable.
    if (!function.isEmpty()) {
        Qnd_ScopedTimer native(gCalcCellCalcNativeFunctions);
        if (callChild(sheet, expression, function) != Acad::eOk) {
            showEquationError(sheet.file, row, name, expression);
            return Acad::eInvalidInput;
        }
        return Acad::eOk;
    }

    Qnd_ScopedTimer prepare(gCalcCellCalcFunctionsPrepare);
    // The index is valid here: a cell that is no equation has either returned with an error or
    // taken the native branch. The reference lets the final store reach the sheet's own variable.
    TsVarCell& cell = sheet.varCells()[index];
    // The equation cell gets the type of its variable before the formula goes in: an edit cell for
    // text, a number cell with 7 decimals for the rest.
    if (cell.valueType == kTsString)
        sheet.setEditCell(column, row);
    else
        sheet.setNumberCell(column, row, kEquationDecimals, false);
    // With Width declared in column 3 of row 12, "Width + 2" becomes "C12 + 2", so the grid reads
    // the value that the declaration cell holds now.
    replaceVarNames(sheet, expression);
    prepare.end();

    if (!sheet.SetFormula(column, row, expression.c_str(), TRUE)) {
        showEquationError(sheet.file, row, name, expression);
        return Acad::eInvalidInput;
    }

    Qnd_ScopedTimer timer(gCalcCellCalcFunctions);
    // The result is read into a copy, so that the variable keeps its old value when one of the
    // checks below fails.
    TsVarCell computed = cell;
    // The order matters: the text must be read into the copy before isNoNumberFor judges it.
    if (!sheet.getCellText(column, row, computed.value, kSpreadValue) ||
        hasErrorValue(sheet, column, row) ||
        isNoNumberFor(cell, sheet, column, row, computed.value)) {
        showEquationError(sheet.file, row, name, expression);
        return Acad::eInvalidInput;
    }
    // Storing the value is what makes it visible to later equations, since their formulas refer to
    // the declaration cell and not to this one.
    return cell.setValueFromOther(sheet, computed) == Acad::eOk ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus replaceVarNames(TsStandardsSS& sheet, Qnd_String& expression) {
    Qnd_ScopedTimer varNames(gCalcCellGetVarNames);
    const TsVarCells& cells = sheet.varCells();
    Qnd_StringArray names;
    for (int i = 0; i < cells.length(); ++i)
        names.append(cells[i].name);
    varNames.end();

    Qnd_ScopedTimer coords(gCalcCellGetVarCoords);
    Qnd_StringArray found;
    Qnd_StringArray addresses;
    for (const Qnd_String& name : names) {
        Qnd_String address;
        // A name without an address is left out of both arrays, which keeps each found name at the
        // same index as its address.
        if (varCellAddress(sheet, name, address) == Acad::eOk) {
            found.append(name);
            addresses.append(address);
        }
    }
    coords.end();

    Qnd_ScopedTimer replace(gCalcCellReplaceVariables);
    replaceWholeWords(expression, found, addresses, false);
    return Acad::eOk;
}

Acad::ErrorStatus varCellAddress(TsStandardsSS& sheet, const Qnd_String& name,
                                 Qnd_String& address) {
    Qnd_ScopedTimer timer(gCalcCellGetVarCoordName);
    int index = -1;
    if (sheet.varCells().findVarCell(name, index) != Acad::eOk)
        return Acad::eInvalidInput;
    const TsVarCell& cell = sheet.varCells()[index];
    address = getAlfabet(cell.column) + Qnd_String(cell.row);
    return Acad::eOk;
}

const Qnd_StringArray& failedEquations() {
    return failedList();
}

void forgetFailedEquations() {
    failedList().setLogicalLength(0);
}

void showEquationError(Qnd_String file, int row, Qnd_String name, Qnd_String expression) {
    Qnd_String equation;
    if (!name.isEmpty())
        equation = name + " = ";
    equation += expression;
    // The entry is added before the message setting is looked at, so callers learn of the failure
    // even when the user is told nothing. The name part is left out for a cell without "=".
    failedList().append(equation + " (" + file + ", line " + Qnd_String(row) + ")");
    if (!Qnd_DocSettings::current().standardsMessages())
        return;
    Qnd_String text = "The following equation failed:\n";
    text += equation + "\n" + "Spreadsheet : " + file + " (line: " + Qnd_String(row) + ")\n" +
            "Here's a tip for finding the cause :\n" +
            "If this equation contains variable names, then the translator does not know the "
            "value of the variable. Make sure the variable exists either in input, output, "
            "local declarations or among the gen_ variables.";
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
}
