#pragma once
// The busy guard of the definition editor's row selections: a selection of a row of
// the constraints or the geometry page highlights in the drawing, and the Escape that
// a user presses while that is under way must not end the editor. Every selection
// starts (or restarts) a 1000 ms thread timer; the guard is busy until it fires.
#include "win/types.h"

extern bool gRowSelectBusy;
extern UINT_PTR gRowSelectTimer;

void startRowSelectGuard();
void onRowSelectGuardTimer(HWND window, UINT message, UINT_PTR id, DWORD time);
