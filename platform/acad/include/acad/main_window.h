#pragma once
// The CAD host's main window and display. The host sets the window once it has made
// it; until then there is none. Display refreshes are counted for tests.
#include "win/types.h"

// The host's main window, null until the host sets it.
HWND adsw_acadMainWnd();
// Asks the host to redraw the drawing.
void acedUpdateDisplay();

namespace acad {

void setMainWindow(HWND window);
// How many times acedUpdateDisplay was called since the last reset.
int updateDisplayCount();
void resetUpdateDisplayCount();

} // namespace acad
