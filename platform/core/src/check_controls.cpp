/*
 * Changes check boxes and the enabled state of a dialog's controls by id, returning false when the
 * dialog or the control is missing.
 */
#include "core/check_controls.h"

#include "win/afxwin.h"
#include "win/button.h"
#include "win/messages.h"
#include "win/styles.h"

bool disableTriState(CWnd* dialog, int id) {
    CWnd* control = dialog ? dialog->GetDlgItem(id) : nullptr;
    if (!control)
        return false;
    // A click moves a three-state box from checked to undetermined: what the user asked
    // for is the box cleared.
    if (dialog->IsDlgButtonChecked(id) == BST_INDETERMINATE)
        dialog->CheckDlgButton(id, BST_UNCHECKED);
    const LONG style = ::GetWindowLong(control->m_hWnd, GWL_STYLE);
    // The low four bits of the style hold the button type, so they alone are replaced. A button of
    // another type keeps its style, and the call still returns true.
    if ((style & 0x0F) == BS_AUTO3STATE)
        ::SetWindowLong(control->m_hWnd, GWL_STYLE, (style & ~0x0FL) | BS_AUTOCHECKBOX);
    return true;
}

bool changeCheckStatus(CWnd* dialog, int id) {
    CWnd* control = dialog ? dialog->GetDlgItem(id) : nullptr;
    // A disabled box keeps its state, as it would under a mouse click.
    if (!control || !control->IsWindowEnabled())
        return false;
    // An undetermined box counts as not checked and so becomes checked.
    dialog->CheckDlgButton(id, dialog->IsDlgButtonChecked(id) == BST_CHECKED ? BST_UNCHECKED
                                                                             : BST_CHECKED);
    return true;
}

bool EnDisCtrl(CWnd* dialog, int id, bool enable) {
    CWnd* control = dialog && dialog->GetSafeHwnd() ? dialog->GetDlgItem(id) : nullptr;
    if (!control)
        return false;
    control->EnableWindow(enable ? TRUE : FALSE);
    return true;
}
