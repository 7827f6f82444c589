#include "acad/ui_tab_main_dialog.h"

#include "acad/editor_view.h"

CAcUiTabMainDialog::CAcUiTabMainDialog(UINT templateId, CWnd* parent, HINSTANCE)
    : CDialog(templateId, parent) {}

void CAcUiTabMainDialog::BeginEditorCommand() {
    mInEditorCommand = true;
    acad::beginEditorCommand();
}

// The focus stays where the dialog left it: the stand-in editor never takes it.
void CAcUiTabMainDialog::CompleteEditorCommand(BOOL) {
    mInEditorCommand = false;
    acad::completeEditorCommand();
}
