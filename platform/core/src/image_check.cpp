#include "core/image_check.h"

#include "core/button_st.h"
#include "core/dial_string.h"
#include "win/afxwin.h"
#include "win/styles.h"

bool CreateImageCheck(CWnd* dialog, CButtonST* button, int controlId, int image, int hoverImage,
                      int tooltipText, bool pushLike) {
    if (!dialog || !button || !dialog->GetDlgItem(controlId))
        return false;
    if (!button->SubclassDlgItem(static_cast<UINT>(controlId), dialog))
        return false;
    // An auto check box, so that the click itself switches it and the dialog only reads
    // the state.
    button->ModifyStyle(BS_TYPEMASK | BS_PUSHLIKE, BS_AUTOCHECKBOX | (pushLike ? BS_PUSHLIKE : 0));
    button->SetWindowText("");
    button->SetFlat(FALSE, TRUE);
    button->DrawFlatFocus(FALSE);
    if (tooltipText != 0)
        button->SetTooltipText(dialString(tooltipText), TRUE);
    button->SetIcon(image, hoverImage);
    return true;
}
