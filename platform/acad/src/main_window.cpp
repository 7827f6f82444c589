/*
 * Holds the main window handle and a refresh counter; a display update draws nothing here and only
 * raises the count.
 */
#include "acad/main_window.h"

namespace {

HWND gMainWindow = nullptr;
int gUpdateDisplayCount = 0;

} // namespace

HWND adsw_acadMainWnd() {
    return gMainWindow;
}

void acedUpdateDisplay() {
    ++gUpdateDisplayCount;
}

namespace acad {

void setMainWindow(HWND window) {
    gMainWindow = window;
}

int updateDisplayCount() {
    return gUpdateDisplayCount;
}

void resetUpdateDisplayCount() {
    gUpdateDisplayCount = 0;
}

} // namespace acad
