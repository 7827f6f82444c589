/*
 * Builds dialog templates for tests and records window activity as strings in one shared log.
 * Focus messages get there through a replaced window procedure, and WM_COMMAND through an
 * overridden dialog handler. Both append before passing the message on, so the log keeps arrival
 * order even when handling one message triggers another.
 */
#include "window_test_support.h"

#include <cstdio>
#include <map>

namespace wintest {
namespace {

std::map<HWND, WNDPROC>& previous() {
    static std::map<HWND, WNDPROC> p;
    return p;
}

LRESULT focusLogger(HWND h, UINT msg, WPARAM w, LPARAM l) {
    WNDPROC next = previous()[h];
    // Logging precedes the forwarded call, so an edit 5 in a RecordingDialog gives "setfocus 5"
    // and then "cmd 5 EN_SETFOCUS".
    if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS)
        log().push_back((msg == WM_SETFOCUS ? "setfocus " : "killfocus ") +
                        std::to_string(GetDlgCtrlID(h)));
    return CallWindowProc(next, h, msg, w, l);
}

const char* codeName(UINT code) {
    switch (code) {
    // Menu commands also carry code 0, so they are logged as BN_CLICKED too.
    case BN_CLICKED:
        return "BN_CLICKED";
    case EN_SETFOCUS:
        return "EN_SETFOCUS";
    case EN_KILLFOCUS:
        return "EN_KILLFOCUS";
    case EN_CHANGE:
        return "EN_CHANGE";
    case EN_UPDATE:
        return "EN_UPDATE";
    case CBN_SELCHANGE:
        return "CBN_SELCHANGE";
    case CBN_SETFOCUS:
        return "CBN_SETFOCUS";
    case CBN_KILLFOCUS:
        return "CBN_KILLFOCUS";
    case CBN_EDITCHANGE:
        return "CBN_EDITCHANGE";
    case CBN_EDITUPDATE:
        return "CBN_EDITUPDATE";
    default:
        return "?";
    }
}

} // namespace

std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
}

std::string commandEntry(UINT id, UINT code) {
    return "cmd " + std::to_string(id) + " " + codeName(code);
}

// Call once per window: a second call would store focusLogger as its own successor and recurse
// endlessly. The old procedure is saved before the swap because focusLogger looks it up for every
// message.
void recordFocus(HWND hwnd) {
    previous()[hwnd] = reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWLP_WNDPROC));
    SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&focusLogger));
}

win::DialogItemTemplate item(const char* cls, UINT id, DWORD style, short x, short y, short cx,
                             short cy, const char* text) {
    win::DialogItemTemplate t;
    t.className = cls;
    t.id = id;
    t.style = style | WS_CHILD | WS_VISIBLE;
    t.x = x;
    t.y = y;
    t.cx = cx;
    t.cy = cy;
    t.text = text;
    return t;
}

void registerDialog(UINT id, std::vector<win::DialogItemTemplate> items, DWORD style, short cx,
                    short cy) {
    win::DialogTemplate t;
    t.id = id;
    t.style = style;
    t.cx = cx;
    t.cy = cy;
    t.caption = "Test";
    t.items = std::move(items);
    win::registerDialogTemplate(nullptr, t);
}

BOOL RecordingDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // For example, wParam 0x01000005 splits into id 5 and code 0x0100, logged as "cmd 5
    // EN_SETFOCUS".
    log().push_back(commandEntry(LOWORD(wParam), HIWORD(wParam)));
    return CDialog::OnCommand(wParam, lParam);
}

} // namespace wintest
