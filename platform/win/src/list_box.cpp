/*
 * Implements the list box from both ends: listBoxProc answers the window's messages, and the
 * CListBox methods, once Create has made the window, send it those messages. The entries live in a
 * ListState attached to the window's extra data. Item messages go through ItemList::handle, and
 * what that does not recognise falls to DefWindowProc. Selections by the user pass through
 * listBoxUserSelect, which can notify the parent, while those set by message do not.
 */
#include "win/list_box.h"

#include "item_list.h"
#include "window_internal.h"

namespace {

// Filled by position, so the order must match the fields of ItemMessages; as they are all UINT, a
// swapped pair would still compile.
const win::detail::ItemMessages kMessages = {
    LB_ADDSTRING,       LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,
    LB_GETCURSEL,       LB_SETCURSEL,    LB_GETTEXT,      LB_GETTEXTLEN,   LB_FINDSTRING,
    LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_GETITEMDATA,  LB_SETITEMDATA};

struct ListState : win::detail::WindowExtra {
    win::detail::ItemList items;
};

// The window must exist, as the lookup is not checked here. The state is made on first use, and
// the cast relies on the extra data of a list box being a ListState.
win::detail::ItemList& items(HWND h) {
    win::detail::Window* w = win::detail::find(h);
    if (!w->extra)
        w->extra = std::make_unique<ListState>();
    return static_cast<ListState&>(*w->extra).items;
}

bool notifies(HWND h) {
    return (GetWindowLong(h, GWL_STYLE) & LBS_NOTIFY) != 0;
}

} // namespace

namespace win::detail {

bool listBoxUserSelect(HWND h, int index) {
    // The window is checked first because items would dereference a null one.
    if (!find(h) || index < 0 || index >= items(h).count())
        return false;
    // Set before the notification, so that a parent asking for the selection in its handler gets
    // the new entry.
    items(h).selection = index;
    if (notifies(h))
        notifyParent(h, LBN_SELCHANGE);
    return true;
}

LRESULT listBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
        SetFocus(h);
        return 0;
    case WM_KEYDOWN:
    case WM_CHAR: {
        int to = items(h).keyTarget(msg, wParam);
        // A key that leads to the entry already selected, such as Up on the first one, sends no
        // LBN_SELCHANGE.
        if (to >= 0 && to != items(h).selection)
            listBoxUserSelect(h, to);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (notifies(h))
            notifyParent(h, msg == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    default: {
        LRESULT result = 0;
        bool sorted = (GetWindowLong(h, GWL_STYLE) & LBS_SORT) != 0;
        // The empty callback keeps selection changes made by message from notifying the parent.
        if (items(h).handle(kMessages, sorted, msg, wParam, lParam, result, [] {}))
            return result;
        return DefWindowProc(h, msg, wParam, lParam);
    }
    }
}

} // namespace win::detail

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ListBox", nullptr, style, rect, parent, id);
}
int CListBox::GetCount() const {
    return (int)SendMessage(LB_GETCOUNT);
}
int CListBox::GetCurSel() const {
    return (int)SendMessage(LB_GETCURSEL);
}
// Passing -1 clears the selection, and the result is then -1 as well.
int CListBox::SetCurSel(int index) {
    return (int)SendMessage(LB_SETCURSEL, (WPARAM)index);
}
int CListBox::AddString(LPCTSTR text) {
    return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)text);
}
int CListBox::InsertString(int index, LPCTSTR text) {
    return (int)SendMessage(LB_INSERTSTRING, (WPARAM)index, (LPARAM)text);
}
int CListBox::DeleteString(UINT index) {
    return (int)SendMessage(LB_DELETESTRING, index);
}
void CListBox::ResetContent() {
    SendMessage(LB_RESETCONTENT);
}
int CListBox::FindString(int start, LPCTSTR text) const {
    return (int)SendMessage(LB_FINDSTRING, (WPARAM)start, (LPARAM)text);
}
int CListBox::FindStringExact(int start, LPCTSTR text) const {
    return (int)SendMessage(LB_FINDSTRINGEXACT, (WPARAM)start, (LPARAM)text);
}
int CListBox::SelectString(int start, LPCTSTR text) {
    return (int)SendMessage(LB_SELECTSTRING, (WPARAM)start, (LPARAM)text);
}
int CListBox::GetText(int index, LPTSTR buffer) const {
    return (int)SendMessage(LB_GETTEXT, (WPARAM)index, (LPARAM)buffer);
}
void CListBox::GetText(int index, CString& text) const {
    // The length comes first so that the buffer can hold the whole text; a negative length means a
    // bad index and leaves the string empty.
    int n = GetTextLen(index);
    if (n < 0) {
        text.Empty();
        return;
    }
    SendMessage(LB_GETTEXT, (WPARAM)index, (LPARAM)text.GetBufferSetLength(n));
    text.ReleaseBuffer(n);
}
int CListBox::GetTextLen(int index) const {
    return (int)SendMessage(LB_GETTEXTLEN, (WPARAM)index);
}
DWORD_PTR CListBox::GetItemData(int index) const {
    return (DWORD_PTR)SendMessage(LB_GETITEMDATA, (WPARAM)index);
}
int CListBox::SetItemData(int index, DWORD_PTR data) {
    return (int)SendMessage(LB_SETITEMDATA, (WPARAM)index, (LPARAM)data);
}
