/*
 * Hosts the pages of a macro's tabs in one window and works on its own macroData. Three parallel
 * lists hold the pages, their kinds and the index of each one's tab, and they change only
 * together. Actions that can change which tabs exist, such as a filter or another selection of
 * macros, change macroData first and then call rebuildPages; loading a property list keeps the
 * pages and calls refresh. OK, Cancel and the close box all end in close(), and mSlot identifies
 * the dialog to the clash check and to the deferred close.
 */
#include "macro/dlg_macro.h"

#include "acad/command_line.h"
#include "core/clash_check.h"
#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "core/image_check.h"
#include "core/macro_filters.h"
#include "core/macro_prop_list.h"
#include "core/select_other_macros.h"
#include "core/update_module.h"
#include "frame/dialog_functions.h"
#include "frame/modeless_macro_dlgs.h"
#include "macro/dlg_open_save_filtered.h"
#include "macro/macro_dlg_size_key.h"
#include "res/dlg_macro_res.h"
#include "win/message_box.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace {

constexpr UINT kKeepFocusMessage = 0x7101;
// These two apply until the first WM_SIZE: Windows asks for the minimum size while the window is
// being created, before there are pages to measure.
constexpr int kUnsizedMinWidth = 280;
constexpr int kUnsizedMinHeight = 300;

const CResizer::CBorderInfo kResizeRules[] = {
    {IDC_MACRO_TABS, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}},
    {IDC_MACRO_SELECT_OTHER, {1, 0, 1}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDC_MACRO_FIRST_FILTER_GROUP, {1, 0, 1}, {1, 0, 4}, {2, 0, 1}, {4, 0, 4}},
    {IDC_MACRO_FIRST_FILTER, {1, 0, 1}, {1, 0, 4}, {1, IDC_MACRO_FIRST_FILTER_GROUP, 3}, {4, 0, 4}},
    {IDC_MACRO_SECOND_FILTER_GROUP,
     {1, IDC_MACRO_FIRST_FILTER_GROUP, 3},
     {1, 0, 4},
     {1, 0, 3},
     {4, 0, 4}},
    {IDC_MACRO_SECOND_FILTER,
     {1, IDC_MACRO_SECOND_FILTER_GROUP, 1},
     {1, 0, 4},
     {1, 0, 3},
     {4, 0, 4}},
    {IDC_MACRO_VIEW_3, {1, 0, 1}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDC_MACRO_VIEW_0, {1, 0, 1}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDC_MACRO_VIEW_1, {1, 0, 1}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDC_MACRO_VIEW_2, {1, 0, 1}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDC_MACRO_CLASH, {1, 0, 1}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDC_MACRO_LOAD_STANDARDS, {1, 0, 1}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDC_MACRO_REAPPLY, {1, 0, 1}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDC_MACRO_LOAD_LIST, {1, 0, 3}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDC_MACRO_SAVE_LIST, {1, 0, 3}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDOK, {1, 0, 3}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
};

bool isGeneralTabKind(int kind) {
    return kind == MacroTabData::kGeneral || kind == MacroTabData::kBolt ||
           kind == MacroTabData::kGeneralOther;
}

} // namespace

DlgMacro::DlgMacro(CWnd* parent) : CDialog(IDD_DLG_MACRO, parent) {}

DlgMacro::~DlgMacro() = default;

BEGIN_MESSAGE_MAP(DlgMacro, CDialog)
ON_WM_DESTROY()
ON_NOTIFY(TCN_SELCHANGE, IDC_MACRO_TABS, OnTabChanged)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_CLOSE()
ON_MESSAGE(kKeepFocusMessage, OnKeepFocus)
ON_BN_CLICKED(IDC_MACRO_SELECT_OTHER, OnSelectOtherMacros)
ON_BN_CLICKED(IDC_MACRO_VIEW_3, OnView3)
ON_BN_CLICKED(IDC_MACRO_VIEW_0, OnView0)
ON_BN_CLICKED(IDC_MACRO_VIEW_1, OnView1)
ON_BN_CLICKED(IDC_MACRO_VIEW_2, OnView2)
ON_BN_CLICKED(IDC_MACRO_CLASH, OnClashSwitch)
ON_BN_CLICKED(IDC_MACRO_REAPPLY, OnReApply)
ON_BN_CLICKED(IDC_MACRO_LOAD_STANDARDS, OnLoadFromStandards)
ON_BN_CLICKED(IDC_MACRO_LOAD_LIST, OnLoadPropList)
ON_BN_CLICKED(IDC_MACRO_SAVE_LIST, OnSavePropList)
ON_CBN_SELCHANGE(IDC_MACRO_FIRST_FILTER, OnFirstFilter)
ON_CBN_SELCHANGE(IDC_MACRO_SECOND_FILTER, OnSecondFilter)
END_MESSAGE_MAP()

MacroTabData* DlgMacro::getTabData(int index) {
    return macroData.getTab(index);
}

// An index out of range gives null, so callers can pass the -1 of "no tab selected" or "no page
// shown" without testing it.
MacroHostPage* DlgMacro::getPage(int index) const {
    if (index < 0 || index >= pageCount())
        return nullptr;
    return mPages[index].get();
}

MacroHostPage* DlgMacro::getProfPage(int index) const {
    MacroHostPage* page = getPage(index);
    return page && page->isProfilePage() ? page : nullptr;
}

// Page positions and tab indexes differ as soon as a tab has no page. If tab 1 of three has none,
// mPageTabs is {0, 2} and page 1 belongs to tab 2.
int DlgMacro::pageTabIndex(int page) const {
    return page >= 0 && page < pageCount() ? mPageTabs[page] : -1;
}

// The stored size is restored in OnInitDialog and written in OnDestroy under this key, built
// afresh from macroData each time.
Qnd_String DlgMacro::sizeKey() const {
    Qnd_String key = "DLG_MACRO_";
    key += makeMacroDlgSizeKey(macroData);
    return key;
}

void DlgMacro::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MACRO_TABS, mTabs);
    DDX_Control(dx, IDC_MACRO_FIRST_FILTER, mFirstFilter);
    DDX_Control(dx, IDC_MACRO_SECOND_FILTER, mSecondFilter);
}

void DlgMacro::setupButtons() {
    // In the order of the host's icon buttons; the clash switch (index 5) is an image
    // check box.
    const struct {
        UINT id;
        int icon;
        int tooltip; // 0: none by number
    } buttons[] = {
        {IDC_MACRO_SELECT_OTHER, 217, 973}, {IDC_MACRO_VIEW_3, 218, 974},
        {IDC_MACRO_VIEW_0, 220, 975},       {IDC_MACRO_VIEW_1, 222, 976},
        {IDC_MACRO_VIEW_2, 221, 977},       {IDC_MACRO_CLASH, 237, 980},
        {IDC_MACRO_LOAD_STANDARDS, 259, 0}, {IDC_MACRO_LOAD_LIST, 232, 978},
        {IDC_MACRO_SAVE_LIST, 233, 979},
    };
    static_assert(std::size(buttons) == std::extent_v<decltype(mButtons)>);
    int i = 0;
    for (const auto& b : buttons) {
        CButtonST& button = mButtons[i++];
        // OnClashSwitch reads a checked state, so this one is made a check box. Its element of
        // mButtons is already taken when the loop goes on, which keeps the later buttons at their
        // positions.
        if (b.id == IDC_MACRO_CLASH) {
            CreateImageCheck(this, &button, IDC_MACRO_CLASH, b.icon, 0, b.tooltip, true);
            continue;
        }
        const CString tip =
            b.tooltip ? CString(dialString(b.tooltip)) : CString("Load from standards");
        setupFlatIconButton(this, &button, b.id, b.icon, tip);
    }
    SetDlgItemText(IDC_MACRO_FIRST_FILTER_GROUP, dialString(755));
    SetDlgItemText(IDC_MACRO_SECOND_FILTER_GROUP, dialString(981));
    SetDlgItemText(IDC_MACRO_REAPPLY, dialString(982));
    SetDlgItemText(IDOK, dialString(285));
}

BOOL DlgMacro::OnInitDialog() {
    CDialog::OnInitDialog();
    setupButtons();
    // Taken before ChangeDlgSize applies a stored size, so the minimum does not come from an
    // earlier session.
    getDlgSize(this, mMinWidth, mMinHeight, true);
    mResizer.Init(this, nullptr, kResizeRules, int(std::size(kResizeRules)), false);
    rebuildPages();
    int start = -1;
    if (macroData.findTab(macroData.startTabName, start)) {
        // The start tab is an index into macroData and must be turned into a page position: with
        // mPageTabs {0, 2}, tab 2 is page 1. A start tab without a page leaves the page chosen by
        // rebuildPages.
        const auto it = std::find(mPageTabs.begin(), mPageTabs.end(), start);
        if (it != mPageTabs.end()) {
            const int page = int(it - mPageTabs.begin());
            mTabs.SetCurSel(page);
            // SetCurSel sends no TCN_SELCHANGE, so the page has to be switched by hand.
            showSelectedPage();
            if (macroData.openAdvancedAtStart)
                if (MacroHostPage* prof = getProfPage(page))
                    prof->openProfAdvanced();
        }
    }
    fillFilterCombos();
    ChangeDlgSize(this, sizeKey().c_str(), false);
    fitToPages();
    clashInitDlgStarted(mSlot);
    clashResetInfo(mSlot, macroData.macroIds);
    CheckDlgButton(IDC_MACRO_CLASH, clashGetStatus() ? BST_CHECKED : BST_UNCHECKED);
    clashcheck(mSlot, macroData.macroIds);
    return FALSE; // the page has the focus
}

void DlgMacro::createTabPages() {
    // Only tabs with a page get a tab item, so item k is always page k; the tab of
    // each page is kept beside it.
    for (int i = 0; i < macroData.tabs.length(); ++i) {
        const MacroTabData* tab = macroData.getTab(i);
        if (!tab || (!isGeneralTabKind(tab->kind) && tab->kind != MacroTabData::kProfile))
            continue;
        std::unique_ptr<MacroHostPage> page = createMacroHostPage(tab->kind, i, *this, &mTabs);
        if (!page || !page->window() || !page->window()->m_hWnd)
            continue;
        // The item is inserted before the page is added, so pageCount() is still the position that
        // the page is about to get.
        mTabs.InsertItem(pageCount(), tab->label.c_str());
        mPages.push_back(std::move(page));
        mPageKinds.push_back(tab->kind);
        mPageTabs.push_back(i);
    }
    layoutPages();
}

// Pages are placed in the tab control's client area, below the first tab item. With an item whose
// left is 2 and bottom 21 in a client area of 400 by 300, a page starts at (2, 23) and measures
// 395 by 275. The lower bound of 0 keeps a very small window from giving negative sizes.
void DlgMacro::layoutPages() {
    if (!mTabs.m_hWnd)
        return;
    CRect item(0, 0, 0, 0);
    if (mTabs.GetItemCount() > 0)
        mTabs.GetItemRect(0, &item);
    const int x = item.left;
    const int y = item.bottom + 2;
    CRect client;
    mTabs.GetClientRect(&client);
    for (auto& page : mPages) {
        if (CWnd* w = page->window(); w && w->m_hWnd)
            w->MoveWindow(x, y, std::max(0, client.Width() - x - 3),
                          std::max(0, client.Height() - y - 2), TRUE);
    }
}

// The windows go before the objects that own them. Resetting mCurrentTab keeps showSelectedPage
// from saving the focus of a new page that merely has the old one's position.
void DlgMacro::destroyPages() {
    if (mTabs.m_hWnd)
        mTabs.DeleteAllItems();
    for (auto& page : mPages) {
        if (CWnd* w = page->window(); w && w->m_hWnd)
            w->DestroyWindow();
    }
    mPages.clear();
    mPageKinds.clear();
    mPageTabs.clear();
    mCurrentTab = -1;
}

// The selection is read first because destroyPages deletes the tab items and with them the
// selection. It is kept by position, not by tab. No readPage is called here, so the new pages
// start from what macroData holds.
void DlgMacro::rebuildPages() {
    int selected = selectedPage();
    if (selected < 0)
        selected = 0;
    destroyPages();
    createTabPages();
    // A remembered tab beyond the rebuilt ones falls back to the first.
    if (selected >= pageCount())
        selected = 0;
    if (pageCount() > 0)
        mTabs.SetCurSel(selected);
    showSelectedPage();
    Qnd_String reason;
    const BOOL lists = macroData.propListAllowed(reason) ? TRUE : FALSE;
    enableCtrl(this, IDC_MACRO_LOAD_LIST, lists);
    enableCtrl(this, IDC_MACRO_SAVE_LIST, lists);
}

int DlgMacro::selectedPage() const {
    return mTabs.m_hWnd ? mTabs.GetCurSel() : -1;
}

void DlgMacro::showSelectedPage() {
    // The tab control already reports the new selection here; only mCurrentTab still tells which
    // page is being left.
    if (MacroHostPage* current = getPage(mCurrentTab))
        current->saveFocus();
    for (auto& page : mPages)
        if (CWnd* w = page->window(); w && w->m_hWnd)
            w->ShowWindow(SW_HIDE);
    const int selected = selectedPage();
    MacroHostPage* page = getPage(selected);
    if (!page)
        return;
    page->window()->ShowWindow(SW_SHOW);
    page->window()->SetFocus();
    // The first page ever shown starts at its first control; after that restoreFocus is used, also
    // for pages that were rebuilt, since destroyPages does not reset mPageShown.
    if (mPageShown)
        page->restoreFocus();
    else
        page->focusFirstControl();
    mPageShown = true;
    mCurrentTab = selected;
}

// Pass false when the focus was saved earlier, as OnLoadPropList does before its file dialog takes
// the focus away.
void DlgMacro::refresh(bool saveFocus) {
    if (saveFocus)
        if (MacroHostPage* current = getPage(mCurrentTab))
            current->saveFocus();
    for (auto& page : mPages)
        page->refreshPage();
    if (MacroHostPage* shown = getPage(selectedPage()))
        shown->restoreFocus();
    CheckDlgButton(IDC_MACRO_CLASH, clashGetStatus() ? BST_CHECKED : BST_UNCHECKED);
}

CSize DlgMacro::getPagesMinSize() {
    CSize size(0, 0);
    for (auto& page : mPages) {
        const CSize s = page->getMinSize();
        size.cx = std::max(size.cx, s.cx);
        size.cy = std::max(size.cy, s.cy);
    }
    return size;
}

// Width and height are taken separately over the pages: pages of 300 by 200 and 250 by 400 need
// 300 by 400, which gives a window of at least 347 by 560, or mMinWidth and mMinHeight where these
// are larger.
CSize DlgMacro::minTrackSize() {
    if (!mSized)
        return CSize(kUnsizedMinWidth, kUnsizedMinHeight);
    const CSize pages = getPagesMinSize();
    return CSize(std::max<int>(pages.cx + 47, mMinWidth),
                 std::max<int>(pages.cy + 160, mMinHeight));
}

// Sets exactly the minimum size, so it can shrink the window as well as enlarge it; the top left
// corner stays.
void DlgMacro::fitToPages() {
    if (!mSized)
        return;
    const CSize size = minTrackSize();
    CRect rect;
    GetWindowRect(&rect);
    MoveWindow(rect.left, rect.top, size.cx, size.cy, TRUE);
}

void DlgMacro::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // The resizer moves the tab control first, as layoutPages measures its client area.
    mResizer.Move();
    mSized = true;
    layoutPages();
}

void DlgMacro::OnGetMinMaxInfo(MINMAXINFO* info) {
    CDialog::OnGetMinMaxInfo(info);
    const CSize size = minTrackSize();
    info->ptMinTrackSize.x = size.cx;
    info->ptMinTrackSize.y = size.cy;
}

// SetCurSel sends no CBN_SELCHANGE, so filling the combos from within onFilterChanged does not
// start it again.
void DlgMacro::fillFilterCombos() {
    SetWindowText(macroData.title.c_str());
    mFirstFilter.ResetContent();
    for (int i = 0; i < macroData.firstFilterItems.length(); ++i)
        mFirstFilter.AddString(macroData.firstFilterItems[i].c_str());
    mFirstFilter.SetCurSel(macroData.firstFilterIndex);
    mSecondFilter.ResetContent();
    for (int i = 0; i < macroData.secondFilterItems.length(); ++i)
        mSecondFilter.AddString(macroData.secondFilterItems[i].c_str());
    mSecondFilter.SetCurSel(macroData.secondFilterIndex);
}

void DlgMacro::onFilterChanged(bool first) {
    // Both choices must be in macroData before UpdateAllFilterModified works on it. That call may
    // change the tabs, the title and the lists, hence the rebuild and the refill.
    macroData.firstFilterIndex = mFirstFilter.GetCurSel();
    macroData.secondFilterIndex = mSecondFilter.GetCurSel();
    UpdateAllFilterModified(macroData, first);
    rebuildPages();
    fillFilterCombos();
    fitToPages();
}

void DlgMacro::OnFirstFilter() {
    onFilterChanged(true);
}

void DlgMacro::OnSecondFilter() {
    onFilterChanged(false);
}

void DlgMacro::changeView(int view) {
    acedPostCommand("CANCELCMD");
    const MacroTabData* tab = macroData.getTab(pageTabIndex(selectedPage()));
    if (!tab)
        return;
    macroData.changeView(tab->name, static_cast<Qnd_ViewDirection>(view));
}

void DlgMacro::OnView3() {
    changeView(3);
}
void DlgMacro::OnView0() {
    changeView(0);
}
void DlgMacro::OnView1() {
    changeView(1);
}
void DlgMacro::OnView2() {
    changeView(2);
}

void DlgMacro::OnClashSwitch() {
    clashSetStatus(IsDlgButtonChecked(IDC_MACRO_CLASH) == BST_CHECKED);
}

void DlgMacro::OnSelectOtherMacros() {
    acedPostCommand("CANCELCMD");
    // The user picks in the drawing, which the host would cover.
    ShowWindow(SW_HIDE);
    const bool selected = SelectOtherMacros(macroData);
    // Shown again before the result is tested, so that a cancelled selection also brings the
    // dialog back.
    ShowWindow(SW_SHOW);
    if (!selected)
        return;
    rebuildPages();
    fillFilterCombos();
    clashResetInfo(mSlot, macroData.macroIds);
    fitToPages();
}

void DlgMacro::OnReApply() {
    if (macroData.reApply())
        close();
}

void DlgMacro::OnLoadFromStandards() {
    macroData.loadFromStandards(); // a failure has been told; the pages show the data
    rebuildPages();
    clashcheck(mSlot, macroData.macroIds);
}

void DlgMacro::OnLoadPropList() {
    if (MacroHostPage* current = getPage(mCurrentTab))
        current->saveFocus();
    Qnd_String reason;
    if (!macroData.propListAllowed(reason))
        return;
    DlgOpenSaveFiltered dlg(nullptr);
    macroData.getPropFiles(dlg.prefix, dlg.suffix, dlg.secondList, dlg.firstList);
    dlg.mode = 0;
    if (dlg.DoModal() != IDOK)
        return;
    // A full copy from before the reading is what differences compares with, so only properties
    // that the file changed are listed for the macro.
    const MacroData before = macroData;
    int missing = 0;
    if (!macroData.readFromFile(dlg.chosenName, missing))
        return; // the reader has told the user; nothing was loaded
    AcArray<Qnd_StringArray> names;
    AcArray<AcArray<int>> kinds;
    AcArray<AcArray<int>> cellIndexes;
    macroData.differences(before, names, kinds, cellIndexes);
    if (missing != 0) {
        // With 3 missing the text reads: text 1507 and a full stop, then on a new line text 1508,
        // "3", text 1509 and a full stop, then after an empty line text 1510.
        Qnd_String text = dialString(1507);
        text += ".\n";
        text += dialString(1508);
        text += " ";
        text += Qnd_String(missing);
        text += " ";
        text += dialString(1509);
        text += ".\n\n";
        text += dialString(1510);
        MessageBox(text.c_str(), nullptr, MB_OK | MB_ICONASTERISK);
    }
    removeAll(kinds, -12);
    setAllToMacro(macroData, kinds, cellIndexes);
    refresh(false);
    clashcheck(mSlot, macroData.macroIds);
}

// Goes through all pages, hidden ones too. The tab is copied by value before readPage, so that
// differences finds what the controls changed and UpdateModule gets just those properties. The
// clash check runs once, after the last page.
void DlgMacro::readAllPagesAndApply() {
    for (int p = 0; p < pageCount(); ++p) {
        MacroTabData* tab = macroData.getTab(mPageTabs[p]);
        if (!tab)
            continue;
        const MacroTabData before = *tab;
        mPages[p]->readPage();
        Qnd_StringArray names;
        AcArray<int> kinds;
        AcArray<int> cells;
        before.differences(*tab, names, kinds, cells);
        UpdateModule(tab->name, macroData, kinds, cells);
    }
    clashcheck(mSlot, macroData.macroIds);
}

void DlgMacro::OnSavePropList() {
    // Runs before the file is chosen so that the list holds what the pages show; cancelling the
    // file dialog therefore does not take back the changes applied here.
    readAllPagesAndApply();
    Qnd_String reason;
    if (!macroData.propListAllowed(reason))
        return;
    DlgOpenSaveFiltered dlg(nullptr);
    macroData.getPropFiles(dlg.prefix, dlg.suffix, dlg.secondList, dlg.firstList);
    dlg.mode = 1;
    if (dlg.DoModal() == IDOK)
        macroData.writeToFile(dlg.chosenName);
}

LRESULT DlgMacro::OnKeepFocus(WPARAM, LPARAM) {
    return TRUE;
}

void DlgMacro::OnTabChanged(NMHDR*, LRESULT* result) {
    showSelectedPage();
    *result = 0;
}

void DlgMacro::close() {
    // Needs the selected page to find its tab, so it must come while the pages exist. Without a
    // slot the dialog is modal and can be ended directly, below.
    changeView(3);
    macroData.closing = true;
    if (mSlot >= 0) {
        // Never destroyed inside its own handler or a page's: the close runs from the
        // message loop once they have returned.
        deferDlgMacroClose(mSlot);
        return;
    }
    acedPostCommandPrompt();
    CDialog::OnOK();
}

void DlgMacro::OnOK() {
    close();
}

// Cancel does not undo anything: changes already in macroData or applied to the macros stay.
void DlgMacro::OnCancel() {
    close();
}

void DlgMacro::OnClose() {
    close();
}

void DlgMacro::OnDestroy() {
    CDialog::OnDestroy();
    // During WM_DESTROY the window still exists, so its size can still be read.
    WriteDlgSize(this, sizeKey().c_str());
    clashDlgClosed(mSlot);
    destroyPages();
}

// The data is copied back whatever DoModal returns, as each way of closing counts as accepting; if
// the dialog cannot be opened, the caller gets its own values back.
void StartDlgMacro(MacroData& data) {
    DlgMacro dlg(nullptr);
    dlg.macroData = data;
    dlg.DoModal();
    data = dlg.macroData;
}
