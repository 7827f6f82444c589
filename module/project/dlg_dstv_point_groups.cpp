/*
 * Shows the point-group files of the points folder in a check combo box and runs the user's
 * actions on them. The folder is the source of the list: adding, deleting and choosing the
 * standard group change what is stored first, and fillGroupCombo then rebuilds the combo from it.
 * Deleting, editing and choosing take their group from selectedGroup, which fails when nothing is
 * selected. Editing reads the file into the modal point editor and writes it back after OK. Cancel
 * in this dialog therefore undoes none of these changes.
 */
#include "project/dlg_dstv_point_groups.h"

#include "acad/command_line.h"
#include "core/dial_string.h"
#include "core/file_system.h"
#include "core/object_export_file.h"
#include "core/path_names.h"
#include "frame/dlg_text_input.h"
#include "frame/export.h"
#include "project/dlg_dstv_point_edit.h"
#include "res/dlg_dstv_points_res.h"

namespace {

// A group is a file of the points folder: a name that reaches out of it is no name.
bool isPlainName(const Qnd_String& name) {
    // The whole name is searched, so "a\b" is refused and "a.b" passes.
    return name.str().find_first_of("\\/:") == std::string::npos;
}

Qnd_String refusalText() {
    return Qnd_String(dialString(857)) + ".\n" + dialString(858) + ".";
}

} // namespace

BEGIN_MESSAGE_MAP(DlgDstvPointGroups, CDialog)
ON_BN_CLICKED(IDC_DSTV_GROUP_ADD, OnAddGroup)
ON_BN_CLICKED(IDC_DSTV_GROUP_DELETE, OnDeleteGroup)
ON_BN_CLICKED(IDC_DSTV_GROUP_EDIT, OnEditGroup)
ON_BN_CLICKED(IDC_DSTV_GROUP_USE, OnUseGroup)
END_MESSAGE_MAP()

DlgDstvPointGroups::DlgDstvPointGroups(CWnd* parent) : CDialog(IDD_DLG_DSTV_GROUPS, parent) {}

void DlgDstvPointGroups::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DSTV_GROUPS, mGroupCombo);
}

BOOL DlgDstvPointGroups::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(dialString(863));
    SetDlgItemText(IDC_DSTV_GROUP_USE, dialString(861));
    SetDlgItemText(IDC_DSTV_GROUP_EDIT, dialString(862));
    SetDlgItemText(IDOK, dialString(285));
    SetDlgItemText(IDCANCEL, dialString(2));
    fillGroupCombo(0);
    return TRUE;
}

// Nothing is put between folder and name, so the folder string has to bring its own trailing
// separator.
Qnd_String DlgDstvPointGroups::groupFilePath(const Qnd_String& name) const {
    return mPoints.getDstvPointsFolder() + name + ".dat";
}

// The index is a position in the rebuilt list. Callers pass the old selection, so after deleting
// entry 1 of three the entry that followed is selected; after deleting entry 2, index 2 is past
// the end and nothing is selected.
void DlgDstvPointGroups::fillGroupCombo(int index) {
    mGroupCombo.ResetContent();
    Qnd_StringArray names;
    mPoints.getAllDstvPointsFiles(names);
    for (const Qnd_String& name : names)
        mGroupCombo.AddString(name.c_str());
    Qnd_String standard = mPoints.getStandardDstvPointsFile();
    // The list holds names without extension, so the stored file name must lose its own before the
    // search.
    removeExtension(standard);
    int found = -1;
    // The position found in names is used as a combo position, so the combo has to keep the order
    // in which the names were added.
    if (!standard.isEmpty() && names.find(standard, found, false))
        mGroupCombo.SetCheck(found, TRUE);
    mGroupCombo.SetCurSel(index);
}

bool DlgDstvPointGroups::selectedGroup(Qnd_String& name) const {
    const int index = mGroupCombo.GetCurSel();
    if (index < 0)
        return false;
    CString text;
    mGroupCombo.GetLBText(index, text);
    name = Qnd_String(text.str());
    return true;
}

void DlgDstvPointGroups::OnAddGroup() {
    DlgTextInput input(nullptr);
    input.title = dialString(87);
    input.prompt = dialString(864);
    input.value = dialString(171);
    input.okText = dialString(1);
    input.cancelText = dialString(2);
    input.editable = true;
    if (input.DoModal() != IDOK || !input.accepted)
        return;
    const Qnd_String name(input.value.str());
    Qnd_StringArray names;
    mPoints.getAllDstvPointsFiles(names);
    if (names.contains(name, false)) {
        MessageBox(refusalText().c_str(), dialString(856), MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    if (!isPlainName(name)) {
        MessageBox("A group name cannot hold \\, / or :.", dialString(856),
                   MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    // The folder comes first, because the file cannot be written into a folder that does not
    // exist.
    ObjectExportCreateDirectory(mPoints.getDstvPointsFolder());
    ObjectExportWriteFile(groupFilePath(name), Qnd_StringArray());
    fillGroupCombo(mGroupCombo.GetCurSel());
}

void DlgDstvPointGroups::OnDeleteGroup() {
    Qnd_String name;
    if (!selectedGroup(name))
        return;
    deleteFile(groupFilePath(name));
    fillGroupCombo(mGroupCombo.GetCurSel());
}

void DlgDstvPointGroups::OnEditGroup() {
    Qnd_String name;
    if (!selectedGroup(name))
        return;
    DlgDstvPointEdit editor(nullptr);
    // A failed read alone does not stop the edit: when the file is gone, the editor opens and OK
    // writes the group anew.
    if (!mPoints.readFromFile(name, editor.points) && qnd::fileExists(groupFilePath(name))) {
        // OK in the editor would replace the points it could not read with none.
        acutPrintf("*Error* The DSTV point group %s cannot be read; it is left as it is.\n",
                   name.c_str());
        return;
    }
    if (editor.DoModal() == IDOK)
        mPoints.writeToFile(name, editor.points);
}

void DlgDstvPointGroups::OnUseGroup() {
    Qnd_String name;
    if (!selectedGroup(name))
        return;
    mPoints.setStandardDstvPointsFile(name + ".dat");
    mGroupCombo.SetCheck(mGroupCombo.GetCurSel(), TRUE);
    // The tick is set from the stored standard name, so the refill also clears the tick of the
    // group that was standard before.
    fillGroupCombo(mGroupCombo.GetCurSel());
}

QND_EXPORT void StartDSTVPointsDlg() {
    DlgDstvPointGroups dlg(nullptr);
    dlg.DoModal();
}
