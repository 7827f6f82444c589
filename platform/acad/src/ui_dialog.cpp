#include "acad/ui_dialog.h"

#include "acad/editor_view.h"

namespace {

int gModalRuns = 0;

} // namespace

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE)
    : CDialog(templateId, parent) {}

INT_PTR CAdUiBaseDialog::DoModal() {
    ++gModalRuns;
    return CDialog::DoModal();
}

CAcUiDialog::CAcUiDialog(UINT templateId, CWnd* parent, HINSTANCE instance)
    : CAdUiBaseDialog(templateId, parent, instance) {}

void CAcUiDialog::BeginEditorCommand() {
    mInEditorCommand = true;
    acad::beginEditorCommand();
}

// The focus stays where the dialog left it: the stand-in editor never takes it.
void CAcUiDialog::CompleteEditorCommand(BOOL) {
    mInEditorCommand = false;
    acad::completeEditorCommand();
}

namespace acad {

int baseDialogModalRuns() {
    return gModalRuns;
}

} // namespace acad
