/*
 * Enables or disables one dialog control by id; without a live window or control it returns false.
 */
#include "core/en_dis_ctrl.h"

#include "win/cwnd.h"

bool EnDisCtrl(CWnd* dialog, int controlId, bool enable) {
    if (!dialog || !dialog->GetSafeHwnd())
        return false;
    CWnd* control = dialog->GetDlgItem(controlId);
    if (!control)
        return false;
    control->EnableWindow(enable ? TRUE : FALSE);
    return true;
}
