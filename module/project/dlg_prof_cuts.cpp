/*
 * Lists the cuts of a profile and draws a preview of the chosen one in the drawing. A combo
 * position serves as the cut's index in the record, and mShownIndex remembers which cut was
 * previewed last, so that its preview can be removed before the next is drawn. previewFlag decides
 * on that removal: it is the opposite of the keep check box. Deleting a cut or picking another
 * profile refills the list and goes through showCut, which restores a valid selection.
 */
#include "project/dlg_prof_cuts.h"

#include "core/dial_string.h"
#include "core/fill_combo.h"
#include "frame/dialog_functions.h"
#include "frame/export.h"
#include "frame/resource_scope.h"
#include "res/dlg_prof_cuts_res.h"

// True means that old previews are removed. A run that ends without OK does not change it.
bool gProfCutsShowPreview = true;

BEGIN_MESSAGE_MAP(DlgProfCuts, CAcUiDialog)
ON_CBN_SELCHANGE(IDC_PROF_CUTS_LIST, OnSelchangeCut)
ON_BN_CLICKED(IDC_PROF_CUTS_KEEP, OnKeepPreviews)
ON_BN_CLICKED(IDC_PROF_CUTS_DELETE, OnDeleteCut)
ON_BN_CLICKED(IDC_PROF_CUTS_OTHER, OnOtherProfile)
ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgProfCuts::DlgProfCuts(CWnd* parent, HINSTANCE instance)
    : CAcUiDialog(IDD_DLG_PROF_CUTS, parent, instance) {}

void DlgProfCuts::DoDataExchange(CDataExchange* dx) {
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PROF_CUTS_LIST, mCutCombo);
}

BOOL DlgProfCuts::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    setupFlatIconButton(this, &mOtherButton, IDC_PROF_CUTS_OTHER, 217, dialString(1121));
    setupFlatIconButton(this, &mDeleteButton, IDC_PROF_CUTS_DELETE, 206, dialString(1122));
    SetWindowText(dialString(1123));
    SetDlgItemText(IDC_PROF_CUTS_OTHER, dialString(1124));
    SetDlgItemText(IDC_PROF_CUTS_KEEP, dialString(1125));
    SetDlgItemText(IDOK, dialString(285));
    SetDlgItemText(IDCANCEL, dialString(2));
    fillCutList();
    showCut(0);
    CheckDlgButton(IDC_PROF_CUTS_KEEP, previewFlag ? BST_UNCHECKED : BST_CHECKED);
    return TRUE;
}

void DlgProfCuts::fillCutList() {
    Qnd_StringArray descriptions;
    data.getCutDescs(descriptions);
    FillCombo(&mCutCombo, descriptions);
}

void DlgProfCuts::showCut(int index) {
    const int count = mCutCombo.GetCount();
    if (count <= 0) {
        mShownIndex = -1;
        mCutCombo.SetCurSel(-1);
        return;
    }
    // Clamps the index into the list. Deleting the last of four cuts leaves mShownIndex at 3 with
    // a count of 3, so cut 2 is shown; -1 from an empty list becomes 0.
    index = index < 0 ? 0 : index >= count ? count - 1 : index;
    mCutCombo.SetCurSel(index);
    mShownIndex = index;
    data.drawCutPreview(index);
}

void DlgProfCuts::OnSelchangeCut() {
    // Has to run before mShownIndex is overwritten, as the old index is the one way to find the
    // old preview.
    if (previewFlag)
        data.removeCutPreview(mShownIndex);
    mShownIndex = mCutCombo.GetCurSel();
    data.drawCutPreview(mShownIndex);
}

void DlgProfCuts::OnKeepPreviews() {
    previewFlag = IsDlgButtonChecked(IDC_PROF_CUTS_KEEP) != BST_CHECKED;
}

void DlgProfCuts::OnDeleteCut() {
    // The preview goes while its index still means this cut; removeCut changes the numbering.
    if (previewFlag)
        data.removeCutPreview(mShownIndex);
    const int selected = mCutCombo.GetCurSel();
    if (selected >= 0)
        data.removeCut(selected);
    fillCutList();
    showCut(mShownIndex);
}

void DlgProfCuts::OnOtherProfile() {
    // Clears the previews while the record still refers to the old profile.
    if (previewFlag)
        data.removeAllCutPreviews();
    // The dialog is hidden and the editor command begun before the pick, so that the drawing can
    // take the input; both are undone in reverse order, whether or not a profile was picked.
    ShowWindow(SW_HIDE);
    BeginEditorCommand();
    if (data.selectOtherProf()) {
        fillCutList();
        showCut(mShownIndex);
    }
    CompleteEditorCommand(TRUE);
    ShowWindow(SW_SHOW);
}

// Runs however the dialog is closed, so Cancel cleans up the previews as OK does.
void DlgProfCuts::OnDestroy() {
    CAcUiDialog::OnDestroy();
    if (previewFlag)
        data.removeAllCutPreviews();
}

QND_EXPORT bool StartEditProfCutsDlg(DlgProfCutsData& data) {
    ResourceScope scope;
    DlgProfCuts dlg(nullptr, nullptr);
    dlg.data = data;
    dlg.previewFlag = gProfCutsShowPreview;
    if (dlg.DoModal() != IDOK)
        return false;
    // Just the flag is taken over here; the dialog's copy of the record is not handed back.
    gProfCutsShowPreview = dlg.previewFlag;
    return true;
}
