// List boxes share the combo box's item rules; a user's choice sends LBN_SELCHANGE
// only to a list with LBS_NOTIFY.
#include <gtest/gtest.h>

#include "window_test_support.h"

using namespace wintest;

namespace {

constexpr UINT kDialog = 9801;
constexpr int kNotify = 10, kQuiet = 11;

TEST(ListBoxTest, SortedItemsAndUserSelection) {
    registerDialog(kDialog,
                   {item("ListBox", kNotify, LBS_NOTIFY | LBS_SORT | WS_TABSTOP, 5, 5, 60, 50),
                    item("ListBox", kQuiet, WS_TABSTOP, 70, 5, 60, 50)});
    win::ScriptedUser user;
    RecordingDialog dlg(kDialog);
    // The script is queued before DoModal and runs while the dialog is open, so the controls exist
    // only inside this callback.
    user.onModal(kDialog, [&](win::ModalDriver& d) {
        auto& list = *static_cast<CListBox*>(d.dialog()->GetDlgItem(kNotify));
        for (const char* t : {"plate", "Angle", "beam"})
            list.AddString(t);
        static_cast<CListBox*>(d.dialog()->GetDlgItem(kQuiet))->AddString("only");
        CString t;
        // Sorting put the entries in the order Angle, beam, plate, whatever the order of adding,
        // so index 1 is "beam".
        list.GetText(1, t);
        EXPECT_EQ(t, "beam");
        // Matches the start of an entry and ignores case: "PL" finds "plate" at 2. The exact
        // search below needs the whole text, starts after entry 0 and wraps round to find "Angle"
        // there.
        EXPECT_EQ(list.SelectString(-1, "PL"), 2);
        EXPECT_EQ(list.FindStringExact(0, "angle"), 0);
        // Three items have indices 0 to 2, so 3 is out of range. The failed call also clears the
        // selection, which makes the user's choice below a real change.
        EXPECT_EQ(list.SetCurSel(3), LB_ERR);
        // Drops what was logged while the dialog opened, so that the final comparison holds only
        // the user's actions.
        log().clear();
        d.select(kNotify, "Beam");
        EXPECT_EQ(list.GetCurSel(), 1);
        // Choosing here takes the focus from the first list, which reports LBN_KILLFOCUS; the
        // choice itself goes unreported.
        d.select(kQuiet, 0);
        d.key(VK_ESCAPE);
    });
    dlg.DoModal();
    // The list had the focus from the start; the quiet list tells nothing.
    EXPECT_EQ(log(), (std::vector<std::string>{commandEntry(kNotify, LBN_SELCHANGE),
                                               commandEntry(kNotify, LBN_KILLFOCUS),
                                               commandEntry(IDCANCEL, BN_CLICKED)}));
}

} // namespace

namespace {

// Selection by code follows the combo box's rules and tells the parent nothing.
TEST(ListBoxTest, SelectionByCodeIsSilent) {
    registerDialog(kDialog, {item("ListBox", kNotify, LBS_NOTIFY | WS_TABSTOP, 5, 5, 60, 50)});
    RecordingDialog dlg(kDialog);
    ASSERT_TRUE(dlg.Create(kDialog));
    auto& list = *static_cast<CListBox*>(dlg.GetDlgItem(kNotify));
    for (const char* t : {"Beam", "Column", "beam plate"})
        list.AddString(t);
    log().clear();
    // The rows run in order, each starting from the selection the previous one left. After "set
    // -1" nothing is selected, so the first "select beam" finds 0; the second starts after 0 and
    // finds "beam plate" at 2. "select girder" fails but keeps 2, whereas a failed SetCurSel
    // clears the selection.
    struct Case {
        const char* action;
        int result, selection;
    } cases[] = {
        {"set 1", 1, 1},
        {"set 3", LB_ERR, -1},
        {"set 2", 2, 2},
        {"set -1", LB_ERR, -1},
        {"select beam", 0, 0},
        {"select beam", 2, 2},
        {"select girder", LB_ERR, 2},
    };
    for (const Case& c : cases) {
        std::string a = c.action;
        // A "set " row passes the number after its 4-character prefix; any other row passes the
        // text after the 7 characters of "select " and searches from the current selection.
        int got = a.rfind("set ", 0) == 0
                      ? list.SetCurSel(std::stoi(a.substr(4)))
                      : list.SelectString(list.GetCurSel(), a.substr(7).c_str());
        EXPECT_EQ(got, c.result) << a;
        EXPECT_EQ(list.GetCurSel(), c.selection) << a;
    }
    // The streamed front() is evaluated only when the check fails, that is, when the log has an
    // entry.
    EXPECT_TRUE(log().empty()) << log().front();
    dlg.DestroyWindow();
}

} // namespace

namespace {

// The user's keys move the selection as in a combo box's list; only a list with
// LBS_NOTIFY tells of it, and only when the selection changed.
TEST(ListBoxTest, KeysChooseEntries) {
    registerDialog(kDialog, {item("ListBox", kNotify, LBS_NOTIFY | WS_TABSTOP, 5, 5, 60, 50),
                             item("ListBox", kQuiet, WS_TABSTOP, 70, 5, 60, 50)});
    RecordingDialog dlg(kDialog);
    ASSERT_TRUE(dlg.Create(kDialog));
    dlg.ShowWindow(SW_SHOW);
    for (int id : {kNotify, kQuiet})
        for (const char* t : {"Beam", "Column", "beam plate"})
            static_cast<CListBox*>(dlg.GetDlgItem(id))->AddString(t);
    // The rows build on each other. Down goes from nothing to 0, End to 2, and Down at the last
    // entry stays there and is not told. The letter B searches on from the selection: from 2 it
    // wraps to "Beam" at 0, then skips "Column" to reach "beam plate" at 2.
    struct Case {
        int id;
        UINT key;
        int selection;
        bool told;
    } cases[] = {
        {kNotify, VK_DOWN, 0, true}, {kNotify, VK_END, 2, true}, {kNotify, VK_DOWN, 2, false},
        {kNotify, 'B', 0, true},     {kNotify, 'B', 2, true},    {kQuiet, VK_DOWN, 0, false},
    };
    win::ScriptedUser user;
    // The dialog is modeless, so the driver is built directly on its window instead of being
    // handed to a script.
    win::ModalDriver d(user, dlg.m_hWnd, kDialog);
    for (const Case& c : cases) {
        // The click puts the focus on the list so that it gets the key; the log is cleared
        // afterwards to leave out the notifications of the focus change.
        d.click(c.id);
        log().clear();
        d.key(c.key);
        auto& list = *static_cast<CListBox*>(dlg.GetDlgItem(c.id));
        EXPECT_EQ(list.GetCurSel(), c.selection) << c.id << " key " << c.key;
        EXPECT_EQ(log(), c.told ? std::vector<std::string>{commandEntry(c.id, LBN_SELCHANGE)}
                                : std::vector<std::string>{})
            << c.id << " key " << c.key;
    }
    dlg.DestroyWindow();
}

} // namespace
