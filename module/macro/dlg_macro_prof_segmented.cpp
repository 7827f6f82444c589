/*
 * Edits a working copy of the segmented profiles, one entry at a time. The chooser picks the
 * entry, show fills the controls from it, and readBack writes the controls into the entry at
 * mShown. Rows added or removed live in the grid alone until the next readBack, which OnOK runs
 * for the entry still on screen. Cancelling skips that step, and the caller then leaves its own
 * list as it was.
 */
#include "macro/dlg_macro_prof_segmented.h"

#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "frame/dialog_functions.h"
#include "res/dlg_macro_prof_segmented_res.h"

#include <cstdlib>

namespace {

constexpr const char* kSizeKey = "DLG_MACRO_PROFSEGMENTED";
// 1196 is the placeholder the grid is created over, so show enables mGrid in its place; the other
// ids are looked up as ordinary controls.
constexpr int kEditIds[] = {1196, 1123, 1000, 1124, 1232, 1249, 1088, 1089, 1090};

} // namespace

BEGIN_MESSAGE_MAP(DlgMacroProfSegmented, CDialog)
ON_CBN_SELCHANGE(1247, OnChooserChange)
ON_BN_CLICKED(1088, OnAddPoint)
ON_BN_CLICKED(1089, OnRemovePoint)
ON_BN_CLICKED(1090, OnPoints)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgMacroProfSegmented::DlgMacroProfSegmented(CWnd* parent)
    : CDialog(IDD_DLG_MACRO_PROF_SEGMENTED, parent) {}

void DlgMacroProfSegmented::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1247, mChooser);
}

BOOL DlgMacroProfSegmented::OnInitDialog() {
    CDialog::OnInitDialog();
    mGrid.createOverCtrl(this, 1196, true);
    mGrid.setDefaultLook(1);
    setupFlatIconButton(this, &mAdd, 1088, 212, dialString(1025));
    setupFlatIconButton(this, &mRemove, 1089, 206, dialString(1026));
    SetWindowText(dialString(1027));
    const struct {
        int id;
        int text;
    } texts[] = {{1248, 1028}, {1081, 63},   {1123, 1029}, {1124, 266},
                 {1249, 1030}, {1090, 1031}, {IDOK, 1},    {IDCANCEL, 2}};
    for (const auto& t : texts)
        SetDlgItemText(t.id, dialString(t.text));

    // Measured before ChangeDlgSize applies the stored size, so that the template's own size
    // becomes the lower limit reported by OnGetMinMaxInfo.
    getDlgSize(this, mMinWidth, mMinHeight, true);
    mLayout.attach(m_hWnd);
    // kStay fixes size and place, kStretch grows with the dialog, and kFollow moves with the far
    // edge at a constant size.
    constexpr unsigned kStay = kLayoutKeepSize | kLayoutKeepNearEdge;
    constexpr unsigned kStretch = kLayoutKeepNearEdge | kLayoutFollowFarEdge;
    constexpr unsigned kFollow = kLayoutKeepSize | kLayoutFollowFarEdge;
    mLayout.setAnchor(1248, kStay, kStay);
    mLayout.setAnchor(1247, kStretch, kStay);
    mLayout.setAnchor(1081, kStretch, kStretch);
    mLayout.setAnchorWnd(mGrid.m_hWnd, kStretch, kStretch);
    for (int id : {1123, 1000, 1124, 1232, 1249})
        mLayout.setAnchor(id, kFollow, kStay);
    for (int id : {1088, 1089, 1090})
        mLayout.setAnchor(id, kFollow, kFollow);
    mLayout.setAnchor(IDOK, kStay, kFollow);
    mLayout.setAnchor(IDCANCEL, kStay, kFollow);
    ChangeDlgSize(this, kSizeKey, false);

    // show and readBack use the chooser position as the list index, so the strings must stay in
    // list order.
    for (int i = 0; i < list.length(); ++i)
        mChooser.AddString((list[i].name + Qnd_String(" - ") + list[i].secondText).c_str());
    mChooser.SetCurSel(0);
    // SetCurSel sends no CBN_SELCHANGE, so the first entry is loaded by hand. mShown is still -1
    // and makes readBack return at once. With an empty list the selection is -1 and show disables
    // the fields.
    OnChooserChange();
    return TRUE;
}

void DlgMacroProfSegmented::readBack() {
    if (mShown < 0 || mShown >= list.length())
        return;
    MacroProfSegmentedData& entry = list[mShown];
    CString text;
    GetDlgItemText(1000, text);
    entry.name = text.GetString();
    GetDlgItemText(1232, text);
    // Only an edited clearance is parsed: if 12.3456 is displayed as 12.35, an untouched field
    // keeps 12.3456. atof yields 0 for text that does not begin with a number.
    if (text != mShownClearance)
        entry.clearance = std::atof(text.GetString());
    entry.breakAtEveryPoint = IsDlgButtonChecked(1249) == BST_CHECKED;
    mGrid.getColumnInts(1, entry.pointNumbers);
    Qnd_StringArray texts;
    mGrid.getColumnValues(2, texts);
    AcArray<double> values;
    mGrid.getColumnDoubles(2, values);
    // A value whose text is still the one shown keeps its exact number.
    std::vector<bool> used(mShownValues.size(), false);
    // Each remembered pair serves one row, so equal texts are matched in order: if 2.501 and 2.504
    // both display as 2.50, the first such row gets 2.501 and the second 2.504. Matching by text
    // instead of row number lets the numbers survive rows inserted above them.
    for (int r = 0; r < values.length() && r < texts.length(); ++r) {
        for (std::size_t k = 0; k < mShownValues.size(); ++k) {
            if (!used[k] && mShownValues[k].first == texts[r]) {
                used[k] = true;
                values[r] = mShownValues[k].second;
                break;
            }
        }
    }
    entry.pointValues = values;
}

void DlgMacroProfSegmented::show(int index) {
    const bool valid = index >= 0 && index < list.length();
    for (int id : kEditIds) {
        if (CWnd* control = id == 1196 ? &mGrid : GetDlgItem(id))
            control->EnableWindow(valid);
    }
    // Cleared ahead of the early return, so that no texts of the previous entry stay behind.
    mShownValues.clear();
    if (!valid)
        return;
    const MacroProfSegmentedData& entry = list[index];
    SetDlgItemText(1000, entry.name.c_str());
    mShownClearance = Qnd_String(entry.clearance, 2, true).c_str();
    SetDlgItemText(1232, mShownClearance);
    CheckDlgButton(1249, entry.breakAtEveryPoint ? BST_CHECKED : BST_UNCHECKED);
    mGrid.SetMaxCols(2);
    mGrid.SetMaxRows(entry.pointNumbers.length());
    Qnd_StringArray headers;
    headers.append(Qnd_String(dialString(1032)) + Qnd_String(" nr."));
    headers.append(dialString(1033));
    mGrid.setColumnHeaders(headers);
    mGrid.setColumnInts(1, entry.pointNumbers);
    mGrid.setColumnDoubles(2, entry.pointValues);
    Qnd_StringArray texts;
    // Read back from the grid once it has formatted the numbers, because readBack compares with
    // the displayed texts.
    mGrid.getColumnValues(2, texts);
    for (int r = 0; r < texts.length() && r < entry.pointValues.length(); ++r)
        mShownValues.emplace_back(texts[r], entry.pointValues[r]);
}

// readBack has to run before show overwrites the controls, and mShown may change only after
// readBack has used it to find the old entry.
void DlgMacroProfSegmented::OnChooserChange() {
    readBack();
    const int index = mChooser.GetCurSel();
    show(index);
    mShown = index;
}

void DlgMacroProfSegmented::OnAddPoint() {
    mGrid.insertRow(mGrid.getSelectedRow(), false, false);
}

void DlgMacroProfSegmented::OnRemovePoint() {
    mGrid.deleteRow(mGrid.getSelectedRow());
}

void DlgMacroProfSegmented::OnPoints() {}

void DlgMacroProfSegmented::OnOK() {
    readBack();
    EndDialog(IDOK);
}

void DlgMacroProfSegmented::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mLayout.onSize();
}

// Windows also asks before OnInitDialog has measured the dialog; the 50 by 50 defaults apply until
// then.
void DlgMacroProfSegmented::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = mMinWidth;
    info->ptMinTrackSize.y = mMinHeight;
}

void DlgMacroProfSegmented::OnDestroy() {
    CDialog::OnDestroy();
    // The window handle still exists during WM_DESTROY, so the final size can be read here.
    WriteDlgSize(this, kSizeKey);
}
