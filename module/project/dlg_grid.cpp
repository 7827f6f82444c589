/*
 * Puts a grid record into the controls and reads it back on OK. StartDlgGrid gives the dialog its
 * own copy of the caller's record, OnInitDialog shows that copy, and OnOK overwrites it from the
 * controls. The copy goes back to the caller after IDOK, so Cancel leaves the caller's record
 * untouched.
 */
#include "project/dlg_grid.h"

#include "core/dial_string.h"
#include "frame/export.h"
#include "frame/resource_scope.h"
#include "res/dlg_grid_res.h"

TsGridDlg::TsGridDlg(CWnd* parent) : CDialog(IDD_DLG_GRID, parent) {}

BOOL TsGridDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(dialString(1463));
    SetDlgItemText(IDC_GRID_X_GROUP, dialString(1464));
    SetDlgItemText(IDC_GRID_Y_GROUP, dialString(1465));
    for (UINT id : {IDC_GRID_X_COUNT_LABEL, IDC_GRID_Y_COUNT_LABEL})
        SetDlgItemText(static_cast<int>(id), dialString(1466));
    for (UINT id : {IDC_GRID_X_SPACING_LABEL, IDC_GRID_Y_SPACING_LABEL})
        SetDlgItemText(static_cast<int>(id), dialString(1467));
    for (UINT id : {IDC_GRID_X_LABEL_LABEL, IDC_GRID_Y_LABEL_LABEL})
        SetDlgItemText(static_cast<int>(id), dialString(1468));
    SetDlgItemText(IDC_GRID_OPTION, dialString(1469));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemText(IDC_GRID_X_COUNT, Qnd_String(data.xCount).c_str());
    SetDlgItemText(IDC_GRID_X_SPACING, data.xSpacing.c_str());
    SetDlgItemText(IDC_GRID_X_LABEL, data.xFirstLabel.c_str());
    SetDlgItemText(IDC_GRID_Y_COUNT, Qnd_String(data.yCount).c_str());
    SetDlgItemText(IDC_GRID_Y_SPACING, data.ySpacing.c_str());
    SetDlgItemText(IDC_GRID_Y_LABEL, data.yFirstLabel.c_str());
    CheckDlgButton(IDC_GRID_OPTION, data.option1380 ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

// The controls are read one by one here and the base OnOK is not called, so EndDialog has to close
// the dialog. Just the two counts become numbers; spacings and labels stay the text that was
// typed.
void TsGridDlg::OnOK() {
    auto text = [this](UINT id) {
        CString value;
        GetDlgItemText(static_cast<int>(id), value);
        return Qnd_String(value.str());
    };
    data.xCount = text(IDC_GRID_X_COUNT).toInt();
    data.xSpacing = text(IDC_GRID_X_SPACING);
    data.xFirstLabel = text(IDC_GRID_X_LABEL);
    data.yCount = text(IDC_GRID_Y_COUNT).toInt();
    data.ySpacing = text(IDC_GRID_Y_SPACING);
    data.yFirstLabel = text(IDC_GRID_Y_LABEL);
    data.option1380 = IsDlgButtonChecked(IDC_GRID_OPTION) == BST_CHECKED;
    EndDialog(IDOK);
}

QND_EXPORT bool StartDlgGrid(TsGridDlgData& data) {
    // Declared before the dialog, so it is destroyed after it and spans the whole modal run.
    ResourceScope scope;
    TsGridDlg dlg(nullptr);
    // Must precede DoModal, because OnInitDialog fills the controls from this copy.
    dlg.data = data;
    if (dlg.DoModal() != IDOK)
        return false;
    data = dlg.data;
    return true;
}
