#pragma once
// DlgMacro: the macro parameter dialog. It holds a copy of the caller's MacroData and
// shows one page per tab in its tab control; every value edit is applied by the page
// at once, and the host rewrites all pages after each change. The host also carries
// the commands that act on all macros: view directions, clash check, filters.
//
// Modal through StartDlgMacro, modeless through the modeless list
// (frame/modeless_macro_dlgs.h), which keeps the slot number in the host.
#include "core/button_st.h"
#include "core/macro_data.h"
#include "core/resizer.h"
#include "frame/export.h"
#include "macro/macro_dlg_owner.h"
#include "macro/macro_host_page.h"
#include "macro/macro_tab_focus.h"
#include "win/afxwin.h"

#include <memory>
#include <vector>

class DlgMacro : public CDialog, public MacroDlgOwner {
public:
    explicit DlgMacro(CWnd* parent = nullptr);
    ~DlgMacro() override;

    // MacroDlgOwner
    MacroTabData* getTabData(int index) override;
    MacroData* getMacroData() override { return &macroData; }
    MacroTabFocusList* getFocusList() override { return &mFocusList; }
    void refresh(bool saveFocus) override;
    void close() override;
    int slot() const override { return mSlot; }

    void setSlot(int slot) { mSlot = slot; }
    // The page at the index; null outside the pages.
    MacroHostPage* getPage(int index) const;
    // The page at that index when it is a profile page.
    MacroHostPage* getProfPage(int index) const;
    int pageCount() const { return static_cast<int>(mPages.size()); }
    // The tab of each page, in tab-item order.
    int pageTabIndex(int page) const;
    int currentTab() const { return mCurrentTab; }
    // The minimum tracking size as WM_GETMINMAXINFO gives it.
    CSize minTrackSize();
    Qnd_String sizeKey() const;

    MacroData macroData;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnClose();
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnKeepFocus(WPARAM, LPARAM);
    afx_msg void OnSelectOtherMacros();
    afx_msg void OnView3();
    afx_msg void OnView0();
    afx_msg void OnView1();
    afx_msg void OnView2();
    afx_msg void OnClashSwitch();
    afx_msg void OnReApply();
    afx_msg void OnLoadFromStandards();
    afx_msg void OnLoadPropList();
    afx_msg void OnSavePropList();
    afx_msg void OnFirstFilter();
    afx_msg void OnSecondFilter();
    DECLARE_MESSAGE_MAP()

private:
    void createTabPages();
    void layoutPages();
    void destroyPages();
    void rebuildPages();
    void showSelectedPage();
    // The page whose tab is selected; -1 before the tabs exist or with none selected.
    int selectedPage() const;
    void fillFilterCombos();
    void onFilterChanged(bool first);
    void changeView(int view);
    CSize getPagesMinSize();
    void fitToPages();
    void setupButtons();
    void readAllPagesAndApply();

    CTabCtrl mTabs;
    CButtonST mButtons[9];
    CComboBox mFirstFilter;
    CComboBox mSecondFilter;
    int mSlot = -1;
    std::vector<std::unique_ptr<MacroHostPage>> mPages;
    std::vector<int> mPageKinds;
    std::vector<int> mPageTabs;
    bool mSized = false;
    bool mPageShown = false;
    CResizer mResizer;
    MacroTabFocusList mFocusList;
    int mCurrentTab = -1;
    int mMinWidth = 50;
    int mMinHeight = 50;
};

// Runs the dialog modally on the data; the data takes the dialog's whatever the result.
QND_EXPORT void StartDlgMacro(MacroData& data);
