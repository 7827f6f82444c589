#pragma once
// The array dialog for an array of a page's tab, with the result applied to the drawing.
#include "core/macro_tab_data.h"

class CWnd;

// Runs the array dialog on the tab's array at index and, when the user confirms,
// applies the difference; true then. False for no page, tab or array, or a cancel,
// which leaves the tab as it was.
bool openArrayDialog(CWnd* page, MacroTabData* tab, int index);
// The same for the array whose button reference is ref; false when none has it.
bool openArrayDialogForButton(CWnd* page, MacroTabData* tab, int ref);
