/*
 * Implements a tab control without drawing: tabControlProc keeps the tab list and the selection in
 * the window's extra state and answers TCM_ messages from it, and CTabCtrl wraps those messages. A
 * user's choice goes through tabUserSelect, which asks the parent before the change and tells it
 * afterwards, whereas TCM_SETCURSEL changes the selection silently. The selection is -1 for none,
 * and inserting or deleting other tabs shifts it so that it stays on the same tab.
 */
#include "win/tab_control.h"

#include <cstring>
#include <string>
#include <vector>

#include "window_internal.h"

namespace {

// Tab widths come from these fixed sizes rather than from a font: "abc" takes 3 * 6 + 12 = 30
// pixels.
constexpr int kTabHeight = 20, kCharWidth = 6, kTabPadding = 12, kMargin = 4;

struct Tab {
    std::string text;
    int image = -1;
    LPARAM param = 0;
};

struct TabState : win::detail::WindowExtra {
    std::vector<Tab> tabs;
    int selection = -1;
};

// The cast holds only while extra of a tab window is filled by this function alone.
TabState& state(HWND h) {
    win::detail::Window* w = win::detail::find(h);
    if (!w->extra)
        w->extra = std::make_unique<TabState>();
    return static_cast<TabState&>(*w->extra);
}

// Fields outside the mask keep their old values, and so does the text when pszText is null. The
// text is copied, so the caller may free its buffer afterwards.
void apply(Tab& tab, const TCITEM* item) {
    if ((item->mask & TCIF_TEXT) && item->pszText)
        tab.text = item->pszText;
    if (item->mask & TCIF_IMAGE)
        tab.image = item->iImage;
    if (item->mask & TCIF_PARAM)
        tab.param = item->lParam;
}

LRESULT notify(HWND h, UINT code) {
    NMHDR n;
    n.hwndFrom = h;
    n.idFrom = (UINT_PTR)GetDlgCtrlID(h);
    n.code = code;
    return SendMessage(GetParent(h), WM_NOTIFY, n.idFrom, (LPARAM)&n);
}

} // namespace

namespace win::detail {

// False means no such window or tab; a change that the parent refuses still returns true.
bool tabUserSelect(HWND h, int index) {
    if (!find(h) || index < 0 || index >= (int)state(h).tabs.size())
        return false;
    if (index == state(h).selection)
        return true;
    if (notify(h, TCN_SELCHANGING))
        return true; // the parent keeps the current tab
    // The parent may have destroyed the control while answering, and then there is no state left
    // to change.
    if (!IsWindow(h))
        return true;
    state(h).selection = index;
    notify(h, TCN_SELCHANGE);
    return true;
}

LRESULT tabControlProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    int index = (int)(INT_PTR)wParam;
    switch (msg) {
    case TCM_GETITEMCOUNT:
        return (LRESULT)state(h).tabs.size();
    case TCM_INSERTITEM: {
        TabState& s = state(h);
        const TCITEM* item = reinterpret_cast<const TCITEM*>(lParam);
        if (!item || index < 0)
            return -1;
        // With three tabs, index 99 becomes 3 and appends.
        index = std::min(index, (int)s.tabs.size());
        Tab tab;
        apply(tab, item);
        s.tabs.insert(s.tabs.begin() + index, tab);
        // With tab 1 selected, an insert at 0 or 1 moves the selection to 2, which is the same
        // tab.
        if (s.selection < 0)
            s.selection = 0; // the first tab is selected
        else if (s.selection >= index)
            ++s.selection;
        return index;
    }
    case TCM_GETITEM:
    case TCM_SETITEM: {
        TabState& s = state(h);
        TCITEM* item = reinterpret_cast<TCITEM*>(lParam);
        if (!item || index < 0 || index >= (int)s.tabs.size())
            return FALSE;
        Tab& tab = s.tabs[(size_t)index];
        if (msg == TCM_SETITEM) {
            apply(tab, item);
            return TRUE;
        }
        // For the text "Settings" and cchTextMax 5, four characters and the terminator are
        // written.
        if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
            size_t n = std::min(tab.text.size(), (size_t)item->cchTextMax - 1);
            std::memcpy(item->pszText, tab.text.data(), n);
            item->pszText[n] = 0;
        }
        if (item->mask & TCIF_IMAGE)
            item->iImage = tab.image;
        if (item->mask & TCIF_PARAM)
            item->lParam = tab.param;
        return TRUE;
    }
    case TCM_DELETEITEM: {
        TabState& s = state(h);
        if (index < 0 || index >= (int)s.tabs.size())
            return FALSE;
        s.tabs.erase(s.tabs.begin() + index);
        // Deleting the selected tab leaves none selected; with tab 3 selected, deleting tab 1
        // makes the selection 2.
        if (s.selection == index)
            s.selection = -1;
        else if (s.selection > index)
            --s.selection;
        return TRUE;
    }
    case TCM_DELETEALLITEMS:
        state(h).tabs.clear();
        state(h).selection = -1;
        return TRUE;
    case TCM_GETCURSEL:
        return state(h).selection;
    case TCM_SETCURSEL: {
        TabState& s = state(h);
        if (index < 0 || index >= (int)s.tabs.size())
            return -1;
        int old = s.selection;
        s.selection = index;
        return old;
    }
    case TCM_GETITEMRECT: {
        TabState& s = state(h);
        RECT* r = reinterpret_cast<RECT*>(lParam);
        if (!r || index < 0 || index >= (int)s.tabs.size())
            return FALSE;
        // The left edge is the total width of the tabs before this one: after "abc", the tab "de"
        // spans 30 to 54.
        int x = 0;
        for (int i = 0; i < index; ++i)
            x += (int)s.tabs[(size_t)i].text.size() * kCharWidth + kTabPadding;
        *r = RECT{x, 0, x + (int)s.tabs[(size_t)index].text.size() * kCharWidth + kTabPadding,
                  kTabHeight};
        return TRUE;
    }
    case TCM_ADJUSTRECT: {
        RECT* r = reinterpret_cast<RECT*>(lParam);
        if (!r)
            return 0;
        // A zero wParam shrinks a window rectangle to the display area: (0, 0, 200, 100) gives (4,
        // 24, 196, 96). A nonzero one grows it back.
        int sign = wParam ? -1 : 1;
        r->left += sign * kMargin;
        r->right -= sign * kMargin;
        r->top += sign * (kTabHeight + kMargin);
        r->bottom -= sign * kMargin;
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
        SetFocus(h);
        return 0;
    default:
        return DefWindowProc(h, msg, wParam, lParam);
    }
}

} // namespace win::detail

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TABCONTROL, nullptr, style, rect, parent, id);
}
int CTabCtrl::GetItemCount() const {
    return (int)SendMessage(TCM_GETITEMCOUNT);
}
int CTabCtrl::GetCurSel() const {
    return (int)SendMessage(TCM_GETCURSEL);
}
int CTabCtrl::SetCurSel(int index) {
    return (int)SendMessage(TCM_SETCURSEL, (WPARAM)index);
}
LONG CTabCtrl::InsertItem(int index, LPCTSTR text) {
    TCITEM item;
    item.mask = TCIF_TEXT;
    // Insertion only reads the text, so dropping const changes nothing for the caller.
    item.pszText = const_cast<LPSTR>(text);
    return InsertItem(index, &item);
}
LONG CTabCtrl::InsertItem(int index, TCITEM* item) {
    return (LONG)SendMessage(TCM_INSERTITEM, (WPARAM)index, (LPARAM)item);
}
BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
    return (BOOL)SendMessage(TCM_GETITEM, (WPARAM)index, (LPARAM)item);
}
BOOL CTabCtrl::SetItem(int index, TCITEM* item) {
    return (BOOL)SendMessage(TCM_SETITEM, (WPARAM)index, (LPARAM)item);
}
BOOL CTabCtrl::DeleteItem(int index) {
    return (BOOL)SendMessage(TCM_DELETEITEM, (WPARAM)index);
}
BOOL CTabCtrl::DeleteAllItems() {
    return (BOOL)SendMessage(TCM_DELETEALLITEMS);
}
BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const {
    return (BOOL)SendMessage(TCM_GETITEMRECT, (WPARAM)index, (LPARAM)rect);
}
void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) {
    SendMessage(TCM_ADJUSTRECT, larger, (LPARAM)rect);
}
