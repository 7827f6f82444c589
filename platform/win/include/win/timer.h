#pragma once
// Timers on a virtual clock. Nothing sleeps: the clock moves only when the scripted
// user or the host advances it, and advancing pumps the messages, so every timer
// that has come due fires once (at most once per pump, however many periods passed).
#include "win/types.h"

typedef void (*TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// With a window: WM_TIMER is posted to it (or proc called), the id is the caller's.
// Without a window: a thread timer with a new id whose proc is called from the loop.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
// Milliseconds on the virtual clock.
DWORD GetTickCount();

namespace win {

class VirtualClock {
public:
    static DWORD now();
    // Moves the clock on and pumps the messages once.
    static void advance(DWORD ms);
};

std::size_t activeTimerCount();

namespace detail {
// Posts WM_TIMER for every timer that is due, each once; called by the pump.
void postDueTimers();
} // namespace detail

} // namespace win
