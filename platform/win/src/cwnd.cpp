/*
 * Binds CWnd objects to window handles and routes window messages to their members. Creating or
 * subclassing attaches an object and puts qndCWndProc in front of the window's procedure; it
 * records the message and calls WindowProc, which searches the message maps and otherwise falls
 * back to the earlier procedure. A window has at most one permanent object, bound by Attach, and
 * one temporary, made on demand by FromHandle. At WM_NCDESTROY the object is detached and
 * PostNcDestroy is scheduled. The remaining members mostly forward to the window functions with
 * m_hWnd.
 */
#include "win/cwnd.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "win/button.h"
#include "win/char_case.h"
#include "win/combo_box.h"
#include "win/data_exchange.h"
#include "win/dc.h"
#include "win/dialog.h"
#include "win/dialog_manager.h"
#include "win/edit.h"
#include "win/list_box.h"
#include "win/message_box.h"
#include "win/message_loop.h"
#include "win/static_control.h"
#include "win/tab_control.h"
#include "window_internal.h"

using win::detail::find;

const CRuntimeClass CObject::classCObject = {"CObject", nullptr};
IMPLEMENT_DYNAMIC(CWnd, CObject)

namespace {

// A stack, because a handler may send further messages before it returns; Default() needs the
// innermost one.
std::vector<MSG>& currentMessages() {
    static std::vector<MSG> stack;
    return stack;
}

// A temporary object has the class of the control, so that code which casts the
// result of GetDlgItem to the control's class calls members of a real object.
CWnd* makeTemporary(const std::string& cls) {
    // Class names compare without regard to case, so "EDIT" also yields a CEdit.
    auto is = [&](const char* name) { return win::compareNoCase(cls.c_str(), name) == 0; };
    if (is("Button"))
        return new CButton;
    if (is("Edit"))
        return new CEdit;
    if (is("Static"))
        return new CStatic;
    if (is("ComboBox"))
        return new CComboBox;
    if (is("ListBox"))
        return new CListBox;
    if (is("SysTabControl32"))
        return new CTabCtrl;
    if (is("#32770"))
        return new CDialog;
    return new CWnd;
}

// Searches from the most derived map towards the base, so a handler in a derived class wins over
// an inherited one; within a table the first match wins. A table ends at the entry with a null
// call.
const win::MessageMapEntry* findEntry(const win::MessageMap* map, UINT message, UINT code,
                                      UINT id) {
    bool byControl = message == WM_COMMAND || message == WM_NOTIFY;
    for (; map; map = map->base ? map->base() : nullptr) {
        for (const win::MessageMapEntry* e = map->entries; e->call; ++e) {
            if (e->message != message)
                continue;
            // Code and id count for commands and notifications alone. An entry for ids 10 to 12
            // with code BN_CLICKED takes a click on button 11; for other messages both are
            // ignored.
            if (!byControl || (e->code == code && id >= e->firstId && id <= e->lastId))
                return e;
        }
    }
    return nullptr;
}

} // namespace

namespace win::detail {
// A permanent object is merely unlinked, since it belongs to whoever made it, while the temporary
// belongs to the window and is deleted. Its handle is cleared first so that ~CWnd returns early
// and leaves the window alone.
void releaseWindowObjects(Window* w) {
    if (w->permanent) {
        w->permanent->m_hWnd = nullptr;
        w->permanent = nullptr;
    }
    if (CWnd* t = w->temporary) {
        w->temporary = nullptr;
        t->m_hWnd = nullptr;
        delete t;
    }
}
} // namespace win::detail

// The root of the map chain: no base and a table holding just the end entry, where findEntry
// stops.
const win::MessageMap* CWnd::GetThisMessageMap() {
    static const win::MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const win::MessageMap map = {nullptr, entries};
    return &map;
}
const win::MessageMap* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // A PostNcDestroy call scheduled by endOfWindow holds this pointer and must not run once the
    // object is gone.
    win::detail::cancelWhenUnwound(this);
    if (!m_hWnd)
        return;
    win::detail::Window* w = find(m_hWnd);
    // Just the permanent object takes its window down with it; a temporary or replaced one leaves
    // the window standing.
    if (!w || w->permanent != this)
        return;
    // The object goes first; the window ends under its class's own procedure.
    HWND h = m_hWnd;
    // Both branches clear m_hWnd, so the handle has to be copied beforehand.
    if (m_pfnSuper)
        UnsubclassWindow();
    else
        Detach();
    ::DestroyWindow(h);
}

// Never creates an object, so it suits callers that need an object's own overrides or message map.
CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    win::detail::Window* w = find(hwnd);
    return w ? w->permanent : nullptr;
}

// Prefers the permanent object, then the cached temporary, then makes one. A temporary lives no
// longer than its window and must not be deleted by the caller.
CWnd* CWnd::FromHandle(HWND hwnd) {
    win::detail::Window* w = find(hwnd);
    if (!w)
        return nullptr;
    if (w->permanent)
        return w->permanent;
    if (!w->temporary) {
        w->temporary = makeTemporary(w->className);
        w->temporary->m_hWnd = hwnd;
    }
    return w->temporary;
}

// Offers the message to the permanent objects from the target window upwards until one takes it.
BOOL CWnd::WalkPreTranslateTree(MSG* msg) {
    for (HWND h = msg->hwnd; h;) {
        if (CWnd* p = FromHandlePermanent(h)) {
            win::detail::Hold hold(h);
            if (p->PreTranslateMessage(msg))
                return TRUE;
        }
        // A handler may have destroyed the window, so it is checked before its parent is asked
        // for. The climb ends at the first window without WS_CHILD, so the owner of a popup is not
        // consulted.
        if (!IsWindow(h) || !(GetWindowLong(h, GWL_STYLE) & WS_CHILD))
            break;
        h = ::GetParent(h);
    }
    return FALSE;
}

// Null outside message handling. The pointer leads into a vector that a nested message may
// reallocate, so read it before sending anything.
const MSG* CWnd::GetCurrentMessage() {
    auto& s = currentMessages();
    return s.empty() ? nullptr : &s.back();
}

BOOL CWnd::Attach(HWND hwnd) {
    win::detail::Window* w = find(hwnd);
    // Keeps the pairing one to one: an object that has a window, or a window that has a permanent
    // object, is refused.
    if (m_hWnd || !w || w->permanent)
        return FALSE;
    w->permanent = this;
    m_hWnd = hwnd;
    return TRUE;
}

// Cuts the link but leaves the window's procedure in place; a subclassed object should go through
// UnsubclassWindow, which restores it.
HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (win::detail::Window* w = find(h); w && w->permanent == this)
        w->permanent = nullptr;
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    // Attaching comes first because qndCWndProc finds the object through the window; a message
    // arriving in between would otherwise go to the default procedure.
    if (!Attach(hwnd))
        return FALSE;
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&qndCWndProc)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    HWND h = parent ? ::GetDlgItem(parent->m_hWnd, (int)id) : nullptr;
    return h && SubclassWindow(h);
}

HWND CWnd::UnsubclassWindow() {
    // The old procedure is put back before Detach, which clears the handle needed here.
    if (m_pfnSuper && IsWindow(m_hWnd))
        SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void*) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID param) {
    // The menu argument doubles as the control id of a child window; for a window without WS_CHILD
    // the id is dropped.
    HMENU idOrMenu = (style & WS_CHILD) ? reinterpret_cast<HMENU>((UINT_PTR)id) : nullptr;
    // Edges become sizes: left 10 and right 110 give a width of 100.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top,
                    parent ? parent->m_hWnd : nullptr, idOrMenu, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param) {
    if (m_hWnd)
        return FALSE;
    // The hook subclasses the window from within CreateWindowEx, so messages sent during the rest
    // of its creation already reach this object.
    win::detail::setCreationHook([this](HWND h) { SubclassWindow(h); });
    HWND h = CreateWindowEx(exStyle, className, windowName, style, x, y, width, height, parent,
                            idOrMenu, nullptr, param);
    // A creation handler may have detached the object or ended the window, so a returned handle
    // alone is not success.
    return h && m_hWnd == h;
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// For a subclassed window the default is the procedure it had before, which is what makes a
// control still behave like one.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper)
        return CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Returns whether a handler took the message and writes the result just in that case. Commands and
// notifications go through OnCommand and OnNotify, so a class can override those for its controls.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT r = 0;
    BOOL handled = FALSE;
    if (message == WM_COMMAND) {
        handled = OnCommand(wParam, lParam);
    } else if (message == WM_NOTIFY) {
        handled = OnNotify(wParam, lParam, &r);
    } else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        // The color messages are consecutive numbers sharing one WM_CTLCOLOR entry; the handler
        // gets the kind as the distance from the first, so WM_CTLCOLORSTATIC arrives as 6.
        if (const win::MessageMapEntry* e = findEntry(GetMessageMap(), WM_CTLCOLOR, 0, 0)) {
            e->call(this, message - WM_CTLCOLORMSGBOX, lParam, r);
            handled = TRUE;
        } else {
            // Without a handler of its own the parent lets the control answer, as
            // CWnd::OnCtlColor does.
            handled =
                reflectControlColor(message - WM_CTLCOLORMSGBOX, (HWND)lParam, (HDC)wParam, r);
        }
    } else if (const win::MessageMapEntry* e = findEntry(GetMessageMap(), message, 0, 0)) {
        e->call(this, wParam, lParam, r);
        handled = TRUE;
    }
    if (handled && result)
        *result = r;
    return handled;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The high word carries the notification code, the low word the control or menu id.
    const win::MessageMapEntry* e =
        findEntry(GetMessageMap(), WM_COMMAND, HIWORD(wParam), LOWORD(wParam));
    if (!e)
        return FALSE;
    // The handler's result is not passed on; a handled WM_COMMAND is answered with 0 by OnWndMsg.
    LRESULT r = 0;
    e->call(this, wParam, lParam, r);
    return TRUE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
    if (!n)
        return FALSE;
    // Code and id come from the header behind lParam, not from wParam.
    const win::MessageMapEntry* e = findEntry(GetMessageMap(), WM_NOTIFY, n->code, (UINT)n->idFrom);
    if (!e)
        return FALSE;
    LRESULT r = 0;
    e->call(this, wParam, lParam, r);
    if (result)
        *result = r;
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}
void CWnd::PostNcDestroy() {}
void CWnd::DoDataExchange(CDataExchange*) {}

// TRUE moves data from the controls into the members, FALSE the other way. The result is FALSE
// without a window or when the exchange was marked as failed.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    if (!m_hWnd)
        return FALSE;
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.failed();
}

LRESULT CWnd::Default() {
    const MSG* m = GetCurrentMessage();
    // Repeats the message as it arrived, with its original parameters. Outside message handling
    // there is nothing to repeat and the result is 0.
    return m ? DefWindowProc(m->message, m->wParam, m->lParam) : 0;
}

void CWnd::endOfWindow() {
    // Saved because UnsubclassWindow clears it.
    HWND h = m_hWnd;
    UnsubclassWindow();
    // An override of PostNcDestroy may delete the object, so the call is handed over to be made
    // later instead of here, where members of the object may still be running further up the
    // stack.
    win::detail::whenUnwound(h, this, [this] { PostNcDestroy(); });
}

// The procedure of windows with an attached object. A window that has lost its permanent object
// but still has this procedure gets default handling.
LRESULT qndCWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* p = CWnd::FromHandlePermanent(hwnd);
    if (!p) {
        win::detail::Window* w = win::detail::find(hwnd);
        if (!w)
            return ::DefWindowProc(hwnd, message, wParam, lParam);
        p = w->permanent;
        if (!p)
            return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
    MSG m;
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    // Pushed before and popped after WindowProc, so that Default() and GetCurrentMessage see the
    // message being handled.
    currentMessages().push_back(m);
    LRESULT r = p->WindowProc(message, wParam, lParam);
    currentMessages().pop_back();
    // The handle test skips an object that detached while handling the message. The message test
    // comes first, so p is not touched after other messages, in which a handler may have deleted
    // it.
    if (message == WM_NCDESTROY && p->m_hWnd == hwnd)
        p->endOfWindow();
    return r;
}

CWnd* AfxGetMainWnd() {
    return CWnd::FromHandle(win::mainWindow());
}

// Member forms of the window functions.

CWnd* CWnd::GetDlgItem(int id) const {
    // A control without an object of its own comes back as a temporary of the matching class.
    return FromHandle(::GetDlgItem(m_hWnd, id));
}
void CWnd::GetDlgItem(int id, HWND* out) const {
    if (out)
        *out = ::GetDlgItem(m_hWnd, id);
}
int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}
int CWnd::SetDlgCtrlID(int id) {
    // Returns the previous id.
    return (int)SetWindowLongPtr(m_hWnd, GWL_ID, id);
}
CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}
CWnd* CWnd::GetOwner() const {
    return FromHandle(::GetParent(m_hWnd));
}
CWnd* CWnd::GetTopLevelParent() const {
    return FromHandle(GetAncestor(m_hWnd, GA_ROOT));
}
CWnd* CWnd::GetWindow(UINT relation) const {
    return FromHandle(::GetWindow(m_hWnd, relation));
}
CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}
BOOL CWnd::IsChild(const CWnd* wnd) const {
    return wnd && ::IsChild(m_hWnd, wnd->m_hWnd);
}
int CWnd::GetClassName(LPTSTR buffer, int size) const {
    return ::GetClassName(m_hWnd, buffer, size);
}

void CWnd::SetWindowText(LPCTSTR text) {
    ::SetWindowText(m_hWnd, text);
}
int CWnd::GetWindowText(LPTSTR buffer, int size) const {
    return ::GetWindowText(m_hWnd, buffer, size);
}
void CWnd::GetWindowText(CString& text) const {
    // The size passed on counts the terminator, which lands on the string's own. ReleaseBuffer
    // then cuts the string to the text that arrived.
    int n = ::GetWindowTextLength(m_hWnd);
    ::GetWindowText(m_hWnd, text.GetBufferSetLength(n), n + 1);
    text.ReleaseBuffer();
}
int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLength(m_hWnd);
}
void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    ::SetDlgItemText(m_hWnd, id, text);
}
int CWnd::GetDlgItemText(int id, LPTSTR buffer, int size) const {
    return (int)::GetDlgItemText(m_hWnd, id, buffer, size);
}
int CWnd::GetDlgItemText(int id, CString& text) const {
    // Emptied first, so a missing control yields an empty text and 0.
    text.Empty();
    if (CWnd* c = GetDlgItem(id))
        c->GetWindowText(text);
    return text.GetLength();
}
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    ::SetDlgItemInt(m_hWnd, id, value, isSigned);
}
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}
void CWnd::CheckDlgButton(int id, UINT check) {
    ::CheckDlgButton(m_hWnd, id, check);
}
UINT CWnd::IsDlgButtonChecked(int id) const {
    return ::IsDlgButtonChecked(m_hWnd, id);
}
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    ::CheckRadioButton(m_hWnd, firstId, lastId, checkId);
}
// Both ends of the range are included. The lowest checked id wins, and 0 means that none is
// checked.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED)
            return id;
    return 0;
}

DWORD CWnd::GetStyle() const {
    return (DWORD)GetWindowLongPtr(m_hWnd, GWL_STYLE);
}
DWORD CWnd::GetExStyle() const {
    return (DWORD)GetWindowLongPtr(m_hWnd, GWL_EXSTYLE);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    // Removal precedes addition, so a bit named in both ends up set: 0x5 with 0x4 removed and 0x2
    // added becomes 0x3. FALSE also means that nothing had to change.
    DWORD old = GetStyle(), now = (old & ~remove) | add;
    if (!m_hWnd || old == now)
        return FALSE;
    SetWindowLongPtr(m_hWnd, GWL_STYLE, (LONG_PTR)now);
    // Flags such as SWP_FRAMECHANGED need a SetWindowPos call to take effect; size, position and
    // order are held fixed.
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | flags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    DWORD old = GetExStyle(), now = (old & ~remove) | add;
    if (!m_hWnd || old == now)
        return FALSE;
    SetWindowLongPtr(m_hWnd, GWL_EXSTYLE, (LONG_PTR)now);
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | flags);
    return TRUE;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(LPCRECT r, BOOL repaint) {
    ::MoveWindow(m_hWnd, r->left, r->top, r->right - r->left, r->bottom - r->top, repaint);
}
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    HWND after = insertAfter == nullptr ? HWND_TOP : insertAfter->m_hWnd;
    if (insertAfter == reinterpret_cast<const CWnd*>(HWND_BOTTOM))
        after = HWND_BOTTOM;
    if (insertAfter == reinterpret_cast<const CWnd*>(HWND_TOPMOST))
        after = HWND_TOPMOST;
    if (insertAfter == reinterpret_cast<const CWnd*>(HWND_NOTOPMOST))
        after = HWND_NOTOPMOST;
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
}
void CWnd::GetWindowRect(LPRECT rect) const {
    ::GetWindowRect(m_hWnd, rect);
}
void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}
void CWnd::ScreenToClient(LPPOINT point) const {
    ::ScreenToClient(m_hWnd, point);
}
// Treats the rectangle as two points, relying on left and top, then right and bottom, lying next
// to each other in memory.
void CWnd::ScreenToClient(LPRECT rect) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}
void CWnd::ClientToScreen(LPPOINT point) const {
    ::ClientToScreen(m_hWnd, point);
}
void CWnd::ClientToScreen(LPRECT rect) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

// Centers over the given window, else over the parent, else on the screen. In an area from 0 to
// 1024 a window 200 wide starts at 412; one larger than the area sticks out evenly on both sides.
void CWnd::CenterWindow(CWnd* alternateOwner) {
    CRect me, area(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    GetWindowRect(&me);
    HWND over = alternateOwner ? alternateOwner->m_hWnd : ::GetParent(m_hWnd);
    if (over)
        ::GetWindowRect(over, &area);
    POINT p;
    p.x = area.left + (area.Width() - me.Width()) / 2;
    p.y = area.top + (area.Height() - me.Height()) / 2;
    // A child is positioned in its parent's client coordinates, while the sums above are in screen
    // coordinates.
    if (GetStyle() & WS_CHILD)
        ::ScreenToClient(::GetParent(m_hWnd), &p);
    ::SetWindowPos(m_hWnd, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::ShowWindow(int command) {
    return ::ShowWindow(m_hWnd, command);
}
BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}
BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}
CWnd* CWnd::SetFocus() {
    // The result is the window that had the focus before.
    return FromHandle(::SetFocus(m_hWnd));
}
CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}
void CWnd::Invalidate(BOOL erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    ::InvalidateRect(m_hWnd, rect, erase);
}
void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}
void CWnd::SetRedraw(BOOL redraw) {
    SendMessage(WM_SETREDRAW, redraw, 0);
}
void CWnd::SetFont(CFont* font, BOOL) {
    // Stores the pointer alone and sends no WM_SETFONT, so the font object must outlive its use by
    // the window; GetFont returns this same object.
    if (win::detail::Window* w = find(m_hWnd))
        w->cfont = font;
}
CFont* CWnd::GetFont() const {
    win::detail::Window* w = find(m_hWnd);
    return w ? w->cfont : nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
}
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) {
    return ::SetTimer(m_hWnd, id, elapse, proc);
}
BOOL CWnd::KillTimer(UINT_PTR id) {
    return ::KillTimer(m_hWnd, id);
}
int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return ::MessageBox(m_hWnd, text, caption, type);
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    // Returns the icon that was set before for that size.
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL bigIcon) const {
    return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bigIcon ? ICON_BIG : ICON_SMALL));
}

// Default handlers.
int CWnd::OnCreate(LPCREATESTRUCT) {
    // The default handlers can ignore their parameters, since Default() takes them from the
    // current message. An override that passes changed arguments to its base handler therefore
    // does not alter what the window's procedure receives.
    return (int)Default();
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return (BOOL)Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return (BOOL)Default();
}
HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) {
    LRESULT reflected = 0;
    // The control's own object is asked first; the default brush is fetched when there is no such
    // object or it has no handler for the reflected message.
    if (wnd && reflectControlColor(kind, wnd->m_hWnd, dc ? dc->m_hDC : nullptr, reflected))
        return reinterpret_cast<HBRUSH>(reflected);
    return reinterpret_cast<HBRUSH>(Default());
}

BOOL CWnd::reflectControlColor(UINT kind, HWND control, HDC dc, LRESULT& result) {
    // Just permanent objects are considered, since a temporary has no map written for this
    // particular control.
    CWnd* child = control ? FromHandlePermanent(control) : nullptr;
    const win::MessageMapEntry* e =
        child ? findEntry(child->GetMessageMap(), WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0) : nullptr;
    if (!e)
        return FALSE;
    // Lives on the stack, so the child's handler must not keep the pointer after it returns.
    AFX_CTLCOLOR request{control, dc, kind};
    e->call(child, 0, reinterpret_cast<LPARAM>(&request), result);
    return TRUE;
}
