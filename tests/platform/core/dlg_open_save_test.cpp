// The file dialog answered and cancelled through the scripted user.
#include <gtest/gtest.h>

#include "core/dlg_open_save.h"
#include "win/scripted_user.h"

namespace {

// The default extension is added only when the last part of the path has none. The dot in "v1.2"
// belongs to a folder, so "plate" below it becomes "plate.txt", while "plate.old" keeps its own
// extension.
TEST(DlgOpenSaveTest, TheChoiceComesBackAndANameWithoutExtensionGetsTheDefaultOne) {
    struct Case {
        bool open;
        const char* answer;
        const char* expected;
    } cases[] = {
        {true, "C:\\lib\\Templates\\plate.txt", "C:\\lib\\Templates\\plate.txt"},
        {false, "C:\\lib\\Templates\\plate", "C:\\lib\\Templates\\plate.txt"},
        {false, "C:\\lib\\v1.2\\plate", "C:\\lib\\v1.2\\plate.txt"},
        {false, "C:\\lib\\plate.old", "C:\\lib\\plate.old"},
    };
    for (const Case& c : cases) {
        win::ScriptedUser user;
        user.answerFileDialog(c.answer);
        // The path serves both ways: it goes in as the starting place and comes back as the
        // choice.
        Qnd_String path = "C:\\lib\\Templates\\";
        EXPECT_TRUE(DlgOpenSave(c.open, "txt", "Templates (*.txt)", "Open a template", path));
        EXPECT_EQ(path.str(), c.expected) << c.answer;
        ASSERT_EQ(user.fileDialogs().size(), 1u);
        const win::FileDialogRequest& asked = user.fileDialogs()[0];
        EXPECT_EQ(asked.open, c.open);
        EXPECT_EQ(asked.extension, "txt");
        EXPECT_EQ(asked.filter, "Templates (*.txt)");
        EXPECT_EQ(asked.title, "Open a template");
        // Still the starting folder, although path itself was overwritten by the choice.
        EXPECT_EQ(asked.initialPath, "C:\\lib\\Templates\\");
        EXPECT_TRUE(user.unexpected().empty());
    }
}

TEST(DlgOpenSaveTest, CancellingLeavesThePathAsItWas) {
    win::ScriptedUser user;
    user.cancelFileDialog();
    Qnd_String path = "C:\\lib\\start.bmp";
    EXPECT_FALSE(DlgOpenSave(false, "bmp", "Pictures (*.bmp)", "Save the picture", path));
    EXPECT_EQ(path.str(), "C:\\lib\\start.bmp");
    EXPECT_TRUE(user.unexpected().empty());
    // The one cancel was used up by the first call, so nothing is waiting for this dialog and the
    // unexpected count goes from zero to one.
    EXPECT_FALSE(DlgOpenSave(true, "bmp", "Pictures (*.bmp)", "Unanswered", path));
    EXPECT_EQ(user.unexpected().size(), 1u) << "a dialog nobody answered is cancelled";
}

} // namespace
