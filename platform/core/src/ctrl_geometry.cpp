/*
 * Moves one edge of a dialog control and measures a control's height in pixels; a missing dialog
 * or control gives false or 0.
 */
#include "core/ctrl_geometry.h"

#include "win/afxwin.h"

#include <algorithm>

bool resizeCtrl(CWnd* dialog, int controlId, int side, int delta) {
    CWnd* control = dialog ? dialog->GetDlgItem(controlId) : nullptr;
    if (!control)
        return false;
    CRect rect;
    control->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, but MoveWindow places a child in its parent's client
    // coordinates.
    dialog->ScreenToClient(&rect);
    switch (side) {
    case kCtrlTop:
        // The moved edge stops at the opposite one: top 10 and bottom 30 with a delta of 50 give
        // top 30 and height 0, not an inverted rectangle.
        rect.top = std::min(rect.top + delta, rect.bottom);
        break;
    case kCtrlBottom:
        rect.bottom = std::max(rect.bottom + delta, rect.top);
        break;
    case kCtrlLeft:
        rect.left = std::min(rect.left + delta, rect.right);
        break;
    case kCtrlRight:
        rect.right = std::max(rect.right + delta, rect.left);
        break;
    default:
        return false;
    }
    control->MoveWindow(&rect, TRUE);
    return true;
}

int getCtrlHeight(CWnd* dialog, int controlId) {
    CWnd* control = dialog ? dialog->GetDlgItem(controlId) : nullptr;
    if (!control)
        return 0;
    CRect rect;
    control->GetWindowRect(&rect);
    return rect.Height();
}
