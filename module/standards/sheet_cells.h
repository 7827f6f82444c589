#pragma once
// The cell reading and typing that the standards sheet and its variable cells do on a
// grid window, in the grid's 1-based coordinates.
#include "core/qnd_string.h"

class TSpread;

// The cell's value text (empty for an empty cell); false, text emptied, for a cell past
// the last column or row.
bool getSheetCellValue(TSpread& sheet, int column, int row, Qnd_String& text);
// The cell becomes a number cell with that many decimals and no thousands separator.
bool setSheetNumberCell(TSpread& sheet, int column, int row, int decimals);
// The cell becomes an edit cell of the style holding at most maxLength characters.
bool setSheetEditCell(TSpread& sheet, int column, int row, long style, int maxLength);
// The first cell, row by row from cell 1,1 and left to right, whose whole value equals
// the text ignoring case; false when there is none.
bool findSheetWhole(TSpread& sheet, const Qnd_String& text, int& column, int& row);
