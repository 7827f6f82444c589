#pragma once
// CAcUiDialog: the CAD host's base of dialogs that let the user work in the drawing
// while they are open. BeginEditorCommand hands the editor to the user (for a pick, a
// zoom, a command) and CompleteEditorCommand takes it back; the dialog's window is left
// as it is, so a dialog that must get out of the way hides itself first. Every bracket
// is recorded ("begin", "complete") in the editor's log (acad/editor_view.h).
#include "acad/ui_base_dialog.h"

class CAcUiDialog : public CAdUiBaseDialog {
public:
    explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE instance = nullptr);

    void BeginEditorCommand();
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    bool inEditorCommand() const { return mInEditorCommand; }

private:
    bool mInEditorCommand = false;
};
