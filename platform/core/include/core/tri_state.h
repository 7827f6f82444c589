#pragma once
// A three-state check box that the user may only check or clear: the third state
// ("differs") is shown for merged records but is never chosen by a click.
class CWnd;

// After a click: a box that went to the third state is cleared. False when the dialog
// has no such control.
bool disableTriState(CWnd* dialog, int controlId);
