/*
 * Hosts six settings pages as child dialogs of one tab control and shows the one whose tab is
 * selected. Five pages are given pointers into the dialog's settings, while the images page has
 * its data assigned at the start and taken back on OK. OnInitDialog connects the data, creates the
 * pages, places them and shows the first; after that a tab change only switches visibility.
 */
#include "macrodef/dlg_macro_settings.h"

#include "core/dial_string.h"
#include "core/dlg_owner.h"
#include "res/dlg_macro_settings_res.h"
#include "res/dlg_ss_mapping_page_res.h"

BEGIN_MESSAGE_MAP(DlgMacroSettings, CDialog)
ON_NOTIFY(TCN_SELCHANGE, IDC_MACRO_SETTINGS_TABS, OnTabChange)
END_MESSAGE_MAP()

DlgMacroSettings::DlgMacroSettings() : CDialog(IDD_DLG_MACRO_SETTINGS, nullptr) {}

void DlgMacroSettings::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MACRO_SETTINGS_TABS, mTabs);
}

BOOL DlgMacroSettings::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(dialString(916));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    // The data is connected before the pages are created, because Create already runs a page's
    // OnInitDialog.
    mAnglePage.record = &mSettings.filterPart;
    mSizePage.record = &mSettings.filterPart;
    mImagesPage.entries = mSettings.imageEntries;
    mImagesPage.imageLists = mSettings.imageLists;
    mImagesPage.templates = mSettings.imageTemplates;
    mOptionsPage.record = &mSettings.optionsPart;
    mValuesPage.record = &mSettings.valuesPart;
    mMappingPage.data = &mSettings.mappingPart;
    struct Page {
        CDialog* dialog;
        UINT templateId;
        int title;
    };
    // The position in this table is the tab index, so showSelectedPage must list the pages in the
    // same order.
    const Page pages[] = {{&mAnglePage, IDD_DLG_MACRO_SETTINGS_ANGLE, 917},
                          {&mSizePage, IDD_DLG_MACRO_SETTINGS_SIZE, 918},
                          {&mImagesPage, IDD_DLG_MACRO_SETTINGS_IMAGES, 919},
                          {&mOptionsPage, IDD_DLG_MACRO_SETTINGS_OPTIONS, 875},
                          {&mValuesPage, IDD_DLG_MACRO_SETTINGS_VALUES, 755},
                          {&mMappingPage, IDD_DLG_SS_MAPPING_PAGE, 1728}};
    for (int i = 0; i < 6; ++i) {
        mTabs.InsertItem(i, dialString(pages[i].title));
        pages[i].dialog->Create(pages[i].templateId, &mTabs);
    }
    placePages();
    mTabs.SetCurSel(0);
    // SetCurSel sends no TCN_SELCHANGE, so the first page has to be shown explicitly.
    showSelectedPage();
    return TRUE;
}

// Coordinates are relative to the tab control, the pages' parent. With a first tab at left 2 and
// bottom 20 in a 400 by 300 client area, pages go to (2, 22) and measure 395 by 276. At least one
// tab must exist for GetItemRect.
void DlgMacroSettings::placePages() {
    RECT item{};
    mTabs.GetItemRect(0, &item);
    const int x = item.left;
    const int y = item.bottom + 2;
    RECT client{};
    mTabs.GetClientRect(&client);
    const int width = client.right - x - 3;
    const int height = client.bottom - y - 2;
    CDialog* const pages[] = {&mAnglePage,   &mSizePage,   &mImagesPage,
                              &mOptionsPage, &mValuesPage, &mMappingPage};
    for (CDialog* page : pages)
        if (page->GetSafeHwnd())
            page->MoveWindow(x, y, width, height, TRUE);
}

void DlgMacroSettings::showSelectedPage() {
    CDialog* const pages[] = {&mAnglePage,   &mSizePage,   &mImagesPage,
                              &mOptionsPage, &mValuesPage, &mMappingPage};
    for (CDialog* page : pages)
        if (page->GetSafeHwnd())
            page->ShowWindow(SW_HIDE);
    const int selected = mTabs.GetCurSel();
    if (selected >= 0 && selected < 6 && pages[selected]->GetSafeHwnd())
        pages[selected]->ShowWindow(SW_SHOW);
}

void DlgMacroSettings::OnTabChange(NMHDR*, LRESULT* result) {
    showSelectedPage();
    if (result)
        *result = 0;
}

void DlgMacroSettings::OnOK() {
    // The entry still selected is stored first, so that the entries taken over next include it.
    mImagesPage.storeEntry(mImagesPage.selectedEntry());
    mSettings.imageEntries = mImagesPage.entries;
    mSettings.imageLists = mImagesPage.imageLists;
    mSettings.imageTemplates = mImagesPage.templates;
    bool changed = false;
    mMappingPage.storeMapping(changed);
    mSettings.mappingChanged = changed;
    CDialog::OnOK();
}

// The qualified call runs the base OnCancel directly, bypassing any override in the owner. Nothing
// happens when the page has no owner.
void cancelDlgOwner(CWnd* page) {
    if (CDialog* owner = getDlgOwner(page))
        owner->CDialog::OnCancel();
}
