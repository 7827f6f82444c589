#pragma once
// The foreground window and the input of threads. There is one screen and no other
// process: the foreground is whichever top-level window was last brought there, and
// what code does to reach it is recorded, so that tests can read it.
#include <vector>

#include "win/types.h"

// Null when no window was brought to the front or that window is gone.
HWND GetForegroundWindow();
// Makes the window's top-level window the foreground window; false for no window.
BOOL SetForegroundWindow(HWND hwnd);
// A nonzero id of the calling thread, the same for every call from it.
DWORD GetCurrentThreadId();
// The id of the thread that created the window; 0 for no window. The process id, when
// asked for, is this process's.
DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId);
// Shares (or stops sharing) the input state of two threads. False, as on the real
// platform, for an id of 0 and for a thread attached to itself.
BOOL AttachThreadInput(DWORD idAttach, DWORD idAttachTo, BOOL attach);

namespace win {

struct ThreadInputCall {
    DWORD idAttach = 0, idAttachTo = 0;
    BOOL attach = FALSE;
    BOOL result = FALSE;
};

// Every AttachThreadInput call, in order.
const std::vector<ThreadInputCall>& threadInputCalls();
// The windows SetForegroundWindow was given and accepted, in order.
const std::vector<HWND>& foregroundRequests();
// Forgets the records and the foreground window.
void resetForeground();

} // namespace win
