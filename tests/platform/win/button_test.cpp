// Clicks on buttons: the focus moves first, an auto button changes its state before
// BN_CLICKED, radio groups, silent BM_SETCHECK, and clicks on disabled buttons.
#include <gtest/gtest.h>

#include "window_test_support.h"

using namespace wintest;

namespace {

// Both this id and the item list in SetUp go to registerDialog; ButtonDialog's constructor and
// each onModal call must name the same id for the script to meet this dialog.
constexpr UINT kDialog = 9201;
// OnCommand takes the span kCheck to kTri as the buttons with a check state and leaves out kPush
// by name, so a new id inside that span is logged with a check state too.
constexpr int kEdit = 10, kCheck = 11, kRadioA = 12, kRadioB = 13, kRadioC = 14, kOther = 15,
              kPush = 16, kDisabled = 17, kTri = 18;

// Logs every command with the check state the handler sees.
class ButtonDialog : public CDialog {
public:
    ButtonDialog() : CDialog(kDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The controls have window handles only after the dialog is created, so recording starts
        // here and not in the constructor. It covers three controls only; the check box, the radio
        // buttons and the three-state button leave no "setfocus" or "killfocus" entries.
        for (int id : {kEdit, kPush, kDisabled})
            recordFocus(GetDlgItem(id)->m_hWnd);
        // The radio button of the second group starts checked, so that a later click in the first
        // group can show it is left alone.
        CheckDlgButton(kOther, BST_CHECKED);
        // TRUE leaves the initial focus to the dialog manager, which gives it to the first tab
        // stop, kEdit. The tests count on that start.
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The low word of wParam is the control id, the high word its notification code.
        std::string e = commandEntry(LOWORD(wParam), HIWORD(wParam));
        bool checkable =
            LOWORD(wParam) >= kCheck && LOWORD(wParam) <= kTri && LOWORD(wParam) != kPush;
        // The state is read while the notification runs, so "check 1" proves that the button had
        // already changed when its parent was told.
        if (HIWORD(wParam) == BN_CLICKED && checkable)
            e += " check " + std::to_string(IsDlgButtonChecked(LOWORD(wParam)));
        // The entry is logged before the base class acts: IDCANCEL ends the dialog there, and its
        // entry has to stand ahead of the focus loss that follows.
        log().push_back(e);
        return CDialog::OnCommand(wParam, lParam);
    }
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // WS_GROUP on kRadioA and again on kOther bounds the first radio group to A, B and C. The
        // order of the items is also the tab order, so moving one can change a group or the first
        // focus.
        registerDialog(
            kDialog,
            {item("Edit", kEdit, WS_TABSTOP | WS_BORDER, 5, 5, 60, 12),
             item("Button", kCheck, BS_AUTOCHECKBOX | WS_TABSTOP, 5, 20, 60, 10),
             item("Button", kRadioA, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 5, 30, 60, 10),
             item("Button", kRadioB, BS_AUTORADIOBUTTON, 5, 40, 60, 10),
             item("Button", kRadioC, BS_AUTORADIOBUTTON, 5, 50, 60, 10),
             item("Button", kOther, BS_AUTORADIOBUTTON | WS_GROUP, 5, 60, 60, 10),
             item("Button", kPush, BS_PUSHBUTTON | WS_TABSTOP, 80, 5, 40, 14),
             item("Button", kDisabled, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 80, 25, 40, 14),
             item("Button", kTri, BS_AUTO3STATE | WS_TABSTOP, 80, 45, 40, 10)});
    }
    win::ScriptedUser user;
    ButtonDialog dlg;
};

TEST_F(ButtonTest, AClickMovesTheFocusBeforeTheButtonReportsIt) {
    user.onModal(kDialog, [](win::ModalDriver& d) {
        EXPECT_EQ(d.focusId(), kEdit) << "the first tab stop has the focus";
        // Opening the dialog has already logged the edit's first focus; clearing here leaves only
        // what the click and Escape cause.
        log().clear();
        d.click(kPush);
        EXPECT_EQ(d.focusId(), kPush);
        d.key(VK_ESCAPE);
    });
    dlg.DoModal();
    // The edit's focus loss comes first, then its EN_KILLFOCUS, then the button's gain, and only
    // then the click. The push button's entry has no check suffix, as OnCommand excludes it.
    std::vector<std::string> expected = {"killfocus 10", commandEntry(kEdit, EN_KILLFOCUS),
                                         "setfocus 16", commandEntry(kPush, BN_CLICKED),
                                         commandEntry(IDCANCEL, BN_CLICKED),
                                         // the dialog's end takes the focus from the button
                                         "killfocus 16"};
    EXPECT_EQ(log(), expected);
}

TEST_F(ButtonTest, AClickOnADisabledButtonGoesToTheDialog) {
    user.onModal(kDialog, [](win::ModalDriver& d) {
        log().clear();
        d.click(kDisabled);
        EXPECT_EQ(d.focusId(), kEdit);
        d.key(VK_ESCAPE);
    });
    dlg.DoModal();
    // The edit keeps the focus until the dialog's end takes it.
    EXPECT_EQ(log(), (std::vector<std::string>{commandEntry(IDCANCEL, BN_CLICKED), "killfocus 10",
                                               commandEntry(kEdit, EN_KILLFOCUS)}));
    // The script's click on a disabled button is not counted as an unexpected event either.
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(ButtonTest, AutoButtonsChangeBeforeTheyReportTheClick) {
    user.onModal(kDialog, [](win::ModalDriver& d) {
        log().clear();
        d.click(kCheck);
        d.click(kCheck);
        // Three clicks take the three-state button once round: 0 to 1 (checked), 1 to 2
        // (indeterminate), 2 back to 0.
        for (int i = 0; i < 3; ++i)
            d.click(kTri);
        d.click(kRadioB);
        EXPECT_EQ(d.checked(kOther), BST_CHECKED) << "another group keeps its check";
        d.click(kRadioC);
        EXPECT_EQ(d.checked(kRadioB), BST_UNCHECKED);
        EXPECT_EQ(d.checked(kRadioA), BST_UNCHECKED);
        d.key(VK_ESCAPE);
    });
    dlg.DoModal();
    // Escape's IDCANCEL entry also contains BN_CLICKED and would pass the filter below. It is the
    // last entry only because the focus ends on kRadioC, whose focus loss is not recorded.
    log().pop_back(); // Escape
    std::vector<std::string> clicks;
    // The first click also logged the edit's focus loss, which the filter drops.
    for (const std::string& e : log())
        if (e.find("BN_CLICKED") != std::string::npos)
            clicks.push_back(e);
    EXPECT_EQ(clicks, (std::vector<std::string>{commandEntry(kCheck, BN_CLICKED) + " check 1",
                                                commandEntry(kCheck, BN_CLICKED) + " check 0",
                                                commandEntry(kTri, BN_CLICKED) + " check 1",
                                                commandEntry(kTri, BN_CLICKED) + " check 2",
                                                commandEntry(kTri, BN_CLICKED) + " check 0",
                                                commandEntry(kRadioB, BN_CLICKED) + " check 1",
                                                commandEntry(kRadioC, BN_CLICKED) + " check 1"}));
}

TEST_F(ButtonTest, CheckingByCodeIsSilent) {
    user.onModal(kDialog, [](win::ModalDriver& d) {
        CWnd* w = d.dialog();
        log().clear();
        w->CheckDlgButton(kCheck, BST_CHECKED);
        // The first two ids give the range to clear, the third the one button in it to check.
        w->CheckRadioButton(kRadioA, kRadioC, kRadioB);
        w->CheckDlgButton(kTri, BST_INDETERMINATE);
        static_cast<CButton*>(w->GetDlgItem(kPush))->SetCheck(BST_CHECKED);
        EXPECT_EQ(d.checked(kCheck), BST_CHECKED);
        EXPECT_EQ(d.checked(kRadioB), BST_CHECKED);
        EXPECT_EQ(d.checked(kTri), BST_INDETERMINATE);
        EXPECT_EQ(d.checked(kPush), BST_UNCHECKED) << "a push button has no check";
        // This has to be tested before Escape, which logs a command of its own.
        EXPECT_TRUE(log().empty());
        d.key(VK_ESCAPE);
    });
    dlg.DoModal();
}

TEST_F(ButtonTest, SpaceOnTheFocusedButtonClicksIt) {
    user.onModal(kDialog, [](win::ModalDriver& d) {
        // This click gives the check box the focus and checks it, so the space below turns it from
        // 1 back to 0.
        d.click(kCheck);
        log().clear();
        d.key(VK_SPACE);
        EXPECT_EQ(d.checked(kCheck), BST_UNCHECKED);
        d.key(VK_ESCAPE);
    });
    dlg.DoModal();
    // Only the first entry is compared, since Escape's command follows it.
    EXPECT_EQ(log().front(), commandEntry(kCheck, BN_CLICKED) + " check 0");
}

} // namespace
