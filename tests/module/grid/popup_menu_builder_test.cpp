// The popup menu builder: entries of level, kind and text become a menu with
// sub-menus and the fixed command ids; the choice reaches the owner as WM_COMMAND.
#include "grid/popup_menu_builder.h"

#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

// The window procedure has no way to reach the fixture, so both share this list. It outlives a
// single test, which is why SetUp clears it.
std::vector<WPARAM>& commands() {
    static std::vector<WPARAM> c;
    return c;
}

LRESULT ownerProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_COMMAND)
        commands().push_back(w);
    return DefWindowProc(h, msg, w, l);
}

// A menu as text: "id text" per item with "*" checked, "(*)" radio checked, "~"
// grayed; "-" a separator; "text[...]" a sub-menu; items joined by "|".
std::string render(HMENU menu) {
    std::string out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (i)
            out += "|";
        char text[64] = "";
        GetMenuString(menu, (UINT)i, text, sizeof text, MF_BYPOSITION);
        UINT state = GetMenuState(menu, (UINT)i, MF_BYPOSITION);
        // Separators and sub-menus are dealt with first because the id printed in the last branch
        // makes sense for plain items alone. An item with both the radio and the checked bit is
        // shown as "(*)".
        if (state & MF_SEPARATOR)
            out += "-";
        else if (HMENU sub = GetSubMenu(menu, i))
            out += std::string(text) + "[" + render(sub) + "]";
        else
            out += std::to_string(GetMenuItemID(menu, i)) + " " + text +
                   ((state & MFT_RADIOCHECK) ? "(*)"
                    : (state & MF_CHECKED)   ? "*"
                                             : "") +
                   ((state & MF_GRAYED) ? "~" : "");
    }
    return out;
}

// Keeps level, kind and text together in one row of a table; shown splits them into the two
// parallel lists that the builder takes.
struct Entry {
    int level;
    int kind;
    const char* text;
};

class PopupMenuBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window class stays registered for the whole process, so the first test registers it
        // and later ones find it.
        if (!GetClassInfo(nullptr, "QndBuilderOwner", nullptr)) {
            WNDCLASS wc;
            wc.lpfnWndProc = ownerProc;
            wc.lpszClassName = "QndBuilderOwner";
            ASSERT_NE(RegisterClass(&wc), 0);
        }
        owner = CreateWindowEx(0, "QndBuilderOwner", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
        commands().clear();
        // Counted before a test makes its builder and compared in TearDown. By then the builder, a
        // local of the test body, is gone and must have released its menus.
        menusBefore = win::liveMenuCount();
    }
    void TearDown() override {
        DestroyWindow(owner);
        EXPECT_EQ(win::liveMenuCount(), menusBefore) << "the builder leaves no menu behind";
    }
    // Shows the entries and returns the menu tracked, as text.
    std::string shown(PopupMenuBuilder& builder, const std::vector<Entry>& list, UINT answer = 0,
                      UINT flags = 0) {
        AcArray<int> levels;
        std::vector<MenuEntry> entries;
        for (const Entry& e : list) {
            levels.append(e.level);
            entries.push_back({e.text, e.kind});
        }
        win::ScriptedUser user;
        // The answer has to be set before show, which tracks the menu within the call. An answer
        // of 0 stands for a dismissed menu.
        user.answerPopupMenu(answer);
        builder.show(flags, 120, 80, CWnd::FromHandle(owner), levels, entries);
        EXPECT_TRUE(user.unexpected().empty());
        // This text matches no expected menu, so the caller's comparison fails, and the request at
        // index 0 is not touched when there is none.
        if (user.popupMenus().size() != 1)
            return "not tracked";
        const win::PopupMenuRequest& r = user.popupMenus()[0];
        EXPECT_EQ(r.owner, owner);
        EXPECT_EQ(r.x, 120);
        EXPECT_EQ(r.y, 80);
        EXPECT_EQ(r.flags, flags);
        // The menu is read after show has returned, which works because the builder keeps it until
        // its next show or its end.
        return render(r.menu);
    }
    HWND owner = nullptr;
    std::size_t menusBefore = 0;
};

constexpr int I = MenuEntry::kItem, C = MenuEntry::kChecked, R = MenuEntry::kRadio,
              G = MenuEntry::kGrayed, S = MenuEntry::kSeparator, M = MenuEntry::kSubMenu,
              E = MenuEntry::kSubMenuEnd;

// count must not go beyond the twelve names in the table.
std::vector<Entry> items(int count) {
    static const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    std::vector<Entry> list;
    for (int i = 0; i < count; ++i)
        list.push_back({1, I, names[i]});
    return list;
}

TEST_F(PopupMenuBuilderTest, EntriesBecomeItemsWithTheFixedIds) {
    // Ten items use up the ten ids, so the separator, the sub-menu and the item "k" that follow
    // must all be missing from the result.
    std::vector<Entry> tenThenMore = items(10);
    tenThenMore.insert(tenThenMore.end(), {{1, S, ""}, {1, M, "Sub"}, {1, I, "k"}});
    // Ids go out in order of appearance across all levels: 32811, 32812, 32816 to 32818, then
    // 32800 to 32804. Separators and sub-menus take none, but an end entry does, so after "a" and
    // an end the item "b" gets 32816 and not 32812. An entry whose level is not open is dropped
    // without using an id: "x" at level 2 with no sub-menu before it leaves 32811 to "a".
    const struct {
        const char* what;
        std::vector<Entry> entries;
        const char* menu;
    } cases[] = {
        {"items and a separator", {{1, I, "a"}, {1, S, ""}, {1, I, "b"}}, "32811 a|-|32812 b"},
        {"level 2 before any sub-menu", {{2, I, "x"}, {1, I, "a"}}, "32811 a"},
        {"a sub-menu", {{1, M, "A"}, {2, I, "x"}, {1, I, "y"}}, "A[32811 x]|32812 y"},
        {"an end skips an id", {{1, I, "a"}, {1, E, ""}, {1, I, "b"}}, "32811 a|32816 b"},
        {"states", {{1, C, "c"}, {1, R, "r"}, {1, G, "g"}}, "32811 c*|32812 r(*)|32816 g~"},
        {"an eleventh item is not shown", items(11),
         "32811 a|32812 b|32816 c|32817 d|32818 e|32800 f|32801 g|32802 h|32803 i|32804 j"},
        {"nor anything after the tenth id", tenThenMore,
         "32811 a|32812 b|32816 c|32817 d|32818 e|32800 f|32801 g|32802 h|32803 i|32804 j"},
        {"levels out of reach",
         {{0, I, "zero"}, {-1, I, "minus"}, {1, I, "a"}, {3, I, "deep"}},
         "32811 a"},
        {"a closed sub-menu takes no more entries",
         {{1, M, "A"}, {2, I, "x"}, {1, I, "y"}, {2, I, "z"}},
         "A[32811 x]|32812 y"},
        {"back from a deeper sub-menu",
         {{1, M, "A"}, {2, M, "B"}, {3, I, "x"}, {2, I, "y"}, {2, I, "z"}, {1, I, "top"}},
         "A[B[32811 x]|32812 y|32816 z]|32817 top"},
        {"two sub-menus of one level",
         {{1, M, "A"}, {2, I, "x"}, {1, M, "B"}, {2, I, "y"}},
         "A[32811 x]|B[32812 y]"},
    };
    // An entry at a lower level closes the deeper sub-menus. After "y" at level 1, "z" at level 2
    // has nowhere to go, whereas "y" at level 2 after "x" at level 3 returns to the still open
    // "A". Each case gets a new builder, so nothing carries over between them.
    for (const auto& c : cases) {
        PopupMenuBuilder builder;
        EXPECT_EQ(shown(builder, c.entries), c.menu) << c.what;
    }
}

TEST_F(PopupMenuBuilderTest, TheChoiceReachesTheOwnerAndAnotherShowShowsAFreshMenu) {
    PopupMenuBuilder builder;
    // The answer 32812 is the id of "x" inside the sub-menu, so a choice below the top level is
    // covered too.
    EXPECT_EQ(shown(builder, {{1, I, "a"}, {1, M, "A"}, {2, I, "x"}}, 32812, 8),
              "32811 a|A[32812 x]");
    EXPECT_TRUE(commands().empty()) << "posted, not sent";
    // The command is waiting in the message queue until this call delivers it to ownerProc.
    win::pumpMessages();
    EXPECT_EQ(commands(), (std::vector<WPARAM>{MAKEWPARAM(32812, 0)}));
    // The two menus still alive are the main one and its sub-menu "A".
    EXPECT_EQ(win::liveMenuCount(), menusBefore + 2);

    commands().clear();
    // The second show releases both earlier menus and makes one without a sub-menu, so the count
    // drops from two above the start to one.
    EXPECT_EQ(shown(builder, {{1, G, "only"}}), "32811 only~");
    win::pumpMessages();
    EXPECT_TRUE(commands().empty()) << "dismissed";
    EXPECT_EQ(win::liveMenuCount(), menusBefore + 1) << "the earlier menus are released";
}

// Calls show directly, since the helper builds both lists from one and they would have the same
// length. The entry "b" has no level of its own and must be left out.
TEST_F(PopupMenuBuilderTest, LevelsAndEntriesOfDifferentLengths) {
    PopupMenuBuilder builder;
    AcArray<int> levels;
    levels.append(1);
    std::vector<MenuEntry> entries = {{"a", I}, {"b", I}};
    win::ScriptedUser user;
    user.answerPopupMenu(0);
    builder.show(0, 0, 0, CWnd::FromHandle(owner), levels, entries);
    // Asserted, not just expected, because the next line reads the first request.
    ASSERT_EQ(user.popupMenus().size(), 1u);
    EXPECT_EQ(render(user.popupMenus()[0].menu), "32811 a");
}

} // namespace
