#pragma once
// The window class name of a window, as the core library's focus and grid helpers
// compare it ("Edit", "ComboBox", "fpSpread70").
#include "core/qnd_string.h"
#include "win/types.h"

// False, and the name emptied, for a null or dead window.
bool GetWndClassName(HWND hwnd, Qnd_String& name);
