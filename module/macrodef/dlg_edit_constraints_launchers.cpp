/*
 * Keeps at most one modeless editor, reachable through a global pointer, and runs the modal one as
 * a local object that is gone when the call returns. A modeless start fills in the record and the
 * mode before the window is made. Ending it takes the window down, hands the object on for later
 * deletion and frees the pointer for the next start.
 */
#include "macrodef/dlg_edit_constraints_launchers.h"

#include "acad/command_line.h"
#include "acad/main_window.h"
#include "frame/resource_scope.h"
#include "macrodef/dlg_edit_constraints.h"
#include "macrodef/editor_handler_guard.h"
#include "res/dlg_edit_constraints_res.h"
#include "win/dialog.h"

DlgEditConstraints* gEditConstraintsDlg = nullptr;

bool startDlgEditConstraintsModeless(const EditConstrData& record) {
    if (gEditConstraintsDlg)
        return true;
    auto* editor = new DlgEditConstraints(CWnd::FromHandle(adsw_acadMainWnd()), nullptr);
    gEditConstraintsDlg = editor;
    // Record and mode must be in place before Create, which runs OnInitDialog before it returns.
    editor->setRecord(record);
    editor->setModeless(true);
    // A window that cannot be made must not stay behind as the open editor, which
    // would refuse every later start.
    if (!editor->Create(IDD_DLG_EDIT_CONSTRAINTS, CWnd::FromHandle(adsw_acadMainWnd()))) {
        gEditConstraintsDlg = nullptr;
        delete editor;
        return false;
    }
    editor->ShowWindow(SW_SHOW);
    if (HWND main = adsw_acadMainWnd())
        SetFocus(main);
    return true;
}

void endDlgEditConstraintsModeless() {
    if (!gEditConstraintsDlg)
        return;
    DlgEditConstraints* editor = gEditConstraintsDlg;
    BOOL destroyed = editor->DestroyWindow();
    deleteEditorWhenIdle(editor);
    gEditConstraintsDlg = nullptr;
    if (!destroyed)
        acutPrintf("Erase window failed\n");
    acedPostCommandPrompt();
}

bool StartDlgEditConstrModal(EditConstrData& record) {
    ResourceScope scope;
    DlgEditConstraints dialog(nullptr, nullptr);
    dialog.setRecord(record);
    return dialog.DoModal() == IDOK;
}

bool StartDlgEditConstraints(EditConstrData& record) {
    // The scope covers only the making of the window; the editor outlives it.
    ResourceScope scope;
    return startDlgEditConstraintsModeless(record);
}

void EndDlgEditConstraints() {
    endDlgEditConstraintsModeless();
}
