/*
 * Implements the combo box window procedure and the CComboBox members that send messages to it. A
 * ComboState hangs on the window and holds the entries with their selection and, except in the
 * drop-down list style, a child edit whose procedure is replaced by comboEditProc. Choices by the
 * user run through comboUserSelect, which notifies the parent; changes by code run through the
 * item list, which calls showSelection to refresh the edit silently. A notification may destroy
 * the combo, so its window is checked again before the state is touched afterwards.
 */
#include "win/combo_box.h"

#include <cstring>

#include "item_list.h"
#include "window_internal.h"

namespace {

using win::detail::notifyParent;

constexpr int kEditId = 1001;

// Filled by position: the order must match the fields of ItemMessages.
const win::detail::ItemMessages kMessages = {
    CB_ADDSTRING,       CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,
    CB_GETCURSEL,       CB_SETCURSEL,    CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_FINDSTRING,
    CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_GETITEMDATA,  CB_SETITEMDATA};

struct ComboState : win::detail::WindowExtra {
    win::detail::ItemList items;
    HWND edit = nullptr;
    WNDPROC editProc = nullptr; // the edit's own procedure, behind the combo's
    bool dropped = false;
    bool hasFocus = false;
    bool settingEdit = false; // the combo writes its own edit: no edit notifications
};

// Creates the state on first use. The handle must name a live window, and the cast relies on
// nothing but a ComboState being put into extra for a combo.
ComboState& state(HWND h) {
    win::detail::Window* w = win::detail::find(h);
    if (!w->extra)
        w->extra = std::make_unique<ComboState>();
    return static_cast<ComboState&>(*w->extra);
}

// The low two style bits tell the kinds apart: CBS_SIMPLE is 1, CBS_DROPDOWN 2 and
// CBS_DROPDOWNLIST 3.
DWORD kind(HWND h) {
    return (DWORD)GetWindowLong(h, GWL_STYLE) & 3;
}

void setEditText(HWND h, const char* text) {
    ComboState& s = state(h);
    if (!s.edit)
        return;
    // The edit reports its change while SetWindowText is still running, so the flag has to be up
    // before the call.
    s.settingEdit = true;
    SetWindowText(s.edit, text);
    // Code run by the change may have destroyed the combo and s with it, hence the check and the
    // fresh lookup.
    if (IsWindow(h))
        state(h).settingEdit = false;
}

// After a change by code the edit shows the selected entry (or nothing).
void showSelection(HWND h) {
    ComboState& s = state(h);
    const std::string* t = s.items.text(s.items.selection);
    setEditText(h, t ? t->c_str() : "");
}

void editNotification(HWND h, UINT code) {
    ComboState& s = state(h);
    switch (code) {
    case EN_UPDATE:
        if (!s.settingEdit)
            notifyParent(h, CBN_EDITUPDATE);
        break;
    case EN_CHANGE:
        if (s.settingEdit)
            break;
        // Typed text selects the entry it names, or none.
        if (win::detail::Window* e = win::detail::find(s.edit))
            s.items.selection = s.items.find(-1, e->text.c_str(), true);
        // Goes out after the selection is updated, so a handler that asks for it gets the new one.
        notifyParent(h, CBN_EDITCHANGE);
        break;
    case EN_SETFOCUS:
        if (!s.hasFocus) {
            s.hasFocus = true;
            notifyParent(h, CBN_SETFOCUS);
        }
        break;
    case EN_KILLFOCUS: {
        HWND now = GetFocus();
        // Focus passing between the combo and its own edit does not count as leaving, so the
        // parent gets one CBN_SETFOCUS and one CBN_KILLFOCUS per visit.
        if (s.hasFocus && now != h && now != s.edit) {
            s.hasFocus = false;
            notifyParent(h, CBN_KILLFOCUS);
        }
        break;
    }
    default:
        break;
    }
}

// The combo's procedure in front of its edit: Up and Down choose among the entries,
// as in the list a drop-down list shows.
LRESULT comboEditProc(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The arrows land in the WM_KEYDOWN case of comboBoxProc; other messages go on to the
    // procedure saved at creation.
    HWND combo = GetParent(edit);
    if (msg == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN))
        return SendMessage(combo, msg, wParam, lParam);
    return CallWindowProc(state(combo).editProc, edit, msg, wParam, lParam);
}

} // namespace

namespace win::detail {

// False means a dead window or an index outside the list. True is returned even when the parent
// destroyed the combo in its handler.
bool comboUserSelect(HWND h, int index) {
    if (!find(h))
        return false;
    ComboState& s = state(h);
    if (index < 0 || index >= s.items.count())
        return false;
    s.items.selection = index;
    // Sent before the edit is refreshed, so a handler that reads the combo's text still gets the
    // old one from the edit.
    notifyParent(h, CBN_SELCHANGE);
    if (IsWindow(h))
        showSelection(h);
    return true;
}

LRESULT comboBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        // A drop-down list gets no edit; a null edit is how later code recognises that style.
        if (kind(h) != CBS_DROPDOWNLIST) {
            RECT r;
            GetClientRect(h, &r);
            // The edit leaves room for the button: a client width of 200 and a button of 17 give
            // 183. A combo narrower than the button gets an edit of width 0.
            int button = GetSystemMetrics(SM_CXVSCROLL);
            state(h).edit =
                CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0,
                               r.right > button ? r.right - button : 0, r.bottom, h,
                               reinterpret_cast<HMENU>((UINT_PTR)kEditId), nullptr, nullptr);
            state(h).editProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
                state(h).edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&comboEditProc)));
        }
        return 0;
    case WM_KEYDOWN:
    case WM_CHAR: {
        ComboState& s = state(h);
        int to = s.items.keyTarget(msg, wParam);
        // A negative target means the key selects nothing; landing on the present selection sends
        // no notification.
        if (to >= 0 && to != s.items.selection)
            comboUserSelect(h, to);
        return 0;
    }
    case WM_GETDLGCODE:
        // Asks a dialog to leave arrows and characters to the combo instead of using them for
        // navigation.
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_COMMAND:
        // The second test matters for a drop-down list: its null edit would otherwise equal the
        // zero lParam of a menu command.
        if ((HWND)lParam == state(h).edit && state(h).edit)
            editNotification(h, HIWORD(wParam));
        return 0;
    // With an edit, free text is accepted and the selection stays as it was, since
    // editNotification ignores the combo's own writes. Without one, the text must be that of an
    // entry; otherwise the selection is kept and CB_ERR returned.
    case WM_SETTEXT: {
        ComboState& s = state(h);
        const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        if (s.edit) {
            setEditText(h, text);
            return TRUE;
        }
        int found = s.items.find(-1, text, true);
        if (found < 0)
            return CB_ERR;
        s.items.selection = found;
        return TRUE;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        ComboState& s = state(h);
        if (s.edit)
            return SendMessage(s.edit, msg, wParam, lParam);
        const std::string* t = s.items.text(s.items.selection);
        std::string text = t ? *t : "";
        if (msg == WM_GETTEXTLENGTH)
            return (LRESULT)text.size();
        // The size includes the terminator, so zero must be caught before 1 is subtracted. "Green"
        // with a size of 4 copies "Gre" and returns 3.
        if (!wParam || !lParam)
            return 0;
        size_t n = std::min<size_t>(text.size(), wParam - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), text.data(), n);
        reinterpret_cast<char*>(lParam)[n] = 0;
        return (LRESULT)n;
    }
    case WM_LBUTTONDOWN:
        SetFocus(h);
        return 0;
    case WM_SETFOCUS: {
        ComboState& s = state(h);
        // The combo never keeps the focus when it has an edit. CBN_SETFOCUS then comes by way of
        // the edit's EN_SETFOCUS, not from here.
        if (s.edit) {
            SetFocus(s.edit);
            // A focus handler may have moved the focus or destroyed the edit, so the text is
            // selected just when the edit really has it.
            if (IsWindow(s.edit) && GetFocus() == s.edit)
                SendMessage(s.edit, EM_SETSEL, 0, -1);
        } else if (!s.hasFocus) {
            s.hasFocus = true;
            notifyParent(h, CBN_SETFOCUS);
        }
        return 0;
    }
    case WM_KILLFOCUS: {
        ComboState& s = state(h);
        if (!s.edit && s.hasFocus) {
            s.hasFocus = false;
            s.dropped = false;
            notifyParent(h, CBN_KILLFOCUS);
        }
        return 0;
    }
    case CB_SHOWDROPDOWN:
        // Just the flag changes; no notification is sent.
        state(h).dropped = wParam != 0;
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return state(h).dropped;
    case CB_LIMITTEXT:
        if (state(h).edit)
            SendMessage(state(h).edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_SETEDITSEL:
        if (!state(h).edit)
            return CB_ERR;
        // The words are sign-extended through short, so 0xFFFF arrives at the edit as -1 and not
        // as 65535.
        SendMessage(state(h).edit, EM_SETSEL, (WPARAM)(int)(short)LOWORD(lParam),
                    (int)(short)HIWORD(lParam));
        return TRUE;
    case CB_GETEDITSEL:
        if (!state(h).edit)
            return CB_ERR;
        return SendMessage(state(h).edit, EM_GETSEL, wParam, lParam);
    default: {
        LRESULT result = 0;
        bool sorted = (GetWindowLong(h, GWL_STYLE) & CBS_SORT) != 0;
        // The callback lets the item list refresh the edit after changes by code; messages it does
        // not take go to the default procedure.
        if (state(h).items.handle(kMessages, sorted, msg, wParam, lParam, result,
                                  [h] { showSelection(h); }))
            return result;
        return DefWindowProc(h, msg, wParam, lParam);
    }
    }
}

} // namespace win::detail

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ComboBox", nullptr, style, rect, parent, id);
}
int CComboBox::GetCount() const {
    return (int)SendMessage(CB_GETCOUNT);
}
int CComboBox::GetCurSel() const {
    return (int)SendMessage(CB_GETCURSEL);
}
int CComboBox::SetCurSel(int index) {
    return (int)SendMessage(CB_SETCURSEL, (WPARAM)index);
}
int CComboBox::AddString(LPCTSTR text) {
    return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)text);
}
int CComboBox::InsertString(int index, LPCTSTR text) {
    return (int)SendMessage(CB_INSERTSTRING, (WPARAM)index, (LPARAM)text);
}
int CComboBox::DeleteString(UINT index) {
    return (int)SendMessage(CB_DELETESTRING, index);
}
void CComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
}
int CComboBox::FindString(int start, LPCTSTR text) const {
    return (int)SendMessage(CB_FINDSTRING, (WPARAM)start, (LPARAM)text);
}
int CComboBox::FindStringExact(int start, LPCTSTR text) const {
    return (int)SendMessage(CB_FINDSTRINGEXACT, (WPARAM)start, (LPARAM)text);
}
int CComboBox::SelectString(int start, LPCTSTR text) {
    return (int)SendMessage(CB_SELECTSTRING, (WPARAM)start, (LPARAM)text);
}
int CComboBox::GetLBText(int index, LPTSTR buffer) const {
    return (int)SendMessage(CB_GETLBTEXT, (WPARAM)index, (LPARAM)buffer);
}
void CComboBox::GetLBText(int index, CString& text) const {
    int n = GetLBTextLen(index);
    // CB_GETLBTEXTLEN answers a bad index with a negative value, which leaves the text empty.
    if (n < 0) {
        text.Empty();
        return;
    }
    // The buffer has n characters plus the string's own terminator, where the copied terminator
    // lands.
    SendMessage(CB_GETLBTEXT, (WPARAM)index, (LPARAM)text.GetBufferSetLength(n));
    text.ReleaseBuffer(n);
}
int CComboBox::GetLBTextLen(int index) const {
    return (int)SendMessage(CB_GETLBTEXTLEN, (WPARAM)index);
}
DWORD_PTR CComboBox::GetItemData(int index) const {
    return (DWORD_PTR)SendMessage(CB_GETITEMDATA, (WPARAM)index);
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return (int)SendMessage(CB_SETITEMDATA, (WPARAM)index, (LPARAM)data);
}
void* CComboBox::GetItemDataPtr(int index) const {
    return reinterpret_cast<void*>(GetItemData(index));
}
int CComboBox::SetItemDataPtr(int index, void* data) {
    return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
}
void CComboBox::ShowDropDown(BOOL show) {
    SendMessage(CB_SHOWDROPDOWN, show);
}
BOOL CComboBox::GetDroppedState() const {
    return (BOOL)SendMessage(CB_GETDROPPEDSTATE);
}
BOOL CComboBox::LimitText(int max) {
    return (BOOL)SendMessage(CB_LIMITTEXT, (WPARAM)max);
}
BOOL CComboBox::SetEditSel(int start, int end) {
    // Both ends are packed into 16 bits; -1 travels as 0xFFFF and comboBoxProc turns it back.
    return (BOOL)SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(start, end));
}
DWORD CComboBox::GetEditSel() const {
    // With no pointers passed, the edit packs the start into the low word and the end into the
    // high word.
    return (DWORD)SendMessage(CB_GETEDITSEL);
}
