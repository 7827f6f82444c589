/*
 * Reads a live window's class name, leaving name empty whenever it returns false.
 */
#include "core/wnd_class_name.h"

#include "win/window.h"

bool GetWndClassName(HWND hwnd, Qnd_String& name) {
    name.setEmpty();
    char buffer[256];
    if (!hwnd || !IsWindow(hwnd) || GetClassName(hwnd, buffer, sizeof buffer) <= 0)
        return false;
    name = buffer;
    return true;
}
