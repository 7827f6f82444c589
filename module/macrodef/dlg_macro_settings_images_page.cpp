/*
 * Edits, for one module-image entry at a time, a list of image names in a grid and a template name
 * in a combo box. The public lists must be filled before the window is created, since OnInitDialog
 * fills the entry combo from them and shows the first entry. Choosing another entry stores the old
 * one and shows the new. The page does not store when it is destroyed, so the entry last on
 * display reaches the lists only through a call of storeEntry from outside.
 */
#include "macrodef/dlg_macro_settings_images_page.h"

#include "core/dial_string.h"
#include "core/fill_combo.h"
#include "designer/template_file.h"
#include "frame/dialog_functions.h"
#include "grid/column_widths.h"
#include "macrodef/dlg_macro_settings.h"
#include "res/dlg_macro_settings_res.h"

namespace {

constexpr WPARAM kEscape = 27;

} // namespace

BEGIN_MESSAGE_MAP(DlgMacroSettingsImagesPage, CDialog)
ON_CBN_SELCHANGE(IDC_IMAGES_ENTRY, OnEntryChange)
ON_BN_CLICKED(IDC_IMAGES_ADD, OnAddRow)
ON_BN_CLICKED(IDC_IMAGES_REMOVE, OnRemoveRow)
END_MESSAGE_MAP()

DlgMacroSettingsImagesPage::DlgMacroSettingsImagesPage(CWnd* parent)
    : CDialog(IDD_DLG_MACRO_SETTINGS_IMAGES, parent) {}

void DlgMacroSettingsImagesPage::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_IMAGES_TEMPLATE, mTemplateCombo);
    DDX_Control(dx, IDC_IMAGES_ENTRY, mEntryCombo);
}

BOOL DlgMacroSettingsImagesPage::PreTranslateMessage(MSG* msg) {
    if (msg->wParam == kEscape) {
        // The page's own OnCancel is empty, so the owner dialog is asked to cancel; TRUE ends the
        // handling of the message here.
        cancelDlgOwner(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL DlgMacroSettingsImagesPage::OnInitDialog() {
    CDialog::OnInitDialog();
    mGrid.createOverCtrl(this, IDC_IMAGES_GRID, true);
    mGrid.setFitMode(1, 0, 0);
    mGrid.setDefaultLook(1);
    mGrid.setMaxCols(1, false);
    mGrid.SetBool(4, FALSE);
    mGrid.SetData(1, SS_HEADER, dialString(85));
    fitColumnsToWidth(&mGrid, true, -1);
    SetDlgItemText(IDC_IMAGES_NOTE, dialString(957));
    SetDlgItemText(IDC_IMAGES_ENTRY_LABEL, dialString(958));
    SetDlgItemText(IDC_IMAGES_LIST_LABEL, dialString(959));
    SetDlgItemText(IDC_IMAGES_TEMPLATE_LABEL, dialString(960));
    setupFlatIconButton(this, &mAddButton, IDC_IMAGES_ADD, IDI_MACRO_SETTINGS_ADD, dialString(961));
    setupFlatIconButton(this, &mRemoveButton, IDC_IMAGES_REMOVE, IDI_MACRO_SETTINGS_REMOVE,
                        dialString(962));
    FillCombo(&mEntryCombo, entries);
    Qnd_StringArray names;
    getModuleImages(names);
    FillCombo(&mTemplateCombo, names);
    mEntryCombo.SetCurSel(0);
    showEntry(0);
    mSelectedEntry = 0;
    return TRUE;
}

// Both lists are read with the same index, so a difference in length refuses every index: with 3
// image lists and 2 templates even entry 0 is ignored.
bool DlgMacroSettingsImagesPage::isEntry(int i) const {
    return i >= 0 && i < imageLists.length() && imageLists.length() == templates.length();
}

void DlgMacroSettingsImagesPage::showEntry(int i) {
    if (!isEntry(i))
        return;
    const Qnd_StringArray& names = imageLists[i];
    mGrid.setMaxRows(names.length(), false);
    mGrid.setColumnTexts(1, names);
    mGrid.fitColumnWidth(1, false);
    mTemplateCombo.SetWindowText(templates[i].c_str());
}

void DlgMacroSettingsImagesPage::storeEntry(int i) {
    // This method is public, so it can be called while the page has no window; there is then no
    // grid to read, and the lists stay as they are.
    if (!isEntry(i) || !mGrid.isCreated())
        return;
    mGrid.getColumnValues(1, imageLists[i]);
    CString text;
    mTemplateCombo.GetWindowText(text);
    templates[i] = Qnd_String(text.str());
}

void DlgMacroSettingsImagesPage::OnEntryChange() {
    storeEntry(mSelectedEntry);
    mSelectedEntry = mEntryCombo.GetCurSel();
    showEntry(mSelectedEntry);
}

void DlgMacroSettingsImagesPage::OnAddRow() {
    mGrid.insertRowAfterSelection(false);
}

void DlgMacroSettingsImagesPage::OnRemoveRow() {
    mGrid.deleteSelectedRow();
}
