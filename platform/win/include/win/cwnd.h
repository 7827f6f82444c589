#pragma once
// CWnd: the C++ object over a window handle, with message maps, subclassing, the
// PreTranslateMessage chain and the member forms of the window functions.
//
// Lifetime: a window's object is told of the window's end in PostNcDestroy, which
// runs only once no handler of that window is on the call stack any more, so an
// object that deletes itself there (modeless dialogs) is safe even when the window
// was destroyed from one of its own handlers.
#include "win/cobject.h"
#include "win/crect.h"
#include "win/cstring.h"
#include "win/message_map.h"
#include "win/timer.h"
#include "win/window.h"

class CDataExchange;
class CDC;
class CFont;

// What a parent hands to a control with a reflected WM_CTLCOLOR: the control, the
// context it paints with and the kind of colour request (CTLCOLOR_...).
struct AFX_CTLCOLOR {
    HWND hWnd;
    HDC hDC;
    UINT nCtlType;
};

class CWnd : public CObject {
    DECLARE_DYNAMIC(CWnd)
public:
    HWND m_hWnd = nullptr;

    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object serving a window, or a temporary one of the control's class that
    // lives as long as the window. Null for a null or dead handle.
    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd);
    // PreTranslateMessage from the message's window up to its top-level window.
    static BOOL WalkPreTranslateTree(MSG* msg);
    // The message being handled (for Default and the handlers' defaults).
    static const MSG* GetCurrentMessage();

    BOOL Attach(HWND hwnd);
    HWND Detach();
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, void* context = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style,
                          const RECT& rect, CWnd* parent, UINT id, LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual void PostNcDestroy();
    virtual void DoDataExchange(CDataExchange* dx);
    // Runs DoDataExchange; false when a field failed its check.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // Passes the current message to DefWindowProc.
    LRESULT Default();

    CWnd* GetDlgItem(int id) const;
    void GetDlgItem(int id, HWND* out) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    BOOL IsChild(const CWnd* wnd) const;
    int GetClassName(LPTSTR buffer, int size) const;

    void SetWindowText(LPCTSTR text);
    int GetWindowText(LPTSTR buffer, int size) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, LPTSTR buffer, int size) const;
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void CenterWindow(CWnd* alternateOwner = nullptr);

    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();
    void SetRedraw(BOOL redraw = TRUE);
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);
    // The caption's icon (WM_SETICON): the large one with bigIcon, else the small one.
    // The window does not take the icon over; the previous handle is returned.
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;

protected:
    static const win::MessageMap* GetThisMessageMap();
    virtual const win::MessageMap* GetMessageMap() const;

    // Default handlers of the ON_WM_... entries: each passes the message on.
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* wnd, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
    // Hands a colour request to the control when it answers reflected WM_CTLCOLOR
    // (ON_WM_CTLCOLOR_REFLECT); false when it does not.
    BOOL reflectControlColor(UINT kind, HWND control, HDC dc, LRESULT& result);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

    WNDPROC m_pfnSuper = nullptr;

private:
    friend LRESULT qndCWndProc(HWND, UINT, WPARAM, LPARAM);
    void endOfWindow();
};

// The window procedure of every window served by a CWnd.
LRESULT qndCWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The main window as a CWnd (see win::setMainWindow).
CWnd* AfxGetMainWnd();

namespace win::thunk {
template <auto F> void focus(CWnd* w, WPARAM wp, LPARAM, LRESULT&) {
    (self<F>(w)->*F)(CWnd::FromHandle((HWND)wp));
}
template <auto F> void setCursor(CWnd* w, WPARAM wp, LPARAM lp, LRESULT& r) {
    r = (self<F>(w)->*F)(CWnd::FromHandle((HWND)wp), (UINT)LOWORD(lp), (UINT)HIWORD(lp));
}
template <auto F> void mouse(CWnd* w, WPARAM wp, LPARAM lp, LRESULT&) {
    (self<F>(w)->*F)((UINT)wp, CPoint(lp));
}
template <auto F> void contextMenu(CWnd* w, WPARAM wp, LPARAM lp, LRESULT&) {
    (self<F>(w)->*F)(CWnd::FromHandle((HWND)wp), CPoint(lp));
}
template <auto F> void controlColor(CWnd* w, WPARAM kind, LPARAM lp, LRESULT& r) {
    r = reinterpret_cast<LRESULT>((self<F>(w)->*F)(
        CWnd::GetCurrentMessage() ? dcOf(CWnd::GetCurrentMessage()->wParam) : nullptr,
        CWnd::FromHandle((HWND)lp), (UINT)kind));
}
template <auto F> void reflectedControlColor(CWnd* w, WPARAM, LPARAM lp, LRESULT& r) {
    const auto* request = reinterpret_cast<const AFX_CTLCOLOR*>(lp);
    r = reinterpret_cast<LRESULT>(
        (self<F>(w)->*F)(request->hDC ? dcOf((WPARAM)request->hDC) : nullptr, request->nCtlType));
}
} // namespace win::thunk
