// Tab controls: changes by code are silent; the user's choice is asked for with
// TCN_SELCHANGING (which can refuse it) and told with TCN_SELCHANGE.
#include <gtest/gtest.h>

#include "window_test_support.h"

using namespace wintest;

namespace {

constexpr UINT kDialog = 9901;
constexpr int kTabs = 8097;

class TabHost : public CDialog {
public:
    TabHost() : CDialog(kDialog) {}
    bool locked = false;
    // Looks the control up afresh, so it may be called only while the dialog's window exists.
    CTabCtrl& tabs() { return *static_cast<CTabCtrl*>(GetDlgItem(kTabs)); }

protected:
    // A nonzero result refuses the change. The entry is written before the answer, so a refused
    // change leaves "changing" without a following "change".
    void OnChanging(NMHDR*, LRESULT* result) {
        log().push_back("changing from " + std::to_string(tabs().GetCurSel()));
        *result = locked;
    }
    void OnChange(NMHDR* n, LRESULT*) {
        log().push_back("change to " + std::to_string(tabs().GetCurSel()) + " from " +
                        std::to_string(n->idFrom));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TabHost, CDialog)
ON_NOTIFY(TCN_SELCHANGING, kTabs, OnChanging)
ON_NOTIFY(TCN_SELCHANGE, kTabs, OnChange)
END_MESSAGE_MAP()

TEST(TabControlTest, OnlyTheUsersChoiceIsNotified) {
    registerDialog(kDialog, {item(WC_TABCONTROL, kTabs, WS_TABSTOP, 5, 5, 150, 80)});
    win::ScriptedUser user;
    TabHost dlg;
    user.onModal(kDialog, [&](win::ModalDriver& d) {
        // Drops whatever opening the dialog logged, so the later check for an empty log covers
        // only the calls made here.
        log().clear();
        CTabCtrl& t = dlg.tabs();
        EXPECT_EQ(t.GetCurSel(), -1);
        EXPECT_EQ(t.InsertItem(0, "General"), 0);
        EXPECT_EQ(t.InsertItem(5, "Bolts"), 1) << "past the end appends";
        EXPECT_EQ(t.GetCurSel(), 0) << "the first tab is selected";
        // Inserting in front shifts the others: the order is now Plates, General, Bolts, and the
        // selected General moves from 0 to 1.
        EXPECT_EQ(t.InsertItem(0, "Plates"), 0);
        EXPECT_EQ(t.GetCurSel(), 1) << "the selected tab keeps its selection";
        // SetCurSel returns the previous selection. The call with 7 fails and leaves tab 2
        // selected, which is why the first notification reads "changing from 2".
        EXPECT_EQ(t.SetCurSel(2), 1);
        EXPECT_EQ(t.SetCurSel(7), -1);
        EXPECT_TRUE(log().empty());
        char buf[16];
        TCITEM it;
        it.mask = TCIF_TEXT;
        it.pszText = buf;
        it.cchTextMax = sizeof buf;
        EXPECT_TRUE(t.GetItem(2, &it));
        EXPECT_STREQ(buf, "Bolts");
        CRect r;
        EXPECT_TRUE(t.GetItemRect(1, &r));
        // A tab is 6 wide per character plus 12. Plates takes 48, so General starts at 48 and ends
        // at 48 + 54 = 102.
        EXPECT_EQ(r, CRect(6 * 6 + 12, 0, 6 * 6 + 12 + 7 * 6 + 12, 20));

        // The choice by text ignores case. Being the user's, it is notified, unlike the SetCurSel
        // calls above.
        d.select(kTabs, "plates");
        dlg.locked = true;
        d.select(kTabs, 1);
        EXPECT_EQ(t.GetCurSel(), 0) << "the parent refused the change";
        d.key(VK_ESCAPE);
    });
    dlg.DoModal();
    EXPECT_EQ(log(), (std::vector<std::string>{"changing from 2", "change to 0 from 8097",
                                               "changing from 0"}));
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
