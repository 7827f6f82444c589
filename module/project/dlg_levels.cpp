/*
 * Edits a copy of the levels record through one set of controls that shows a single level.
 * mCurrentIndex names the level the controls belong to, and storeLevel writes them back to it
 * before another level is shown, a new one is added or OK closes the dialog. showLevel then loads
 * the controls and moves the index. mNewLevel marks a level just added, the one state in which the
 * reference can be chosen and is stored. StartDlgLevels hands the record back after OK.
 */
#include "project/dlg_levels.h"

#include "core/dial_string.h"
#include "core/fill_combo.h"
#include "frame/dialog_functions.h"
#include "frame/dlg_text_input.h"
#include "frame/export.h"
#include "frame/resource_scope.h"
#include "res/dlg_levels_res.h"

namespace {

// More refused names than this and the dialog goes on with the last one.
constexpr int kNameTries = 20;

CString valueText(double value) {
    return CString(Qnd_String(value, 3, true).c_str());
}

} // namespace

BEGIN_MESSAGE_MAP(TsLevelsDlg, CDialog)
ON_BN_CLICKED(IDC_LEVELS_ADD, OnAddLevel)
ON_BN_CLICKED(IDC_LEVELS_DELETE, OnDeleteLevel)
ON_CBN_SELCHANGE(IDC_LEVELS_LIST, OnSelchangeLevel)
END_MESSAGE_MAP()

TsLevelsDlg::TsLevelsDlg(CWnd* parent) : CDialog(IDD_DLG_LEVELS, parent) {}

void TsLevelsDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LEVELS_REFERENCE, mReferenceCombo);
    DDX_Control(dx, IDC_LEVELS_LIST, mLevelCombo);
}

BOOL TsLevelsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    setupFlatIconButton(this, &mAddButton, IDC_LEVELS_ADD, 212, dialString(131));
    setupFlatIconButton(this, &mDeleteButton, IDC_LEVELS_DELETE, 206, dialString(134));
    SetWindowText(dialString(1478));
    SetDlgItemText(IDC_LEVELS_GROUP, dialString(760));
    SetDlgItemText(IDC_LEVELS_NAME_LABEL, dialString(87));
    SetDlgItemText(IDC_LEVELS_REFERENCE_LABEL, dialString(1473));
    SetDlgItemText(IDC_LEVELS_VALUE_LABEL, dialString(593));
    SetDlgItemText(IDC_LEVELS_REAL_LABEL, dialString(1474));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    fillLevelCombo();
    showLevel(0);
    mLevelCombo.SetCurSel(0);
    return TRUE;
}

void TsLevelsDlg::fillLevelCombo() {
    Qnd_StringArray names;
    data.getNames(names);
    FillCombo(&mLevelCombo, names);
}

// Loads the controls without saving what they held, so a caller that wants to keep pending edits
// has to run storeLevel first.
void TsLevelsDlg::showLevel(int index) {
    Qnd_String name, reference;
    double first = 0.0, second = 0.0;
    if (data.getLevelData(index, name, reference, first, second)) {
        Qnd_StringArray names, others;
        data.getNames(names);
        // A level is left out of its own reference list: with levels A, B and C and index 1 the
        // combo offers A and C.
        for (int i = 0; i < names.length(); ++i)
            if (i != index)
                others.append(names[i]);
        FillCombo(&mReferenceCombo, others);
        SetDlgItemText(IDC_LEVELS_NAME, name.c_str());
        // A reference that is not in the list gives -1, which leaves the combo without a
        // selection.
        mReferenceCombo.SetCurSel(mReferenceCombo.FindStringExact(-1, reference.c_str()));
        mShownValue = valueText(first);
        SetDlgItemText(IDC_LEVELS_VALUE, mShownValue);
        SetDlgItemText(IDC_LEVELS_REAL, valueText(second));
    }
    mCurrentIndex = index;
    // Showing a level ends the new-level state and locks the reference, so OnAddLevel has to set
    // both again after its call.
    mNewLevel = false;
    mReferenceCombo.EnableWindow(FALSE);
}

// With the index at -1, storeLevel returns at once, so the emptied controls are not written into a
// level.
void TsLevelsDlg::clearLevel() {
    mCurrentIndex = -1;
    mNewLevel = false;
    mLevelCombo.SetCurSel(-1);
    mReferenceCombo.ResetContent();
    mReferenceCombo.EnableWindow(FALSE);
    SetDlgItemText(IDC_LEVELS_NAME, "");
    mShownValue = "";
    SetDlgItemText(IDC_LEVELS_VALUE, mShownValue);
    SetDlgItemText(IDC_LEVELS_REAL, "");
}

void TsLevelsDlg::storeLevel() {
    if (mCurrentIndex < 0)
        return;
    CString text;
    GetDlgItemText(IDC_LEVELS_VALUE, text);
    // A stored 2.71828 is shown as 2.718; left alone it stays 2.71828, while reading it back would
    // make it 2.718.
    if (text != mShownValue)
        data.updateLevel(mCurrentIndex, Qnd_String(text.str()).toDouble());
    // The overload taking a string sets the reference, the one taking a number the value. For an
    // existing level the combo is locked, so there is nothing to store.
    if (mNewLevel) {
        CString reference;
        mReferenceCombo.GetWindowText(reference);
        data.updateLevel(mCurrentIndex, Qnd_String(reference.str()));
    }
}

void TsLevelsDlg::OnSelchangeLevel() {
    // The combo has already moved to the new level, but mCurrentIndex still names the old one, so
    // the edits go where they belong. After showLevel they would be lost.
    storeLevel();
    showLevel(mLevelCombo.GetCurSel());
}

void TsLevelsDlg::OnAddLevel() {
    // Saves the shown level first, since showLevel replaces its texts when the new level is added.
    storeLevel();
    Qnd_StringArray refused;
    data.getNames(refused);
    // This name is refused as well, although it is not in the record's list.
    refused.append("wcs");
    Qnd_String name;
    for (int tries = 0; tries < kNameTries; ++tries) {
        DlgTextInput input(nullptr);
        input.title = dialString(87);
        input.prompt = dialString(1475);
        input.value = dialString(171);
        input.okText = dialString(1);
        input.cancelText = dialString(2);
        input.editable = true;
        if (input.DoModal() != IDOK || !input.accepted)
            return;
        name = Qnd_String(input.value.str());
        if (!refused.contains(name, false))
            break;
        const Qnd_String text = Qnd_String(dialString(857)) + ".\n" + dialString(858) + ".";
        MessageBox(text.c_str(), dialString(856), MB_ICONEXCLAMATION | MB_OK);
    }
    int index = -1;
    const bool added = data.addLevel(name, index);
    fillLevelCombo();
    mLevelCombo.SetCurSel(index);
    if (!added) {
        // The record kept no level under that name: the shown level is still current.
        mLevelCombo.SetCurSel(mCurrentIndex);
        return;
    }
    showLevel(index);
    // Comes after showLevel, which resets the flag and disables the combo.
    mNewLevel = true;
    mReferenceCombo.EnableWindow(TRUE);
}

void TsLevelsDlg::OnDeleteLevel() {
    if (!data.deleteLevel(mCurrentIndex))
        return;
    fillLevelCombo();
    // The level before the deleted one is shown: after deleting index 2 it is index 1. Deleting
    // index 0 gives -1 and clears the controls, even if levels remain. The edits of the deleted
    // level are not stored.
    const int index = mCurrentIndex - 1;
    if (index < 0) {
        // Nothing is shown, and nothing must be stored into the level that took the
        // deleted one's place.
        clearLevel();
        return;
    }
    mLevelCombo.SetCurSel(index);
    showLevel(index);
}

void TsLevelsDlg::OnOK() {
    // The shown level has no other moment to be saved, as edits are not stored while typing.
    storeLevel();
    EndDialog(IDOK);
}

QND_EXPORT bool StartDlgLevels(TsLevelsDlgData& data) {
    ResourceScope scope;
    TsLevelsDlg dlg(nullptr);
    dlg.data = data;
    if (dlg.DoModal() != IDOK)
        return false;
    data = dlg.data;
    return true;
}
