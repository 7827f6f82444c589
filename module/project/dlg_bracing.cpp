/*
 * Shows two bracing members, each with a type and a possible name, and returns the edited values
 * on OK. The controls are filled once from data; after that each type change and OK copy all the
 * controls back into it. The name fields are enabled from the type just stored, so storing comes
 * first in both handlers.
 */
#include "project/dlg_bracing.h"

#include "core/dial_string.h"
#include "core/en_dis_ctrl.h"
#include "core/fill_combo.h"
#include "frame/export.h"
#include "frame/resource_scope.h"
#include "res/dlg_cladding_bracing_res.h"

namespace {

// The member with a name out of the list.
constexpr int kNamedType = 3;

} // namespace

BEGIN_MESSAGE_MAP(TsBracingDlg, CDialog)
ON_CBN_SELCHANGE(IDC_BRACING_TYPE1, OnSelchangeType1)
ON_CBN_SELCHANGE(IDC_BRACING_TYPE2, OnSelchangeType2)
END_MESSAGE_MAP()

TsBracingDlg::TsBracingDlg(CWnd* parent) : CDialog(IDD_DLG_BRACING, parent) {}

void TsBracingDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BRACING_NAME1, mName1Combo);
    DDX_Control(dx, IDC_BRACING_NAME2, mName2Combo);
    DDX_Control(dx, IDC_BRACING_TYPE1, mType1Combo);
    DDX_Control(dx, IDC_BRACING_TYPE2, mType2Combo);
}

BOOL TsBracingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(dialString(1742));
    SetDlgItemText(IDC_BRACING_GROUP1, dialString(1743));
    SetDlgItemText(IDC_BRACING_GROUP2, dialString(1744));
    const Qnd_String nameLabel = Qnd_String(dialString(1486)) + ":";
    SetDlgItemText(IDC_BRACING_NAME1_LABEL, nameLabel.c_str());
    SetDlgItemText(IDC_BRACING_NAME2_LABEL, nameLabel.c_str());
    SetDlgItemText(IDC_BRACING_CHECK, dialString(1757));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    Qnd_StringArray types;
    // The list index is stored as the type, so these six texts must stay in type order: index 3 is
    // string 1748, the type that takes a name.
    for (int n = 1745; n <= 1750; ++n)
        types.append(dialString(n));
    FillCombo(&mType1Combo, types);
    FillCombo(&mType2Combo, types);
    FillCombo(&mName1Combo, data.names);
    FillCombo(&mName2Combo, data.names);
    showData();
    // The handlers are called to set the enabled state. They store the controls into data first,
    // so showData must already have filled them.
    OnSelchangeType1();
    OnSelchangeType2();
    return TRUE;
}

void TsBracingDlg::showData() {
    mType1Combo.SetCurSel(data.type1);
    mType2Combo.SetCurSel(data.type2);
    // Whole names: "IPE" must not select "IPE200", nor an empty name the first entry.
    mName1Combo.SetCurSel(
        data.name1.isEmpty() ? -1 : mName1Combo.FindStringExact(-1, data.name1.c_str()));
    mName2Combo.SetCurSel(
        data.name2.isEmpty() ? -1 : mName2Combo.FindStringExact(-1, data.name2.c_str()));
    CheckDlgButton(IDC_BRACING_CHECK, data.check ? BST_CHECKED : BST_UNCHECKED);
}

void TsBracingDlg::storeData() {
    // GetCurSel gives -1 when nothing is selected, and that value is stored as it is.
    data.type1 = mType1Combo.GetCurSel();
    data.type2 = mType2Combo.GetCurSel();
    CString text;
    mName1Combo.GetWindowText(text);
    data.name1 = Qnd_String(text.str());
    mName2Combo.GetWindowText(text);
    data.name2 = Qnd_String(text.str());
    data.check = IsDlgButtonChecked(IDC_BRACING_CHECK) == BST_CHECKED;
}

void TsBracingDlg::OnSelchangeType1() {
    storeData();
    // Just the enabled state changes; the name stays in its combo and is stored with any type.
    EnDisCtrl(this, IDC_BRACING_NAME1, data.type1 == kNamedType);
    EnDisCtrl(this, IDC_BRACING_NAME1_LABEL, data.type1 == kNamedType);
}

void TsBracingDlg::OnSelchangeType2() {
    storeData();
    EnDisCtrl(this, IDC_BRACING_NAME2, data.type2 == kNamedType);
    EnDisCtrl(this, IDC_BRACING_NAME2_LABEL, data.type2 == kNamedType);
}

void TsBracingDlg::OnOK() {
    storeData();
    EndDialog(IDOK);
}

QND_EXPORT bool StartDlgBracing(TsBracingDlgData& data) {
    // Declared before the dialog, so it is destroyed after it.
    ResourceScope scope;
    TsBracingDlg dlg(nullptr);
    dlg.data = data;
    if (dlg.DoModal() != IDOK)
        return false;
    // The dialog worked on a copy, so this is where the caller's data changes; any ending other
    // than OK leaves it alone.
    data = dlg.data;
    return true;
}
