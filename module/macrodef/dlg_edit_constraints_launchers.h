#pragma once
// The single modeless definition editor: gEditConstraintsDlg points at it while it is
// open (null otherwise). The editor dialog itself comes with the definition editor;
// ending it needs no more than its window, so the pointer is kept as its dialog base.
#include "frame/export.h"

class CDialog;

extern CDialog* gEditConstraintsDlg;

// Ends the modeless editor when one is open: its window is destroyed, the object
// deleted, the pointer cleared ("Erase window failed\n" on the command line when the
// window would not go) and the command line prompts again. Nothing when none is open.
void endDlgEditConstraintsModeless();

// The exported launcher: ends the single modeless definition editor.
QND_EXPORT void EndDlgEditConstraints();
