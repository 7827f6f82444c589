// Menus: items and sub-menus, check and radio states, destruction with sub-menus, and
// tracking through the scripted user with the choice posted to the owner.
#include <gtest/gtest.h>

#include "win/cwnd.h"
#include "win/menu.h"
#include "win/message_loop.h"
#include "win/scripted_user.h"
#include "win/window.h"

namespace {

// The window procedure is a plain function with no access to the fixture, so the commands it
// receives are kept in a static list that SetUp clears for each test.
std::vector<WPARAM>& commands() {
    static std::vector<WPARAM> c;
    return c;
}

LRESULT ownerProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_COMMAND)
        commands().push_back(w);
    return DefWindowProc(h, msg, w, l);
}

// Gives each test an owner window that records WM_COMMAND and checks that no menu outlives the
// test. CMenu locals are gone before TearDown runs, so only raw or detached handles need care.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window class stays registered between tests, so only the first test to run registers
        // it.
        if (!GetClassInfo(nullptr, "QndMenuOwner", nullptr)) {
            WNDCLASS wc;
            wc.lpfnWndProc = ownerProc;
            wc.lpszClassName = "QndMenuOwner";
            ASSERT_NE(RegisterClass(&wc), 0);
        }
        owner = CreateWindowEx(0, "QndMenuOwner", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                               nullptr, nullptr);
        commands().clear();
        menusBefore = win::liveMenuCount();
    }
    void TearDown() override {
        DestroyWindow(owner);
        EXPECT_EQ(win::liveMenuCount(), menusBefore) << "menus leaked";
    }
    // The flags decide whether item is a position or a command id.
    std::string text(HMENU m, UINT item, UINT flags) {
        char buffer[64];
        GetMenuString(m, item, buffer, sizeof buffer, flags);
        return buffer;
    }
    HWND owner = nullptr;
    std::size_t menusBefore = 0;
};

TEST_F(MenuTest, ItemsSubMenusAndInsertion) {
    CMenu root, sub;
    ASSERT_TRUE(root.CreatePopupMenu());
    ASSERT_TRUE(sub.CreatePopupMenu());
    EXPECT_FALSE(root.CreatePopupMenu()) << "a CMenu holds one menu";
    EXPECT_TRUE(root.AppendMenu(MF_STRING, 10, "Ten"));
    EXPECT_TRUE(root.AppendMenu(MF_SEPARATOR));
    EXPECT_TRUE(sub.AppendMenu(MF_STRING | MF_CHECKED, 20, "Twenty"));
    // For MF_POPUP the id argument carries the sub-menu's handle. From here on root holds the
    // sub-menu, and a second item for the same handle is refused.
    EXPECT_TRUE(root.AppendMenu(MF_POPUP, (UINT_PTR)sub.m_hMenu, "Sub"));
    EXPECT_FALSE(root.AppendMenu(MF_POPUP, (UINT_PTR)sub.m_hMenu, "Again"))
        << "one holder per sub-menu";
    EXPECT_TRUE(root.InsertMenu(0, MF_BYPOSITION | MF_GRAYED, 5, "Five"));
    // Command 20 lives in the sub-menu, so the new item goes in there before "Twenty" and root's
    // own item count does not change.
    EXPECT_TRUE(root.InsertMenu(20, MF_BYCOMMAND, 19, "Nineteen"))
        << "before a command of a sub-menu";
    // Position -1 appends. Other positions past the end are refused, as 9 is below, and so is a
    // command id that no item has.
    EXPECT_TRUE(root.InsertMenu((UINT)-1, MF_BYPOSITION, 30, "Thirty"));
    EXPECT_FALSE(root.InsertMenu(99, MF_BYCOMMAND, 31, "x"));
    EXPECT_FALSE(root.InsertMenu(9, MF_BYPOSITION, 31, "x"));

    // Five, Ten, separator, Sub (Nineteen, Twenty), Thirty
    ASSERT_EQ(root.GetMenuItemCount(), 5);
    // A separator has id 0, and a sub-menu item has no id and reports -1. The state of a sub-menu
    // item carries its item count in the next byte: two items give 2 << 8 beside MF_POPUP.
    const struct {
        int position;
        UINT id;
        UINT state;
    } rows[] = {{0, 5, MF_GRAYED},
                {1, 10, 0},
                {2, 0, MF_SEPARATOR},
                {3, (UINT)-1, MF_POPUP | (2u << 8)},
                {4, 30, 0}};
    for (const auto& r : rows) {
        EXPECT_EQ(root.GetMenuItemID(r.position), r.id) << r.position;
        EXPECT_EQ(root.GetMenuState(r.position, MF_BYPOSITION), r.state) << r.position;
    }
    HMENU inner = GetSubMenu(root, 3);
    EXPECT_EQ(inner, sub.m_hMenu);
    EXPECT_EQ(GetSubMenu(root, 1), nullptr);
    EXPECT_EQ(text(root, 3, MF_BYPOSITION), "Sub");
    EXPECT_EQ(text(inner, 0, MF_BYPOSITION), "Nineteen");
    EXPECT_EQ(text(root, 20, MF_BYCOMMAND), "Twenty") << "by command looks into sub-menus";
    EXPECT_EQ(root.GetMenuState(20, MF_BYCOMMAND), (UINT)MF_CHECKED);
    EXPECT_EQ(root.GetMenuState(77, MF_BYCOMMAND), (UINT)-1);
    EXPECT_EQ(root.GetMenuItemID(9), (UINT)-1);
    // The return value is the state before the call, so the second call reports the check mark
    // that the first one set.
    EXPECT_EQ(root.CheckMenuItem(10, MF_CHECKED), (UINT)MF_UNCHECKED);
    EXPECT_EQ(root.CheckMenuItem(10, MF_UNCHECKED), (UINT)MF_CHECKED);
    sub.Detach(); // destroyed with its holder
}

TEST_F(MenuTest, RadioItemMarksOneOfItsRange) {
    CMenu m;
    m.CreatePopupMenu();
    for (UINT id : {1u, 2u, 3u, 4u})
        m.AppendMenu(MF_STRING | (id == 1 ? MF_CHECKED : 0), id, "r");
    // Item 1 starts with a plain check mark, which must vanish: the call marks item 2 and clears
    // the rest of the range 1 to 3.
    EXPECT_TRUE(m.CheckMenuRadioItem(1, 3, 2, MF_BYCOMMAND));
    const UINT radio = MF_CHECKED | MFT_RADIOCHECK;
    std::vector<UINT> states;
    for (UINT id : {1u, 2u, 3u, 4u})
        states.push_back(m.GetMenuState(id, MF_BYCOMMAND));
    EXPECT_EQ(states, (std::vector<UINT>{0, radio, 0, 0}));
    EXPECT_TRUE(m.CheckMenuRadioItem(3, 3, 3, MF_BYCOMMAND)) << "a range of one item";
    EXPECT_EQ(m.GetMenuState(3, MF_BYCOMMAND), radio);
    EXPECT_EQ(m.GetMenuState(2, MF_BYCOMMAND), radio) << "outside the range: untouched";
    // Both ends of the range and the checked item have to fit: 4 lies outside 1 to 3, and in the
    // next call no item has id 9.
    EXPECT_FALSE(m.CheckMenuRadioItem(1, 3, 4, MF_BYCOMMAND)) << "checked item outside the range";
    EXPECT_FALSE(m.CheckMenuRadioItem(1, 9, 1, MF_BYCOMMAND));
}

TEST_F(MenuTest, DestroyingAMenuDestroysItsSubMenus) {
    // Raw handles are used so that no CMenu destructor takes part; the nesting is root, sub,
    // subsub, and a single DestroyMenu has to free all three.
    HMENU root = CreatePopupMenu(), sub = CreatePopupMenu(), subsub = CreatePopupMenu();
    AppendMenu(sub, MF_POPUP, (UINT_PTR)subsub, "deeper");
    AppendMenu(root, MF_POPUP, (UINT_PTR)sub, "deep");
    EXPECT_EQ(win::liveMenuCount(), menusBefore + 3);
    EXPECT_TRUE(DestroyMenu(root));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_FALSE(IsMenu(subsub));
    EXPECT_FALSE(DestroyMenu(sub)) << "gone with its holder";
    // A destroyed menu answers -1, which differs from the 0 of an empty but living one.
    EXPECT_EQ(GetMenuItemCount(root), -1);
    EXPECT_FALSE(AppendMenu(root, MF_STRING, 1, "x"));

    HMENU holder = CreatePopupMenu(), alone = CreatePopupMenu();
    AppendMenu(holder, MF_POPUP, (UINT_PTR)alone, "alone");
    // Destroying the sub-menu also removes its item from the holder, so the holder keeps no dead
    // handle to destroy a second time.
    EXPECT_TRUE(DestroyMenu(alone));
    EXPECT_EQ(GetMenuItemCount(holder), 0) << "a sub-menu destroyed on its own leaves its holder";
    DestroyMenu(holder);
}

TEST_F(MenuTest, TrackingAsksTheUserAndPostsTheChoice) {
    CMenu m, sub;
    m.CreatePopupMenu();
    sub.CreatePopupMenu();
    m.AppendMenu(MF_STRING, 1, "One");
    m.AppendMenu(MF_STRING | MF_GRAYED, 2, "Gray");
    m.AppendMenu(MF_SEPARATOR);
    sub.AppendMenu(MF_STRING | MF_CHECKED, 3, "Three");
    // Detach hands the menu over to m, which destroys it with its own items; the sub wrapper no
    // longer owns it.
    m.AppendMenu(MF_POPUP, (UINT_PTR)sub.Detach(), "Sub");
    CWnd* ownerWnd = CWnd::FromHandle(owner);

    win::ScriptedUser user;
    // The answer has to be queued before TrackPopupMenu, which takes it and returns without
    // waiting for real input.
    user.answerPopupMenu(3);
    EXPECT_TRUE(m.TrackPopupMenu(TPM_RIGHTALIGN, 40, 50, ownerWnd));
    ASSERT_EQ(user.popupMenus().size(), 1u);
    const win::PopupMenuRequest& request = user.popupMenus()[0];
    EXPECT_EQ(request.owner, owner);
    EXPECT_EQ(request.x, 40);
    EXPECT_EQ(request.y, 50);
    EXPECT_EQ(request.menu, m.m_hMenu);
    EXPECT_EQ(request.flags, (UINT)TPM_RIGHTALIGN);
    using Items = std::vector<std::pair<UINT, std::string>>;
    // The choices offered are flattened: "Three" comes from the sub-menu, while the separator and
    // the "Sub" item itself are left out.
    EXPECT_EQ(request.items, (Items{{1, "One"}, {3, "Three"}})) << "grayed items cannot be chosen";
    EXPECT_TRUE(commands().empty()) << "the choice is posted, not sent";
    win::pumpMessages();
    // Pumping delivers the posted WM_COMMAND to the owner's procedure. The command id is in the
    // low word, and the high word is 0 for a menu.
    EXPECT_EQ(commands(), (std::vector<WPARAM>{MAKEWPARAM(3, 0)}));

    // Without TPM_RETURNCMD the result is TRUE even when the menu was dismissed; with it the
    // result is the chosen id, or 0 for none. No row may post a command.
    const struct {
        UINT answer;
        UINT flags;
        BOOL result;
        std::size_t posted;
    } cases[] = {
        {0, 0, TRUE, 0},          // dismissed
        {1, TPM_RETURNCMD, 1, 0}, // returned, not posted
        {0, TPM_RETURNCMD, 0, 0}, // dismissed
        {2, 0, TRUE, 0},          // a grayed item is no answer
    };
    for (const auto& c : cases) {
        commands().clear();
        user.answerPopupMenu(c.answer);
        EXPECT_EQ(m.TrackPopupMenu(c.flags, 0, 0, ownerWnd), c.result) << c.answer;
        win::pumpMessages();
        EXPECT_EQ(commands().size(), c.posted) << c.answer;
    }
    EXPECT_EQ(user.unexpected().size(), 1u) << "the grayed answer";
    EXPECT_FALSE(m.TrackPopupMenu(0, 0, 0, nullptr)) << "no owner";
    // One request came from the first call and four from the table; the call without an owner was
    // refused before the user was asked.
    EXPECT_EQ(user.popupMenus().size(), 5u);
}

} // namespace
