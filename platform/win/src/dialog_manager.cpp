/*
 * Builds dialog windows from templates and gives them their keyboard handling, default button and
 * result. createDialog makes a hidden frame, adds the controls and then sends WM_INITDIALOG. Keys
 * come in through IsDialogMessage, which turns Tab, Enter and Escape into focus moves or
 * WM_COMMAND and dispatches the rest, while DefDlgProc answers what the dialog procedure leaves
 * unhandled. EndDialog only hides the window and records the result in a DialogState attached to
 * it; dialogEnded reads that state, and destroying the window is left to the caller.
 */
#include "win/dialog_manager.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "win/char_case.h"
#include "win/message_loop.h"
#include "window_internal.h"

using win::detail::find;
using win::detail::Window;

namespace {

struct DialogState : win::detail::WindowExtra {
    bool ended = false;
    INT_PTR result = 0;
    // 0: none set, so DM_GETDEFID looks for a default push button instead.
    UINT defId = 0;
};

bool isDialog(const Window* w) {
    return w && win::compareNoCase(w->className.c_str(), "#32770") == 0;
}

// Attaches the state on first use, so a mere query creates it too. Gives null for a window that is
// no dialog, or whose extra data is of another type.
DialogState* state(HWND h) {
    Window* w = find(h);
    if (!isDialog(w))
        return nullptr;
    if (!w->extra)
        w->extra = std::make_unique<DialogState>();
    return dynamic_cast<DialogState*>(w->extra.get());
}

// Rounds halves away from zero, for a positive div, and multiplies in 64 bits so the product can't
// overflow. With 7 * 6 / 4, p is 42, 42 + 2 is 44 and the result is 11; with -7 it is -11.
int mulDiv(int v, int mul, int div) {
    long long p = (long long)v * mul;
    return (int)((p >= 0 ? p + div / 2 : p - div / 2) / div);
}

// A child dialog of DS_CONTROL style belongs to the dialog around it: its keys work
// on that dialog.
HWND navigationRoot(HWND dialog) {
    Window* w = find(dialog);
    while (w && w->parent && isDialog(w) && (w->style & DS_CONTROL)) {
        Window* up = w->parent;
        while (up && !isDialog(up))
            up = up->parent;
        // With no dialog further up, the DS_CONTROL dialog serves as its own root.
        if (!up)
            break;
        w = up;
    }
    return w ? w->handle : nullptr;
}

// Such a window is only a container: its children join the tab sequence in its place.
bool containsControls(const Window* w) {
    return (w->exStyle & WS_EX_CONTROLPARENT) || (isDialog(w) && (w->style & DS_CONTROL));
}

// Walks depth first in child order, which makes that the tab order. Hidden and disabled controls
// stay in the list, since one of them may be the starting point of a search; canTakeTab rules them
// out as targets.
void collectControls(const Window* parent, std::vector<Window*>& out) {
    for (Window* c : parent->children) {
        if (c->destroyed)
            continue;
        if (containsControls(c))
            collectControls(c, out);
        else
            out.push_back(c);
    }
}

// Visible and enabled as far as the dialog goes: a dialog still hidden while it is
// being built has its tab stops all the same.
bool canTakeTab(const Window* root, const Window* w) {
    if (!(w->style & WS_TABSTOP))
        return false;
    // Containers between the control and the root count as well, so a tab stop inside a hidden or
    // disabled one is refused.
    for (; w && w != root; w = w->parent)
        if (!(w->style & WS_VISIBLE) || (w->style & WS_DISABLED))
            return false;
    return true;
}

// The control of the dialog's sequence that holds hwnd (a combo box for its edit).
Window* controlOf(const std::vector<Window*>& controls, HWND hwnd) {
    for (Window* w = find(hwnd); w; w = w->parent)
        for (Window* c : controls)
            if (c == w)
                return c;
    return nullptr;
}

// Selects the whole content of controls that support it, such as edits, so that typing replaces
// it.
void focusControl(HWND h) {
    SetFocus(h);
    if (SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(h, EM_SETSEL, 0, -1);
}

void sendCommand(HWND dialog, int id, HWND control) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)control);
}

// Returns true if the key is used up. The control receiving it is asked first, so one that wants
// all keys gets even Tab and Escape.
bool handleKeyDown(HWND root, MSG* msg) {
    LRESULT code = SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, (LPARAM)msg);
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))
        return false;
    switch (msg->wParam) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB)
            return false;
        HWND next = GetNextDlgTabItem(root, GetFocus(), GetKeyState(VK_SHIFT) < 0);
        if (next)
            focusControl(next);
        return true;
    }
    case VK_RETURN: {
        HWND focus = GetFocus();
        // Enter on a focused push button presses that button, not the default one.
        if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && focus &&
            IsWindowEnabled(focus)) {
            sendCommand(root, GetDlgCtrlID(focus), focus);
            return true;
        }
        LRESULT def = SendMessage(root, DM_GETDEFID, 0, 0);
        // Without a default id, Enter counts as IDOK, even if no such button exists; the command
        // then carries a null control.
        int id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
        HWND button = win::findDescendant(root, id);
        // A disabled default button swallows the key without sending a command.
        if (button && !IsWindowEnabled(button))
            return true;
        sendCommand(root, id, button);
        return true;
    }
    case VK_ESCAPE:
        sendCommand(root, IDCANCEL, win::findDescendant(root, IDCANCEL));
        return true;
    default:
        return false;
    }
}

} // namespace

// Searches the flattened control list in a circle, starting next to the given control. That
// control is tried last, so it is returned if it is the only tab stop.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    Window* d = find(dialog);
    if (!d)
        return nullptr;
    std::vector<Window*> controls;
    collectControls(d, controls);
    int n = (int)controls.size();
    if (n == 0)
        return nullptr;
    Window* cur = control ? controlOf(controls, control) : nullptr;
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (controls[(size_t)i] == cur)
            at = i;
    int step = previous ? -1 : 1;
    // An unknown control starts just outside the list: forwards from -1 the first index tried is
    // 0, backwards from n it is n - 1.
    int start = at < 0 ? (previous ? n : -1) : at;
    for (int k = 1; k <= n; ++k) {
        // The added n keeps the index from going negative: with n = 3, going back from 0 gives -1
        // % 3 = -1, then 2.
        int i = ((start + step * k) % n + n) % n;
        if (canTakeTab(d, controls[(size_t)i]))
            return controls[(size_t)i]->handle;
    }
    return nullptr;
}

// TRUE means that the message has been used up or dispatched here, so the caller must not dispatch
// it again.
BOOL IsDialogMessage(HWND dialog, LPMSG msg) {
    if (!msg || !IsWindow(dialog) || !(msg->hwnd == dialog || IsChild(dialog, msg->hwnd)))
        return FALSE;
    HWND root = navigationRoot(dialog);
    if (msg->message == WM_KEYDOWN && handleKeyDown(root, msg))
        return TRUE;
    if (msg->message == WM_CHAR &&
        (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1B)) {
        LRESULT code = SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, (LPARAM)msg);
        // An edit reports DLGC_WANTCHARS and therefore still gets these characters; for controls
        // that ask for nothing they are dropped.
        if (!(code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTCHARS)))
            return TRUE;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (DLGPROC proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(dialog, DWLP_DLGPROC))) {
        // Cleared first, so that a procedure which handles the message without setting a result
        // doesn't return one left from an earlier message.
        SetWindowLongPtr(dialog, DWLP_MSGRESULT, 0);
        if (INT_PTR r = proc(dialog, message, wParam, lParam)) {
            // For these messages the procedure's own return value is the answer: the focus flag or
            // a brush.
            bool direct = message == WM_INITDIALOG ||
                          (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
            return direct ? r : GetWindowLongPtr(dialog, DWLP_MSGRESULT);
        }
        // The procedure may have destroyed the dialog, and nothing below may work on it then.
        if (!IsWindow(dialog))
            return 0;
    }
    DialogState* s = state(dialog);
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_CLOSE:
        // Closing becomes a posted Cancel command, so the button and the close box take the same
        // path.
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    (LPARAM)GetDlgItem(dialog, IDCANCEL));
        return 0;
    case DM_GETDEFID: {
        if (!s || s->ended)
            return 0;
        // An id set through DM_SETDEFID wins over the button style. DC_HASDEFID in the high word
        // tells an answer from the plain 0 for none. The search below covers direct children only.
        if (s->defId)
            return MAKELONG(s->defId, DC_HASDEFID);
        for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char cls[16];
            GetClassName(c, cls, sizeof cls);
            if (win::compareNoCase(cls, "Button") == 0 &&
                (GetWindowLong(c, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                return MAKELONG(GetDlgCtrlID(c), DC_HASDEFID);
        }
        return 0;
    }
    case DM_SETDEFID:
        if (s)
            s->defId = (UINT)wParam;
        return TRUE;
    case WM_NEXTDLGCTL: {
        // With a nonzero lParam, wParam is the target window itself; otherwise it is the
        // direction, nonzero meaning backwards.
        HWND target = lParam ? (HWND)wParam
                             : GetNextDlgTabItem(navigationRoot(dialog), GetFocus(), wParam != 0);
        if (target)
            focusControl(target);
        return 0;
    }
    // The dialog passes the focus on to its first tab stop and keeps it only if there is none.
    case WM_SETFOCUS: {
        HWND target = GetNextDlgTabItem(dialog, nullptr, FALSE);
        if (target)
            focusControl(target);
        return 0;
    }
    default:
        return DefWindowProc(dialog, message, wParam, lParam);
    }
}

namespace win::detail {
LRESULT dialogProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefDlgProc(h, m, w, l);
}
} // namespace win::detail

// Doesn't destroy anything, so it may be called from within the dialog's own message handlers,
// even during WM_INITDIALOG. A second call overwrites the result.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* s = state(dialog);
    if (!s)
        return FALSE;
    s->ended = true;
    s->result = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

// The window is ignored because all dialogs share one pair of base units, so null will do. A
// horizontal unit is a quarter of the base width, a vertical one an eighth of the base height.
BOOL MapDialogRect(HWND, LPRECT rect) {
    if (!rect)
        return FALSE;
    rect->left = mulDiv(rect->left, win::kDialogBaseUnitX, 4);
    rect->right = mulDiv(rect->right, win::kDialogBaseUnitX, 4);
    rect->top = mulDiv(rect->top, win::kDialogBaseUnitY, 8);
    rect->bottom = mulDiv(rect->bottom, win::kDialogBaseUnitY, 8);
    return TRUE;
}

LONG GetDialogBaseUnits() {
    return MAKELONG(win::kDialogBaseUnitX, win::kDialogBaseUnitY);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM param) {
    // Templates are looked up by number only; a string name yields null.
    if (!IS_INTRESOURCE(templateName))
        return nullptr;
    const win::DialogTemplate* t = win::findDialogTemplate((UINT)(ULONG_PTR)templateName);
    return t ? win::createDialog(*t, parent, proc, param, instance) : nullptr;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    return SetWindowText(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    // Leaves the caller a terminated string even if nothing gets copied.
    if (buffer && size > 0)
        buffer[0] = 0;
    return (UINT)GetWindowText(GetDlgItem(dialog, id), buffer, size);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char buf[32];
    std::snprintf(buf, sizeof buf, isSigned ? "%d" : "%u", isSigned ? (int)value : value);
    return SetDlgItemText(dialog, id, buf);
}

// Blanks around the number are accepted, other trailing text is not: "12 " gives 12, "12a" gives
// 0. Since 0 is also a valid value, only translated tells a failure from it.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    if (translated)
        *translated = FALSE;
    HWND c = GetDlgItem(dialog, id);
    if (!c)
        return 0;
    char buf[64];
    GetWindowText(c, buf, sizeof buf);
    const char* p = buf;
    while (*p == ' ')
        ++p;
    // The range check below would not be enough, as "-0" parses to 0 and would pass.
    if (!isSigned && *p == '-')
        return 0;
    char* end = nullptr;
    // strtoll sets errno on overflow but doesn't clear it on success.
    errno = 0;
    long long v = std::strtoll(p, &end, 10);
    if (end == p)
        return 0;
    while (*end == ' ')
        ++end;
    // Parsing in 64 bits lets both ranges be tested: 4294967295 fits as unsigned but not as
    // signed.
    bool fits =
        isSigned ? (v >= INT32_MIN && v <= INT32_MAX) : (v >= 0 && v <= (long long)UINT32_MAX);
    if (*end || errno == ERANGE || !fits)
        return 0;
    if (translated)
        *translated = TRUE;
    return (UINT)v;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND c = GetDlgItem(dialog, id);
    if (!c)
        return FALSE;
    SendMessage(c, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return (UINT)SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0);
}

// Covers the whole id range, both ends included; ids without a control are skipped by
// CheckDlgButton.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(dialog, id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

namespace win {

HWND createDialog(const DialogTemplate& tmpl, HWND parent, DLGPROC proc, LPARAM param,
                  HINSTANCE instance) {
    // Visibility is held back until the controls exist and WM_INITDIALOG has run, so the dialog
    // doesn't appear half built.
    DWORD style = tmpl.style & ~WS_VISIBLE;
    RECT client = {0, 0, tmpl.cx, tmpl.cy};
    RECT pos = {tmpl.x, tmpl.y, 0, 0};
    MapDialogRect(nullptr, &client);
    MapDialogRect(nullptr, &pos);
    // The template gives the size of the client area; the frame is added around it.
    RECT frame = client;
    AdjustWindowRectEx(&frame, style, FALSE, tmpl.exStyle);
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    HWND owner = parent;
    int x = pos.left, y = pos.top;
    // A top-level dialog is placed relative to its owner's window, or to the screen without one. A
    // child keeps its mapped position.
    if (!(style & WS_CHILD)) {
        owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
        RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        if (owner)
            GetWindowRect(owner, &area);
        if (style & DS_CENTER) {
            // For an owner from 100 to 500 and a width of 200, x is 100 + (400 - 200) / 2 = 200.
            x = area.left + (area.right - area.left - width) / 2;
            y = area.top + (area.bottom - area.top - height) / 2;
        } else {
            x += area.left;
            y += area.top;
        }
    }
    HWND h = CreateWindowEx(
        tmpl.exStyle, "#32770", tmpl.caption.c_str(), style, x, y, width, height, owner,
        (style & WS_CHILD) ? reinterpret_cast<HMENU>((UINT_PTR)tmpl.id) : nullptr, instance,
        nullptr);
    if (!h)
        return nullptr;
    // Set before the controls are created, so the procedure can already receive their
    // notifications.
    SetWindowLongPtr(h, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    for (const DialogItemTemplate& item : tmpl.items) {
        // Edges are mapped rather than sizes, so controls that share an edge in the template still
        // share it in pixels after rounding.
        RECT r = {item.x, item.y, item.x + item.cx, item.y + item.cy};
        MapDialogRect(h, &r);
        HWND c =
            CreateWindowEx(item.exStyle, item.className.c_str(), item.text.c_str(),
                           item.style | WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           h, reinterpret_cast<HMENU>((UINT_PTR)item.id), instance, nullptr);
        if (!c) {
            // One failing control gives up the whole dialog, along with the controls made so far.
            DestroyWindow(h);
            return nullptr;
        }
    }
    HWND first = GetNextDlgTabItem(h, nullptr, FALSE);
    LRESULT setFocus = SendMessage(h, WM_INITDIALOG, (WPARAM)first, param);
    // The handler may have destroyed the dialog.
    if (!IsWindow(h))
        return nullptr;
    // A handler that has placed the focus itself returns 0 to keep it there.
    if (setFocus && first && IsWindow(first))
        focusControl(first);
    // A dialog already ended during WM_INITDIALOG must stay hidden.
    if ((tmpl.style & WS_VISIBLE) && !dialogEnded(h))
        ShowWindow(h, SW_SHOWNORMAL);
    return h;
}

// While the dialog has not ended, result is left untouched, so the caller's preset value survives.
bool dialogEnded(HWND dialog, INT_PTR* result) {
    DialogState* s = state(dialog);
    if (!s || !s->ended)
        return false;
    if (result)
        *result = s->result;
    return true;
}

// Searches a child's own descendants before its next sibling; with duplicate ids the first match
// in that order wins.
HWND findDescendant(HWND root, int id) {
    for (HWND c = GetWindow(root, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(c) == id)
            return c;
        if (HWND d = findDescendant(c, id))
            return d;
    }
    return nullptr;
}

} // namespace win
