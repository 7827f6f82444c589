/*
 * Shared helpers for grids: they set up a parameter table, put fonts and cell types on blocks, add
 * and delete rows, and read cell texts. The block functions take the first column and row, then
 * the last, and column 0 and SS_HEADER address the headers. Both text readers go through readCell,
 * which asks for the length, allocates, then copies. The row functions work on the active cell and
 * move it afterwards, so callers need not track the position.
 */
#include "grid/grid_functions.h"

#include "grid/cell_font.h"
#include "grid/column_widths.h"
#include "grid/qnd_spread.h"

#include <string>
#include <vector>

namespace {

constexpr int kEditLength = 100;

// One kind of text of a cell: without a buffer its length, with one the text copied.
int cellText(TSpread* grid, int column, int row, int kind, LPSTR buffer) {
    switch (kind) {
    case kSpreadText:
        return buffer ? grid->GetData(column, row, buffer) : grid->GetDataLen(column, row);
    case kSpreadFormula:
        return buffer ? grid->GetFormula(column, row, buffer) : grid->GetFormulaLen(column, row);
    case kSpreadTag:
        // One call serves both purposes here: the null buffer is passed on and the returned length
        // is used.
        return grid->GetCellTag(column, row, buffer);
    case kSpreadValue:
        return buffer ? grid->GetValue(column, row, buffer) : grid->GetValueLen(column, row);
    default:
        return 0;
    }
}

// The whole text of one kind, or false when the grid has none to give.
bool readCell(TSpread* grid, int column, int row, int kind, std::string& out) {
    out.clear();
    // A null grid is treated like an empty cell, which spares the callers a check of their own.
    int length = grid ? cellText(grid, column, row, kind, nullptr) : 0;
    if (length <= 0)
        return false;
    // One byte more than the length, all zero, so the text is terminated whatever the grid writes
    // within that length.
    std::vector<char> buffer(size_t(length) + 1, '\0');
    if (cellText(grid, column, row, kind, buffer.data()) <= 0)
        return false;
    out.assign(buffer.data());
    return true;
}

} // namespace

void setupParameterGrid(TSpread* grid, int columns, int rows, bool editable) {
    if (!grid)
        return;
    // Comes first because a reset would undo the settings made below.
    grid->Reset();
    for (short option : {SSB_REDRAW, kOptionComputeSheet, SSB_AUTOCALC})
        grid->SetBool(option, FALSE);
    grid->SetBool(21, TRUE);
    grid->SetBool(26, FALSE);
    grid->SetBool(34, TRUE);
    grid->SetBool(32, TRUE);
    grid->SetBool(18, FALSE);
    grid->SetOperationMode(editable ? SS_OPMODE_NORMAL : SS_OPMODE_READONLY);
    grid->SetCursor(1, reinterpret_cast<HCURSOR>(-1));
    grid->SetSelColor(0x6A240A, 0xFFFFFF);
    grid->SetEditEnterAction(SS_ENTERACTION_NEXTROW);
    grid->SetBool(11, TRUE);
    grid->SetBool(10, FALSE);
    grid->SetBool(3, TRUE);
    grid->SetBool(SSB_HEADERCOLCOUNTED, FALSE);
    grid->SetBool(21, TRUE);
    grid->SetMaxCols(columns);
    grid->SetMaxRows(rows == 0 ? 1 : rows);
    // Read back from the grid, so the blocks below also cover the one row that stands in for a row
    // count of 0.
    int cols = grid->GetMaxCols(), count = grid->GetMaxRows();
    setEditCellType(grid, 1, 1, cols, count, 4, kEditLength);
    setCellFont(grid, 0, SS_HEADER, cols, SS_HEADER, {kGridFontFace, kGridFontHeight, true, false});
    setCellFont(grid, 1, 1, cols, count, {kGridFontFace, kGridFontHeight, false, true});
    fitColumnsToWidth(grid, true, -1);
    // Redrawing was switched off right after the reset; without this line the finished table would
    // not be painted.
    grid->SetBool(SSB_REDRAW, TRUE);
}

void setCellFont(TSpread* grid, int c1, int r1, int c2, int r2, CellFontSpec look) {
    if (!grid)
        return;
    CellFont font(look.face, look.height, look.bold ? FW_BOLD : FW_NORMAL);
    grid->SetFontRange(c1, r1, c2, r2, font, FALSE);
    if (!look.textTips)
        return;
    // The tips get the description of the font just created, so cells and tips match.
    LOGFONT description{};
    font.GetLogFont(&description);
    setTextTipFont(grid, description);
}

void setTextTipFont(TSpread* grid, const LOGFONT& font) {
    if (!grid)
        return;
    WORD status = 0;
    LONG delay = 0;
    LOGFONT old{};
    COLORREF back = 0, fore = 0;
    // Read for the two colours, which SetTextTip wants again; the old status, delay and font are
    // replaced.
    grid->GetTextTip(&status, &delay, &old, &back, &fore);
    grid->SetTextTip(1, 0, &font, back, fore);
}

void setEditCellRange(TSpread* grid, int c1, int r1, int c2, int r2) {
    setEditCellType(grid, c1, r1, c2, r2, 0x400000, kEditLength);
}

bool setEditCellType(TSpread* grid, int c1, int r1, int c2, int r2, long style, int maxLength) {
    SSCELLTYPE type;
    // SetTypeEdit fills in the type that SetCellTypeRange then applies, so a refused type never
    // reaches the cells.
    return grid && grid->SetTypeEdit(&type, style, maxLength, 0, 1) &&
           grid->SetCellTypeRange(c1, r1, c2, r2, &type);
}

void setComboCellRange(TSpread* grid, int c1, int r1, int c2, int r2, const Qnd_StringArray& items,
                       bool editable) {
    setComboCellType(grid, c1, r1, c2, r2, items, editable ? 2 : 0);
}

bool setComboCellType(TSpread* grid, int c1, int r1, int c2, int r2, const Qnd_StringArray& items,
                      long style) {
    if (!grid)
        return false;
    // The items "a" and "b" become "a\tb". An item that itself holds a tab would show up as two
    // entries.
    std::string joined;
    for (int i = 0; i < items.length(); ++i) {
        if (i)
            joined += '\t';
        joined += items[i].c_str();
    }
    SSCELLTYPE type;
    return grid->SetTypeComboBox(&type, style, joined.c_str()) &&
           grid->SetCellTypeRange(c1, r1, c2, r2, &type);
}

bool insertRowBelowActive(TSpread* grid) {
    SS_COORD column = 0, row = 0;
    if (!grid || !grid->GetActiveCell(&column, &row))
        return false;
    // The grid grows first so that the insertion has room to push the last row down. With three
    // rows and row 2 active, the count becomes 4, the new row is 3 and the old row 3 moves to 4.
    if (!grid->SetMaxRows(grid->GetMaxRows() + 1) || !grid->InsRow(row + 1))
        return false;
    // Column 0 is included so that the row header matches the new cells.
    setCellFont(grid, 0, row + 1, grid->GetMaxCols(), row + 1,
                {kGridFontFace, kGridFontHeight, false, false});
    grid->SetFocus();
    grid->SetActiveCell(column, row + 1);
    return true;
}

bool deleteActiveRow(TSpread* grid) {
    SS_COORD column = 0, row = 0;
    if (!grid || grid->GetMaxRows() < 1 || !grid->GetActiveCell(&column, &row))
        return false;
    if (!grid->DelRow(row))
        return false;
    grid->SetFocus();
    // DelRow is followed by an explicit cut of the row count. Deleting row 5 of 5 leaves 4 rows
    // and makes row 4 active; deleting row 2 of 5 keeps row 2 active, now with the former row 3.
    int count = grid->GetMaxRows() - 1;
    grid->SetMaxRows(count);
    // With the last row gone the row number is no longer in the grid: the new last
    // row takes its place.
    if (row > count && count >= 1)
        row = count;
    grid->SetActiveCell(column, row);
    grid->SetSel(0, grid->GetDataLen(column, row));
    return true;
}

bool getGridCellText(TSpread* grid, int column, int row, Qnd_String& out, int kind) {
    std::string text;
    bool got = readCell(grid, column, row, kind, text);
    // Assigned even on failure: readCell has emptied the text by then, so out never keeps an old
    // value.
    out = text;
    return got;
}

bool getCellStr(TSpread* grid, int column, int row, CString& out, int kind) {
    std::string text;
    bool got = readCell(grid, column, row, kind, text);
    out = CString(text);
    return got;
}
