#pragma once
// CAdUiBaseDialog: the CAD host's base of its own dialogs. DoModal runs the dialog as
// CDialog does; the host keeps count of the modal runs so that callers can tell that a
// dialog went through the host's base rather than a plain CDialog.
#include "win/dialog.h"

class CAdUiBaseDialog : public CDialog {
public:
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE instance = nullptr);

    INT_PTR DoModal() override;
};

namespace acad {

// How many dialogs ran modally through CAdUiBaseDialog::DoModal.
int baseDialogModalRuns();

} // namespace acad
