// Edit controls: change notifications from code and from typing, selection rules,
// read-only and number-only edits.
#include <gtest/gtest.h>

#include "window_test_support.h"

using namespace wintest;

namespace {

constexpr UINT kDialog = 9301;
constexpr int kName = 10, kNumber = 11, kReadOnly = 12;

class EditTest : public ::testing::Test {
protected:
    // Each test gets a newly created dialog. The log is cleared last, so that it starts with the
    // test's own actions and can be compared as a whole.
    void SetUp() override {
        registerDialog(kDialog,
                       {item("Edit", kName, WS_TABSTOP, 5, 5, 60, 12),
                        item("Edit", kNumber, ES_NUMBER | WS_TABSTOP, 5, 20, 60, 12),
                        item("Edit", kReadOnly, ES_READONLY | WS_TABSTOP, 5, 35, 60, 12, "fixed")});
        ASSERT_TRUE(dlg.Create(kDialog));
        log().clear();
    }
    void TearDown() override { dlg.DestroyWindow(); }
    // The result of GetDlgItem is dereferenced and cast as it comes, so the id must be that of one
    // of the template's edits.
    CEdit& edit(int id) { return *static_cast<CEdit*>(dlg.GetDlgItem(id)); }
    RecordingDialog dlg{kDialog};
};

TEST_F(EditTest, SettingTheTextByCodeSendsUpdateThenChange) {
    // Three ways to set a text, through the window object, by control id and by the bare message.
    // Each must notify the parent with one pair, six entries in all.
    edit(kName).SetWindowText("Beam");
    dlg.SetDlgItemText(kName, "Column");
    SendMessage(edit(kName).m_hWnd, WM_SETTEXT, 0, (LPARAM) "Angle");
    std::vector<std::string> one = {commandEntry(kName, EN_UPDATE), commandEntry(kName, EN_CHANGE)};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), one.begin(), one.end());
    EXPECT_EQ(log(), expected);
    CString text;
    dlg.GetDlgItemText(kName, text);
    EXPECT_EQ(text, "Angle");
    EXPECT_FALSE(edit(kName).GetModify()) << "text set by code is no modification";
}

TEST_F(EditTest, SelectionIsClampedAndReadInOrder) {
    CEdit& e = edit(kName);
    e.SetWindowText("Hello");
    // An end of -1 reaches to the end of the text, 4,2 comes back as 2,4, and 99 is cut to the
    // length 5. The order of the cases matters: a start of -1 drops the selection at its end, and
    // that is 2 only because the case before left 0,2.
    struct Case {
        int start, end;
        int lo, hi;
    } cases[] = {{0, -1, 0, 5}, {2, 4, 2, 4},  {4, 2, 2, 4},
                 {3, 99, 3, 5}, {-7, 2, 0, 2}, {-1, 0, 2, 2}};
    for (const Case& c : cases) {
        e.SetSel(c.start, c.end);
        // No case expects -9, so a GetSel that wrote nothing would be noticed.
        int lo = -9, hi = -9;
        e.GetSel(lo, hi);
        EXPECT_EQ(lo, c.lo) << c.start << "," << c.end;
        EXPECT_EQ(hi, c.hi) << c.start << "," << c.end;
    }
    // Selects "ell". The replacement starts at 1 and has three characters, so the caret ends up at
    // 4 with nothing selected.
    e.SetSel(1, 4);
    e.ReplaceSel("ELL");
    CString text;
    e.GetWindowText(text);
    EXPECT_EQ(text, "HELLo");
    // This form of GetSel packs the start into the low word and the end into the high word.
    EXPECT_EQ(e.GetSel(), (DWORD)MAKELONG(4, 4));
}

TEST_F(EditTest, TypingFollowsTheStylesOfTheEdit) {
    win::ScriptedUser user;
    dlg.ShowWindow(SW_SHOW);
    win::ModalDriver d(user, dlg.m_hWnd, kDialog);
    d.type(kName, "Beam");
    // The letter is dropped and the digits on both sides of it stay.
    d.type(kNumber, "12a3");
    d.type(kReadOnly, "changed");
    EXPECT_EQ(d.text(kName), "Beam");
    EXPECT_EQ(d.text(kNumber), "123") << "a number edit refuses letters";
    EXPECT_EQ(d.text(kReadOnly), "fixed");
    // The refused typing into the read-only edit does not stop the script; the user records it as
    // unexpected, and it must be the only such entry.
    ASSERT_EQ(user.unexpected().size(), 1u);
    EXPECT_NE(user.unexpected()[0].find("read-only"), std::string::npos);
    EXPECT_TRUE(edit(kName).GetModify());
    // The read-only edit can still be changed by code.
    edit(kReadOnly).SetSel(0, -1);
    edit(kReadOnly).ReplaceSel("by code");
    EXPECT_EQ(d.text(kReadOnly), "by code");

    // The first tab stop had the focus from the start.
    std::vector<std::string> expected = {
        commandEntry(kName, EN_UPDATE),     commandEntry(kName, EN_CHANGE),
        commandEntry(kName, EN_KILLFOCUS),  commandEntry(kNumber, EN_SETFOCUS),
        commandEntry(kNumber, EN_UPDATE),   commandEntry(kNumber, EN_CHANGE),
        commandEntry(kReadOnly, EN_UPDATE), commandEntry(kReadOnly, EN_CHANGE)};
    // Each type() call gives a single pair of notifications, however many characters it enters. No
    // focus entry follows for the read-only edit: the refused typing left the focus on kNumber,
    // and the last pair comes from ReplaceSel.
    EXPECT_EQ(log(), expected);
}

TEST_F(EditTest, KeysTypeIntoTheFocusedEdit) {
    win::ScriptedUser user;
    dlg.ShowWindow(SW_SHOW);
    win::ModalDriver d(user, dlg.m_hWnd, kDialog);
    d.click(kName);
    // Virtual key codes of letters are the capital letters, and Shift alone decides the case. B is
    // sent with Shift, e and x without, Backspace removes the x, and a completes "Bea".
    for (UINT vk : {(UINT)'B', (UINT)'E', (UINT)'X', (UINT)VK_BACK, (UINT)'A'})
        d.key(vk, vk == 'B');
    EXPECT_EQ(d.text(kName), "Bea");
}

} // namespace
