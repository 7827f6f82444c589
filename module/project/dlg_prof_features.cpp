/*
 * Edits a profile feature whose fields are described by the record itself: labels, values and the
 * check box text come from the caller, and an empty label marks a field that is not in use.
 * OnInitDialog hides what is unused, and OnOK reads back the fields that have a label. Value 3 is
 * either a level name in a combo or a text in an edit; as a text it can have an alternative,
 * chosen by the check box. The levels can be changed from here through the levels dialog, after
 * which the level combos are refilled.
 */
#include "project/dlg_prof_features.h"

#include "core/dial_string.h"
#include "core/fill_combo.h"
#include "core/levels_dlg_data.h"
#include "frame/dialog_functions.h"
#include "frame/export.h"
#include "frame/resource_scope.h"
#include "frame/section_choice.h"
#include "project/dlg_levels.h"
#include "res/dlg_prof_features_res.h"

namespace {

// Remembers the selected position across the refill. On the first fill there is none, so -1 leaves
// the combo unselected until OnInitDialog picks the entry.
void refill(CComboBox& combo, const Qnd_StringArray& names) {
    const int selected = combo.GetCurSel();
    FillCombo(&combo, names);
    combo.SetCurSel(selected);
}

} // namespace

BEGIN_MESSAGE_MAP(DlgProfFeatures, CDialog)
ON_BN_CLICKED(IDC_FEATURES_PICK, OnPickProfile)
ON_BN_CLICKED(IDC_FEATURES_CHECK, OnAlternative)
ON_BN_CLICKED(IDC_FEATURES_LEVELS1, OnLevels)
ON_BN_CLICKED(IDC_FEATURES_LEVELS3, OnLevels)
END_MESSAGE_MAP()

DlgProfFeatures::DlgProfFeatures(CWnd* parent) : CDialog(IDD_DLG_PROF_FEATURES, parent) {}

void DlgProfFeatures::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FEATURES_SECTION, mSectionCombo);
    DDX_Control(dx, IDC_FEATURES_LEVEL1, mLevel1Combo);
    DDX_Control(dx, IDC_FEATURES_LEVEL3, mLevel3Combo);
}

BOOL DlgProfFeatures::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(data.title.c_str());
    SetDlgItemText(IDC_FEATURES_SECTION_LABEL, dialString(1003));
    SetDlgItemText(IDC_FEATURES_PICK, dialString(969));
    SetDlgItemText(IDC_FEATURES_LABEL1, data.label1.c_str());
    const Qnd_String levels = Qnd_String(dialString(329)) + "...";
    SetDlgItemText(IDC_FEATURES_LEVELS1, levels.c_str());
    SetDlgItemText(IDC_FEATURES_LEVELS3, levels.c_str());
    SetDlgItemText(IDC_FEATURES_LABEL2, data.label2.c_str());
    SetDlgItemText(IDC_FEATURES_LABEL3, data.label3.c_str());
    SetDlgItemText(IDC_FEATURES_LABEL4, data.label4.c_str());
    SetDlgItemText(IDC_FEATURES_CHECK, data.checkText.c_str());
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));

    fillSectionCombo(&mSectionCombo, mSectionNames, data.sectionName);
    // Must come before the FindStringExact calls below, which search the filled lists.
    fillLevelCombos();

    showField(data.label2, data.value2, IDC_FEATURES_LABEL2, IDC_FEATURES_VALUE2);
    // Two controls exist for value 3, and this picks the one in use; fillLevelCombos has hidden
    // the other.
    const UINT value3Id = data.value3IsLevel ? IDC_FEATURES_LEVEL3 : IDC_FEATURES_VALUE3;
    // The alternative counts just for the edit. With value3 "100", altValue3 "50" and the box
    // ticked, the edit opens with 50, and OK stores it in altValue3 while value3 stays 100.
    const Qnd_String& shown3 =
        !data.value3IsLevel && data.checkState ? data.altValue3 : data.value3;
    showField(data.label3, shown3, IDC_FEATURES_LABEL3, value3Id);
    showField(data.label4, data.value4, IDC_FEATURES_LABEL4, IDC_FEATURES_VALUE4);
    if (data.label1.isEmpty())
        GetDlgItem(IDC_FEATURES_LABEL1)->ShowWindow(SW_HIDE);
    // A name that is no longer among the levels gives -1 and leaves the combo without a selection.
    mLevel1Combo.SetCurSel(mLevel1Combo.FindStringExact(-1, data.value1.c_str()));
    if (data.value3IsLevel)
        mLevel3Combo.SetCurSel(mLevel3Combo.FindStringExact(-1, data.value3.c_str()));

    if (data.checkText.isEmpty())
        GetDlgItem(IDC_FEATURES_CHECK)->ShowWindow(SW_HIDE);
    else
        CheckDlgButton(IDC_FEATURES_CHECK, data.checkState ? BST_CHECKED : BST_UNCHECKED);
    // Setting the check box from code sends no click, so label and value 3 are matched to it here.
    OnAlternative();
    return TRUE;
}

// Runs at the start and again after the levels were edited. Hiding the unused controls a second
// time changes nothing.
void DlgProfFeatures::fillLevelCombos() {
    refill(mLevel1Combo, data.levelNames);
    if (data.value3IsLevel) {
        refill(mLevel3Combo, data.levelNames);
        GetDlgItem(IDC_FEATURES_VALUE3)->ShowWindow(SW_HIDE);
    } else {
        mLevel3Combo.ShowWindow(SW_HIDE);
        GetDlgItem(IDC_FEATURES_LEVELS3)->ShowWindow(SW_HIDE);
    }
}

// Hides label and control together when the label is empty; readField uses the same test, so a
// hidden field is not read back.
void DlgProfFeatures::showField(const Qnd_String& label, const Qnd_String& value, UINT labelId,
                                UINT valueId) {
    if (label.isEmpty()) {
        GetDlgItem(static_cast<int>(labelId))->ShowWindow(SW_HIDE);
        GetDlgItem(static_cast<int>(valueId))->ShowWindow(SW_HIDE);
        return;
    }
    // A level combo selects its entry afterwards; only the edits take the text.
    if (valueId != IDC_FEATURES_LEVEL3)
        SetDlgItemText(static_cast<int>(valueId), value.c_str());
}

// For an unused field the value keeps what the caller put in, instead of being replaced by the
// text of a hidden control.
void DlgProfFeatures::readField(const Qnd_String& label, Qnd_String& value, UINT valueId) const {
    if (label.isEmpty())
        return;
    CString text;
    GetDlgItemText(static_cast<int>(valueId), text);
    value = Qnd_String(text.str());
}

// An empty alternative means there is none, and the label or value on screen then stays as it is
// whatever the box says.
void DlgProfFeatures::OnAlternative() {
    const bool alternative = IsDlgButtonChecked(IDC_FEATURES_CHECK) == BST_CHECKED;
    if (!data.altLabel3.isEmpty())
        SetDlgItemText(IDC_FEATURES_LABEL3, (alternative ? data.altLabel3 : data.label3).c_str());
    if (!data.altValue3.isEmpty())
        SetDlgItemText(IDC_FEATURES_VALUE3, (alternative ? data.altValue3 : data.value3).c_str());
}

void DlgProfFeatures::OnPickProfile() {
    pickProfileIntoCombo(&mSectionCombo, mSectionNames);
}

// Both levels buttons come here. The levels dialog works on a record of its own, so when it is
// cancelled this returns before anything is applied.
void DlgProfFeatures::OnLevels() {
    TsLevelsDlgData levels;
    levels.initialize(data.transaction);
    if (!StartDlgLevels(levels))
        return;
    // The order matters: the changes are applied first, then the levels are read again, and the
    // combos are filled last from data.levelNames.
    levels.setRealLevels();
    data.getAllLevels();
    fillLevelCombos();
}

void DlgProfFeatures::OnOK() {
    getComboValue(&mSectionCombo, mSectionNames, data.sectionName);
    // Must be read before value 3, because checkState decides whether the edit's text goes to
    // altValue3 or value3. Without a check box text the box is hidden and the caller's state is
    // kept.
    if (!data.checkText.isEmpty())
        data.checkState = IsDlgButtonChecked(IDC_FEATURES_CHECK) == BST_CHECKED;
    readField(data.label1, data.value1, IDC_FEATURES_LEVEL1);
    readField(data.label2, data.value2, IDC_FEATURES_VALUE2);
    if (data.value3IsLevel)
        // The combo shows value 3 whatever the check box says, so that is where it goes.
        readField(data.label3, data.value3, IDC_FEATURES_LEVEL3);
    else
        readField(data.label3, data.checkState ? data.altValue3 : data.value3, IDC_FEATURES_VALUE3);
    readField(data.label4, data.value4, IDC_FEATURES_VALUE4);
    EndDialog(IDOK);
}

// The dialog edits a copy, so the caller's record changes after OK alone.
QND_EXPORT bool StartDlgProfFeatures(DlgProfFeaturesData& data) {
    ResourceScope scope;
    DlgProfFeatures dlg(nullptr);
    dlg.data = data;
    if (dlg.DoModal() != IDOK)
        return false;
    data = dlg.data;
    return true;
}
