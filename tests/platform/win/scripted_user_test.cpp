// The scripted user: scripts for modal dialogs (queued, nested, missing, left
// open), message boxes, and the file dialog, popup menu and pick hooks.
#include <gtest/gtest.h>

#include "window_test_support.h"

using namespace wintest;

namespace {

constexpr UINT kOuter = 9501, kInner = 9502;
constexpr int kOpen = 20, kValue = 21;

// The inner prompt: OK only with a value, as a text input dialog would.
class InnerDialog : public CDialog {
public:
    InnerDialog(CWnd* parent) : CDialog(kInner, parent) {}
    CString value;

protected:
    // Reads the field while the control still exists, as it is gone once DoModal returns.
    // Returning without the base call leaves the dialog open.
    void OnOK() override {
        GetDlgItemText(kValue, value);
        if (value.IsEmpty())
            return;
        CDialog::OnOK();
    }
};

// The outer dialog opens the inner one from a button handler.
class OuterDialog : public CDialog {
public:
    OuterDialog() : CDialog(kOuter) {}
    std::vector<std::string> results;
    bool cancelled = false;

protected:
    // Runs inside the click on kOpen, so the outer modal loop waits here until the inner one ends.
    // The entry joins result and value: "1:Beam" is IDOK with its text, "2:" is IDCANCEL with
    // nothing read.
    void OnOpen() {
        InnerDialog inner(this);
        INT_PTR r = inner.DoModal();
        results.push_back(std::to_string(r) + ":" + inner.value.GetString());
        EXPECT_TRUE(IsWindowEnabled()) << "the owner is enabled again";
    }
    // Sets a flag so a test can tell that cancelling went through this handler and did not just
    // end the loop with IDCANCEL.
    void OnCancel() override {
        cancelled = true;
        CDialog::OnCancel();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OuterDialog, CDialog)
ON_BN_CLICKED(kOpen, OnOpen)
END_MESSAGE_MAP()

class ScriptedUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerDialog(kOuter,
                       {item("Button", kOpen, BS_PUSHBUTTON | WS_TABSTOP, 5, 5, 40, 14),
                        item("Button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 25, 40, 14),
                        item("Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 5, 45, 40, 14)});
        registerDialog(kInner,
                       {item("Edit", kValue, WS_TABSTOP, 5, 5, 40, 12),
                        item("Button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 25, 40, 14),
                        item("Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 5, 45, 40, 14)});
    }
    // A fresh user for each test, in place before a dialog opens, so scripts and records do not
    // carry over.
    win::ScriptedUser user;
};

// Two dialogs and three scripts: the outer script is suspended in its click while an inner script
// runs, and continues when the inner dialog has closed.
TEST_F(ScriptedUserTest, NestedModalLoopsRunInnermostFirst) {
    std::vector<std::string> order;
    user.onModal(kOuter, [&](win::ModalDriver& d) {
        order.push_back("outer starts");
        d.click(kOpen); // the inner script runs in here
        order.push_back("outer after click");
        EXPECT_EQ(d.focusId(), kOpen) << "the focus comes back to where it was";
        // The second click opens the inner dialog again and uses up the second script queued for
        // kInner.
        d.click(kOpen);
        d.click(IDOK);
    });
    // Scripts are queued by dialog id and one is taken per opening, so these two can be queued
    // before the outer dialog exists.
    user.onModal(kInner, [&](win::ModalDriver& d) {
        order.push_back("inner 1");
        EXPECT_FALSE(IsWindowEnabled(GetParent(d.hwnd())))
            << "the owner is disabled while the inner dialog runs";
        // OnOK finds an empty field and returns early, which leaves the same script able to type
        // and try again.
        d.click(IDOK); // empty: stays open
        EXPECT_TRUE(d.isOpen());
        d.type(kValue, "Beam");
        d.click(IDOK);
        EXPECT_FALSE(d.isOpen());
    });
    user.onModal(kInner, [&](win::ModalDriver& d) {
        order.push_back("inner 2");
        // Escape goes through OnCancel, which never copies the field, so the typed text must not
        // appear in the result.
        d.type(kValue, "ignored");
        d.key(VK_ESCAPE);
    });
    OuterDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(order, (std::vector<std::string>{"outer starts", "inner 1", "outer after click",
                                               "inner 2"}));
    EXPECT_EQ(dlg.results, (std::vector<std::string>{"1:Beam", "2:"}));
    // Openings are recorded in order, the outer one first although it is the last to close.
    EXPECT_EQ(user.modalDialogs(), (std::vector<UINT>{kOuter, kInner, kInner}));
    EXPECT_TRUE(user.unexpected().empty());
    // Each queued script has been used; one left over would mean that an expected dialog never
    // opened.
    EXPECT_EQ(user.pendingScripts(), 0u);
}

TEST_F(ScriptedUserTest, ALoopNothingScriptedIsCancelledAndRecorded) {
    OuterDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(dlg.cancelled) << "cancelled the way a person would, through OnCancel";
    ASSERT_EQ(user.unexpected().size(), 1u);
    EXPECT_EQ(user.unexpected()[0], "modal dialog 9501 opened with no script");

    // A script that does nothing still counts as a script, but the dialog it leaves open would
    // block the test forever. It is cancelled and reported with a different message.
    user.onModal(kOuter, [](win::ModalDriver&) {});
    OuterDialog left;
    EXPECT_EQ(left.DoModal(), IDCANCEL);
    ASSERT_EQ(user.unexpected().size(), 2u);
    EXPECT_EQ(user.unexpected()[1], "modal dialog 9501 still open after its script");
}

TEST_F(ScriptedUserTest,
       ScriptsOfOneDialogRunInTheOrderQueuedAndActionsOnAClosedDialogAreReported) {
    user.onModal(kOuter, [](win::ModalDriver& d) { d.click(IDOK); });
    // The click comes after the dialog has closed. It has to be recorded as unexpected without
    // affecting the result, which stays IDCANCEL.
    user.onModal(kOuter, [](win::ModalDriver& d) {
        d.close();
        d.click(IDOK);
    });
    // Scripts go to the dialogs in the order they are run; constructing both up front has no
    // influence.
    OuterDialog first, second;
    EXPECT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(second.DoModal(), IDCANCEL) << "the close box is Cancel";
    ASSERT_EQ(user.unexpected().size(), 1u);
    EXPECT_NE(user.unexpected()[0].find("is closed"), std::string::npos) << user.unexpected()[0];
}

TEST_F(ScriptedUserTest, TheInnermostScriptedUserAnswers) {
    {
        // The newer user takes over as current while this scope lasts, and its destructor puts the
        // outer one back.
        win::ScriptedUser inner;
        EXPECT_EQ(win::ScriptedUser::current(), &inner);
        inner.onModal(kOuter, [](win::ModalDriver& d) { d.click(IDOK); });
        OuterDialog dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(inner.modalDialogs().size(), 1u);
    }
    EXPECT_EQ(win::ScriptedUser::current(), &user);
    // The dialog was recorded by the inner user alone.
    EXPECT_TRUE(user.modalDialogs().empty());
}

TEST_F(ScriptedUserTest, MessageBoxesAreRecordedAndAnswered) {
    user.answerMessageBox(IDNO);
    // The value is IDRETRY, 4, and the next box has only OK and Cancel. The answer is used up all
    // the same, reported as "no button 4", and the default button is taken: the second one,
    // Cancel, because of MB_DEFBUTTON2.
    user.answerMessageBox(IDRETRY); // not a button of the next box
    // AfxMessageBox takes its caption from this name, while a plain MessageBox without a caption
    // shows "Error".
    win::setApplicationName("Spreadsheet");
    EXPECT_EQ(MessageBox(nullptr, "Save changes?", "Designer", MB_YESNOCANCEL | MB_ICONQUESTION),
              IDNO);
    EXPECT_EQ(AfxMessageBox("Replace?", MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2),
              IDCANCEL);
    // The queue is empty from here on. The default button answers, and unlike a modal dialog
    // without a script this is not reported.
    EXPECT_EQ(MessageBox(nullptr, "Done.", nullptr, MB_OK), IDOK);
    EXPECT_EQ(AfxMessageBox("Delete?", MB_YESNO), IDYES);
    ASSERT_EQ(user.messageBoxes().size(), 4u);
    const win::MessageBoxCall& first = user.messageBoxes()[0];
    EXPECT_EQ(first.text, "Save changes?");
    EXPECT_EQ(first.caption, "Designer");
    EXPECT_EQ(first.icon, (UINT)MB_ICONQUESTION);
    EXPECT_EQ(first.buttons, (UINT)MB_YESNOCANCEL);
    EXPECT_TRUE(first.answered);
    EXPECT_EQ(user.messageBoxes()[1].caption, "Spreadsheet");
    EXPECT_FALSE(user.messageBoxes()[1].answered)
        << "a wrong answer falls back to the default button";
    EXPECT_EQ(user.messageBoxes()[2].caption, "Error");
    EXPECT_EQ(user.messageBoxes()[3].answer, IDYES);
    ASSERT_EQ(user.unexpected().size(), 1u);
    EXPECT_NE(user.unexpected()[0].find("no button 4"), std::string::npos);
    // The name is shared by the whole process, so it is cleared for the tests that follow.
    win::setApplicationName("");
}

TEST_F(ScriptedUserTest, FileDialogsMenusAndPicksAreAnsweredFromTheirQueues) {
    // Two answers for three requests: a path, a cancel, and then an empty queue. The deliberate
    // cancel is not reported, but the third request is.
    user.answerFileDialog("C:\\lib\\a.txt");
    user.cancelFileDialog();
    win::FileDialogRequest req;
    req.open = true;
    req.extension = "txt";
    req.title = "Open";
    std::string path = "start";
    EXPECT_TRUE(win::askFileDialog(req, path));
    EXPECT_EQ(path, "C:\\lib\\a.txt");
    EXPECT_FALSE(win::askFileDialog(req, path));
    EXPECT_EQ(path, "C:\\lib\\a.txt") << "a cancelled dialog leaves the path";
    EXPECT_FALSE(win::askFileDialog(req, path)) << "nothing queued: cancelled";
    EXPECT_EQ(user.fileDialogs().size(), 3u);
    EXPECT_EQ(user.fileDialogs()[0].extension, "txt");

    win::PopupMenuRequest menu;
    menu.items = {{100, "Insert row"}, {101, "Delete row"}};
    // Command 101 is in the menu and is returned. Command 555 is not, so it gives 0 and a report,
    // and the third request finds no answer, which gives the same.
    user.answerPopupMenu(101);
    user.answerPopupMenu(555);
    EXPECT_EQ(win::askPopupMenu(menu), 101u);
    EXPECT_EQ(win::askPopupMenu(menu), 0u) << "a command the menu does not offer";
    EXPECT_EQ(win::askPopupMenu(menu), 0u);

    win::PickAnswer point;
    point.ok = true;
    point.x = 10;
    point.y = 20;
    user.answerPick(point);
    win::PickAnswer got;
    // The first pick uses the queued point; the second finds nothing, fails, and is still recorded
    // with its prompt.
    EXPECT_TRUE(win::askPick({"point", "Pick base point"}, got));
    EXPECT_DOUBLE_EQ(got.y, 20);
    EXPECT_FALSE(win::askPick({"entity", "Select profile"}, got));
    EXPECT_EQ(user.picks()[1].prompt, "Select profile");
    EXPECT_EQ(user.unexpected().size(), 4u)
        << "file dialog, two menus and a pick without a fitting answer";
}

// Ends itself on its second timer tick.
class Ticking : public CDialog {
public:
    Ticking() : CDialog(kOuter) {}
    int ticks = 0;
    // The timer is set here because it needs the dialog's window, which exists by the time
    // OnInitDialog runs.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetTimer(3, 1000);
        return TRUE;
    }

protected:
    // The first tick only counts; the second ends the dialog, so the result is IDOK without a
    // click.
    void OnTimer(UINT_PTR) {
        if (++ticks == 2)
            EndDialog(IDOK);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Ticking, CDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(ScriptedUserTest, ATimerInsideAModalLoopRunsWhenTheScriptLetsTimePass) {
    user.onModal(kOuter, [](win::ModalDriver& d) {
        // Time stands still until the script advances it. One period gives one tick and leaves the
        // dialog open; the second period gives the tick that closes it.
        d.advance(1000);
        EXPECT_TRUE(d.isOpen());
        d.advance(1000);
        EXPECT_FALSE(d.isOpen());
    });
    Ticking dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.ticks, 2);
}

} // namespace
