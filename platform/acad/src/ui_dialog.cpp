#include "acad/ui_dialog.h"

namespace {

int gModalRuns = 0;

std::vector<std::string>& commandLog() {
    static std::vector<std::string> log;
    return log;
}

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
    acad::logEditorCommand("begin");
}

// The focus stays where the dialog left it: the stand-in editor never takes it.
void CAcUiDialog::CompleteEditorCommand(BOOL) {
    mInEditorCommand = false;
    acad::logEditorCommand("complete");
}

namespace acad {

int baseDialogModalRuns() {
    return gModalRuns;
}

const std::vector<std::string>& editorCommandLog() {
    return commandLog();
}

void logEditorCommand(const std::string& event) {
    commandLog().push_back(event);
}

void resetEditorCommandLog() {
    commandLog().clear();
}

} // namespace acad
