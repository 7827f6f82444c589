#include "macrodef/dlg_edit_constraints_launchers.h"

#include "acad/command_line.h"
#include "win/dialog.h"

CDialog* gEditConstraintsDlg = nullptr;

void endDlgEditConstraintsModeless() {
    if (!gEditConstraintsDlg)
        return;
    CDialog* editor = gEditConstraintsDlg;
    gEditConstraintsDlg = nullptr;
    BOOL destroyed = editor->DestroyWindow();
    delete editor;
    if (!destroyed)
        acutPrintf("Erase window failed\n");
    acedPostCommandPrompt();
}

void EndDlgEditConstraints() {
    endDlgEditConstraintsModeless();
}
