/*
 * Finds the top-level dialog that a child window sits in by climbing its parents. A window that is
 * itself top-level gives null.
 */
#include "core/dlg_owner.h"

#include "win/char_case.h"

namespace {

bool isDialogClass(HWND hwnd) {
    char name[16];
    return GetClassName(hwnd, name, sizeof name) > 0 && win::compareNoCase(name, "#32770") == 0;
}

} // namespace

CDialog* getDlgOwner(CWnd* wnd) {
    if (!wnd || !IsWindow(wnd->m_hWnd))
        return nullptr;
    // Up through the parents only: a top-level window's owner is no ancestor.
    for (HWND h = wnd->m_hWnd; GetWindowLong(h, GWL_STYLE) & WS_CHILD;) {
        h = GetParent(h);
        if (!h)
            return nullptr;
        // FromHandlePermanent knows only windows attached to a lasting CWnd object, so a dialog
        // without one gives null.
        if (!(GetWindowLong(h, GWL_STYLE) & WS_CHILD))
            return isDialogClass(h) ? dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(h))
                                    : nullptr;
    }
    return nullptr;
}
