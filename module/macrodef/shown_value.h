#pragma once
// Numbers that the settings pages show with two decimals. A value that the user leaves
// as it was shown keeps its exact value when it is stored again, so that opening and
// confirming a dialog never rounds what the macro holds (33.333 shown as "33.33" stays
// 33.333); an edited text is read by the C decimal conversion (0.0 when no number).
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

// The value as the pages show it: two decimals, trailing zeros removed.
Qnd_String shownValue(double value);
void showValue(CWnd* page, int controlId, double value);
// The control's number: the old value while its text is still the old value's text.
double readValue(CWnd* page, int controlId, double oldValue);
// A number cell whose tag keeps the exact value.
void setExactCell(Qnd_Spread& grid, int column, int row, double value);
// The cell's number (0.0 when none); the tag's exact value while the cell still shows it.
double readExactCell(Qnd_Spread& grid, int column, int row);
