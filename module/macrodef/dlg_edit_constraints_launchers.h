#pragma once
// The launchers of the macro definition editor, and the single modeless editor:
// gEditConstraintsDlg points at it while it is open (null otherwise).
#include "core/edit_constr_data.h"
#include "frame/export.h"

class DlgEditConstraints;

extern DlgEditConstraints* gEditConstraintsDlg;

// Opens the modeless editor on a copy of the record, with AutoCAD's main window as its
// parent, and gives the keyboard focus back to that window. Nothing while one is open
// (its record stays). False, and no editor, when its window cannot be made.
bool startDlgEditConstraintsModeless(const EditConstrData& record);
// Ends the modeless editor when one is open: its window is destroyed, the pointer
// cleared ("Erase window failed\n" on the command line when the window would not go)
// and the command line prompts again; the object is deleted once the handlers that
// run (Escape on a page ends it from inside its own handlers) have returned. Nothing
// when none is open.
void endDlgEditConstraintsModeless();

// The editor run modally on a copy of the record; nothing is copied back (the edits
// have reached the drawing). True when it ends with OK.
QND_EXPORT bool StartDlgEditConstrModal(EditConstrData& record);
// Opens the single modeless editor (nothing when one is open: true). False only when
// its window could not be made.
QND_EXPORT bool StartDlgEditConstraints(EditConstrData& record);
// Ends the single modeless definition editor.
QND_EXPORT void EndDlgEditConstraints();
