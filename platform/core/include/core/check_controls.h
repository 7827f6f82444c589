#pragma once
// Small helpers of the core library for a dialog's check boxes and controls.
class CWnd;

// A three-state check box that the user clicked becomes a two-state one: the macros it
// stood for as differing now all take the one state, so it no longer returns to the
// undetermined state. A box a click left undetermined (it was checked) becomes
// cleared. False for no such control.
bool disableTriState(CWnd* dialog, int id);
// Toggles an enabled check box between checked and unchecked (as a click on its label
// would); false for no control or a disabled one.
bool changeCheckStatus(CWnd* dialog, int id);
// Enables or disables a control; false when the dialog lacks it.
bool EnDisCtrl(CWnd* dialog, int id, bool enable);
