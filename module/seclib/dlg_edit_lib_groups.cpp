/*
 * Edits the groups of the section library, one at a time, through a list and a set of controls.
 * The record is the master: showGroup copies a group into the controls and storeGroup copies the
 * controls back. mCurrentGroup remembers whose values the controls hold, so it must be stored
 * before another group is shown and updated afterwards. The names grid set up here is shared with
 * the types page.
 */
#include "seclib/dlg_edit_lib_groups.h"

#include "core/dial_string.h"
#include "core/macro_langs.h"
#include "frame/dialog_functions.h"
#include "res/dlg_edit_lib_res.h"
#include "win/data_exchange.h"

// The grid is created over the placeholder control first, since the later calls work on the
// created grid. Rows follow the order of the language list, so the position of a name in a group's
// array decides its language.
void setupLibNamesGrid(CWnd* page, Qnd_Spread& grid, int controlId) {
    grid.createOverCtrl(page, controlId, false);
    grid.setDefaultLook(1);
    grid.setFitMode(1);
    grid.setMaxCols(1, false);
    grid.setMaxRows(gMacroLangs.GetNrLanguages(), false);
    Qnd_StringArray languages;
    gMacroLangs.GetAllLanguages(languages);
    grid.setRowHeaders(languages);
    Qnd_StringArray header;
    header.append(dialString(87));
    grid.setColumnHeaders(header);
    grid.fitColumns();
}

BEGIN_MESSAGE_MAP(DlgEditLibGroups, CDialog)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_EDIT_LIB_ADD, OnAdd)
ON_BN_CLICKED(IDC_EDIT_LIB_DELETE, OnDelete)
ON_BN_CLICKED(IDC_EDIT_LIB_ENABLED, OnEnabled)
ON_CBN_SELCHANGE(IDC_EDIT_LIB_GROUP_LIST, OnSelectGroup)
END_MESSAGE_MAP()

DlgEditLibGroups::DlgEditLibGroups(CWnd* parent) : CDialog(IDD_DLG_EDIT_LIB_GROUPS, parent) {}

void DlgEditLibGroups::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_LIB_IMAGE, mImageCombo);
    DDX_Control(dx, IDC_EDIT_LIB_GROUP_LIST, mGroupList);
}

BOOL DlgEditLibGroups::PreTranslateMessage(MSG* msg) {
    // Escape in a page confirms the whole editor.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        closeDlgOwner(this);
        // Reports the key as handled, so it is not dispatched to the page as well.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL DlgEditLibGroups::OnInitDialog() {
    CDialog::OnInitDialog();
    setupLibNamesGrid(this, mNamesGrid, IDC_EDIT_LIB_NAMES_GRID);
    SetDlgItemText(IDC_EDIT_LIB_ADD, dialString(758));
    SetDlgItemText(IDC_EDIT_LIB_DELETE, dialString(759));
    SetDlgItemText(IDC_EDIT_LIB_GROUP_FRAME, dialString(760));
    SetDlgItemText(IDC_EDIT_LIB_ENABLED, dialString(761));
    SetDlgItemText(IDC_EDIT_LIB_IMAGE_CAPTION, dialString(762));
    SetDlgItemText(IDC_EDIT_LIB_NAMES_FRAME, dialString(763));

    mLayout.attach(m_hWnd);
    mLayout.setAnchor(IDC_EDIT_LIB_GROUP_LIST, 6, 3);
    mLayout.setAnchor(IDC_EDIT_LIB_ADD, 5, 3);
    mLayout.setAnchor(IDC_EDIT_LIB_DELETE, 5, 3);
    mLayout.setAnchor(IDC_EDIT_LIB_GROUP_FRAME, 6, 6);
    mLayout.setAnchor(IDC_EDIT_LIB_ENABLED, 3, 3);
    mLayout.setAnchor(IDC_EDIT_LIB_NAMES_FRAME, 6, 6);
    mLayout.setAnchor(IDC_EDIT_LIB_NAMES_GRID, 6, 6);
    mLayout.setAnchor(IDC_EDIT_LIB_IMAGE_CAPTION, 5, 3);
    mLayout.setAnchor(IDC_EDIT_LIB_IMAGE, 5, 3);

    if (data) {
        for (const Qnd_String& image : data->imageNames)
            mImageCombo.AddString(image.c_str());
    }
    // With no groups, index 0 is already out of range: the controls are disabled, and storing
    // group 0 later does nothing.
    showGroup(0, true);
    mCurrentGroup = 0;
    return TRUE;
}

// The first flag says whether there is a group at all, the second whether that group is enabled.
// The check box depends on the first alone; otherwise a group switched off could not be switched
// on again. For a disabled group, true and false leave the frame and the box usable and grey the
// image and the names.
void DlgEditLibGroups::enableControls(bool all, bool enabled) {
    for (UINT id : {IDC_EDIT_LIB_GROUP_FRAME, IDC_EDIT_LIB_ENABLED})
        enableCtrl(this, int(id), all);
    for (UINT id : {IDC_EDIT_LIB_IMAGE_CAPTION, IDC_EDIT_LIB_IMAGE, IDC_EDIT_LIB_NAMES_FRAME,
                    IDC_EDIT_LIB_NAMES_GRID})
        enableCtrl(this, int(id), all && enabled);
    // The grid is a window of its own over the placeholder, so it is switched separately.
    if (mNamesGrid.GetSafeHwnd())
        mNamesGrid.EnableWindow(all && enabled);
}

bool DlgEditLibGroups::showGroup(int index, bool refill) {
    if (!data)
        return false;
    SectionGroupArray& groups = data->groups;
    // Refilling rebuilds the names and check marks, needed after an add, a delete or a changed
    // check mark. Plain selection skips it, as the list already stands on the right entry.
    if (refill) {
        mGroupList.ResetContent();
        for (int i = 0; i < groups.length(); ++i) {
            const int entry = mGroupList.AddString(groups.getName(i).c_str());
            mGroupList.SetCheck(entry, groups.getEnabled(i));
        }
        mGroupList.SetCurSel(index);
    }
    // An index outside the groups, such as -1 after the last one is deleted, still counts as
    // shown: the result is true with all controls disabled.
    if (index < 0 || index >= groups.length()) {
        enableControls(false, false);
        return true;
    }
    const bool enabled = groups.getEnabled(index);
    enableControls(true, enabled);
    CheckDlgButton(IDC_EDIT_LIB_ENABLED, enabled ? BST_CHECKED : BST_UNCHECKED);
    mImageCombo.SetWindowText(groups.getImage(index).c_str());
    mNamesGrid.setColumnTexts(1, groups.getLangs(index));
    return true;
}

void DlgEditLibGroups::storeGroup(int index) {
    // The range check lets callers store without first asking whether a group is chosen.
    if (!data || index < 0 || index >= data->groups.length())
        return;
    data->groups.setEnabled(index, IsDlgButtonChecked(IDC_EDIT_LIB_ENABLED) == BST_CHECKED);
    CString image;
    mImageCombo.GetWindowText(image);
    data->groups.setImage(index, image);
    Qnd_StringArray names;
    mNamesGrid.getColumnValues(1, names);
    data->groups.setLangs(index, names);
}

void DlgEditLibGroups::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mLayout.onSize();
}

void DlgEditLibGroups::OnSelectGroup() {
    // The list has already moved to the new entry, so the old group is stored by mCurrentGroup,
    // not by the list's selection.
    storeCurrent();
    const int selected = mGroupList.GetCurSel();
    showGroup(selected, false);
    mCurrentGroup = selected;
}

void DlgEditLibGroups::OnAdd() {
    if (!data)
        return;
    // The refill and the new group overwrite the controls, so pending edits are saved first.
    storeCurrent();
    const int added = data->groups.appendNewGrp();
    showGroup(added, true);
    mCurrentGroup = added;
}

void DlgEditLibGroups::OnDelete() {
    if (!data || mCurrentGroup < 0 || mCurrentGroup >= data->groups.length())
        return;
    // Nothing is stored beforehand, as the controls belong to the group being removed. The index
    // then points at the group that moved up, or at the new last one: deleting index 2 of three
    // gives 1, and deleting the only group gives -1.
    data->groups.removeAt(mCurrentGroup);
    if (mCurrentGroup >= data->groups.length())
        mCurrentGroup = data->groups.length() - 1;
    showGroup(mCurrentGroup, true);
}

void DlgEditLibGroups::OnEnabled() {
    const int selected = mGroupList.GetCurSel();
    // Stores the new check state before showing again, because showGroup reads it from the record
    // to set the list's mark and enable the controls.
    storeGroup(selected);
    showGroup(selected, true);
}
