// "ToolbarWindow32", registered when the window layer is loaded, as the common
// controls library registers it for every dialog that names it.
#include "win/toolbar.h"

#include "win/window.h"

namespace {

LRESULT toolbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

[[maybe_unused]] const ATOM toolbarClass = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = toolbarProc;
    wc.lpszClassName = TOOLBARCLASSNAME;
    return RegisterClass(&wc);
}();

} // namespace
