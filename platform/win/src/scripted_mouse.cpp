/*
 * Plays a mouse drag or click on a window as if a person had made it. The moves, an optional
 * Escape and the release are queued first, and only then is the press delivered, so a press
 * handler that runs its own message loop finds the rest of the stroke waiting. What such a handler
 * leaves is delivered by the pump that follows. The cursor position and the states of Shift and
 * Control are shared with the rest of the program.
 */
#include "win/scripted_mouse.h"

#include <strings.h>

#include "win/cursor.h"
#include "win/message_loop.h"
#include "win/messages.h"
#include "win/scripted_user.h"
#include "win/timer.h"
#include "win/window.h"

namespace win {
namespace {

// Statics (unless SS_NOTIFY) and group boxes let the mouse through to what lies
// under them, as their hit test answers HTTRANSPARENT.
bool transparent(HWND h) {
    char cls[16] = {};
    GetClassName(h, cls, sizeof cls);
    const DWORD style = (DWORD)GetWindowLong(h, GWL_STYLE);
    if (strcasecmp(cls, "Static") == 0)
        return !(style & SS_NOTIFY);
    if (strcasecmp(cls, "Button") == 0)
        return (style & BS_TYPEMASK) == BS_GROUPBOX;
    return false;
}

// The deepest visible child under the screen point; the walk stops at a disabled
// child, whose parent takes the press.
HWND targetAt(HWND window, POINT screen) {
    HWND target = window;
    for (;;) {
        HWND hit = nullptr;
        // Children come topmost first, so the first one that contains the point hides those under
        // it.
        for (HWND c = GetWindow(target, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            RECT r;
            if (!IsWindowVisible(c) || transparent(c) || !GetWindowRect(c, &r))
                continue;
            // The right and bottom edges are outside, so a point on the border of two adjoining
            // windows hits just one.
            if (screen.x >= r.left && screen.x < r.right && screen.y >= r.top &&
                screen.y < r.bottom) {
                hit = c;
                break;
            }
        }
        if (!hit || !IsWindowEnabled(hit))
            return target;
        target = hit;
    }
}

// The point is taken by value, so converting it leaves the caller's screen position as it was.
LPARAM at(HWND target, POINT screen) {
    ScreenToClient(target, &screen);
    return MAKELPARAM(screen.x, screen.y);
}

} // namespace

void mouseStroke(HWND window, POINT from, const std::vector<POINT>& path, StrokeEnd end,
                 UINT keys) {
    if (!IsWindow(window) || !IsWindowVisible(window)) {
        if (ScriptedUser* user = ScriptedUser::current())
            user->recordUnexpected("mouse stroke: the window is gone or hidden");
        return;
    }
    POINT start = from;
    ClientToScreen(window, &start);
    // The target is chosen once, at the start point. Later messages go to it even where the path
    // leaves it, as with a captured mouse.
    HWND target = targetAt(window, start);
    // Other bits in keys are dropped; the left button is added where it is down.
    const WPARAM held = keys & (MK_SHIFT | MK_CONTROL);
    POINT last = start;
    for (POINT p : path) {
        ClientToScreen(window, &p);
        PostMessage(target, WM_MOUSEMOVE, MK_LBUTTON | held, at(target, p));
        last = p;
    }
    if (end == StrokeEnd::escape)
        PostMessage(target, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessage(target, WM_LBUTTONUP, held, at(target, last));

    // The modifiers go down before the press, for handlers that ask for the key state instead of
    // reading wParam.
    if (held & MK_SHIFT)
        setKeyState(VK_SHIFT, true);
    if (held & MK_CONTROL)
        setKeyState(VK_CONTROL, true);
    SetCursorPos(start.x, start.y);
    processInput(makeMessage(target, WM_LBUTTONDOWN, MK_LBUTTON | held, at(target, start)));
    pumpMessages();
    SetCursorPos(last.x, last.y);
    if (held & MK_SHIFT)
        setKeyState(VK_SHIFT, false);
    if (held & MK_CONTROL)
        setKeyState(VK_CONTROL, false);
}

// With an empty path the last point is the start, so the release lands where the press did.
void mouseClick(HWND window, POINT point, UINT keys) {
    mouseStroke(window, point, {}, StrokeEnd::release, keys);
}

} // namespace win
