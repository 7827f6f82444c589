#pragma once
// The owner dialog of a tab page: pages are child dialogs of their host's tab control
// and reach the host (its data, its OnOK on Escape) through this.
#include "win/dialog.h"

// The nearest ancestor of the window that is a top-level dialog served by a CDialog;
// null when there is none (a null or dead window, or one with no such ancestor). The
// window itself never counts.
CDialog* getDlgOwner(CWnd* wnd);
