#pragma once
// Moving one side of a dialog's control and measuring a control, in pixels of the
// dialog's client area.
class CWnd;

// The sides resizeCtrl moves.
enum CtrlSide { kCtrlTop = 0, kCtrlBottom = 1, kCtrlLeft = 2, kCtrlRight = 3 };

// Moves one side of the control by delta pixels, down (top, bottom) or to the right
// (left, right); the opposite side stays. A side is never moved past the opposite one
// (the control keeps a size of 0 at least). False for no dialog, no such control or
// another side.
bool resizeCtrl(CWnd* dialog, int controlId, int side, int delta);
// The control's height in pixels; 0 for no dialog or no such control.
int getCtrlHeight(CWnd* dialog, int controlId);
