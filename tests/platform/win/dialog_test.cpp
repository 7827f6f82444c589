// Dialogs: built from templates in dialog units, the keyboard interface (Tab order,
// Enter, Escape), PreTranslateMessage, data exchange, and modeless dialogs that
// delete themselves.
#include <gtest/gtest.h>

#include "window_test_support.h"

using namespace wintest;

namespace {

// Template numbers for this file's dialogs. 9499 is used below as a number with no template, so it
// must stay unregistered.
constexpr UINT kKeys = 9401, kBroken = 9402, kDefault = 9403, kModeless = 9404, kData = 9405;
// Control ids, shared by the templates: kCheck, for instance, is a check box in kKeys and an edit
// in kData. None may equal IDOK or IDCANCEL, which keep their own buttons.
constexpr int kFirst = 10, kLabel = 11, kOff = 12, kHidden = 13, kCheck = 14, kCombo = 15,
              kNotes = 16;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps WS_TABSTOP, so when Tab passes it by, its being invisible is the only reason.
        win::DialogItemTemplate hidden = item("Edit", kHidden, WS_TABSTOP, 5, 40, 40, 12);
        hidden.style &= ~WS_VISIBLE;
        // The order of the items is the Tab order, which the Tab test spells out. The label and
        // the multi-line edit have no WS_TABSTOP, and kOff has one but is disabled, so each kind
        // of control that Tab must skip is present.
        registerDialog(
            kKeys, {item("Edit", kFirst, WS_TABSTOP, 10, 8, 40, 16),
                    item("Static", kLabel, 0, 5, 30, 40, 8),
                    item("Button", kOff, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 5, 40, 40, 12),
                    hidden, item("Button", kCheck, BS_AUTOCHECKBOX | WS_TABSTOP, 5, 55, 40, 10),
                    item("ComboBox", kCombo, CBS_DROPDOWN | WS_TABSTOP, 5, 70, 40, 40),
                    item("Edit", kNotes, ES_MULTILINE, 60, 5, 60, 40),
                    item("Button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 130, 5, 40, 14),
                    item("Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 130, 25, 40, 14)});
    }
    win::ScriptedUser user;
};

TEST_F(DialogTest, TemplatesAreLaidOutInDialogUnits) {
    RecordingDialog dlg(kKeys);
    ASSERT_TRUE(dlg.Create(kKeys));
    CRect client, first;
    dlg.GetClientRect(&client);
    // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
    // height: 200 * 6 / 4 = 300 and 100 * 13 / 8 = 162.5, rounded up to 163.
    EXPECT_EQ(client, CRect(0, 0, 300, 163)) << "200 by 100 units at base units 6 by 13";
    dlg.GetDlgItem(kFirst)->GetWindowRect(&first);
    // GetWindowRect answers in screen coordinates, while the template places its items relative to
    // the client area.
    dlg.ScreenToClient(&first);
    // Left 10 * 6 / 4 = 15, top 8 * 13 / 8 = 13, width 40 * 6 / 4 = 60 and height 16 * 13 / 8 =
    // 26, hence right 75 and bottom 39.
    EXPECT_EQ(first, CRect(15, 13, 75, 39));
    char cls[16];
    dlg.GetDlgItem(kCombo)->GetClassName(cls, sizeof cls);
    EXPECT_STREQ(cls, "ComboBox");
    dlg.DestroyWindow();
}

TEST_F(DialogTest, ATemplateNamingAnUnknownClassBuildsNothing) {
    registerDialog(kBroken,
                   {item("Edit", 10, 0, 0, 0, 10, 10), item("NoSuchControl", 11, 0, 0, 0, 10, 10)});
    // The first item of the template is valid and only the second fails, so the count shows
    // whether a half-built dialog leaves windows behind.
    size_t before = win::liveWindowCount();
    CDialog dlg(kBroken);
    // -1 means that the dialog could not be created, which keeps it apart from the ids that a
    // closed dialog returns.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(win::liveWindowCount(), before);
    CDialog missing(9499);
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_TRUE(user.modalDialogs().empty());
}

TEST_F(DialogTest, TabVisitsVisibleEnabledTabStopsAndWraps) {
    std::vector<int> forward, backward;
    // The script runs inside DoModal, once the dialog is open, so it must close the dialog itself
    // or DoModal would not come back with a result.
    user.onModal(kKeys, [&](win::ModalDriver& d) {
        for (int i = 0; i < 6; ++i) {
            // Reads the focus before each Tab, so the first entry is the control focused on
            // opening and the sixth shows the wrap. The sixth Tab then moves on to kCheck.
            forward.push_back(d.focusId());
            d.key(VK_TAB);
        }
        for (int i = 0; i < 3; ++i) {
            // The second argument holds Shift. Starting from kCheck, the focus steps back to
            // kFirst, wraps to IDCANCEL and goes on to IDOK.
            d.key(VK_TAB, true);
            backward.push_back(d.focusId());
        }
        d.key(VK_ESCAPE);
    });
    CDialog dlg(kKeys);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(forward, (std::vector<int>{kFirst, kCheck, kCombo, IDOK, IDCANCEL, kFirst}));
    EXPECT_EQ(backward, (std::vector<int>{kFirst, IDCANCEL, IDOK}));
}

TEST_F(DialogTest, EnterAndEscapeCloseTheDialogUnlessTheControlWantsTheKey) {
    // Enter on the check box still means the default button, IDOK, but a focused push button takes
    // Enter for itself, so IDCANCEL wins there. Escape gives IDCANCEL even from the multi-line
    // edit.
    struct Case {
        int focus; // control clicked first, 0 for none
        UINT key;
        INT_PTR result;
    } cases[] = {{0, VK_RETURN, IDOK},
                 {kCheck, VK_RETURN, IDOK},
                 {IDCANCEL, VK_RETURN, IDCANCEL},
                 {0, VK_ESCAPE, IDCANCEL},
                 {kNotes, VK_ESCAPE, IDCANCEL}};
    for (const Case& c : cases) {
        user.onModal(kKeys, [&](win::ModalDriver& d) {
            // A click on Cancel would close the dialog before the key is sent, so the button is
            // reached by Shift+Tab, which wraps from the first control to the last.
            if (c.focus == IDCANCEL)
                d.key(VK_TAB, true);
            else if (c.focus)
                d.click(c.focus);
            d.key(c.key);
        });
        CDialog dlg(kKeys);
        EXPECT_EQ(dlg.DoModal(), c.result) << "focus " << c.focus << " key " << c.key;
    }
    EXPECT_TRUE(user.unexpected().empty());

    // A multi-line edit takes Enter for itself.
    user.onModal(kKeys, [](win::ModalDriver& d) {
        // The Enter that follows has no control argument; it goes to the focused control, and
        // typing has put the focus on the notes.
        d.type(kNotes, "line");
        d.key(VK_RETURN);
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(d.text(kNotes), "line\r\n");
        d.click(IDOK);
    });
    CDialog notes(kKeys);
    EXPECT_EQ(notes.DoModal(), IDOK);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonWhenItIsEnabled) {
    // An id other than IDOK or IDCANCEL, so that pressing the button is reported as a command but
    // leaves the dialog open for the next steps.
    constexpr int kApply = 50;
    registerDialog(kDefault, {item("Edit", kFirst, WS_TABSTOP, 5, 5, 40, 12),
                              item("Button", kApply, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 20, 40, 14),
                              item("Button", IDOK, BS_PUSHBUTTON | WS_TABSTOP, 5, 40, 40, 14)});
    user.onModal(kDefault, [](win::ModalDriver& d) {
        // Drops whatever was recorded while the dialog opened; the comparison below is with the
        // whole log.
        log().clear();
        d.key(VK_RETURN);
        EXPECT_EQ(log(), std::vector<std::string>{commandEntry(kApply, BN_CLICKED)});
        // Disabled but still the default button: Enter must neither press it nor fall through to
        // IDOK, so the log stays at one entry and the dialog stays open.
        EnableWindow(d.item(kApply), FALSE);
        d.key(VK_RETURN);
        EXPECT_EQ(log().size(), 1u) << "a disabled default button takes no Enter";
        // Makes IDOK the default in place of the disabled button. The next Enter presses it and
        // ends the dialog with the result checked below.
        d.dialog()->SendMessage(DM_SETDEFID, IDOK);
        d.key(VK_RETURN);
    });
    RecordingDialog dlg(kDefault);
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// A dialog that eats Enter in PreTranslateMessage: the dialog manager never sees it.
class EnterEater : public CDialog {
public:
    EnterEater() : CDialog(kKeys) {}
    int eaten = 0;
    bool shiftHeld = false;
    // Returning TRUE marks the message as handled, so it is neither translated nor dispatched.
    // Everything but Enter goes on to the base class, without which Escape would no longer close
    // the dialog.
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
            ++eaten;
            // GetKeyState sets the high bit while a key is down, which makes the value negative.
            // It has to be read here, since the script lets go of Shift when its key call ends.
            shiftHeld = GetKeyState(VK_SHIFT) < 0;
            return TRUE;
        }
        return CDialog::PreTranslateMessage(msg);
    }
};

TEST_F(DialogTest, PreTranslateMessageSeesKeysFirst) {
    user.onModal(kKeys, [](win::ModalDriver& d) {
        d.key(VK_RETURN, true);
        EXPECT_TRUE(d.isOpen());
        EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "the key is released again";
        d.key(VK_ESCAPE);
    });
    EnterEater dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.eaten, 1);
    EXPECT_TRUE(dlg.shiftHeld) << "GetKeyState sees the modifier the script holds";
}

// A modeless dialog that destroys itself on Cancel and deletes itself afterwards.
class SelfDeleting : public CDialog {
public:
    // The counter belongs to the test and outlives the object, so the test can see the deletion
    // without touching a deleted dialog.
    explicit SelfDeleting(int* alive) : CDialog(kModeless), alive_(alive) { ++*alive_; }
    ~SelfDeleting() override { --*alive_; }
    int cancels = 0;

protected:
    // The base class would answer Cancel with EndDialog, which only hides a modeless dialog, so
    // the override destroys the window itself.
    void OnCancel() override {
        DestroyWindow();
        ++cancels; // the object is still there after its window is gone
    }
    // Runs after the window is gone and deletes the object, so an instance must come from new and
    // must not be used or deleted by its creator afterwards.
    void PostNcDestroy() override { delete this; }

private:
    int* alive_;
};

TEST_F(DialogTest, AModelessDialogDeletesItselfOnceItsHandlersReturn) {
    // WS_VISIBLE is given because this dialog is opened with Create, and the test expects it on
    // screen without a call to ShowWindow.
    registerDialog(kModeless, {item("Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 5, 5, 40, 14)},
                   WS_POPUP | WS_CAPTION | WS_VISIBLE);
    int alive = 0;
    auto* dlg = new SelfDeleting(&alive);
    ASSERT_TRUE(dlg->Create(kModeless));
    // Keeps the handle apart from the object: after the click dlg points to a deleted dialog, and
    // only h and the counter may still be used.
    HWND h = dlg->m_hWnd;
    EXPECT_TRUE(IsWindowVisible(h));
    // There is no DoModal to start a script, so the driver is built by hand on the window.
    win::ModalDriver d(user, h, kModeless);
    d.click(IDCANCEL);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(user.unexpected().empty());

    dlg = new SelfDeleting(&alive);
    ASSERT_TRUE(dlg->Create(kModeless));
    h = dlg->m_hWnd;
    dlg->EndDialog(IDOK);
    EXPECT_TRUE(IsWindow(h)) << "EndDialog never destroys a modeless dialog";
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_EQ(alive, 1);
    // Destroying the window from outside takes the same path through PostNcDestroy, so this is the
    // last use of dlg.
    dlg->DestroyWindow();
    EXPECT_EQ(alive, 0);
}

class DataDialog : public CDialog {
public:
    DataDialog() : CDialog(kData) {}
    int count = 3;
    double length = 2.5;
    CString name = "Beam";
    CComboBox combo;

protected:
    // Runs in both directions: it fills the controls when the dialog opens and reads them back on
    // OK. The order of the calls is the order of checking, so a bad count is reported before a bad
    // length.
    void DoDataExchange(CDataExchange* dx) override {
        CDialog::DoDataExchange(dx);
        DDX_Control(dx, kCombo, combo);
        DDX_Text(dx, kFirst, count);
        DDX_Text(dx, kCheck, length);
        DDX_Text(dx, kLabel, name);
    }
};

TEST_F(DialogTest, DataExchangeKeepsTheDialogOpenOnABadNumber) {
    registerDialog(kData, {item("Edit", kFirst, WS_TABSTOP, 5, 5, 40, 12),
                           item("Edit", kCheck, WS_TABSTOP, 5, 20, 40, 12),
                           item("Edit", kLabel, WS_TABSTOP, 5, 35, 40, 12),
                           item("ComboBox", kCombo, CBS_DROPDOWNLIST | WS_TABSTOP, 5, 50, 40, 40),
                           item("Button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 60, 5, 40, 14)});
    DataDialog dlg;
    user.onModal(kData, [&](win::ModalDriver& d) {
        EXPECT_EQ(d.text(kFirst), "3");
        EXPECT_EQ(d.text(kCheck), "2.5");
        EXPECT_EQ(d.text(kLabel), "Beam");
        // DDX_Control has tied the member to the dialog's own combo box, so both give the same
        // handle.
        EXPECT_EQ(dlg.combo.m_hWnd, d.item(kCombo));
        // type() replaces what the edit held: later " 12 " is typed over "12x" and yields 12.
        d.type(kFirst, "12x");
        d.type(kCheck, "7.25");
        d.click(IDOK);
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(d.focusId(), kFirst) << "the field that failed has the focus";
        // Spaces around the number are accepted, so this attempt gets past the count and stops at
        // "1e", an exponent without digits.
        d.type(kFirst, " 12 ");
        d.type(kCheck, "1e");
        d.key(VK_RETURN);
        EXPECT_TRUE(d.isOpen());
        d.type(kCheck, "-0.5");
        d.type(kLabel, "Column");
        d.key(VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.count, 12);
    EXPECT_DOUBLE_EQ(dlg.length, -0.5);
    EXPECT_EQ(dlg.name, "Column");
    EXPECT_EQ(dlg.combo.m_hWnd, nullptr)
        << "the control's object lets go of the window with the dialog";
    // Of the three attempts two failed, each with one message: "12x" at the integer field, then
    // "1e" at the floating-point one.
    ASSERT_EQ(user.messageBoxes().size(), 2u);
    EXPECT_EQ(user.messageBoxes()[0].text, "Please enter an integer.");
    EXPECT_EQ(user.messageBoxes()[1].text, "Please enter a number.");
    EXPECT_EQ(user.messageBoxes()[1].icon, (UINT)MB_ICONEXCLAMATION);
}

} // namespace
