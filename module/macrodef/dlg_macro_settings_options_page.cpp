/*
 * Fills two choice lists, a number box and a grid of names and values from the record, and reads
 * all of them back in one go when the window is destroyed. Nothing goes to the record in between:
 * adding or removing rows changes the grid alone, and store rebuilds the two parallel arrays from
 * it. The record must be set before the window is created, because OnInitDialog leaves the grid
 * uncreated without it.
 */
#include "macrodef/dlg_macro_settings_options_page.h"

#include "core/dial_string.h"
#include "core/fill_combo.h"
#include "core/string_arr.h"
#include "grid/column_widths.h"
#include "grid/grid_functions.h"
#include "macrodef/dlg_macro_settings.h"
#include "macrodef/shown_value.h"
#include "res/dlg_macro_settings_res.h"

#include <cstdlib>

namespace {

constexpr WPARAM kEscape = 27;

} // namespace

BEGIN_MESSAGE_MAP(DlgMacroSettingsOptionsPage, CDialog)
ON_BN_CLICKED(IDC_OPTIONS_ADD, OnAddRow)
ON_BN_CLICKED(IDC_OPTIONS_REMOVE, OnRemoveRow)
ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgMacroSettingsOptionsPage::DlgMacroSettingsOptionsPage(CWnd* parent)
    : CDialog(IDD_DLG_MACRO_SETTINGS_OPTIONS, parent) {}

void DlgMacroSettingsOptionsPage::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_OPTIONS_NUMBER, mNumberCombo);
    DDX_Control(dx, IDC_OPTIONS_SECOND, mSecondCombo);
    DDX_Control(dx, IDC_OPTIONS_FIRST, mFirstCombo);
    DDX_Control(dx, IDC_OPTIONS_REMOVE, mRemoveButton);
    DDX_Control(dx, IDC_OPTIONS_ADD, mAddButton);
}

BOOL DlgMacroSettingsOptionsPage::PreTranslateMessage(MSG* msg) {
    if (msg->wParam == kEscape) {
        cancelDlgOwner(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL DlgMacroSettingsOptionsPage::OnInitDialog() {
    if (!record)
        return TRUE;
    CDialog::OnInitDialog();
    mGrid.createOverCtrl(this, IDC_OPTIONS_GRID, true);
    mAddButton.SetTooltipText(dialString(896), TRUE);
    mAddButton.SetIcon(IDI_MACRO_SETTINGS_ADD, 0);
    mRemoveButton.SetTooltipText(dialString(897), TRUE);
    mRemoveButton.SetIcon(IDI_MACRO_SETTINGS_REMOVE, 0);
    Qnd_String note = dialString(942);
    note += ".\n";
    note += dialString(943);
    note += ".";
    SetDlgItemText(IDC_OPTIONS_NOTE, note.c_str());
    SetDlgItemText(IDC_OPTIONS_FIRST_LABEL, dialString(1388));
    SetDlgItemText(IDC_OPTIONS_SECOND_LABEL, dialString(1392));
    SetDlgItemText(IDC_OPTIONS_NUMBER_LABEL, dialString(1407));

    FillCombo(&mFirstCombo, stringArr(dialString(1385), dialString(1386), dialString(1387)));
    // The record keeps the position in the list, so the list has to be filled first and its order
    // is part of the stored meaning: a firstChoice of 2 selects the text of dialString(1387).
    mFirstCombo.SetCurSel(record->firstChoice);
    FillCombo(&mSecondCombo, stringArr(dialString(1389), dialString(1390), dialString(1391)));
    mSecondCombo.SetCurSel(record->secondChoice);
    FillCombo(&mNumberCombo, stringArr("0", "1", "2", "3"));
    // The number goes in as text and not as a position, so a value outside the list, such as 7, is
    // not tied to an item.
    mNumberCombo.SetWindowText(Qnd_String(record->numberChoice).c_str());

    // Every name shows, also one beyond the values (its value cell stays empty): a name
    // left out here would be lost when the page stores its grid.
    const int rows = record->settingNames.length();
    setupParameterGrid(&mGrid, 2, rows, false);
    mGrid.SetOperationMode(0);
    mGrid.SetBool(13, TRUE);
    fitColumnsToWidth(&mGrid, true, -1);
    mGrid.SetData(1, SS_HEADER, dialString(87));
    mGrid.SetData(2, SS_HEADER, dialString(86));
    // With no names the range still covers row 1, so it does not end before it starts.
    setEditCellRange(&mGrid, 2, 1, 2, rows > 0 ? rows : 1);
    for (int n = 0; n < rows; ++n) {
        mGrid.SetData(1, n + 1, record->settingNames[n].c_str());
        // With 3 names and 2 values, row 3 keeps an empty value cell; store then writes a value
        // for each row, so both arrays come out 3 long.
        if (n < record->settingValues.length())
            setExactCell(mGrid, 2, n + 1, record->settingValues[n]);
    }
    return TRUE;
}

void DlgMacroSettingsOptionsPage::OnAddRow() {
    insertRowBelowActive(&mGrid);
    int column = 0;
    int row = 0;
    if (mGrid.getActiveCell(column, row))
        setEditCellRange(&mGrid, 2, row, 2, row);
}

void DlgMacroSettingsOptionsPage::OnRemoveRow() {
    deleteActiveRow(&mGrid);
}

void DlgMacroSettingsOptionsPage::OnDestroy() {
    CDialog::OnDestroy();
    store();
}

void DlgMacroSettingsOptionsPage::store() {
    if (!record || !mGrid.isCreated())
        return;
    // GetCurSel gives -1 when nothing is chosen, and that goes into the record as it is; SetCurSel
    // with -1 later shows no choice.
    record->firstChoice = mFirstCombo.GetCurSel();
    record->secondChoice = mSecondCombo.GetCurSel();
    CString number;
    mNumberCombo.GetWindowText(number);
    // Text that does not start with a number gives 0, and "2x" gives 2.
    record->numberChoice = std::atoi(number.str().c_str());
    // Both arrays are emptied together and refilled row by row, so name n and value n stay a pair;
    // without this the rows would be added behind the old ones.
    record->settingNames.setLogicalLength(0);
    record->settingValues.removeAll();
    const int rows = mGrid.GetMaxRows();
    for (int r = 1; r <= rows; ++r) {
        Qnd_String name;
        getGridCellText(&mGrid, 1, r, name, kSpreadValue);
        record->settingNames.append(name);
        record->settingValues.append(readExactCell(mGrid, 2, r));
    }
}
