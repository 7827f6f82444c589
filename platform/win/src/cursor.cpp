/*
 * Keeps the current cursor and its position as process-wide values that the functions read and
 * replace; a handle is the predefined id itself, so there is nothing to release.
 */
#include "win/cursor.h"

namespace {

HCURSOR& shown() {
    // The arrow is current until the first SetCursor.
    static HCURSOR cursor = LoadCursor(nullptr, IDC_ARROW);
    return cursor;
}

POINT& position() {
    static POINT p;
    return p;
}

} // namespace

HCURSOR LoadCursor(HINSTANCE module, LPCSTR name) {
    if (module || !IS_INTRESOURCE(name))
        return nullptr;
    auto id = reinterpret_cast<ULONG_PTR>(name);
    // Ids outside the two predefined ranges give null, as do named cursors and those of a module.
    if ((id >= 32512 && id <= 32515) || (id >= 32642 && id <= 32646))
        return reinterpret_cast<HCURSOR>(id);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = shown();
    shown() = cursor;
    return old;
}

HCURSOR GetCursor() {
    return shown();
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point)
        return FALSE;
    *point = position();
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    position().x = x;
    position().y = y;
    return TRUE;
}
