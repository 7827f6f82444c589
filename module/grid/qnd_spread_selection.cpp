// The grid window's active cell, selection and search.
#include "grid/qnd_spread.h"

#include <algorithm>

// Falls back to cell (1, 1) when the grid reports no active cell, and makes that cell active too,
// so that the answer and the grid agree. Without a window the result is false and column and row
// keep their old values.
bool Qnd_Spread::getActiveCell(int& column, int& row) {
    if (!mCreated)
        return false;
    SS_COORD c = 0, r = 0;
    if (!GetActiveCell(&c, &r)) {
        c = r = 1;
        SetActiveCell(c, r);
    }
    column = c;
    row = r;
    return true;
}

// The chain stops at the first false, so GetSel is asked only while a cell is being edited;
// otherwise start and end are untouched.
bool Qnd_Spread::getEditSelection(int& start, int& end) {
    return mCreated && GetEditMode() && GetSel(&start, &end);
}

bool Qnd_Spread::setSelection(int c1, int r1, int c2, int r2) {
    SSCELLCOORD upperLeft{c1, r1}, lowerRight{c2, r2};
    return mCreated && SetSelectBlock(&upperLeft, &lowerRight);
}

// -1 as the column: the whole row, the header cell included.
bool Qnd_Spread::selectRow(int row) {
    return setSelection(-1, row, getMaxCols(), row);
}

bool Qnd_Spread::getSelection(int& c1, int& r1, int& c2, int& r2) {
    if (!mCreated)
        return false;
    SSCELLCOORD upperLeft, lowerRight;
    GetSelectBlock(&upperLeft, &lowerRight);
    c1 = upperLeft.Col;
    r1 = upperLeft.Row;
    c2 = lowerRight.Col;
    r2 = lowerRight.Row;
    return true;
}

// The -1 set beforehand survives when getSelection returns false, so a grid without a window
// yields -1.
int Qnd_Spread::getSelectedCol() {
    int c1 = -1, r1 = -1, c2 = -1, r2 = -1;
    getSelection(c1, r1, c2, r2);
    return c1;
}

int Qnd_Spread::getSelectedRow() {
    int c1 = -1, r1 = -1, c2 = -1, r2 = -1;
    getSelection(c1, r1, c2, r2);
    return r1;
}

// The lock starts at row 1 and leaves header row 0 out. The row count is tested first, since an
// empty grid would give a range from 1 back to 0.
bool Qnd_Spread::lockColumn(int column) {
    return mCreated && getMaxRows() >= 1 && SetLockRange(column, 1, column, getMaxRows(), TRUE);
}

// The first match to the right wins, and column is written only then. A start below 1 is raised to
// 1, which keeps header column 0 out of the search, while row 0 is accepted.
bool Qnd_Spread::findInRow(const Qnd_String& text, bool part, int row, int startColumn,
                           int& column) {
    if (!mCreated || row < 0 || row > getMaxRows())
        return false;
    for (int c = std::max(startColumn, 1); c <= getMaxCols(); ++c) {
        Qnd_String value;
        getCellText(c, row, value, kSpreadValue);
        if (part ? value.hasSubString(text, false) : value.equal(text, false)) {
            column = c;
            return true;
        }
    }
    return false;
}

// startColumn counts in the first row only. In a grid of 5 columns and 4 rows, a start at column
// 3, row 2 searches columns 3 to 5 of row 2, then rows 3 and 4 from column 1. The search does not
// wrap round to the top.
bool Qnd_Spread::find(const Qnd_String& text, bool part, int startColumn, int startRow, int& column,
                      int& row) {
    for (int r = startRow; r <= getMaxRows(); ++r) {
        if (findInRow(text, part, r, r == startRow ? startColumn : 1, column)) {
            row = r;
            return true;
        }
    }
    return false;
}

bool Qnd_Spread::findPart(const Qnd_String& text, int startColumn, int startRow, int& column,
                          int& row) {
    return find(text, true, startColumn, startRow, column, row);
}

bool Qnd_Spread::findWhole(const Qnd_String& text, int startColumn, int startRow, int& column,
                           int& row) {
    return find(text, false, startColumn, startRow, column, row);
}

bool Qnd_Spread::findInCell(const Qnd_String& text, int column, int row, int start, int& position) {
    Qnd_String value;
    if (!getCellText(column, row, value, kSpreadValue))
        return false;
    // Written before the test, so a text that is not found leaves a negative position with the
    // false result.
    position = value.findFirstFrom(text, start, false);
    return position >= 0;
}

// The cell is made active before edit mode goes on, so that the found cell, not the
// one active before, is the one edited.
bool Qnd_Spread::selectFoundText(const Qnd_String& text, int column, int row, int start) {
    int position = -1;
    if (!findInCell(text, column, row, start, position))
        return false;
    SetFocus();
    SetActiveCell(column, row);
    if (!GetEditMode())
        SetEditMode(TRUE);
    // The end is the start plus the text's length: 3 characters found at position 4 select from 4
    // to 7.
    SetSel(position, position + text.length());
    return true;
}

// Works on a copy of the cell's value and writes it back even when the text does not occur in it,
// so true means that the cell was written, not that something was replaced.
bool Qnd_Spread::replaceInCell(int column, int row, const Qnd_String& text,
                               const Qnd_String& replacement) {
    Qnd_String value;
    if (!getCellText(column, row, value, kSpreadValue))
        return false;
    value.replaceSubString(text, replacement, false);
    return SetData(column, row, value.c_str()) != FALSE;
}
