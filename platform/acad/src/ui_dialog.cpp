#include "acad/ui_dialog.h"

#include "acad/editor_view.h"

CAcUiDialog::CAcUiDialog(UINT templateId, CWnd* parent, HINSTANCE) : CDialog(templateId, parent) {}

void CAcUiDialog::BeginEditorCommand() {
    mInEditorCommand = true;
    acad::beginEditorCommand();
}

// The focus stays where the dialog left it: the stand-in editor never takes it.
void CAcUiDialog::CompleteEditorCommand(BOOL) {
    mInEditorCommand = false;
    acad::completeEditorCommand();
}
