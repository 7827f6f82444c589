/*
 * Moves the keyboard focus over a page whose controls fall into three zones. tabInFixedControls
 * handles one Tab press among the fixed controls and hands back an exit code. When that code says
 * the edge of the zone was reached, moveFocusToZone steps to the neighbouring zone and offers the
 * focus until a zone accepts it. Nothing is kept between calls: focus, Shift state and visibility
 * are read live, and the caller brings the zone number and the id list.
 */
#include "macro/focus_zones.h"

#include "core/wnd_class_name.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"
#include "win/message_loop.h"

namespace {

constexpr int kComboEditId = 1001;
constexpr int kRotationComboId = 1316;

// The fixed list is usable: not empty, and its first control exists and is visible
// (a page hides its whole band of fixed controls at once).
bool fixedListShown(CWnd* page, const AcArray<int>& fixedIds) {
    if (!page || fixedIds.isEmpty())
        return false;
    HWND first = ::GetDlgItem(page->m_hWnd, fixedIds[0]);
    return first && ::IsWindowVisible(first);
}

int indexOf(const AcArray<int>& ids, int id) {
    for (int i = 0; i < ids.length(); ++i) {
        if (ids[i] == id)
            return i;
    }
    return -1;
}

} // namespace

int getFocusedCtrlId(CWnd* page) {
    HWND focus = ::GetFocus();
    // A focus outside the page, in a sub-dialog whose ids the page also uses, is none of
    // the page's controls.
    if (!page || !focus || !::IsChild(page->m_hWnd, focus))
        return 0;
    const int id = ::GetDlgCtrlID(focus);
    Qnd_String className;
    if (id == kComboEditId && GetWndClassName(focus, className) &&
        className.equal("ComboBox", false))
        return kRotationComboId;
    return id;
}

bool focusCtrlSelectAll(CWnd* page, int controlId) {
    HWND control = page ? ::GetDlgItem(page->m_hWnd, controlId) : nullptr;
    if (!control)
        return false;
    ::SetFocus(control);
    // The focus moves whatever the class; the selection messages belong to edits, where 0 to -1
    // marks the whole text. A control of another class still gives true.
    Qnd_String className;
    if (GetWndClassName(control, className) && className.equal("Edit", false)) {
        ::SendMessage(control, EM_SETSEL, 0, -1);
        ::SendMessage(control, EM_SCROLLCARET, 0, 0);
    }
    return true;
}

bool tabInFixedControls(CWnd* page, const AcArray<int>& fixedIds, int& exitCode) {
    exitCode = QndTabNotHandled;
    if (!fixedListShown(page, fixedIds))
        return false;
    const int at = indexOf(fixedIds, getFocusedCtrlId(page));
    if (at < 0)
        return false;
    int target = 0;
    // A negative state means the key is down. With the ids 10, 20, 30 and the focus on 20, Tab
    // goes to 30 and Shift+Tab to 10; on 30, Tab reports QndTabPastLast and leaves the focus where
    // it is.
    if (GetKeyState(VK_SHIFT) < 0) {
        if (at == 0) {
            exitCode = QndTabBeforeFirst;
            return true;
        }
        target = fixedIds[at - 1];
    } else {
        if (at == fixedIds.length() - 1) {
            exitCode = QndTabPastLast;
            return true;
        }
        target = fixedIds[at + 1];
    }
    exitCode = QndTabMoved;
    return focusCtrlSelectAll(page, target);
}

bool focusEdgeFixedControl(CWnd* page, const AcArray<int>& fixedIds, bool first) {
    if (!fixedListShown(page, fixedIds))
        return false;
    return focusCtrlSelectAll(page, first ? fixedIds.first() : fixedIds.last());
}

int nextFocusZone(int exitCode, int zone) {
    if (exitCode == QndTabPastLast)
        ++zone;
    else if (exitCode == QndTabBeforeFirst)
        --zone;
    // Zone 3 with QndTabPastLast becomes 4 and wraps to 1; zone 1 with QndTabBeforeFirst becomes 0
    // and wraps to 3.
    if (zone > 3)
        zone = 1;
    if (zone < 1)
        zone = 3;
    return zone;
}

bool moveFocusToZone(CWnd* page, Qnd_DlgDesignerData* templ, Qnd_Spread* grid,
                     const AcArray<int>& fixedIds, int exitCode, int zone) {
    if (!page || (exitCode != QndTabPastLast && exitCode != QndTabBeforeFirst))
        return false;
    const bool forwards = exitCode == QndTabPastLast;
    zone = nextFocusZone(exitCode, zone);
    // From zone 1 forwards the tries go 2, 3, 1, 2. The third comes back to the starting zone, so
    // a page with a single usable zone wraps round inside it.
    for (int tries = 0; tries < 4; ++tries) {
        bool taken = false;
        if (zone == 1)
            taken = templ && templ->setFocusToCtrl(forwards);
        else if (zone == 2)
            taken =
                grid && grid->isCreated() && grid->isVisible() && grid->activateEdgeCell(forwards);
        else
            taken = focusEdgeFixedControl(page, fixedIds, forwards);
        if (taken)
            return true;
        zone = nextFocusZone(exitCode, zone);
    }
    return false;
}

bool getSetEditSelection(Qnd_DlgDesignerData* templ, int controlId, bool get, int& start,
                         int& end) {
    if (!templ || !templ->isADynControl(controlId))
        return false;
    Qnd_DesignerControl* control = templ->getControlFromRes(controlId);
    CWnd* edit = control ? control->getEditPtr(templ->getDlgPtr()) : nullptr;
    if (!edit)
        return false;
    if (get) {
        // EM_GETSEL writes both ends through the pointers, which avoids the 16-bit limit of its
        // packed return value. On the early returns above, start and end keep the caller's values.
        DWORD s = 0;
        DWORD e = 0;
        edit->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
        start = static_cast<int>(s);
        end = static_cast<int>(e);
    } else {
        edit->SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
        edit->SendMessage(EM_SCROLLCARET);
    }
    return true;
}
