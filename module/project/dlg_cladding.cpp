/*
 * Edits the cladding settings on a copy that goes back to the caller on OK. Constraint types pass
 * between data and the two type lists by their texts, since the lists hold only what
 * isValidConstrainType allows. showData writes data into the controls and storeData reads them
 * back; storing comes first in each handler that goes on to use or redraw the values.
 */
#include "project/dlg_cladding.h"

#include "core/dial_string.h"
#include "core/fill_combo.h"
#include "core/string_arr.h"
#include "frame/export.h"
#include "frame/resource_scope.h"
#include "frame/section_choice.h"
#include "res/dlg_cladding_bracing_res.h"

Qnd_String constraintTypeText(int type) {
    // Types 0 to 4 use strings 1723 to 1727; type 2 gives 1725.
    return type >= 0 && type <= 4 ? Qnd_String(dialString(1723 + type)) : Qnd_String();
}

void constraintTypeTexts(TsPurlinType purlin, bool flag, Qnd_StringArray& texts) {
    // The caller's array is replaced, so texts from an earlier call do not remain.
    texts = Qnd_StringArray();
    for (int t = 0; t <= 4; ++t)
        if (isValidConstrainType(purlin, TsCladConstrainType(t), flag))
            texts.append(constraintTypeText(t));
}

TsCladConstrainType constraintTypeFromText(const Qnd_String& text) {
    for (int t = 0; t <= 4; ++t)
        if (constraintTypeText(t).compare(text, false) == 0)
            return TsCladConstrainType(t);
    return kTsCladFree;
}

BEGIN_MESSAGE_MAP(TsCladdingDlg, CDialog)
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_CLADDING_PICK, OnPickProfile)
ON_CBN_SELCHANGE(IDC_CLADDING_CHOICE2, OnSelchangeChoice)
END_MESSAGE_MAP()

TsCladdingDlg::TsCladdingDlg(CWnd* parent) : CDialog(IDD_DLG_CLADDING, parent) {}

void TsCladdingDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CLADDING_CHOICE2, mChoice2Combo);
    DDX_Control(dx, IDC_CLADDING_CHOICE1, mChoice1Combo);
    DDX_Control(dx, IDC_CLADDING_SECTION, mSectionCombo);
    DDX_Control(dx, IDC_CLADDING_TYPE1, mType1Combo);
    DDX_Control(dx, IDC_CLADDING_TYPE2, mType2Combo);
}

BOOL TsCladdingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(dialString(1708));
    SetDlgItemText(IDC_CLADDING_SECTION_LABEL, dialString(1012));
    SetDlgItemText(IDC_CLADDING_PICK, dialString(969));
    SetDlgItemText(IDC_CLADDING_TYPE1_LABEL, (Qnd_String(dialString(1721)) + ":").c_str());
    SetDlgItemText(IDC_CLADDING_TYPE2_LABEL, (Qnd_String(dialString(1722)) + ":").c_str());
    SetDlgItemText(IDC_CLADDING_CHOICE1_LABEL, dialString(1709));
    SetDlgItemText(IDC_CLADDING_CHOICE2_LABEL, dialString(1710));
    SetDlgItemText(IDC_CLADDING_VALUE_LABEL, dialString(1711));
    SetDlgItemText(IDC_CLADDING_CHECK, dialString(1712));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    FillCombo(&mChoice1Combo, stringArr(dialString(1713), dialString(1714), dialString(1715)));
    FillCombo(&mChoice2Combo, stringArr(dialString(1716), dialString(1717), dialString(1718),
                                        dialString(1719), dialString(1720)));
    Qnd_StringArray types;
    // If type 1 is not allowed, type 2 stands at index 1, so a list index must not be used as a
    // type; showData and storeData go through the text.
    constraintTypeTexts(data.purlinType, true, types);
    FillCombo(&mType1Combo, types);
    FillCombo(&mType2Combo, types);
    showData();
    // Stores the controls and sets the value field's state from choice2, so it has to follow
    // showData.
    OnSelchangeChoice();
    return TRUE;
}

void TsCladdingDlg::showData() {
    // storeData looks up the combo's selected index in mSectionNames, so the combo and this list
    // have to stay in the same order.
    fillSectionCombo(&mSectionCombo, mSectionNames, data.sectionName);
    // Whole texts: a type whose text begins another's must not select that one.
    mType1Combo.SetCurSel(
        mType1Combo.FindStringExact(-1, constraintTypeText(data.constrainType1).c_str()));
    mType2Combo.SetCurSel(
        mType2Combo.FindStringExact(-1, constraintTypeText(data.constrainType2).c_str()));
    mChoice1Combo.SetCurSel(data.choice1);
    mChoice2Combo.SetCurSel(data.choice2);
    SetDlgItemText(IDC_CLADDING_VALUE, data.valueText.c_str());
    CheckDlgButton(IDC_CLADDING_CHECK, data.check ? BST_CHECKED : BST_UNCHECKED);
}

void TsCladdingDlg::storeData() {
    const int section = mSectionCombo.GetCurSel();
    // Returns before the first assignment, so data keeps all its earlier values, not just the
    // section.
    if (section < 0 || section >= mSectionNames.length())
        return;
    data.sectionName = mSectionNames[section];
    CString text;
    mType1Combo.GetWindowText(text);
    data.constrainType1 = constraintTypeFromText(Qnd_String(text.str()));
    mType2Combo.GetWindowText(text);
    data.constrainType2 = constraintTypeFromText(Qnd_String(text.str()));
    data.choice1 = mChoice1Combo.GetCurSel();
    data.choice2 = mChoice2Combo.GetCurSel();
    GetDlgItemText(IDC_CLADDING_VALUE, text);
    data.valueText = Qnd_String(text.str());
    data.check = IsDlgButtonChecked(IDC_CLADDING_CHECK) == BST_CHECKED;
}

void TsCladdingDlg::OnSelchangeChoice() {
    storeData();
    // The value field is open for entries 3 and 4 of the second choice, strings 1719 and 1720.
    GetDlgItem(IDC_CLADDING_VALUE)->EnableWindow(data.choice2 == 3 || data.choice2 == 4);
}

void TsCladdingDlg::OnPickProfile() {
    // showData rewrites all the controls from data, so edits not stored first would be lost when a
    // section is picked.
    storeData();
    if (selectProfile(data.sectionName, false))
        showData();
}

void TsCladdingDlg::OnDestroy() {
    CDialog::OnDestroy();
}

void TsCladdingDlg::OnOK() {
    storeData();
    EndDialog(IDOK);
}

QND_EXPORT bool StartDlgCladdingSettings(TsCladdingDlgData& data) {
    ResourceScope scope;
    TsCladdingDlg dlg(nullptr);
    dlg.data = data;
    if (dlg.DoModal() != IDOK)
        return false;
    // Reached only after OK; Cancel leaves the caller's data unchanged.
    data = dlg.data;
    return true;
}
