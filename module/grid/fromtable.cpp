/*
 * Implements the FROMTABLE spreadsheet function. registerFromTable installs fromTableCallback in a
 * grid; when a formula calls it, a nested DlgFormulas runs modally with the arguments, the result
 * slot and the calling grid. The other functions are lookup steps: turning an argument into text,
 * finding a column and a row, and reading the cell. Two globals tie nested calls together: the
 * current formula grid, which FormulaGridScope sets and restores, and the nesting depth.
 */
#include "grid/fromtable.h"

#include "core/global_strings.h"
#include "grid/dlg_formulas.h"
#include "grid/grid_functions.h"
#include "grid/qnd_spread.h"

#include <cstdio>
#include <cstdlib>

TSpread* currentFormulaGrid = nullptr;

namespace {
// Number of fromTableCallback calls now on the stack.
int gFromTableDepth = 0;
constexpr int kCodeInteger = SS_TYPE_INTEGER;
constexpr int kCodeCheckBox = SS_TYPE_CHECKBOX;
constexpr int kCodeNumberFirst = 14;
constexpr int kCodeNumberLast = 16;
} // namespace

// The previous grid is saved before the global is overwritten; scopes must end in reverse order
// for the right grid to come back.
FormulaGridScope::FormulaGridScope(TSpread* grid) : mPrevious(currentFormulaGrid) {
    currentFormulaGrid = grid;
}

FormulaGridScope::~FormulaGridScope() {
    currentFormulaGrid = mPrevious;
}

void registerFromTable(TSpread* grid) {
    if (grid)
        grid->AddCustomFunctionExt("FROMTABLE", 2, 4, fromTableCallback, SS_CUSTFUNC_WANTCELLREF);
}

bool fromTableCallback(SS_VALUE* result, SS_VALUE* args, short count) {
    // Each level is a modal host with a grid of its own; a table that looks itself up
    // would open them without end.
    if (gFromTableDepth >= kFromTableMaxDepth) {
        // The failure travels in the result's status; the callback itself still returns true.
        if (result)
            result->Status = SS_VALUE_STATUS_ERROR;
        return true;
    }
    ++gFromTableDepth;
    {
        // The inner block destroys the host before the depth is lowered.
        DlgFormulas host(nullptr);
        host.mode = DlgFormulas::kModeLookup;
        host.result = result;
        host.arguments = args;
        host.argumentCount = count;
        host.callingGrid = currentFormulaGrid;
        host.DoModal();
    }
    --gFromTableDepth;
    return true;
}

bool argToText(TSpread* callingGrid, const SS_VALUE& arg, Qnd_String& text) {
    text.setEmpty();
    if (arg.Status != SS_VALUE_STATUS_OK)
        return false;
    char buffer[64];
    switch (arg.Type) {
    case SS_VALUE_TYPE_LONG:
        std::snprintf(buffer, sizeof buffer, "%d", arg.Val.Long);
        text = buffer;
        return true;
    case SS_VALUE_TYPE_DOUBLE:
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 becomes "0.3", not
        // "0.30000000000000004".
        std::snprintf(buffer, sizeof buffer, "%.15g", arg.Val.Double);
        text = buffer;
        return true;
    case SS_VALUE_TYPE_STR:
        return getGlobalStr(arg.Val.hText, text);
    case SS_VALUE_TYPE_CELL:
        getGridCellText(callingGrid, arg.Val.Cell.Col, arg.Val.Cell.Row, text, kSpreadText);
        // An empty referenced cell is a valid, empty lookup text; only a missing grid counts as
        // failure.
        return callingGrid != nullptr;
    default:
        return false;
    }
}

int findTableKey(TSpread* grid, const Qnd_String& text) {
    // A null grid counts as having no columns, so the loop is skipped and the result is 0.
    const int columns = grid ? grid->GetMaxCols() : 0;
    for (int c = 1; c <= columns; ++c) {
        Qnd_String header;
        getGridCellText(grid, c, 0, header, kSpreadText);
        if (header.equal(text, false))
            return c;
    }
    return 0;
}

int findTableRow(TSpread* grid, int column, const Qnd_String& text) {
    const int rows = grid ? grid->GetMaxRows() : 0;
    for (int r = 1; r <= rows; ++r) {
        Qnd_String cell;
        // The read's result is ignored, so an empty lookup text matches the first empty cell.
        getGridCellText(grid, column, r, cell, kSpreadText);
        if (cell == text)
            return r;
    }
    return 0;
}

FormulaValue readCellValue(TSpread* grid, int column, int row) {
    // Starts out as failed; a branch sets status 0 only after its read succeeded.
    FormulaValue value;
    if (!grid)
        return value;
    SSCELLTYPE type;
    grid->GetCellType(column, row, &type);
    Qnd_String text;
    if (type.Type == kCodeInteger || type.Type == kCodeCheckBox) {
        if (getGridCellText(grid, column, row, text, kSpreadText)) {
            value.status = 0;
            value.type = SS_VALUE_TYPE_LONG;
            // Takes the leading number of the text: "12abc" gives 12, and a text without one gives
            // 0.
            value.integer = std::atoi(text.c_str());
        }
    } else if (type.Type >= kCodeNumberFirst && type.Type <= kCodeNumberLast) {
        if (grid->GetFloat(column, row, &value.real)) {
            value.status = 0;
            value.type = SS_VALUE_TYPE_DOUBLE;
        }
    } else if (getGridCellText(grid, column, row, value.text, kSpreadText)) {
        value.status = 0;
        value.type = SS_VALUE_TYPE_STR;
    }
    return value;
}
