/*
 * Implements the window procedure of the "Button" class and the CButton wrapper that reaches it
 * through the window. Check mark, pushed flag and images live in a ButtonState attached to the
 * window record, while the kind of button is read from the style bits whenever it is needed. A
 * mouse press or the space bar sets the pushed flag; the release that finds it set updates the
 * check and sends BN_CLICKED to the parent. Focus changes and notifications can run handlers that
 * destroy the window, so the state is touched afterwards only if IsWindow still holds.
 */
#include "win/button.h"

#include "win/char_case.h"
#include "window_internal.h"

namespace {

// check holds 0, 1 or 2, the last for the indeterminate state. images has the bitmap at 0 and the
// icon at 1; the handles are not owned and nothing here deletes them.
struct ButtonState : win::detail::WindowExtra {
    int check = 0;
    bool pushed = false;
    HANDLE images[2] = {nullptr, nullptr};
};

// Creates the state on first use. The handle must belong to a live button, since neither the
// lookup nor the cast is checked.
ButtonState& state(HWND h) {
    win::detail::Window* w = win::detail::find(h);
    if (!w->extra)
        w->extra = std::make_unique<ButtonState>();
    return static_cast<ButtonState&>(*w->extra);
}

UINT type(HWND h) {
    return (UINT)GetWindowLong(h, GWL_STYLE) & BS_TYPEMASK;
}

bool isRadio(UINT t) {
    return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON;
}

bool isRadioButton(HWND h) {
    // Eight characters suffice: a longer class name is cut to seven, which still differs from the
    // six of "Button".
    char cls[8];
    GetClassName(h, cls, sizeof cls);
    return win::compareNoCase(cls, "Button") == 0 && isRadio(type(h));
}

// The radio buttons of a group lose their check when one of them is checked: the
// group runs from the nearest WS_GROUP control at or before this one to the next.
void uncheckGroup(HWND self) {
    HWND first = self;
    while (!(GetWindowLong(first, GWL_STYLE) & WS_GROUP)) {
        HWND prev = GetWindow(first, GW_HWNDPREV);
        if (!prev)
            break;
        first = prev;
    }
    // With A (WS_GROUP), B, C and D (WS_GROUP), checking C walks back to A, clears A and B and
    // stops at D. The first window is exempt from the stop test because it normally carries
    // WS_GROUP itself.
    for (HWND c = first; c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (c != first && (GetWindowLong(c, GWL_STYLE) & WS_GROUP))
            break;
        if (c != self && isRadioButton(c))
            SendMessage(c, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void clicked(HWND h) {
    ButtonState& s = state(h);
    switch (type(h)) {
    case BS_AUTOCHECKBOX:
        s.check = s.check ? 0 : 1;
        break;
    case BS_AUTO3STATE:
        // Cycles 0, 1, 2 and back to 0.
        s.check = (s.check + 1) % 3;
        break;
    case BS_AUTORADIOBUTTON:
        s.check = 1;
        uncheckGroup(h);
        break;
    default:
        break;
    }
    // Sent last, so that a parent asking for the check in its handler gets the new value, and
    // because that handler may destroy the button. Kinds without an automatic style arrive here
    // with their check unchanged.
    win::detail::notifyParent(h, BN_CLICKED);
}

LRESULT dialogCode(UINT t) {
    switch (t) {
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW:
    case BS_USERBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

} // namespace

namespace win::detail {

LRESULT buttonProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    UINT t = type(h);
    switch (msg) {
    case WM_GETDLGCODE:
        return dialogCode(t);
    case BM_GETCHECK:
        // Group boxes and push buttons report 0 whatever was stored by BM_SETCHECK.
        return (t == BS_GROUPBOX || dialogCode(t) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
                   ? 0
                   : state(h).check;
    case BM_SETCHECK: {
        bool threeState = t == BS_3STATE || t == BS_AUTO3STATE;
        int c = (int)(wParam & 3);
        // Indeterminate (2) becomes checked on a button without three states, and 3 becomes
        // unchecked. The parent is not notified.
        state(h).check = (c == BST_INDETERMINATE && !threeState) ? BST_CHECKED : (c > 2 ? 0 : c);
        return 0;
    }
    case BM_GETSTATE: {
        ButtonState& s = state(h);
        return s.check | (s.pushed ? BST_PUSHED : 0) | (GetFocus() == h ? BST_FOCUS : 0);
    }
    case BM_SETSTATE:
        state(h).pushed = wParam != 0;
        return 0;
    case BM_SETSTYLE:
        // Only the type bits are replaced, so flags such as WS_GROUP and BS_NOTIFY survive.
        SetWindowLong(
            h, GWL_STYLE,
            (LONG)((GetWindowLong(h, GWL_STYLE) & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK)));
        return 0;
    case BM_CLICK:
        if (IsWindowEnabled(h)) {
            // Goes through the real press and release, so a click from code also moves the focus.
            SendMessage(h, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            SendMessage(h, WM_LBUTTONUP, 0, 0);
        }
        return 0;
    case BM_SETIMAGE:
    case BM_GETIMAGE: {
        // Both messages return the previous handle, which leaves its release to the caller.
        HANDLE& slot = state(h).images[wParam ? 1 : 0];
        HANDLE old = slot;
        if (msg == BM_SETIMAGE)
            slot = reinterpret_cast<HANDLE>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    // The second press of a double click arrives as its own message and must count as a press too,
    // or fast clicking would lose every other click.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (t == BS_GROUPBOX)
            return 0;
        SetFocus(h);
        if (IsWindow(h))
            state(h).pushed = true;
        return 0;
    case WM_LBUTTONUP:
    case WM_KEYUP:
        if (msg == WM_KEYUP && wParam != VK_SPACE)
            return 0;
        if (IsWindow(h) && state(h).pushed) {
            // Cleared before clicked runs, since the parent's handler may destroy the window or
            // send it further messages.
            state(h).pushed = false;
            clicked(h);
        }
        return 0;
    case WM_KEYDOWN:
        // Key repeat only sets the flag again; the click comes once, on release.
        if (wParam == VK_SPACE && t != BS_GROUPBOX)
            state(h).pushed = true;
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (GetWindowLong(h, GWL_STYLE) & BS_NOTIFY)
            notifyParent(h, msg == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
        // Losing the focus cancels a press, so the release that follows does not click.
        if (msg == WM_KILLFOCUS && IsWindow(h))
            state(h).pushed = false;
        return 0;
    default:
        return DefWindowProc(h, msg, wParam, lParam);
    }
}

} // namespace win::detail

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Button", caption, style, rect, parent, id);
}
int CButton::GetCheck() const {
    return (int)SendMessage(BM_GETCHECK);
}
void CButton::SetCheck(int check) {
    SendMessage(BM_SETCHECK, (WPARAM)check);
}
UINT CButton::GetState() const {
    return (UINT)SendMessage(BM_GETSTATE);
}
void CButton::SetState(BOOL highlight) {
    SendMessage(BM_SETSTATE, (WPARAM)highlight);
}
UINT CButton::GetButtonStyle() const {
    // Returns the low 16 bits, which hold flags such as BS_NOTIFY besides the type.
    return GetStyle() & 0xFFFF;
}
void CButton::SetButtonStyle(UINT style, BOOL redraw) {
    SendMessage(BM_SETSTYLE, style, redraw);
}
HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, 0, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CButton::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, 0));
}
HICON CButton::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, 1, reinterpret_cast<LPARAM>(icon)));
}
HICON CButton::GetIcon() const {
    return reinterpret_cast<HICON>(SendMessage(BM_GETIMAGE, 1));
}
