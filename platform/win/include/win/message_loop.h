#pragma once
// The message queue and the loops that pump it. SendMessage (win/window.h) is
// synchronous; PostMessage queues; modal loops and the host's loop pump the queue.
// Keyboard input runs the way a message loop runs it: PreTranslateMessage of the
// focused window and each of its parents up to the top-level window, then the
// dialog manager, then dispatch.
#include "win/messages.h"
#include "win/types.h"

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

// A null window posts a thread message (dispatched to nobody but a timer callback).
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Posts the WM_CHAR of a WM_KEYDOWN that types a character.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);

// Key state as the scripted input left it: the high bit while down, the low bit
// toggled by every press.
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);

namespace win {

// A message as the queue and the input road carry it, stamped with the time of the
// virtual clock.
MSG makeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// One turn of the loop: every posted message, then every due timer once, then what
// those posted in turn. Nothing waits.
void pumpMessages();
// Runs one input message as a loop would (see above); posted keyboard messages take
// the same road.
void processInput(MSG msg);
// Sets the state of a key for GetKeyState.
void setKeyState(int virtualKey, bool down);

} // namespace win
