/*
 * Wraps a dialog window in an object, for modal and modeless use. Both paths go through build,
 * which creates the window from a template and lets this object subclass it during creation, so
 * OnInitDialog runs before build returns. DoModal then disables the owner, loops until EndDialog
 * has recorded a result, destroys the window and restores owner and focus. Create leaves the
 * window to live on.
 */
#include "win/dialog.h"

#include "win/dialog_manager.h"
#include "win/scripted_user.h"
#include "window_internal.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {
UINT idOf(LPCTSTR name) {
    return IS_INTRESOURCE(name) ? (UINT)(ULONG_PTR)name : 0;
}
} // namespace

CDialog::CDialog() = default;
CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_pParentWnd(parent), m_nIDHelp(templateId), m_templateId(templateId) {}
CDialog::CDialog(LPCTSTR templateName, CWnd* parent) : CDialog(idOf(templateName), parent) {}

HWND CDialog::build(UINT templateId, HWND parent) {
    const win::DialogTemplate* t = win::findDialogTemplate(templateId);
    // One object holds at most one window, so building fails while m_hWnd is set.
    if (!t || m_hWnd)
        return nullptr;
    m_templateId = templateId;
    // Must be set before createDialog, which sends WM_INITDIALOG before it returns; subclassing
    // afterwards would miss OnInitDialog.
    win::detail::setCreationHook([this](HWND h) { SubclassWindow(h); });
    HWND h = win::createDialog(*t, parent, nullptr, 0);
    return h && h == m_hWnd ? h : nullptr;
}

INT_PTR CDialog::DoModal() {
    HWND owner = m_pParentWnd ? GetAncestor(m_pParentWnd->m_hWnd, GA_ROOT) : win::mainWindow();
    HWND focus = ::GetFocus(); // gets the focus back when the dialog is gone
    // Only an owner found enabled is disabled and later enabled again, so a nested dialog doesn't
    // wake a window that an outer one keeps disabled.
    bool reenable = owner && ::IsWindowEnabled(owner);
    if (reenable)
        ::EnableWindow(owner, FALSE);
    // Stays -1 when the dialog can't be built.
    INT_PTR result = -1;
    if (HWND h = build(m_templateId, owner)) {
        // OnInitDialog may already have called EndDialog; the dialog is then neither shown nor
        // run.
        if (!win::dialogEnded(h)) {
            ::ShowWindow(h, SW_SHOWNORMAL);
            win::runModalLoop(h, m_templateId);
        }
        win::dialogEnded(h, &result);
        ::DestroyWindow(h);
    }
    if (reenable && IsWindow(owner))
        ::EnableWindow(owner, TRUE);
    if (focus && IsWindow(focus) && ::IsWindowEnabled(focus))
        ::SetFocus(focus);
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    if (parent)
        m_pParentWnd = parent;
    HWND p = m_pParentWnd ? m_pParentWnd->m_hWnd : win::mainWindow();
    return build(templateId, p) != nullptr;
}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent) {
    return Create(idOf(templateName), parent);
}

void CDialog::EndDialog(int result) {
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // If the transfer fails, the dialog stays open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    bool keyboard = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
    if (!keyboard || !(msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd)))
        return FALSE;
    return ::IsDialogMessage(m_hWnd, msg);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

void CDialog::NextDlgCtrl() const {
    SendMessage(WM_NEXTDLGCTL, 0, 0);
}
void CDialog::PrevDlgCtrl() const {
    SendMessage(WM_NEXTDLGCTL, 1, 0);
}
void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control)
        SendMessage(WM_NEXTDLGCTL, (WPARAM)control->m_hWnd, TRUE);
}
void CDialog::SetDefID(UINT id) {
    SendMessage(DM_SETDEFID, id);
}
DWORD CDialog::GetDefID() const {
    return (DWORD)SendMessage(DM_GETDEFID);
}
