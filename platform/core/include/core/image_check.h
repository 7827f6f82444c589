#pragma once
// An on/off switch of a dialog shown as a picture: a check box whose caption is an
// icon, kept by a CButtonST (core/button_st.h) that subclasses the dialog's control.
// The dialog reads and sets it as any check box (IsDlgButtonChecked, CheckDlgButton); a
// click toggles it before BN_CLICKED reaches the dialog.
class CButtonST;
class CWnd;

// Makes the dialog's control controlId such a switch:
//   image       the icon resource shown (of the current resource chain)
//   hoverImage  the icon shown while the mouse is over it; 0: the same one
//   tooltipText the text number (dialString) of its tooltip; 0: no tooltip
//   pushLike    true: a button that stays pressed while on; false: a check box with
//               the picture beside its box
// The control's caption is cleared, so that only the picture shows. False, nothing
// changed, for no dialog or button, or a dialog without the control.
bool CreateImageCheck(CWnd* dialog, CButtonST* button, int controlId, int image, int hoverImage,
                      int tooltipText, bool pushLike);
