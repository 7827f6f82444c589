#pragma once
// The records behind window handles, shared by the parts of the window layer.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win/window.h"

class CWnd;
class CFont;

namespace win::detail {

// State a window class keeps per window (a control's items, a dialog's result).
struct WindowExtra {
    virtual ~WindowExtra() = default;
};

struct Window {
    HWND handle = nullptr;
    std::string className;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    DWORD threadId = 0;            // the thread that created the window
    Window* parent = nullptr;      // child windows only
    HWND owner = nullptr;          // top-level windows only
    std::vector<Window*> children; // z-order, top first
    RECT rect;                     // parent client coordinates (children) or screen
    std::string text;
    LONG_PTR userData = 0;
    std::map<int, LONG_PTR> dialogLongs; // DWLP_* values
    void* font = nullptr;                // the HFONT of WM_SETFONT
    CFont* cfont = nullptr;              // the CFont of CWnd::SetFont
    HICON icons[2] = {};                 // WM_SETICON: ICON_SMALL, ICON_BIG
    std::unique_ptr<WindowExtra> extra;
    CWnd* permanent = nullptr; // the C++ object that serves the window
    CWnd* temporary = nullptr; // made by CWnd::FromHandle, freed with the record
    int depth = 0;             // handlers of this window on the call stack
    bool destroying = false;
    bool destroyed = false;
    std::vector<std::pair<const void*, std::function<void()>>> whenUnwound;
    ~Window();
};

// A live window (not destroyed), or null.
Window* find(HWND hwnd);
// Calls a window procedure for a window, keeping its depth so that the record
// outlives the call.
LRESULT call(Window* w, WNDPROC proc, UINT message, WPARAM wParam, LPARAM lParam);
// Runs fn once no handler of the window is on the stack any more (at once when none
// is); owner identifies the request for cancelWhenUnwound.
void whenUnwound(HWND hwnd, const void* owner, std::function<void()> fn);
void cancelWhenUnwound(const void* owner);
// The next CreateWindowEx calls hook with the new handle before any message.
void setCreationHook(std::function<void(HWND)> hook);
// The window itself when top-level, else its nearest top-level ancestor.
Window* topLevel(Window* w);
bool isEnabledChain(const Window* w);
// Sends WM_COMMAND (code, id) from a control to its parent.
void notifyParent(HWND control, UINT code);

template <class T> T* extraOf(HWND hwnd) {
    Window* w = find(hwnd);
    return w ? dynamic_cast<T*>(w->extra.get()) : nullptr;
}

// Window procedures of the predefined classes.
LRESULT buttonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT editProc(HWND, UINT, WPARAM, LPARAM);
LRESULT staticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT comboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT listBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT dialogProc(HWND, UINT, WPARAM, LPARAM);
LRESULT tabControlProc(HWND, UINT, WPARAM, LPARAM);
LRESULT listViewProc(HWND, UINT, WPARAM, LPARAM);

// What a person does to a control, as the control itself carries it out.
void editUserReplace(HWND edit, const std::string& text);
bool comboUserSelect(HWND combo, int index);
bool listBoxUserSelect(HWND list, int index);
bool tabUserSelect(HWND tabs, int index);
// -1: empty space.
bool listViewUserDoubleClick(HWND list, int index);
bool listViewUserClick(HWND list, int index);

// Timers of a window die with it.
void killWindowTimers(HWND hwnd);
// The C++ objects of a released record.
void releaseWindowObjects(Window* w);

} // namespace win::detail

namespace win::detail {
// Drops queued messages of a window with this message and wParam.
void removeQueued(HWND hwnd, UINT message, WPARAM wParam);
} // namespace win::detail

namespace win::detail {
// Keeps a window's record (and so its C++ object) alive for a scope, as if one of
// its handlers were running: for code that calls into a window's object outside
// its window procedure (PreTranslateMessage, scripted input).
class Hold {
public:
    explicit Hold(HWND hwnd);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    Window* w_;
};
} // namespace win::detail
