#pragma once
// Functions that work on any grid (a TSpread or a Qnd_Spread) and that the grid
// window and the dialogs share: the standard set-up of a parameter table, fonts and
// cell types on blocks, inserting and deleting the active row, and reading a cell as
// text. Each does nothing (or gives false) for a null grid. The column width
// distributions are in grid/column_widths.h.
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "win/cstring.h"
#include "win/gdi.h"

class TSpread;

struct CellFontSpec {
    Qnd_String face;
    int height = 0;
    bool bold = false;
    bool textTips = false; // the grid's text tips take the font too
};

// A table of parameters: a reset grid with edit cells (100 characters) on every cell
// of columns x rows (at least one row), "Tahoma" 15 bold on the header row and normal
// on the cells, the columns sharing the width evenly. An editable grid takes edits;
// otherwise the grid is read-only and a click selects a row. Enter moves one row down.
void setupParameterGrid(TSpread* grid, int columns, int rows, bool editable);

// The font on the block (weight 700 bold, else 400); the grid keeps a copy of it.
void setCellFont(TSpread* grid, int c1, int r1, int c2, int r2, CellFontSpec look);

// The grid's text tips take the font; their colours stay as they were.
void setTextTipFont(TSpread* grid, const LOGFONT& font);

// Edit cells of up to 100 characters on the block.
void setEditCellRange(TSpread* grid, int c1, int r1, int c2, int r2);
// Edit cells of the style and at most maxLength characters on the block; false when the
// grid refused the type or the block.
bool setEditCellType(TSpread* grid, int c1, int r1, int c2, int r2, long style, int maxLength);

// Combo-box cells with the items on the block; editable lets the user type a text of
// his own.
void setComboCellRange(TSpread* grid, int c1, int r1, int c2, int r2, const Qnd_StringArray& items,
                       bool editable);
// Combo-box cells of the style on the block, their list the items with a tab character
// between each two, as the grid takes it; false when the grid refused the type or the
// block.
bool setComboCellType(TSpread* grid, int c1, int r1, int c2, int r2, const Qnd_StringArray& items,
                      long style);

// One more row, empty, below the active cell's row, in the normal "Tahoma" 15 font;
// the grid takes the focus and the new row's cell in the active column becomes
// active. False when nothing was inserted.
bool insertRowBelowActive(TSpread* grid);

// Deletes the active cell's row; the grid takes the focus and the cell at the same
// place (the new last row's when the last row went) becomes active with its text
// selected. False when there was no row to delete.
bool deleteActiveRow(TSpread* grid);

// A cell's text of a kind (SpreadTextKind: 0 text, 1 formula, 2 tag, 3 value),
// unchecked against the counts. out is emptied first; true when the grid gave a
// text, so false for an empty cell too.
bool getGridCellText(TSpread* grid, int column, int row, Qnd_String& out, int kind);
bool getCellStr(TSpread* grid, int column, int row, CString& out, int kind);
