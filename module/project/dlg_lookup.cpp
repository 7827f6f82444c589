/*
 * Collects look-up criteria: five texts with lists to pick from, two choices, a radio pair and a
 * check box. StartDlgLookUp works on a copy of the caller's record; OnInitDialog spreads it over
 * the controls and storeControls gathers it again. OK and the show-all button both go through
 * storeControls and end with IDOK, so the record is copied back for either, with exitKind telling
 * which it was. Cancel leaves the caller's record as it was.
 */
#include "project/dlg_lookup.h"

#include "core/dial_string.h"
#include "core/fill_combo.h"
#include "core/string_arr.h"
#include "frame/export.h"
#include "frame/resource_scope.h"
#include "res/dlg_lookup_image_cis2_res.h"

namespace {

// How the dialog ended, as the record tells the caller.
constexpr int kResultOk = 0;
constexpr int kResultShowAll = 2;

// Takes the text shown in the combo instead of a selected index, so a text that is no list entry
// is kept too.
Qnd_String comboText(CComboBox& combo) {
    CString text;
    combo.GetWindowText(text);
    return Qnd_String(text.str());
}

} // namespace

BEGIN_MESSAGE_MAP(TsLookUpDlg, CDialog)
ON_BN_CLICKED(IDOK, OnOK)
ON_BN_CLICKED(IDC_LOOKUP_SHOW_ALL, OnShowAll)
ON_BN_CLICKED(IDC_LOOKUP_RADIO1, updateCheck)
ON_BN_CLICKED(IDC_LOOKUP_RADIO2, updateCheck)
END_MESSAGE_MAP()

TsLookUpDlg::TsLookUpDlg(CWnd* parent) : CDialog(IDD_DLG_LOOKUP, parent) {}

void TsLookUpDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LOOKUP_TEXT1, mText1Combo);
    DDX_Control(dx, IDC_LOOKUP_TEXT2, mText2Combo);
    DDX_Control(dx, IDC_LOOKUP_TEXT3, mText3Combo);
    DDX_Control(dx, IDC_LOOKUP_TEXT4, mText4Combo);
    DDX_Control(dx, IDC_LOOKUP_TEXT5, mText5Combo);
    DDX_Control(dx, IDC_LOOKUP_CHOICE2, mChoice2Combo);
    DDX_Control(dx, IDC_LOOKUP_CHOICE1, mChoice1Combo);
}

BOOL TsLookUpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(dialString(1499));
    SetDlgItemText(IDC_LOOKUP_GROUP, dialString(1500));
    SetDlgItemText(IDC_LOOKUP_LABEL1, dialString(87));
    SetDlgItemText(IDC_LOOKUP_LABEL2, string(2262));
    SetDlgItemText(IDC_LOOKUP_LABEL3, string(2263));
    SetDlgItemText(IDC_LOOKUP_LABEL4, dialString(95));
    SetDlgItemText(IDC_LOOKUP_LABEL5, dialString(96));
    SetDlgItemText(IDC_LOOKUP_CHOICE2_LABEL, dialString(1501));
    SetDlgItemText(IDC_LOOKUP_RADIO1, dialString(1516));
    SetDlgItemText(IDC_LOOKUP_RADIO2, dialString(1517));
    SetDlgItemText(IDC_LOOKUP_CHECK, dialString(1502));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemText(IDC_LOOKUP_SHOW_ALL, dialString(1503));

    FillCombo(&mText1Combo, data.list1);
    FillCombo(&mText2Combo, data.list2);
    FillCombo(&mText3Combo, data.list3);
    FillCombo(&mText4Combo, data.list4);
    FillCombo(&mText5Combo, data.list5);
    // The record stores these two choices as positions 0 to 2, so changing the order of the
    // entries would change the meaning of stored values.
    FillCombo(&mChoice1Combo, stringArr(dialString(88), dialString(89), dialString(1511)));
    FillCombo(&mChoice2Combo, stringArr(dialString(1504), dialString(1505), dialString(1506)));

    // The texts are set after the lists are filled, so the record's own text is what ends up in
    // each combo.
    mText1Combo.SetWindowText(data.text1.c_str());
    mText2Combo.SetWindowText(data.text2.c_str());
    mText3Combo.SetWindowText(data.text3.c_str());
    mText4Combo.SetWindowText(data.text4.c_str());
    mText5Combo.SetWindowText(data.text5.c_str());

    mChoice2Combo.SetCurSel(data.choice1393);
    mChoice1Combo.SetCurSel(data.choice1398);
    // Just 0 means the first button. Any other value selects the second and is stored as 1: a 5 in
    // the record comes back as 1.
    CheckRadioButton(IDC_LOOKUP_RADIO1, IDC_LOOKUP_RADIO2,
                     data.radio1396 == 0 ? IDC_LOOKUP_RADIO1 : IDC_LOOKUP_RADIO2);
    CheckDlgButton(IDC_LOOKUP_CHECK, data.check1394 ? BST_CHECKED : BST_UNCHECKED);
    // Setting a radio button from code sends no click message, so the check box has to be brought
    // into line by hand.
    updateCheck();
    return TRUE;
}

// The check box belongs to the first radio button. Disabling it does not clear it, and
// storeControls reads it regardless, so a tick survives a switch to the second button.
void TsLookUpDlg::updateCheck() {
    GetDlgItem(IDC_LOOKUP_CHECK)
        ->EnableWindow(IsDlgButtonChecked(IDC_LOOKUP_RADIO1) == BST_CHECKED);
}

void TsLookUpDlg::storeControls() {
    data.text1 = comboText(mText1Combo);
    data.text2 = comboText(mText2Combo);
    data.text3 = comboText(mText3Combo);
    data.text4 = comboText(mText4Combo);
    data.text5 = comboText(mText5Combo);
    // Without a selection GetCurSel gives -1, and that is what the record then holds; on the next
    // run SetCurSel(-1) shows no selection again.
    data.choice1393 = mChoice2Combo.GetCurSel();
    data.choice1398 = mChoice1Combo.GetCurSel();
    data.radio1396 = IsDlgButtonChecked(IDC_LOOKUP_RADIO1) == BST_CHECKED ? 0 : 1;
    data.check1394 = IsDlgButtonChecked(IDC_LOOKUP_CHECK) == BST_CHECKED;
    // This is the default for both ways out; OnShowAll replaces it and so must set its own result
    // after this call.
    data.exitKind = kResultOk;
}

void TsLookUpDlg::OnOK() {
    storeControls();
    EndDialog(IDOK);
}

void TsLookUpDlg::OnShowAll() {
    storeControls();
    data.exitKind = kResultShowAll;
    EndDialog(IDOK);
}

QND_EXPORT bool StartDlgLookUp(TsLookUpDlgData& data) {
    ResourceScope scope;
    TsLookUpDlg dlg(nullptr);
    dlg.data = data;
    if (dlg.DoModal() != IDOK)
        return false;
    data = dlg.data;
    return true;
}
