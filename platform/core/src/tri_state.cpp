/*
 * Turns an undetermined check box into an unchecked one and returns false only when the dialog or
 * control is missing.
 */
#include "core/tri_state.h"

#include "win/button.h"
#include "win/cwnd.h"

bool disableTriState(CWnd* dialog, int controlId) {
    if (!dialog || !dialog->GetDlgItem(controlId))
        return false;
    if (dialog->IsDlgButtonChecked(controlId) == BST_INDETERMINATE)
        dialog->CheckDlgButton(controlId, BST_UNCHECKED);
    return true;
}
