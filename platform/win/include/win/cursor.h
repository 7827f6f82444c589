#pragma once
// The mouse cursor: its position on the screen (moved by the scripted mouse) and its
// shape. Shapes are the system's numbered cursors; nothing is drawn.
#include "win/types.h"

#define HTNOWHERE 0
#define HTCLIENT 1

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)

// A system cursor (module null, name an IDC_ value); null for anything else.
HCURSOR LoadCursor(HINSTANCE module, LPCSTR name);
inline HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name) {
    return LoadCursor(module, name);
}
// Returns the shape shown before; the arrow until anything is set.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);
