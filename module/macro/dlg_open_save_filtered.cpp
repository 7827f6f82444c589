/*
 * Lets the user pick a name from one of two lists to load, or enter one to save, and hands it back
 * in chosenName. The caller sets mode, lists, prefix and suffix before the dialog runs, since
 * OnInitDialog already uses them. The check box decides which list is shown, and shownList is the
 * single place that asks it, so filling and selecting refer to the same array. A selection is
 * copied into the name field, and OnOK reads that field, not the list.
 */
#include "macro/dlg_open_save_filtered.h"

#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "core/file_name_warning.h"
#include "core/file_system.h"
#include "frame/dialog_functions.h"
#include "res/dlg_open_save_filtered_res.h"
#include "win/message_box.h"

#include <iterator>

namespace {

const char* const kSizeKey = "DLG_OPENSAVEFILTERED";

const CResizer::CBorderInfo kResizeRules[] = {
    {IDC_OSF_LIST, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}},
    {IDC_OSF_DELETE, {1, 0, 3}, {1, 0, 2}, {3, 0, 3}, {4, 0, 4}},
    {IDC_OSF_NAME, {1, 0, 1}, {1, 0, 4}, {1, 0, 3}, {4, 0, 4}},
    {IDC_OSF_SECOND_LIST, {1, 0, 1}, {1, 0, 4}, {1, 0, 3}, {4, 0, 4}},
    {IDOK, {1, 0, 3}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDCANCEL, {1, 0, 3}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
};

} // namespace

DlgOpenSaveFiltered::DlgOpenSaveFiltered(CWnd* parent)
    : CDialog(IDD_DLG_OPEN_SAVE_FILTERED, parent) {}

BEGIN_MESSAGE_MAP(DlgOpenSaveFiltered, CDialog)
ON_LBN_SELCHANGE(IDC_OSF_LIST, OnSelChange)
ON_LBN_DBLCLK(IDC_OSF_LIST, OnDblClk)
ON_BN_CLICKED(IDC_OSF_SECOND_LIST, OnSwitchList)
ON_BN_CLICKED(IDC_OSF_DELETE, OnDelete)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
END_MESSAGE_MAP()

void DlgOpenSaveFiltered::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_OSF_LIST, mList);
}

BOOL DlgOpenSaveFiltered::OnInitDialog() {
    CDialog::OnInitDialog();
    setupFlatIconButton(this, &mDelete, IDC_OSF_DELETE, 206, "Selectie verwijderen...");
    // The minimum size and the resizer's starting layout are taken while the dialog still has its
    // template size. ChangeDlgSize follows later, so a stored size cannot become the lower limit.
    getDlgSize(this, mMinWidth, mMinHeight, true);
    mResizer.Init(this, nullptr, kResizeRules, int(std::size(kResizeRules)), false);
    FillList();
    // When loading, the field cannot be typed in, but OnSelChange still writes the selected name
    // into it.
    if (mode == 0)
        enableCtrl(this, IDC_OSF_NAME, FALSE);
    SetWindowText(dialString(mode == 0 ? 1126 : 1127));
    SetDlgItemText(IDOK, dialString(mode == 0 ? 841 : 842));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemText(IDC_OSF_SECOND_LIST, dialString(1498));
    ChangeDlgSize(this, kSizeKey, false);
    return TRUE;
}

const Qnd_StringArray& DlgOpenSaveFiltered::shownList() const {
    return IsDlgButtonChecked(IDC_OSF_SECOND_LIST) ? secondList : firstList;
}

void DlgOpenSaveFiltered::FillList() {
    if (!mList.m_hWnd)
        return;
    mList.ResetContent();
    const Qnd_StringArray& names = shownList();
    for (int i = 0; i < names.length(); ++i)
        mList.AddString(names[i].c_str());
}

// The list box index is used directly as the array index. This holds only while the box keeps the
// order in which FillList adds the names. No selection gives -1 and therefore false.
bool DlgOpenSaveFiltered::selectedName(Qnd_String& name) const {
    const Qnd_StringArray& names = shownList();
    const int index = mList.m_hWnd ? mList.GetCurSel() : -1;
    if (index < 0 || index >= names.length())
        return false;
    name = names[index];
    return true;
}

// Nothing is put between the parts: "C:\props\", "door" and ".txt" give "C:\props\door.txt", so
// the prefix has to end with its own backslash.
Qnd_String DlgOpenSaveFiltered::fullPath(const Qnd_String& name) const {
    Qnd_String path = prefix;
    path += name;
    path += suffix;
    return path;
}

void DlgOpenSaveFiltered::OnSelChange() {
    Qnd_String name;
    if (selectedName(name))
        SetDlgItemText(IDC_OSF_NAME, name.c_str());
}

// The first click of the pair has already put the name into the field that OnOK reads.
void DlgOpenSaveFiltered::OnDblClk() {
    OnOK();
}

void DlgOpenSaveFiltered::OnSwitchList() {
    FillList();
}

void DlgOpenSaveFiltered::OnOK() {
    CString text;
    GetDlgItemText(IDC_OSF_NAME, text);
    const Qnd_String name(static_cast<LPCTSTR>(text));
    if (name.isEmpty())
        return;
    // Stored before the checks below, so it can be set even though the user then cancels. It
    // counts only when the dialog ends with IDOK.
    chosenName = name;
    if (mode == 0) {
        EndDialog(IDOK);
        return;
    }
    if (warnInvalidFileName(name))
        return;
    if (qnd::fileExists(fullPath(name))) {
        Qnd_String question = dialString(1128);
        question += "\n";
        // The extra sentence appears when the existing file is missing from firstList, whichever
        // list is on show.
        if (!firstList.contains(name, false)) {
            question += dialString(1129);
            question += "\n";
        }
        question += "\n";
        question += dialString(1130);
        question += "\n";
        // No and Cancel both lead back to the open dialog, where another name can be entered.
        if (MessageBox(question.c_str(), dialString(1131), MB_YESNOCANCEL | MB_ICONEXCLAMATION) !=
            IDYES)
            return;
    }
    EndDialog(IDOK);
}

void DlgOpenSaveFiltered::OnDelete() {
    Qnd_String name;
    if (!selectedName(name) || name.isEmpty())
        return;
    Qnd_String question = dialString(1132);
    question += " \"";
    question += name;
    question += "\" ";
    question += dialString(1133);
    question += "\n";
    question += dialString(1134);
    question += "\n";
    if (MessageBox(question.c_str(), dialString(1135), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    // The lists change only after the file has been deleted; on failure the name stays on show.
    if (!deleteFile(fullPath(name)))
        return;
    int index = -1;
    // The name may stand in both lists, so it is removed from each, not just from the one shown.
    if (firstList.find(name, index, false))
        firstList.removeAt(index);
    if (secondList.find(name, index, false))
        secondList.removeAt(index);
    FillList();
}

void DlgOpenSaveFiltered::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mResizer.Move();
}

void DlgOpenSaveFiltered::OnGetMinMaxInfo(MINMAXINFO* info) {
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = mMinWidth;
    info->ptMinTrackSize.y = mMinHeight;
}

void DlgOpenSaveFiltered::OnDestroy() {
    CDialog::OnDestroy();
    // The window still exists during WM_DESTROY, so its final size can be read here, however the
    // dialog was closed.
    WriteDlgSize(this, kSizeKey);
}
