#pragma once
// The window table: window classes, creation and destruction, the parent and child
// tree, geometry, text, styles, visibility, enabling and the keyboard focus.
//
// A handle is a key into the table and is never reused. A destroyed window is
// invalid at once (IsWindow false, every call with it fails quietly), but its
// record, and with it whatever C++ object serves the window, is released only when
// every handler of that window on the call stack has returned.
#include <cstddef>

#include "win/messages.h"
#include "win/styles.h"
#include "win/types.h"

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};

#define CW_USEDEFAULT ((int)0x80000000)
#define GA_PARENT 1
#define GA_ROOT 2

// Classes are found by name ignoring case. "Button", "Edit", "Static", "ComboBox",
// "ListBox", "SysTabControl32" and the dialog class "#32770" are predefined; other libraries
// register theirs (the grid's "fpSpread70", for instance) and dialog templates can then name them.
// Registering a name twice fails (0).
ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* out);

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    LPVOID param);
#define CreateWindow(cls, name, style, x, y, w, h, parent, menu, inst, param)                      \
    CreateWindowEx(0, cls, name, style, x, y, w, h, parent, menu, inst, param)
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Tree. The parent of a child window; the owner of a top-level one.
HWND GetParent(HWND hwnd);
HWND GetAncestor(HWND hwnd, UINT flags);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
int GetClassName(HWND hwnd, LPSTR buffer, int size);

// Geometry. Child rectangles are kept in the parent's client coordinates.
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL GetClientRect(HWND hwnd, LPRECT rect);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
HDWP BeginDeferWindowPos(int count);
HDWP DeferWindowPos(HDWP batch, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                    UINT flags);
BOOL EndDeferWindowPos(HDWP batch);
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
int GetSystemMetrics(int index);
// Grows a client rectangle to the window rectangle of a window of these styles.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);

// Text and long values.
int GetWindowText(HWND hwnd, LPSTR buffer, int size);
int GetWindowTextLength(HWND hwnd);
BOOL SetWindowText(HWND hwnd, LPCSTR text);
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);

// State. A window is visible when it and all its parents have WS_VISIBLE, enabled
// when it and all its parents lack WS_DISABLED.
BOOL ShowWindow(HWND hwnd, int command);
BOOL IsWindowVisible(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

// Focus: WM_KILLFOCUS to the old window (naming the new), then WM_SETFOCUS to the
// new one (naming the old). A disabled window takes no focus (the call returns null
// and nothing changes).
HWND SetFocus(HWND hwnd);
HWND GetFocus();

namespace win {

// Windows alive in the table, for tests that look for leaks.
std::size_t liveWindowCount();

// The application's main window: the owner that modal dialogs without a parent get.
void setMainWindow(HWND hwnd);
HWND mainWindow();

} // namespace win
