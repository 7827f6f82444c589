// Row and column editing of the grid window: format copies, insertion with an
// optional header name, appending, deletion and moving. Every edit sets the grid's
// changes-made option.
#include "grid/qnd_spread.h"

#include "core/dial_string.h"
#include "frame/dlg_text_input.h"

#include <algorithm>

namespace {
constexpr int kTitleText = 1150;
constexpr int kPromptText = 1151;
constexpr int kRowText = 1152;
constexpr int kColumnText = 1153;
constexpr int kInitialNameText = 171;
constexpr int kCancelText = 2;
} // namespace

// A format copy carries cell types, locks and looks. The cells copied onto are
// emptied again: callers grow a grid and insert rows expecting empty cells, and a
// neighbour's texts, formulas and tags would otherwise turn up in the new row.
// Header cells are addressed as 0 here, so that the block's extent is plain arithmetic.
bool Qnd_Spread::copyFormatOnly(int c1, int r1, int c2, int r2, int toColumn, int toRow) {
    if (!CopyRange(c1, r1, c2, r2, toColumn, toRow))
        return false;
    emptyCells(toColumn, toRow, toColumn + c2 - c1, toRow + r2 - r1);
    return true;
}

void Qnd_Spread::emptyCells(int c1, int r1, int c2, int r2) {
    for (int c = c1; c <= c2; ++c) {
        for (int r = r1; r <= r2; ++r) {
            SetValue(c, r, "");
            SetCellTag(c, r, "");
        }
    }
}

bool Qnd_Spread::copyRowFormat(int fromRow, int toRow) {
    if (!mCreated || !copyFormatOnly(0, fromRow, getMaxCols(), fromRow, 0, toRow))
        return false;
    setModified(true);
    return true;
}

bool Qnd_Spread::copyColumnFormat(int fromColumn, int toColumn) {
    if (!mCreated || !copyFormatOnly(fromColumn, 0, fromColumn, getMaxRows(), toColumn, 0))
        return false;
    setModified(true);
    return true;
}

// Rows and columns count from 1: a whole column or row selected reports -1, which is
// no place to insert at.
bool Qnd_Spread::insertRow(int row, bool askName, bool copyFormat) {
    int count = getMaxRows();
    if (!mCreated || row < 1 || row > count + 1)
        return false;
    // A cancelled prompt still names the row: the line is inserted either way and
    // takes the prompt's text.
    Qnd_String name;
    if (askName)
        askHeaderName(name, true);
    setMaxRows(count + 1, false);
    InsRow(row);
    formatRow(row, true);
    setModified(true);
    if (copyFormat && row + 1 <= getMaxRows())
        copyRowFormat(row + 1, row);
    if (askName)
        SetData(SS_HEADER, row, name.c_str());
    return true;
}

bool Qnd_Spread::insertColumn(int column, bool askName, bool copyFormat) {
    int count = getMaxCols();
    if (!mCreated || column < 1 || column > count + 1)
        return false;
    Qnd_String name;
    if (askName)
        askHeaderName(name, false);
    setMaxCols(count + 1, false);
    InsCol(column);
    formatColumn(column, true);
    setModified(true);
    if (copyFormat && column + 1 <= getMaxCols())
        copyColumnFormat(column + 1, column);
    if (askName)
        SetData(column, SS_HEADER, name.c_str());
    return true;
}

int Qnd_Spread::appendRow(bool copyFormat) {
    if (!mCreated)
        return -1;
    int row = getMaxRows() + 1;
    setMaxRows(row, false);
    clearRow(row);
    formatRow(row, true);
    setModified(true);
    if (copyFormat && row > 1)
        copyRowFormat(row - 1, row);
    return row;
}

bool Qnd_Spread::insertRowAfterSelection(bool copyFormat) {
    // An empty grid has no row to select: its first row is the one to add, or a list
    // once emptied could never be filled again.
    if (mCreated && getMaxRows() == 0)
        return insertRow(1, false, copyFormat);
    int row = getSelectedRow();
    return row >= 1 && insertRow(row + 1, false, copyFormat);
}

bool Qnd_Spread::deleteRow(int row) {
    if (!mCreated || row < 1 || row > getMaxRows() || !DelRow(row))
        return false;
    setMaxRows(getMaxRows() - 1, false);
    setModified(true);
    return true;
}

bool Qnd_Spread::deleteColumn(int column) {
    if (!mCreated || column < 1 || column > getMaxCols() || !DelCol(column))
        return false;
    setMaxCols(getMaxCols() - 1, false);
    setModified(true);
    return true;
}

bool Qnd_Spread::deleteSelectedRow() {
    return deleteRow(getSelectedRow());
}

bool Qnd_Spread::moveRows(int firstRow, int lastRow, int targetRow) {
    if (!mCreated || !inRows(targetRow) || !inRows(firstRow) || lastRow < firstRow)
        return false;
    int column = std::max(getSelectedCol(), 1);
    if (!SwapRange(1, firstRow, getMaxCols(), lastRow, 1, targetRow))
        return false;
    SetActiveCell(column, targetRow);
    setModified(true);
    return true;
}

bool Qnd_Spread::moveSelectedRowUp() {
    int row = getSelectedRow();
    return moveRows(row, row, row - 1);
}

bool Qnd_Spread::moveSelectedRowDown() {
    int row = getSelectedRow();
    return moveRows(row, row, row + 1);
}

bool Qnd_Spread::askHeaderName(Qnd_String& name, bool row) {
    DlgTextInput dlg(this);
    dlg.title = dialString(kTitleText);
    Qnd_String prompt =
        Qnd_String(dialString(kPromptText)) + " " + dialString(row ? kRowText : kColumnText) + ":";
    dlg.prompt = prompt.c_str();
    dlg.value = dialString(kInitialNameText);
    dlg.editable = true;
    dlg.okText = "Ok";
    dlg.cancelText = dialString(kCancelText);
    bool accepted = dlg.DoModal() == IDOK && dlg.accepted;
    name = Qnd_String(dlg.value.str());
    return accepted;
}
