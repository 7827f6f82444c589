/*
 * Edits one dynamic array on a working copy that StartArrayDlg fills and takes back. OnInitDialog
 * prepares the lists and the grid, fillControls puts the copy into the controls, and readControls
 * collects them again on OK and on a change of type. The type decides which controls show and
 * which dimension names are offered, so a change of type reads the controls first and then lets
 * showTypeControls refill the lists from the copy.
 */
#include "macro/dlg_array.h"

#include "core/dial_string.h"
#include "core/macro_mixed_marker.h"
#include "designer/template_file.h"
#include "frame/dialog_functions.h"
#include "frame/resource_scope.h"
#include "res/dlg_array_res.h"
#include "win/data_exchange.h"
#include "win/messages.h"

#include <vector>

namespace {

// The type list's entry that stands for arrays the macros differ in.
constexpr int kMixedType = 4;

// The data keeps a check box as a number: negative is the third state, 0 is off, above 0 is on.
// The way back through stateOf is exact for -1, 0 and 1 only; a 2 would return as 1.
UINT checkOf(int state) {
    if (state < 0)
        return BST_INDETERMINATE;
    return state > 0 ? BST_CHECKED : BST_UNCHECKED;
}

int stateOf(UINT check) {
    if (check == BST_INDETERMINATE)
        return -1;
    return check == BST_CHECKED ? 1 : 0;
}

bool isShown(CWnd* dialog, UINT id) {
    CWnd* control = dialog->GetDlgItem(id);
    return control && control->IsWindowVisible();
}

void show(CWnd* dialog, UINT id, bool on) {
    if (CWnd* control = dialog->GetDlgItem(id))
        control->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

} // namespace

BEGIN_MESSAGE_MAP(DlgArray, CDialog)
ON_CBN_SELCHANGE(IDC_ARRAY_TYPE, OnTypeChanged)
ON_BN_CLICKED(IDC_ARRAY_INSERT_ENTRY, OnInsertEntry)
ON_BN_CLICKED(IDC_ARRAY_DELETE, OnNothing)
ON_BN_CLICKED(IDC_ARRAY_NEW, OnNothing)
END_MESSAGE_MAP()

DlgArray::DlgArray() : CDialog(IDD_DLG_ARRAY) {}

DlgArray::~DlgArray() = default;

void DlgArray::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ARRAY_DIM2, dim2Combo);
    DDX_Control(dx, IDC_ARRAY_DIM3, dim3Combo);
    DDX_Control(dx, IDC_ARRAY_DIM1, dim1Combo);
    DDX_Control(dx, IDC_ARRAY_TYPE, typeCombo);
    DDX_Control(dx, IDC_ARRAY_TEMPLATE, templateCombo);
}

// Messages for child windows pass here before the control with the focus gets them, so Escape
// closes the dialog even while a grid cell or a combo is in use.
BOOL DlgArray::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        OnCancel();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL DlgArray::OnInitDialog() {
    CDialog::OnInitDialog();
    const struct {
        UINT id;
        int text;
    } texts[] = {{IDC_ARRAY_TEMPLATE_LABEL, 1057},
                 {IDC_ARRAY_TYPE_LABEL, 228},
                 {IDC_ARRAY_DIM1_LABEL, 1058},
                 {IDC_ARRAY_DIM2_LABEL, 1059},
                 {IDC_ARRAY_VALUE18_LABEL, 1060},
                 {IDC_ARRAY_VALUE20_LABEL, 1061},
                 {IDC_ARRAY_VALUE21_LABEL, 1062},
                 {IDC_ARRAY_VALUE22_LABEL, 1063},
                 {IDC_ARRAY_VALUE_E_LABEL, 1064},
                 {IDC_ARRAY_VALUE_F_LABEL, 1065},
                 {IDC_ARRAY_OPTION, 1066},
                 {IDC_ARRAY_ENTRIES_LABEL, 1067},
                 {IDC_ARRAY_NEW, 171},
                 {IDC_ARRAY_DELETE, 172},
                 {IDC_ARRAY_INSERT_ENTRY, 1068},
                 {IDOK, 1},
                 {IDCANCEL, 2}};
    for (const auto& t : texts)
        SetDlgItemText(t.id, dialString(t.text));
    SetDlgItemText(IDC_ARRAY_ALTERNATE, "Add entries alternating");
    SetDlgItemText(IDC_ARRAY_SKIP_LABEL, "Nr of entries to skip");

    grid.createOverCtrl(this, IDC_ARRAY_ENTRIES_GRID, true);
    AcArray<int> columns;
    AcArray<int> widths;
    columns.append(0);
    columns.append(2);
    widths.append(25);
    widths.append(22);
    grid.setFitModeWidths(5, columns, widths);
    grid.setDefaultLook(1);
    grid.SetMaxCols(3);
    Qnd_StringArray headers;
    headers.append(dialString(1069));
    headers.append("");
    headers.append(dialString(1070));
    grid.setColumnHeaders(headers);

    typeCombo.ResetContent();
    // The position in the list is the type number: these four take 0 to 3 and the mixed marker
    // added next takes 4, which is kMixedType. Another order, or a sorting list, would select and
    // store the wrong type.
    for (int text : {1071, 1072, 1073, 1074})
        typeCombo.AddString(dialString(text));
    typeCombo.AddString(macroMixedMarker().c_str());
    Qnd_StringArray templates;
    getModuleImages(templates);
    templateCombo.ResetContent();
    for (int i = 0; i < templates.length(); ++i)
        templateCombo.AddString(templates[i].c_str());
    fillControls();
    return TRUE;
}

void DlgArray::fillControls() {
    SetWindowText((Qnd_String(dialString(1056)) + " (" + array.name + ")").c_str());
    templateCombo.SetWindowText(array.templateName.c_str());
    typeCombo.SetCurSel(array.arrayType < 0 ? kMixedType : array.arrayType);
    // For other types the edit is blanked but the value is not lost: it stays in the array,
    // because readControls skips the edit while it is hidden.
    SetDlgItemText(IDC_ARRAY_VALUE20, array.arrayType == 1 ? array.value20.c_str() : "");
    SetDlgItemText(IDC_ARRAY_VALUE18, array.value18.c_str());
    SetDlgItemText(IDC_ARRAY_VALUE21, array.value21.c_str());
    SetDlgItemText(IDC_ARRAY_VALUE22, array.value22.c_str());
    SetDlgItemText(IDC_ARRAY_VALUE_E, array.valueE.c_str());
    SetDlgItemText(IDC_ARRAY_VALUE_F, array.valueF.c_str());
    SetDlgItemText(IDC_ARRAY_SKIP, array.skipCount.c_str());
    CheckDlgButton(IDC_ARRAY_OPTION, checkOf(array.option));
    CheckDlgButton(IDC_ARRAY_ALTERNATE, checkOf(array.alternate));

    AcArray<int> choices;
    AcArray<bool> switches;
    Qnd_StringArray values;
    array.getEntryColumns(choices, switches, values);
    const int rows = choices.length();
    grid.SetMaxRows(rows);
    Qnd_StringArray items;
    items.append(dialString(1075));
    items.append(dialString(1069));
    items.append(macroMixedMarker());
    if (rows > 0) {
        grid.setComboCells(1, 1, 1, rows, items, false);
        grid.setCheckBoxColumn(2, true, true);
        grid.setEditCells(3, 1, 3, rows, 0, 1000);
    }
    std::vector<bool> states;
    for (bool on : switches)
        states.push_back(on);
    grid.setColumnIndexes(1, choices);
    grid.setColumnBools(2, states);
    grid.setColumnTexts(3, values);
    grid.linkCheckColumn(2, 3);
    for (int row = 1; row <= rows; ++row)
        grid.applyCheckLock(2, 3, row);
    // For a mixed type this leaves the dimension lists unfilled, so the texts set below are then
    // the only source of the names shown.
    showTypeControls(array.arrayType);
    // The names shown are the array's, also where a list lacks them.
    dim1Combo.SetWindowText(array.value19.c_str());
    dim2Combo.SetWindowText(array.secondDimName.c_str());
    dim3Combo.SetWindowText(array.thirdDimName.c_str());
}

// A dimension of 1 to 3 makes exactly one of the three flags true. ResetContent also clears the
// combo's edit text, so the current name has to be written after the list is filled.
void DlgArray::fillDimCombo(CComboBox& combo, TsUIArrayType type, int dimension,
                            const Qnd_String& current) {
    Qnd_StringArray names;
    DynArrayData::getValidDimNames(ids, tabName, type, dimension == 1, dimension == 2,
                                   dimension == 3, names);
    combo.ResetContent();
    for (int i = 0; i < names.length(); ++i)
        combo.AddString(names[i].c_str());
    combo.SetWindowText(current.c_str());
}

// Type 1 swaps the entries grid and the first and third dimension for the single value. A mixed
// type (-1) shows the same controls as the types with entries, but gets an empty third label and
// keeps its lists as they are.
void DlgArray::showTypeControls(TsUIArrayType type) {
    const bool single = type == 1;
    show(this, IDC_ARRAY_DIM1_LABEL, !single);
    show(this, IDC_ARRAY_DIM1, !single);
    show(this, IDC_ARRAY_DIM3_LABEL, !single);
    show(this, IDC_ARRAY_DIM3, !single);
    show(this, IDC_ARRAY_VALUE20_LABEL, single);
    show(this, IDC_ARRAY_VALUE20, single);
    show(this, IDC_ARRAY_ENTRIES_LABEL, !single);
    grid.ShowWindow(single ? SW_HIDE : SW_SHOW);
    show(this, IDC_ARRAY_INSERT_ENTRY, !single);
    if (type == 1 || type == 2)
        SetDlgItemText(IDC_ARRAY_DIM3_LABEL, dialString(1076));
    else if (type == 3)
        SetDlgItemText(IDC_ARRAY_DIM3_LABEL, dialString(1077));
    else
        SetDlgItemText(IDC_ARRAY_DIM3_LABEL, "");
    // The current names come from the array and not from the combos, so the array must already
    // hold what the user typed; OnTypeChanged sees to that.
    if (single) {
        fillDimCombo(dim2Combo, type, 2, array.secondDimName);
    } else if (type >= 0 && type <= 3) {
        fillDimCombo(dim1Combo, type, 1, array.value19);
        fillDimCombo(dim2Combo, type, 2, array.secondDimName);
        fillDimCombo(dim3Combo, type, 3, array.thirdDimName);
    }
}

void DlgArray::readControls() {
    // The single value's edit holds the value only while it is shown (type 1); read
    // from it while it was hidden, it would wipe the value the macros hold.
    if (isShown(this, IDC_ARRAY_VALUE20))
        array.value20 = ctrlText(this, IDC_ARRAY_VALUE20);
    // CB_ERR, the answer when nothing is selected, is -1 too, so an empty selection is stored as
    // mixed.
    const int type = typeCombo.GetCurSel();
    array.arrayType = type == kMixedType ? -1 : type;
    array.templateName = ctrlText(this, IDC_ARRAY_TEMPLATE);
    // The first and third combo are read even when type 1 hides them: unlike the single value's
    // edit they are not blanked, so they still hold their names.
    array.value19 = ctrlText(this, IDC_ARRAY_DIM1);
    array.secondDimName = ctrlText(this, IDC_ARRAY_DIM2);
    array.thirdDimName = ctrlText(this, IDC_ARRAY_DIM3);
    array.value18 = ctrlText(this, IDC_ARRAY_VALUE18);
    array.value21 = ctrlText(this, IDC_ARRAY_VALUE21);
    array.value22 = ctrlText(this, IDC_ARRAY_VALUE22);
    array.valueE = ctrlText(this, IDC_ARRAY_VALUE_E);
    array.valueF = ctrlText(this, IDC_ARRAY_VALUE_F);
    array.skipCount = ctrlText(this, IDC_ARRAY_SKIP);
    array.option = stateOf(IsDlgButtonChecked(IDC_ARRAY_OPTION));
    array.alternate = stateOf(IsDlgButtonChecked(IDC_ARRAY_ALTERNATE));
    AcArray<int> choices;
    std::vector<bool> states;
    Qnd_StringArray values;
    grid.getColumnIndexes(1, choices);
    grid.getColumnBools(2, states);
    grid.getColumnTexts(3, values);
    AcArray<bool> switches;
    for (bool on : states)
        switches.append(on);
    array.setEntryColumns(choices, switches, values);
}

void DlgArray::OnTypeChanged() {
    // The list already gives the new type here, but the controls shown are still those of the old
    // one. Going from 1 to 2, the single value is still visible and gets saved; going from 2 to 1,
    // the array keeps its value and the next step puts it into the edit before it appears.
    readControls();
    if (array.arrayType == 1)
        SetDlgItemText(IDC_ARRAY_VALUE20, array.value20.c_str());
    showTypeControls(array.arrayType);
}

void DlgArray::OnInsertEntry() {
    int column = 0;
    int row = 0;
    if (grid.getActiveCell(column, row))
        array.setEntryAction(row, static_cast<TsEntryAction>(1));
}

void DlgArray::OnNothing() {}

void DlgArray::OnOK() {
    // Must run while the dialog is still visible, because isShown decides by visibility whether
    // the single value is read.
    readControls();
    EndDialog(IDOK);
}

bool StartArrayDlg(DynArrayData& array, const AcArray<AcDbObjectId>& ids,
                   const Qnd_String& tabName) {
    // Declared before the dialog, so it exists before the dialog's window is created and ends only
    // after the dialog object is gone.
    ResourceScope resources;
    DlgArray dialog;
    dialog.array = array;
    dialog.ids = ids;
    dialog.tabName = tabName;
    if (dialog.DoModal() != IDOK)
        return false;
    array = dialog.array;
    return true;
}
