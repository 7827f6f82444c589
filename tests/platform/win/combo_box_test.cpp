// Combo box rules: search with wrap-round, sorted and unsorted insertion, selection
// by code (silent) and by the user (CBN_SELCHANGE), the two kinds of window text.
#include <gtest/gtest.h>

#include <algorithm>

#include "window_test_support.h"

using namespace wintest;

namespace {

constexpr UINT kDialog = 9101;
constexpr int kList = 100, kDrop = 101, kSorted = 102;

class ComboBoxTest : public ::testing::Test {
protected:
    // Each test starts with a fresh modeless dialog. kList and kDrop hold Beam 0, beam plate 1,
    // Column 2, Angle 3 and BEAM 4, and the expected indexes below rest on that order; kSorted
    // stays empty for the tests to fill.
    void SetUp() override {
        registerDialog(
            kDialog,
            {item("ComboBox", kList, CBS_DROPDOWNLIST | WS_TABSTOP, 5, 5, 80, 60),
             item("ComboBox", kDrop, CBS_DROPDOWN | WS_TABSTOP, 5, 25, 80, 60),
             item("ComboBox", kSorted, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP, 5, 45, 80, 60)});
        ASSERT_TRUE(dlg.Create(kDialog));
        for (int id : {kList, kDrop})
            for (const char* t : {"Beam", "beam plate", "Column", "Angle", "BEAM"})
                combo(id).AddString(t);
        // Drops whatever creation and filling logged, so a test that expects an empty log judges
        // its own calls only.
        log().clear();
    }
    void TearDown() override { dlg.DestroyWindow(); }
    // The cast is unchecked: it holds only for the ids of the three combo boxes, and only while
    // the dialog exists.
    CComboBox& combo(int id) { return *static_cast<CComboBox*>(dlg.GetDlgItem(id)); }

    RecordingDialog dlg{kDialog};
};

TEST_F(ComboBoxTest, FindStringStartsAfterTheStartIndexAndWrapsRound) {
    // The search begins at the entry after start, so -1 begins at entry 0. From 1, "beam" passes
    // Column and Angle and finds BEAM at 4; from 4 it wraps to 0. An exact search from 0 skips
    // "beam plate" and also lands on 4. Empty text is a prefix of every entry, so from 3 it gives
    // the next one, 4.
    struct Case {
        int start;
        const char* text;
        bool exact;
        int expected;
    } cases[] = {
        {-1, "beam", false, 0},   {0, "beam", false, 1},
        {1, "beam", false, 4},    {4, "beam", false, 0},
        {-1, "BEAM", true, 0},    {0, "beam", true, 4},
        {4, "Beam", true, 0},     {-1, "beam p", true, CB_ERR},
        {-1, "x", false, CB_ERR}, {2, "col", false, 2},
        {3, "", false, 4},        {-1, "ANG", false, 3},
    };
    for (const Case& c : cases) {
        int got = c.exact ? combo(kList).FindStringExact(c.start, c.text)
                          : combo(kList).FindString(c.start, c.text);
        EXPECT_EQ(got, c.expected)
            << (c.exact ? "exact " : "prefix ") << c.start << " \"" << c.text << "\"";
    }
    // SetUp puts nothing in this combo, so even the empty prefix has no entry to match.
    CComboBox& empty = combo(kSorted);
    EXPECT_EQ(empty.FindString(-1, ""), CB_ERR);
}

// Entries are Windows-1252 bytes; the search ignores the case of accented letters too.
TEST_F(ComboBoxTest, EntriesKeepTheirBytesAndSearchFoldsTheCodePage) {
    CComboBox& c = combo(kSorted);
    c.AddString("\xC9tage 12\xB0");
    // Added second, this text still sorts to index 0, ahead of the 0xC9 text at index 1; the cases
    // below count on that order.
    c.AddString("\x8Aroub \xA4");
    struct Case {
        const char* text;
        bool exact;
        int expected;
    } cases[] = {
        {"\xE9TAGE", false, 1},     {"\xE9tage 12\xB0", true, 1},
        {"\x9Aroub \xA4", true, 0}, {"\xC9tage 12\xBA", true, CB_ERR},
        {"etage", false, CB_ERR},
    };
    // 0xE9 and 0xC9 are the two cases of one letter and match, as do 0x9A and 0x8A. 0xB0 and 0xBA
    // are different signs and do not, and a plain "e" does not stand for the accented one.
    for (const Case& k : cases) {
        int got = k.exact ? c.FindStringExact(-1, k.text) : c.FindString(-1, k.text);
        EXPECT_EQ(got, k.expected) << k.text;
    }
    CString text;
    c.SetCurSel(1);
    c.GetWindowText(text);
    EXPECT_EQ(text, "\xC9tage 12\xB0");
}

TEST_F(ComboBoxTest, SelectionByCodeFollowsTheRulesAndSendsNothing) {
    CComboBox& c = combo(kList);
    EXPECT_EQ(c.GetCurSel(), -1);
    EXPECT_EQ(c.SelectString(0, "beam"), 1); // first match after index 0
    EXPECT_EQ(c.GetCurSel(), 1);
    EXPECT_EQ(c.SelectString(-1, "girder"), CB_ERR);
    EXPECT_EQ(c.GetCurSel(), 1) << "a failed SelectString keeps the selection";
    EXPECT_EQ(c.SetCurSel(3), 3);
    // Five entries end at index 4, so 5 is the first index out of range.
    EXPECT_EQ(c.SetCurSel(5), CB_ERR);
    EXPECT_EQ(c.GetCurSel(), -1) << "an index out of range clears the selection";
    EXPECT_EQ(c.SetCurSel(2), 2);
    // Clearing with -1 works although the result is CB_ERR, which is itself -1; the result alone
    // can't tell a wanted clear from a bad index.
    EXPECT_EQ(c.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(c.GetCurSel(), -1);
    char buf[32] = "unchanged";
    EXPECT_EQ(c.GetLBText(7, buf), CB_ERR);
    EXPECT_EQ(c.GetLBTextLen(-1), CB_ERR);
    EXPECT_EQ(c.SetItemData(9, 5), CB_ERR);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log().empty()) << log().front();
}

TEST_F(ComboBoxTest, SortedAddIgnoresCaseAndInsertNeverSorts) {
    CComboBox& c = combo(kSorted);
    // The results trace the order: plate alone at 0, Angle before it at 0, beam between them at 1,
    // Zed last at 3. By plain byte values "Zed" would come before "beam", so the last two show
    // that case is ignored.
    EXPECT_EQ(c.AddString("plate"), 0);
    EXPECT_EQ(c.AddString("Angle"), 0);
    EXPECT_EQ(c.AddString("beam"), 1);
    EXPECT_EQ(c.AddString("Zed"), 3);
    EXPECT_EQ(c.InsertString(0, "zz top"), 0);
    // Index -1 appends: with five entries in place the new one gets index 5, though its text would
    // sort near the front.
    EXPECT_EQ(c.InsertString(-1, "aardvark"), 5);
    // There are six entries now, so 9 lies past the end and nothing is inserted.
    EXPECT_EQ(c.InsertString(9, "bad"), CB_ERR);
    std::vector<std::string> order;
    for (int i = 0; i < c.GetCount(); ++i) {
        CString t;
        c.GetLBText(i, t);
        order.push_back(t.GetString());
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"zz top", "Angle", "beam", "plate", "Zed", "aardvark"}));
    // Unsorted: appended in order.
    EXPECT_EQ(combo(kList).AddString("Aa"), 5);
}

TEST_F(ComboBoxTest, DeletingAndResettingKeepTheSelectionOnItsEntry) {
    CComboBox& c = combo(kList);
    c.SetCurSel(2); // "Column"
    // The item data marks the entry itself, so the test can tell whether the data moves along when
    // the indexes shift.
    c.SetItemData(2, 42);
    // DeleteString returns the number of entries left. Column moves from index 2 to 1, and the
    // selection and the item data go with it.
    EXPECT_EQ(c.DeleteString(0), 4);
    EXPECT_EQ(c.GetCurSel(), 1);
    EXPECT_EQ(c.GetItemData(1), 42u);
    // An insertion ahead of the selected entry pushes it back, from 1 to 2.
    EXPECT_EQ(c.InsertString(0, "Aa"), 0);
    EXPECT_EQ(c.GetCurSel(), 2);
    EXPECT_EQ(c.DeleteString(2), 4);
    EXPECT_EQ(c.GetCurSel(), -1) << "deleting the selected entry clears the selection";
    // Four entries are left, so index 4 is just past the end.
    EXPECT_EQ(c.DeleteString(4), CB_ERR);
    // A selection is made first so that ResetContent has one to clear.
    c.SetCurSel(0);
    c.ResetContent();
    EXPECT_EQ(c.GetCount(), 0);
    EXPECT_EQ(c.GetCurSel(), -1);
}

TEST_F(ComboBoxTest, DropDownListShowsTheSelectionAndDropDownHasItsOwnEdit) {
    CString text;
    combo(kList).SetCurSel(3);
    combo(kList).GetWindowText(text);
    EXPECT_EQ(text, "Angle");
    combo(kList).SetCurSel(-1);
    combo(kList).GetWindowText(text);
    EXPECT_EQ(text, "");
    // The edit inside a drop-down combo is its child window with id 1001; a drop-down list shows
    // its text without one.
    EXPECT_EQ(GetDlgItem(combo(kList).m_hWnd, 1001), nullptr);

    HWND edit = GetDlgItem(combo(kDrop).m_hWnd, 1001);
    ASSERT_NE(edit, nullptr);
    char cls[16];
    GetClassName(edit, cls, sizeof cls);
    EXPECT_STREQ(cls, "Edit");
    // Selecting by code copies the entry's text into the inner edit, and GetWindowText on the
    // combo then returns it.
    combo(kDrop).SetCurSel(2);
    combo(kDrop).GetWindowText(text);
    EXPECT_EQ(text, "Column");
    combo(kDrop).SetWindowText("Girder 12");
    combo(kDrop).GetWindowText(text);
    EXPECT_EQ(text, "Girder 12") << "the edit may hold a text of no entry";
    EXPECT_TRUE(log().empty()) << "text set by code is no edit change";
}

// The user's keys choose entries too: Up, Down, Home and End in the list, a character
// the next entry that begins with it. Only a change of the selection is told; the
// drop-down's edit keeps its own keys but for Up and Down.
TEST_F(ComboBoxTest, KeysChooseEntriesAndTellOnlyAChange) {
    // A character searches on from the current entry: 'B' from 1 finds BEAM at 4, and from 4 wraps
    // to Beam at 0; 'X' matches nothing and keeps 2. Down stops at the last entry, Up at the
    // first, and from no selection both give 0. In kDrop, Home belongs to the edit and leaves 2,
    // while a typed 'B' makes a text that is no entry, hence -1.
    struct Case {
        int id;
        int start;
        UINT key;
        int selection;
    } cases[] = {
        {kList, -1, VK_DOWN, 0}, {kList, 0, VK_DOWN, 1}, {kList, 4, VK_DOWN, 4},
        {kList, 2, VK_UP, 1},    {kList, 0, VK_UP, 0},   {kList, -1, VK_UP, 0},
        {kList, 1, VK_END, 4},   {kList, 3, VK_HOME, 0}, {kList, 1, 'B', 4},
        {kList, 4, 'B', 0},      {kList, 0, 'C', 2},     {kList, 2, 'X', 2},
        {kDrop, 0, VK_DOWN, 1},  {kDrop, 3, VK_UP, 2},   {kDrop, 2, VK_HOME, 2},
        {kDrop, 2, 'B', -1},
    };
    win::ScriptedUser user;
    dlg.ShowWindow(SW_SHOW);
    // The fixture's dialog is modeless, so no onModal script runs for it; the driver is built
    // directly on its window instead.
    win::ModalDriver d(user, dlg.m_hWnd, kDialog);
    for (const Case& c : cases) {
        // The click gives the combo the focus that the key needs. The start index is set after it,
        // so the click can't disturb it, and the log is cleared last, so only the key's
        // notifications are counted.
        d.click(c.id);
        combo(c.id).SetCurSel(c.start);
        log().clear();
        d.key(c.key);
        std::string what = std::to_string(c.id) + " from " + std::to_string(c.start) + " key " +
                           std::to_string(c.key);
        EXPECT_EQ(combo(c.id).GetCurSel(), c.selection) << what;
        bool told = std::count(log().begin(), log().end(), commandEntry(c.id, CBN_SELCHANGE)) == 1;
        bool typedIntoTheEdit = c.id == kDrop && c.key == 'B'; // an edit change, no choice
        // Typing 'B' moves the selection from 2 to -1, yet this is reported as an edit change and
        // not as a choice, so it is the one case where a changed index comes without
        // CBN_SELCHANGE.
        EXPECT_EQ(told, c.selection != c.start && !typedIntoTheEdit) << what;
        if (c.id == kDrop && c.key == VK_DOWN) {
            EXPECT_EQ(d.text(kDrop), "beam plate") << "the edit shows the entry chosen";
        }
    }
    EXPECT_TRUE(user.unexpected().empty());
}

// The user's choices: only they send CBN_SELCHANGE; the drop-down's edit still shows
// the previous text while the notification runs.
class ComboUserDialog : public CDialog {
public:
    ComboUserDialog() : CDialog(kDialog) {}
    // One line for each of the three watched notifications: the entry, the combo's text in
    // brackets, and its selected index, both as they were while the handler ran.
    std::vector<std::string> seen;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == CBN_SELCHANGE || HIWORD(wParam) == CBN_EDITCHANGE ||
            HIWORD(wParam) == CBN_EDITUPDATE) {
            // Text and index are read inside the handler, because they can disagree there: after a
            // choice in kDrop the index is already new while the edit still has the old text, as
            // in "[Beam] 1".
            CString text;
            GetDlgItem(LOWORD(wParam))->GetWindowText(text);
            int sel = static_cast<CComboBox*>(GetDlgItem(LOWORD(wParam)))->GetCurSel();
            seen.push_back(commandEntry(LOWORD(wParam), HIWORD(wParam)) + " [" + text.GetString() +
                           "] " + std::to_string(sel));
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The combos exist only once the dialog is created, so they are filled here. This list is
        // shorter than the fixture's: Beam 0, Column 1, Angle 2.
        for (const char* t : {"Beam", "Column", "Angle"}) {
            static_cast<CComboBox*>(GetDlgItem(kDrop))->AddString(t);
            static_cast<CComboBox*>(GetDlgItem(kList))->AddString(t);
        }
        // Gives kDrop a previous text, "Beam", for the first choice to replace. Being done by
        // code, it adds nothing to seen.
        static_cast<CComboBox*>(GetDlgItem(kDrop))->SetCurSel(0);
        return TRUE;
    }
};

TEST_F(ComboBoxTest, UserSelectionAndTypingNotifyTheParent) {
    win::ScriptedUser user;
    ComboUserDialog d;
    user.onModal(kDialog, [](win::ModalDriver& m) {
        // The lower-case text still picks Column, index 1.
        m.select(kDrop, "column");
        EXPECT_EQ(m.text(kDrop), "Column") << "after the notification the edit shows the choice";
        m.select(kList, 2);
        // Typing sends two notifications. At CBN_EDITUPDATE the index is still the old 1; by
        // CBN_EDITCHANGE the text has been matched to Angle, 2. "Angle 2" then matches no entry
        // and ends at -1.
        m.type(kDrop, "Angle");
        m.type(kDrop, "Angle 2");
        // Only three entries exist, so this choice reaches no handler and goes to the user's
        // unexpected list instead.
        m.select(kList, 7);
        m.key(VK_ESCAPE);
    });
    d.DoModal();
    EXPECT_EQ(d.seen, (std::vector<std::string>{
                          commandEntry(kDrop, CBN_SELCHANGE) + " [Beam] 1",
                          commandEntry(kList, CBN_SELCHANGE) + " [Angle] 2",
                          commandEntry(kDrop, CBN_EDITUPDATE) + " [Angle] 1",
                          commandEntry(kDrop, CBN_EDITCHANGE) + " [Angle] 2",
                          commandEntry(kDrop, CBN_EDITUPDATE) + " [Angle 2] 2",
                          commandEntry(kDrop, CBN_EDITCHANGE) + " [Angle 2] -1",
                      }));
    ASSERT_EQ(user.unexpected().size(), 1u) << "selecting an entry that does not exist is reported";
    EXPECT_NE(user.unexpected()[0].find("no entry 7"), std::string::npos) << user.unexpected()[0];
}

TEST_F(ComboBoxTest, FocusNotificationsComeFromTheComboNotItsEdit) {
    win::ScriptedUser user;
    RecordingDialog d(kDialog);
    user.onModal(kDialog, [](win::ModalDriver& m) {
        EXPECT_EQ(m.focusId(), kList);
        log().clear();
        m.click(kDrop);
        EXPECT_EQ(m.focusId(), kDrop);
        EXPECT_EQ(GetFocus(), GetDlgItem(m.item(kDrop), 1001))
            << "the edit of a drop-down takes the focus";
        // A second click on the combo that already has the focus must add nothing to the log.
        m.click(kDrop);
        m.key(VK_TAB);
        m.key(VK_ESCAPE);
    });
    d.DoModal();
    // The focus really goes to kDrop's inner edit, yet the entries carry kDrop's id. The last
    // entry comes from the fixture's own dialog, which writes to the same log.
    EXPECT_EQ(log(), (std::vector<std::string>{
                         commandEntry(kList, CBN_KILLFOCUS), commandEntry(kDrop, CBN_SETFOCUS),
                         commandEntry(kDrop, CBN_KILLFOCUS), commandEntry(kSorted, CBN_SETFOCUS),
                         commandEntry(IDCANCEL, BN_CLICKED),
                         // the dialog's end takes the focus from the sorted combo
                         commandEntry(kSorted, CBN_KILLFOCUS),
                         // the focus goes back to the fixture's modeless dialog
                         commandEntry(kList, CBN_SETFOCUS)}));
}

} // namespace
