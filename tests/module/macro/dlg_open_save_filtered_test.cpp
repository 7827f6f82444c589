// The property-list chooser under the scripted user, over a folder of real files.
#include "macro/dlg_open_save_filtered.h"

#include "core/dial_string.h"
#include "core/native_path.h"
#include "res/dlg_open_save_filtered_res.h"
#include "win/messages.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class DlgOpenSaveFilteredTest : public ::testing::Test {
protected:
    // Gives each test its own folder with three real files and a loading dialog whose lists name
    // them. A file's path is the prefix, the name and the suffix. Shared stands in both lists,
    // which the tests for switching lists and for deleting depend on.
    void SetUp() override {
        registerDlgOpenSaveFilteredResource(nullptr);
        std::string pattern = (fs::temp_directory_path() / "qnd-osf-XXXXXX").string();
        // mkdtemp fills in the X's of the string itself, so mFolder takes the path only
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
        for (const char* name : {"Plate", "Beam", "Shared"})
            std::ofstream(mFolder / (std::string(name) + ".mpl")) << "x";
        dlg.prefix = qnd::modulePath(mFolder.string(), true);
        dlg.suffix = ".mpl";
        dlg.firstList.append("Plate").append("Shared");
        dlg.secondList.append("Beam").append("Shared");
    }
    void TearDown() override { fs::remove_all(mFolder); }

    // The first click of a double click selects the entry, as a single click does.
    static void doubleClick(win::ModalDriver& d, int index) {
        d.select(IDC_OSF_LIST, index);
        // The message is built the way a list box notifies its parent: the control's id in the low
        // word, the notification code in the high word and the control's handle in lParam.
        d.dialog()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OSF_LIST, LBN_DBLCLK),
                                reinterpret_cast<LPARAM>(d.item(IDC_OSF_LIST)));
    }

    fs::path mFolder;
    DlgOpenSaveFiltered dlg;
};

// The fixture's dialog keeps its default mode, which is loading; the saving tests set mode to 1.
TEST_F(DlgOpenSaveFilteredTest, LoadingTakesANameOnlyFromTheList) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_OPEN_SAVE_FILTERED, [](win::ModalDriver& d) {
        EXPECT_FALSE(d.enabled(IDC_OSF_NAME)) << "a name cannot be typed when loading";
        EXPECT_EQ(d.text(IDOK), dialString(841));
        d.click(IDOK);
        EXPECT_TRUE(d.isOpen()) << "OK without a selection does nothing";
        d.select(IDC_OSF_LIST, "Shared");
        EXPECT_EQ(d.text(IDC_OSF_NAME), "Shared");
        d.click(IDC_OSF_SECOND_LIST);
        EXPECT_EQ(d.text(IDC_OSF_NAME), "Shared") << "switching lists keeps the edit";
        // Index 0 is Beam in the second list but Plate in the first, so the chosen name also
        // proves that the switch took effect.
        doubleClick(d, 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.chosenName, "Beam") << "the double click on the second list's first name";
    EXPECT_TRUE(user.unexpected().empty());
}

// Plate is in the first list and Beam only in the second, so overwriting Beam adds one more line
// to the question.
TEST_F(DlgOpenSaveFilteredTest, SavingOverAnExistingFileAsksFirst) {
    const struct {
        const char* name;
        bool outsideFirst; // the question names another macro's list
    } cases[] = {{"Plate", false}, {"Beam", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new user and a new dialog for each case keep the message boxes of one case out of the
        // count of the next.
        win::ScriptedUser user;
        user.onModal(IDD_DLG_OPEN_SAVE_FILTERED, [&](win::ModalDriver& d) {
            d.type(IDC_OSF_NAME, c.name);
            // The answer must be set before the click, because the question is asked and answered
            // while the click is being handled.
            d.user().answerMessageBox(IDNO);
            d.click(IDOK);
            EXPECT_TRUE(d.isOpen()) << "No keeps the dialog open";
            EXPECT_EQ(d.text(IDC_OSF_NAME), c.name);
            d.user().answerMessageBox(IDYES);
            d.click(IDOK);
        });
        DlgOpenSaveFiltered save;
        save.mode = 1;
        save.prefix = dlg.prefix;
        save.suffix = dlg.suffix;
        save.firstList = dlg.firstList;
        save.secondList = dlg.secondList;
        EXPECT_EQ(save.DoModal(), IDOK);
        EXPECT_EQ(save.chosenName, c.name);
        // One question for the No and one for the Yes: refusing once does not settle the second
        // attempt.
        ASSERT_EQ(user.messageBoxes().size(), 2u);
        std::string expected = std::string(dialString(1128)) + "\n";
        if (c.outsideFirst)
            expected += std::string(dialString(1129)) + "\n";
        expected += "\n" + std::string(dialString(1130)) + "\n";
        EXPECT_EQ(user.messageBoxes()[0].text, expected);
        EXPECT_EQ(user.messageBoxes()[0].caption, dialString(1131));
        EXPECT_EQ(user.messageBoxes()[0].buttons, (UINT)MB_YESNOCANCEL);
    }
}

TEST_F(DlgOpenSaveFilteredTest, SavingRefusesNamesThatLeaveTheFolder) {
    // One name for each rule: a step to the parent folder, a subfolder, a colon, a reserved device
    // name, a trailing dot and a wildcard. On Windows each would fail or lead to some other file
    // than the one typed.
    for (const char* bad : {"..\\Plate", "a/b", "x:y", "CON", "Plate.", "pl*te"}) {
        SCOPED_TRACE(bad);
        win::ScriptedUser user;
        user.onModal(IDD_DLG_OPEN_SAVE_FILTERED, [&](win::ModalDriver& d) {
            d.type(IDC_OSF_NAME, bad);
            d.click(IDOK);
            EXPECT_TRUE(d.isOpen());
            d.click(IDCANCEL);
        });
        // No folder and no lists are set, so the refusal has to come from the name alone. The
        // single message box shows that the overwrite question isn't reached.
        DlgOpenSaveFiltered save;
        save.mode = 1;
        EXPECT_EQ(save.DoModal(), IDCANCEL);
        ASSERT_EQ(user.messageBoxes().size(), 1u);
        EXPECT_NE(user.messageBoxes()[0].text.find(dialString(1515)), std::string::npos);
    }
    // The counterpart: a space is allowed, and as no such file exists in the folder, the dialog
    // closes without a question.
    win::ScriptedUser user;
    user.onModal(IDD_DLG_OPEN_SAVE_FILTERED, [](win::ModalDriver& d) {
        d.type(IDC_OSF_NAME, "New list");
        d.click(IDOK);
    });
    dlg.mode = 1;
    EXPECT_EQ(dlg.DoModal(), IDOK) << "a new name asks nothing";
    EXPECT_TRUE(user.messageBoxes().empty());
}

TEST_F(DlgOpenSaveFilteredTest, DeleteRemovesTheFileAndTheNameFromBothLists) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_OPEN_SAVE_FILTERED, [](win::ModalDriver& d) {
        d.click(IDC_OSF_DELETE); // nothing selected: no question
        d.select(IDC_OSF_LIST, "Shared");
        d.user().answerMessageBox(IDNO);
        d.click(IDC_OSF_DELETE);
        d.user().answerMessageBox(IDYES);
        // The selection outlives the refused deletion, so the second click asks about the same
        // name.
        d.click(IDC_OSF_DELETE);
        CListBox* list = static_cast<CListBox*>(CWnd::FromHandle(d.item(IDC_OSF_LIST)));
        // The first list held Plate and Shared, so one entry is left on show.
        EXPECT_EQ(list->GetCount(), 1);
        d.click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Three clicks on Delete but two questions, as the first click had nothing selected.
    ASSERT_EQ(user.messageBoxes().size(), 2u);
    EXPECT_EQ(user.messageBoxes()[0].text, std::string(dialString(1132)) + " \"Shared\" " +
                                               dialString(1133) + "\n" + dialString(1134) + "\n");
    EXPECT_FALSE(fs::exists(mFolder / "Shared.mpl")) << "Cancel does not undo a deletion";
    EXPECT_TRUE(fs::exists(mFolder / "Plate.mpl"));
    EXPECT_FALSE(dlg.firstList.contains("Shared", false));
    EXPECT_FALSE(dlg.secondList.contains("Shared", false));
    // Beam remains: the name was taken out of the second list too, although the first was the one
    // on show.
    EXPECT_EQ(dlg.secondList.length(), 1);
}

} // namespace
