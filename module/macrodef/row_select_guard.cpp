/*
 * Keeps one thread timer at a time: a new start kills the running one, so the flag drops a full
 * second after the latest start.
 */
#include "macrodef/row_select_guard.h"

#include "win/timer.h"

bool gRowSelectBusy = false;
UINT_PTR gRowSelectTimer = 0;

namespace {

constexpr UINT kGuardMs = 1000;

} // namespace

void startRowSelectGuard() {
    gRowSelectBusy = true;
    if (gRowSelectTimer)
        KillTimer(nullptr, gRowSelectTimer);
    gRowSelectTimer = SetTimer(nullptr, 0, kGuardMs, onRowSelectGuardTimer);
}

void onRowSelectGuardTimer(HWND, UINT, UINT_PTR, DWORD) {
    KillTimer(nullptr, gRowSelectTimer);
    gRowSelectTimer = 0;
    gRowSelectBusy = false;
}
