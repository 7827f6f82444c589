#pragma once
// Enabling a dialog's control by id.
class CWnd;

// Enables or disables the dialog's control; false when the dialog is null or has no
// such control.
bool EnDisCtrl(CWnd* dialog, int controlId, bool enable);
