/*
 * Runs the section library editor on a copy of the caller's record and copies it back on OK. The
 * dialog owns the record and three pages; the pages hold pointers to it, so they all edit the same
 * data. Switching tabs hides and shows pages and carries group changes over to the types page. On
 * OK the controls still on screen are stored into the record before the dialog closes.
 */
#include "seclib/dlg_edit_lib.h"

#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "frame/resource_scope.h"
#include "res/dlg_edit_lib_res.h"
#include "win/data_exchange.h"

#include <iterator>

namespace {

// Used for both reading and writing the size, so a changed key loses the sizes users have saved.
const char* const kSizeKey = "DLG_EDIT_SECTIONLIB";
// These are the positions at which the tabs are inserted and the values GetCurSel returns, so they
// must match the tab order.
constexpr int kGroupsTab = 0;
constexpr int kTypesTab = 1;
constexpr int kTablesTab = 2;

// Each side: kind, related control (0 the dialog), side of it.
const CResizer::CBorderInfo kResizeRules[] = {
    {IDC_EDIT_LIB_TAB, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}},
    {IDOK, {1, 0, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDCANCEL, {1, 0, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
};

} // namespace

BEGIN_MESSAGE_MAP(DlgEditLib, CDialog)
ON_NOTIFY(TCN_SELCHANGE, IDC_EDIT_LIB_TAB, OnSelChangeTab)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

DlgEditLib::DlgEditLib(CWnd* parent) : CDialog(IDD_DLG_EDIT_LIB, parent) {}

void DlgEditLib::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_LIB_TAB, mTab);
    mInitialised = false;
    mMinWidth = 50;
    mMinHeight = 50;
}

BOOL DlgEditLib::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(dialString(754));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    // Replaces the provisional 50 by 50 minimum; the resizer takes the result as its smallest
    // size.
    getSafeDlgSize(this, mMinWidth, mMinHeight);
    const CRect minimum(0, 0, mMinWidth, mMinHeight);
    mResizer.Init(this, &minimum, kResizeRules, int(std::size(kResizeRules)), false);

    data.GetAvailableFiles();
    // The pages need their pointers before Create, because creating a page runs its OnInitDialog,
    // which already fills controls from the record.
    mGroupsPage.data = &data;
    mTypesPage.data = &data;
    mTablesPage.data = &data;
    mTablesPage.startText = startText;
    mTab.InsertItem(kGroupsTab, dialString(755));
    mTab.InsertItem(kTypesTab, dialString(756));
    mTab.InsertItem(kTablesTab, dialString(757));
    mGroupsPage.Create(IDD_DLG_EDIT_LIB_GROUPS, &mTab);
    mTypesPage.Create(IDD_DLG_EDIT_LIB_TYPES, &mTab);
    mTablesPage.Create(IDD_DLG_EDIT_LIB_TABLES, &mTab);
    // Placement measures the first tab, so it has to follow the inserts above.
    placePages();

    mTab.SetCurSel(startText.isEmpty() ? kGroupsTab : kTablesTab);
    showPage();
    ChangeDlgSize(this, kSizeKey, false);
    // Set last, so the minimum size is not enforced while the dialog is still being built.
    mInitialised = true;
    return TRUE;
}

void DlgEditLib::placePages() {
    // A size message can arrive before the tab control is attached; there is nothing to measure
    // then.
    if (!mTab.GetSafeHwnd())
        return;
    CRect item;
    mTab.GetItemRect(0, &item);
    CRect client;
    mTab.GetClientRect(&client);
    const int left = item.left;
    const int top = item.bottom + 2;
    for (CDialog* page : {static_cast<CDialog*>(&mGroupsPage), static_cast<CDialog*>(&mTypesPage),
                          static_cast<CDialog*>(&mTablesPage)}) {
        if (!page->GetSafeHwnd())
            continue;
        // With a client area of 400 by 300 and a first tab at left 2 and bottom 22, a page goes to
        // 2, 24 with size 395 by 274, leaving 3 free at the right and 2 below.
        page->MoveWindow(left, top, client.Width() - left - 3, client.Height() - top - 2, TRUE);
    }
}

void DlgEditLib::showPage() {
    mGroupsPage.ShowWindow(SW_HIDE);
    mTypesPage.ShowWindow(SW_HIDE);
    mTablesPage.ShowWindow(SW_HIDE);
    switch (mTab.GetCurSel()) {
    case kGroupsTab:
        mGroupsPage.ShowWindow(SW_SHOW);
        break;
    case kTypesTab:
        // New and changed groups reach the types page's choice of groups.
        mGroupsPage.storeCurrent();
        mTypesPage.ShowWindow(SW_SHOW);
        mTypesPage.refillGroups(true);
        mTypesPage.setTableNames(mTablesPage.getTableNames());
        break;
    case kTablesTab:
        mTablesPage.ShowWindow(SW_SHOW);
        break;
    default:
        break;
    }
}

void DlgEditLib::OnSelChangeTab(NMHDR*, LRESULT* result) {
    showPage();
    if (result)
        *result = 0;
}

void DlgEditLib::OnOK() {
    // Asked before anything is stored, so a refusal leaves the editor open and the record as it
    // was.
    if (!mTablesPage.askSave())
        return;
    mGroupsPage.storeCurrent();
    mTypesPage.storeCurrent();
    CDialog::OnOK();
}

void DlgEditLib::OnDestroy() {
    CDialog::OnDestroy();
    WriteDlgSize(this, kSizeKey);
}

void DlgEditLib::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // The resizer moves the tab control first, since placePages fits the pages to its new size.
    mResizer.Move();
    placePages();
}

void DlgEditLib::OnGetMinMaxInfo(MINMAXINFO* info) {
    if (mInitialised) {
        info->ptMinTrackSize.x = mMinWidth;
        info->ptMinTrackSize.y = mMinHeight;
    }
}

bool StartDlgEditLibSections(DlgEditLibData& data, const Qnd_String& startText) {
    // Declared before the dialog, so it is destroyed after it.
    ResourceScope resources;
    DlgEditLib dlg;
    dlg.data = data;
    dlg.startText = startText;
    if (dlg.DoModal() != IDOK)
        return false;
    data = dlg.data;
    return true;
}
