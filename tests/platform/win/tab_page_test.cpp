// Child dialogs as tab pages: a DS_CONTROL page is part of its parent's keyboard
// interface; a plain child page handles its own keys, so Enter reaches the page's
// OnOK rather than the host's.
#include <gtest/gtest.h>

#include "window_test_support.h"

using namespace wintest;

namespace {

constexpr UINT kHost = 9701, kControlPage = 9702, kPlainPage = 9703;
constexpr int kHostEdit = 10, kPageEdit = 20, kPageCheck = 21;

// Stands in for a page of a tabbed dialog. OnOK counts without calling the base class, which would
// end the dialog, so the tests can see where Enter went.
class Page : public CDialog {
public:
    explicit Page(UINT id) : CDialog(id) {}
    int oks = 0;

protected:
    // A page never ends itself.
    void OnOK() override { ++oks; }
    void OnCancel() override {}
};

class Host : public CDialog {
public:
    explicit Host(UINT pageId) : CDialog(kHost), page(pageId), pageId_(pageId) {}
    Page page;
    // The page is created after the host's own controls, so it comes last among its siblings and
    // its controls follow the OK button in the tab order.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        EXPECT_TRUE(page.Create(pageId_, this));
        return TRUE;
    }

private:
    UINT pageId_;
};

class TabPageTest : public ::testing::Test {
protected:
    // Both page templates have the same items and size. DS_CONTROL is the only difference, so the
    // tests differ through that style alone.
    void SetUp() override {
        registerDialog(kHost,
                       {item("Edit", kHostEdit, WS_TABSTOP, 5, 5, 40, 12),
                        item("Button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 150, 5, 40, 14)});
        std::vector<win::DialogItemTemplate> pageItems = {
            item("Edit", kPageEdit, WS_TABSTOP, 5, 5, 40, 12),
            item("Button", kPageCheck, BS_AUTOCHECKBOX | WS_TABSTOP, 5, 20, 40, 10)};
        registerDialog(kControlPage, pageItems, WS_CHILD | WS_VISIBLE | DS_CONTROL, 100, 60);
        registerDialog(kPlainPage, pageItems, WS_CHILD | WS_VISIBLE, 100, 60);
    }
    win::ScriptedUser user;
};

TEST_F(TabPageTest, ADsControlPageJoinsTheHostsTabOrderAndEnter) {
    std::vector<int> order;
    user.onModal(kHost, [&](win::ModalDriver& d) {
        // Five steps over four controls: the last one shows the order wrapping from the page's
        // check box back to the host's edit.
        for (int i = 0; i < 5; ++i) {
            order.push_back(d.focusId());
            d.key(VK_TAB);
        }
        // With the focus inside the page, Enter still presses the host's default button, so the
        // page's count stays 0.
        d.click(kPageEdit);
        d.key(VK_RETURN);
    });
    Host host(kControlPage);
    EXPECT_EQ(host.DoModal(), IDOK);
    EXPECT_EQ(order, (std::vector<int>{kHostEdit, IDOK, kPageEdit, kPageCheck, kHostEdit}));
    EXPECT_EQ(host.page.oks, 0);
}

TEST_F(TabPageTest, APlainChildPageKeepsItsKeysToItself) {
    std::vector<int> order;
    user.onModal(kHost, [&](win::ModalDriver& d) {
        d.click(kPageEdit);
        // Tab wraps inside the page: edit, check box, edit. After the third Tab the focus is on
        // the check box, where Enter is then pressed.
        for (int i = 0; i < 3; ++i) {
            order.push_back(d.focusId());
            d.key(VK_TAB);
        }
        d.key(VK_RETURN);
        EXPECT_TRUE(d.isOpen()) << "Enter went to the page";
        // Once the focus is on a control of the host, Enter reaches the host's OK and ends the
        // loop.
        d.click(kHostEdit);
        d.key(VK_RETURN);
    });
    Host host(kPlainPage);
    EXPECT_EQ(host.DoModal(), IDOK);
    EXPECT_EQ(order, (std::vector<int>{kPageEdit, kPageCheck, kPageEdit}));
    EXPECT_EQ(host.page.oks, 1);
    EXPECT_EQ(host.page.m_hWnd, nullptr) << "the page's window went with its host";
}

} // namespace
