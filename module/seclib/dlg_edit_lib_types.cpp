/*
 * Moves section types between the editor's record and the controls of one dialog page. Opening the
 * page fills the image and table lists, then refillGroups and showType put the first type on
 * display. From there storeType copies the controls back into data->types before another entry
 * takes their place. mCurrentType remembers which entry the controls belong to, because the list's
 * own selection has already moved on when a selection change is reported. mGroupIds runs parallel
 * to the group combo box and turns a position there into a group id.
 */
#include "seclib/dlg_edit_lib_types.h"

#include "core/dial_string.h"
#include "core/macro_langs.h"
#include "frame/dialog_functions.h"
#include "res/dlg_edit_lib_res.h"
#include "seclib/dlg_edit_lib_groups.h"
#include "win/data_exchange.h"

BEGIN_MESSAGE_MAP(DlgEditLibTypes, CDialog)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_EDIT_LIB_ADD, OnAdd)
ON_BN_CLICKED(IDC_EDIT_LIB_DELETE, OnDelete)
ON_BN_CLICKED(IDC_EDIT_LIB_ENABLED, OnEnabled)
ON_CBN_SELCHANGE(IDC_EDIT_LIB_TYPE_LIST, OnSelectType)
END_MESSAGE_MAP()

DlgEditLibTypes::DlgEditLibTypes(CWnd* parent) : CDialog(IDD_DLG_EDIT_LIB_TYPES, parent) {}

void DlgEditLibTypes::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_LIB_TABLE, mTableCombo);
    DDX_Control(dx, IDC_EDIT_LIB_GROUP, mGroupCombo);
    DDX_Control(dx, IDC_EDIT_LIB_IMAGE, mImageCombo);
    DDX_Control(dx, IDC_EDIT_LIB_TYPE_LIST, mTypeList);
}

BOOL DlgEditLibTypes::PreTranslateMessage(MSG* msg) {
    // Escape in a page confirms the whole editor.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        closeDlgOwner(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL DlgEditLibTypes::OnInitDialog() {
    CDialog::OnInitDialog();
    // The names grid is set up before refillGroups below, whose call of showType writes the first
    // type's names into it.
    setupLibNamesGrid(this, mNamesGrid, IDC_EDIT_LIB_NAMES_GRID);
    SetDlgItemText(IDC_EDIT_LIB_ADD, dialString(764));
    SetDlgItemText(IDC_EDIT_LIB_DELETE, dialString(765));
    SetDlgItemText(IDC_EDIT_LIB_TYPE_FRAME, dialString(760));
    SetDlgItemText(IDC_EDIT_LIB_ENABLED, dialString(761));
    SetDlgItemText(IDC_EDIT_LIB_IMAGE_CAPTION, dialString(762));
    SetDlgItemText(IDC_EDIT_LIB_GROUP_CAPTION, dialString(769));
    SetDlgItemText(IDC_EDIT_LIB_TABLE_CAPTION, dialString(770));
    SetDlgItemText(IDC_EDIT_LIB_NAMES_FRAME, dialString(771));

    mLayout.attach(m_hWnd);
    mLayout.setAnchor(IDC_EDIT_LIB_TYPE_LIST, 6, 3);
    mLayout.setAnchor(IDC_EDIT_LIB_ADD, 5, 3);
    mLayout.setAnchor(IDC_EDIT_LIB_DELETE, 5, 3);
    mLayout.setAnchor(IDC_EDIT_LIB_TYPE_FRAME, 6, 6);
    mLayout.setAnchor(IDC_EDIT_LIB_ENABLED, 6, 3);
    mLayout.setAnchor(IDC_EDIT_LIB_NAMES_FRAME, 6, 6);
    mLayout.setAnchor(IDC_EDIT_LIB_NAMES_GRID, 6, 6);
    for (UINT id : {IDC_EDIT_LIB_IMAGE_CAPTION, IDC_EDIT_LIB_IMAGE, IDC_EDIT_LIB_GROUP_CAPTION,
                    IDC_EDIT_LIB_GROUP, IDC_EDIT_LIB_TABLE_CAPTION, IDC_EDIT_LIB_TABLE})
        mLayout.setAnchor(int(id), 5, 3);

    if (data) {
        for (const Qnd_String& image : data->imageNames)
            mImageCombo.AddString(image.c_str());
        for (const Qnd_String& table : data->tableNames)
            mTableCombo.AddString(table.c_str());
    }
    // Nothing is stored at this point: the controls are still blank, and writing them back would
    // wipe the first type.
    refillGroups(false);
    // With an empty type list this 0 names no entry; the range checks in storeType and OnDelete
    // then turn it away.
    mCurrentType = 0;
    return TRUE;
}

// Works in two levels: the frame and the enabled box follow all alone, the other controls need
// enabled as well. A disabled type therefore keeps a usable box with which it can be switched on
// again.
void DlgEditLibTypes::enableControls(bool all, bool enabled) {
    for (UINT id : {IDC_EDIT_LIB_TYPE_FRAME, IDC_EDIT_LIB_ENABLED})
        enableCtrl(this, int(id), all);
    for (UINT id : {IDC_EDIT_LIB_NAMES_FRAME, IDC_EDIT_LIB_NAMES_GRID, IDC_EDIT_LIB_IMAGE_CAPTION,
                    IDC_EDIT_LIB_IMAGE, IDC_EDIT_LIB_GROUP_CAPTION, IDC_EDIT_LIB_GROUP,
                    IDC_EDIT_LIB_TABLE_CAPTION, IDC_EDIT_LIB_TABLE})
        enableCtrl(this, int(id), all && enabled);
    if (mNamesGrid.GetSafeHwnd())
        mNamesGrid.EnableWindow(all && enabled);
}

bool DlgEditLibTypes::showType(int index, bool refill) {
    if (!data)
        return false;
    Qnd_Array<SectionType>& types = data->types;
    if (refill) {
        // A position in the list is used as an index into types throughout the page, so the
        // entries have to stand in the record's order.
        mTypeList.ResetContent();
        for (int i = 0; i < types.length(); ++i) {
            const int entry = mTypeList.AddString(types[i].getName().c_str());
            mTypeList.SetCheck(entry, types[i].enabled);
        }
        mTypeList.SetCurSel(index);
    }
    // This is reached with an empty library, for example; the controls are disabled but keep the
    // texts they last showed.
    if (index < 0 || index >= types.length()) {
        enableControls(false, false);
        return true;
    }
    const SectionType& type = types[index];
    enableControls(true, type.enabled);
    CheckDlgButton(IDC_EDIT_LIB_ENABLED, type.enabled ? BST_CHECKED : BST_UNCHECKED);
    mImageCombo.SetWindowText(type.image.c_str());
    // A group id that is missing from mGroupIds leaves -1, which clears the combo box selection.
    // storeType then writes -1 as the type's group.
    int group = -1;
    for (int i = 0; i < mGroupIds.length(); ++i) {
        if (mGroupIds[i] == type.groupId) {
            group = i;
            break;
        }
    }
    mGroupCombo.SetCurSel(group);
    mTableCombo.SetWindowText(type.tableName.c_str());
    mNamesGrid.setColumnTexts(1, type.names);
    return true;
}

// Takes whatever the controls hold at this moment, so index must be the type they were last filled
// from; any other index would overwrite a foreign entry.
void DlgEditLibTypes::storeType(int index) {
    if (!data || index < 0 || index >= data->types.length())
        return;
    SectionType& type = data->types[index];
    type.enabled = IsDlgButtonChecked(IDC_EDIT_LIB_ENABLED) == BST_CHECKED;
    CString text;
    mImageCombo.GetWindowText(text);
    type.image = Qnd_String(text);
    const int group = mGroupCombo.GetCurSel();
    type.groupId = group >= 0 && group < mGroupIds.length() ? mGroupIds[group] : -1;
    mTableCombo.GetWindowText(text);
    type.tableName = Qnd_String(text);
    mNamesGrid.getColumnValues(1, type.names);
}

void DlgEditLibTypes::refillGroups(bool store) {
    if (!data)
        return;
    int selected = 0;
    if (store) {
        selected = mTypeList.GetCurSel();
        // Storing has to precede the refill: storeType looks the chosen group up in mGroupIds, and
        // after namesOfAllGroups the same position may stand for another group.
        storeType(selected);
    }
    Qnd_StringArray names;
    data->groups.namesOfAllGroups(names, mGroupIds);
    mGroupCombo.ResetContent();
    for (const Qnd_String& name : names)
        mGroupCombo.AddString(name.c_str());
    showType(selected, true);
}

void DlgEditLibTypes::setTableNames(const Qnd_StringArray& names) {
    CString shown;
    // ResetContent clears the text of the combo box along with its entries, so the text is read
    // first and put back at the end.
    mTableCombo.GetWindowText(shown);
    mTableCombo.ResetContent();
    for (const Qnd_String& name : names)
        mTableCombo.AddString(name.c_str());
    mTableCombo.SetWindowText(shown);
}

void DlgEditLibTypes::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mLayout.onSize();
}

void DlgEditLibTypes::OnSelectType() {
    // The list already has its new selection while the controls still show the old type. Going
    // from entry 2 to entry 5 stores into 2 through mCurrentType, then shows 5.
    storeCurrent();
    const int selected = mTypeList.GetCurSel();
    showType(selected, false);
    mCurrentType = selected;
}

void DlgEditLibTypes::OnAdd() {
    if (!data)
        return;
    // The controls are about to show the new type, so edits to the current one are written back
    // first.
    storeCurrent();
    SectionType type;
    dialStringAllLangs(764, type.names);
    data->types.append(type);
    const int added = data->types.length() - 1;
    showType(added, true);
    mCurrentType = added;
}

void DlgEditLibTypes::OnDelete() {
    if (!data || mCurrentType < 0 || mCurrentType >= data->types.length())
        return;
    data->types.removeAt(mCurrentType);
    // Deleting the last of three types moves the current index from 2 to 1; deleting the only type
    // gives -1, for which showType disables the controls.
    if (mCurrentType >= data->types.length())
        mCurrentType = data->types.length() - 1;
    showType(mCurrentType, true);
}

void DlgEditLibTypes::OnEnabled() {
    const int selected = mTypeList.GetCurSel();
    // The click has already changed the box. Storing it and showing the type with a refill carries
    // the new state to the list's check mark and to the controls that depend on it.
    storeType(selected);
    showType(selected, true);
}
