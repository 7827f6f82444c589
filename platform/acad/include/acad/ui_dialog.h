#pragma once
// CAcUiDialog: the CAD host's base of modal dialogs that hand the editor to the user for
// a while (a pick in the drawing) without ending. BeginEditorCommand hands the editor
// over and CompleteEditorCommand takes it back; the dialog's window is left as it is,
// so a dialog that must get out of the way hides itself first. The bracket is recorded
// in the editor's log (acad/editor_view.h).
#include "win/dialog.h"

class CAcUiDialog : public CDialog {
public:
    explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE instance = nullptr);

    void BeginEditorCommand();
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    bool inEditorCommand() const { return mInEditorCommand; }

private:
    bool mInEditorCommand = false;
};
