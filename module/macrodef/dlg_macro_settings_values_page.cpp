/*
 * Loads the macro record's texts, keys, entries and positions into the page on opening and reads
 * them back while the window is being destroyed. The record pointer is borrowed and has to be set
 * before the page is created, since OnInitDialog returns after the headers and notes when it is
 * null. No OK step takes part: OnOK and OnCancel are empty in this class, so store, called from
 * OnDestroy, is what carries edits back.
 */
#include "macrodef/dlg_macro_settings_values_page.h"

#include "core/dial_string.h"
#include "core/string_arr.h"
#include "macrodef/dlg_macro_settings.h"
#include "res/dlg_macro_settings_res.h"

namespace {

constexpr WPARAM kEscape = 27;

Qnd_String quoted(int number) {
    Qnd_String text = "\"";
    text += dialString(number);
    text += "\"";
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(DlgMacroSettingsValuesPage, CDialog)
ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgMacroSettingsValuesPage::DlgMacroSettingsValuesPage(CWnd* parent)
    : CDialog(IDD_DLG_MACRO_SETTINGS_VALUES, parent) {}

BOOL DlgMacroSettingsValuesPage::PreTranslateMessage(MSG* msg) {
    if (msg->wParam == kEscape) {
        cancelDlgOwner(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL DlgMacroSettingsValuesPage::OnInitDialog() {
    CDialog::OnInitDialog();
    mGrid.createOverCtrl(this, IDC_VALUES_GRID, true);
    mGrid.setFitMode(4, 3, 85);
    mGrid.setDefaultLook(1);
    mGrid.SetBool(4, FALSE);
    mGrid.setMaxCols(3, false);
    mGrid.setColumnHeaders(stringArr(dialString(944), dialString(945), dialString(946)));
    mGrid.fitColumns();

    Qnd_String first = dialString(947);
    first += "\n";
    first += dialString(948);
    first += " ";
    first += string(10320);
    first += ": ";
    first += quoted(949);
    SetDlgItemText(IDC_VALUES_FIRST_NOTE, first.c_str());
    Qnd_String second = dialString(950);
    second += "\n";
    second += dialString(951);
    second += "\n";
    second += string(10320);
    second += ": ";
    second += quoted(952);
    SetDlgItemText(IDC_VALUES_SECOND_NOTE, second.c_str());
    Qnd_String note = dialString(953);
    note += "\n";
    note += dialString(954);
    note += "\n";
    note += dialString(955);
    SetDlgItemText(IDC_VALUES_NOTE, note.c_str());
    if (!record)
        return TRUE;

    SetDlgItemText(IDC_VALUES_FIRST_TEXT, record->firstText.c_str());
    SetDlgItemText(IDC_VALUES_SECOND_TEXT, record->secondText.c_str());
    // The key list sets the row count; entries and positions are matched to the keys by row.
    const int rows = record->valueKeys.length();
    mGrid.setMaxRows(rows, false);
    mGrid.setColumnTexts(1, record->valueKeys);
    mGrid.setColumnTexts(2, record->valueEntries);
    // Index 0 is the text for no position and index n is the number n, so with three rows the
    // combo offers that text, 1, 2 and 3, and the stored index equals the position.
    Qnd_StringArray positions;
    positions.append(dialString(956));
    for (int n = 1; n <= rows; ++n)
        positions.append(Qnd_String(n));
    mGrid.setComboColumn(3, positions, false);
    mGrid.markColumn(true, 3);
    mGrid.setColumnIndexes(3, record->valuePositions);
    // With no rows the range would run from row 1 to row 0.
    if (rows > 0)
        mGrid.SetLockRange(1, 1, 1, rows, TRUE);
    return TRUE;
}

void DlgMacroSettingsValuesPage::OnDestroy() {
    CDialog::OnDestroy();
    // During WM_DESTROY the child windows still exist, so the controls can still be read.
    store();
}

void DlgMacroSettingsValuesPage::store() {
    if (!record || !mGrid.isCreated())
        return;
    CString text;
    GetDlgItemText(IDC_VALUES_FIRST_TEXT, text);
    record->firstText = Qnd_String(text.str());
    GetDlgItemText(IDC_VALUES_SECOND_TEXT, text);
    record->secondText = Qnd_String(text.str());
    mGrid.getColumnValues(1, record->valueKeys);
    mGrid.getColumnValues(2, record->valueEntries);
    mGrid.getColumnIndexes(3, record->valuePositions);
}
