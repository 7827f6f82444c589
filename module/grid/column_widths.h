#pragma once
// Column width distributions over the width of a grid's client area, shared by the
// grid's fit modes and by dialogs that size their grids themselves. They work on any
// grid and do nothing for a null grid or a grid without columns.
//
// The columns that share the width are columns 1 to the column count, and the header
// column as one more when the grid counts it (option 4). Shares are integer divisions
// and widths are set in pixels. Only columns that exist are ever given a width, and a
// share with no column to take it is not computed at all.
#include "acad/ac_array.h"

class TSpread;

// The width of the grid's client area in pixels, less the vertical scroll bar when
// lessScrollBar is set and the bar is shown; 0 for a null grid.
int gridClientWidth(TSpread* grid, bool lessScrollBar);

// Every column and the header column at an equal share of the width less the vertical
// scroll bar. With fixedWidth > 0, when there is another column to take the rest and
// the equal share is at least fixedWidth, the first column (fixedFirst) or the last
// one gets fixedWidth and the others, the header column too, share the rest.
void fitColumnsToWidth(TSpread* grid, bool fixedFirst, int fixedWidth);

// The same pixel width for columns firstColumn to lastColumn (0 or SS_HEADER as the
// first is the header column).
void setColumnWidthRange(TSpread* grid, int firstColumn, int lastColumn, int pixels);

// The first k columns (the last -k when k is negative; at most the column count) each
// get percent of the width divided among them; the other sharing columns split the
// rest evenly.
void fitColumnsByPercent(TSpread* grid, int k, double percent);

// One column (SS_HEADER or 0: the header column) at pixels; the other sharing columns
// split the rest evenly. A column the grid does not have changes nothing.
void fitColumnFixed(TSpread* grid, int column, int pixels);

// Listed columns (0: the header column) at their paired widths, both lists used up to
// the shorter length; a column listed twice takes its first width. The sharing columns
// not listed split what the listed widths leave, when fewer are listed than share.
void fitColumnsToWidths(TSpread* grid, const AcArray<int>& columns, const AcArray<int>& widths);
