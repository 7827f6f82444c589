#pragma once
// The scripted mouse: strokes of the left button as a person makes them, for the
// windows that follow the mouse themselves (trackers, design surfaces).
//
// A stroke presses the button at a point of a window's client area. The press goes
// to the deepest visible child under the point; a disabled child passes it to its
// parent, and statics (without SS_NOTIFY) and group boxes let it through to what lies
// under them, as the platform does. The moves and the end of the stroke (the button
// released at the last point, or Escape) are queued before the press, so a nested
// tracking loop that the press starts finds them; whatever nobody took is pumped
// afterwards. Shift and Control, when given in keys (MK_SHIFT, MK_CONTROL), are held
// for the whole stroke and seen by GetKeyState.
#include <vector>

#include "win/types.h"

namespace win {

enum class StrokeEnd { release, escape };

// Presses at from (client coordinates of window), moves through path, ends.
void mouseStroke(HWND window, POINT from, const std::vector<POINT>& path,
                 StrokeEnd end = StrokeEnd::release, UINT keys = 0);
// A click that does not move.
void mouseClick(HWND window, POINT at, UINT keys = 0);

} // namespace win
