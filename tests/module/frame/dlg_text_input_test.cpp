// The text input prompt, driven by the scripted user on dialog resource 8069.
#include "frame/dlg_text_input.h"

#include "res/dlg_text_input_res.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

// Runs the prompt modally and answers it from a script. The handler given to onModal() is
// registered before DoModal() and runs while the dialog is open, so it checks the controls, types
// and clicks. Once DoModal() has returned, the test reads the outcome from the dialog object's
// value and accepted members. The dialog's resource must be registered before that, which SetUp
// does.
class DlgTextInputTest : public ::testing::Test {
protected:
    void SetUp() override { registerDlgTextInputResource(nullptr); }
};

TEST_F(DlgTextInputTest, ShowsTheCallersTextsAndKeepsAnEmptyEditOpen) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_TEXT_INPUT, [](win::ModalDriver& d) {
        CString caption;
        d.dialog()->GetWindowText(caption);
        EXPECT_EQ(caption, "New profile");
        EXPECT_EQ(d.text(IDC_TEXT_INPUT_PROMPT), "Name of the profile:");
        EXPECT_EQ(d.text(IDC_TEXT_INPUT_VALUE), "HEA 200");
        EXPECT_EQ(d.text(IDOK), "Create");
        EXPECT_EQ(d.text(IDCANCEL), "Leave");
        EXPECT_EQ(d.focusId(), (int)IDC_TEXT_INPUT_VALUE);
        // Both start at -1, which no selection of the whole text would give. "HEA 200" has seven
        // characters, so the selection runs from 0 to 7.
        int start = -1, end = -1;
        static_cast<CEdit*>(CWnd::FromHandle(d.item(IDC_TEXT_INPUT_VALUE)))->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 7) << "the whole text is selected, ready to be typed over";

        d.type(IDC_TEXT_INPUT_VALUE, "");
        // This click must leave the dialog open, or the typing and the second OK below would have
        // no dialog to act on.
        d.click(IDOK);
        EXPECT_TRUE(d.isOpen()) << "an empty name is no answer";
        d.type(IDC_TEXT_INPUT_VALUE, "Beam");
        d.click(IDOK);
    });
    DlgTextInput dlg(nullptr);
    dlg.title = "New profile";
    dlg.prompt = "Name of the profile:";
    dlg.value = "HEA 200";
    dlg.okText = "Create";
    dlg.cancelText = "Leave";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.accepted);
    EXPECT_EQ(dlg.value, "Beam");
    // Any other modal window that the script had no handler for would be listed here.
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(DlgTextInputTest, ResultsByWayOfClosing) {
    const struct {
        const char* what;
        bool editable;
        const char* typed; // null: nothing typed
        int button;
        INT_PTR result;
        bool accepted;
        // Serves as the text put in and the text expected back, since none of these cases may
        // change it. In the cancel case "Column" is typed and then dropped, so the caller still
        // finds "Delete it?". The empty text is accepted because it is shown as a message only; an
        // editable prompt would refuse it.
        const char* value;
    } cases[] = {
        {"message only: OK", false, nullptr, IDOK, IDOK, true, "Delete it?"},
        {"message only with no text: OK", false, nullptr, IDOK, IDOK, true, ""},
        {"cancel after typing", true, "Column", IDCANCEL, IDCANCEL, false, "Delete it?"},
        {"OK with the text as given", true, nullptr, IDOK, IDOK, true, "Delete it?"},
    };
    for (const auto& c : cases) {
        win::ScriptedUser user;
        user.onModal(IDD_DLG_TEXT_INPUT, [&](win::ModalDriver& d) {
            EXPECT_EQ(d.visible(IDC_TEXT_INPUT_VALUE), c.editable) << c.what;
            if (c.typed)
                d.type(IDC_TEXT_INPUT_VALUE, c.typed);
            d.click(c.button);
            // Every case has to close at its single click; a dialog still open would have no
            // further step in the script to end it.
            EXPECT_FALSE(d.isOpen()) << c.what;
        });
        DlgTextInput dlg(nullptr);
        dlg.editable = c.editable;
        dlg.value = c.value;
        EXPECT_EQ(dlg.DoModal(), c.result) << c.what;
        EXPECT_EQ(dlg.accepted, c.accepted) << c.what;
        EXPECT_EQ(dlg.value, c.value) << c.what;
        EXPECT_TRUE(user.unexpected().empty()) << c.what;
    }
}

} // namespace
