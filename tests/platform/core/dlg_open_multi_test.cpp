// The multi-file dialog answered and cancelled through the scripted user.
#include <gtest/gtest.h>

#include "core/dlg_open_multi.h"
#include "win/scripted_user.h"

#include <string>
#include <vector>

namespace {

// Copies into standard strings, which gtest can compare with the expected lists and print.
std::vector<std::string> texts(const Qnd_StringArray& array) {
    std::vector<std::string> out;
    for (const Qnd_String& text : array)
        out.push_back(text.str());
    return out;
}

// The answer is one text with a path per line. Either line ending separates paths and empty lines
// are dropped, so the third answer, with its leading and doubled breaks, still gives two paths.
// The folder is the first path up to and including its last backslash, which leaves a path that
// already ends in one as it is.
TEST(DlgOpenMultiTest, EveryChosenPathComesBackAndTheFolderOfTheFirst) {
    struct Case {
        const char* answer;
        std::vector<std::string> paths;
        const char* folder;
    } cases[] = {
        {"C:\\lib\\Macros\\a.dwg", {"C:\\lib\\Macros\\a.dwg"}, "C:\\lib\\Macros\\"},
        {"C:\\lib\\Macros\\Plates\\a.dwg\r\nC:\\lib\\b.dwg\r\n",
         {"C:\\lib\\Macros\\Plates\\a.dwg", "C:\\lib\\b.dwg"},
         "C:\\lib\\Macros\\Plates\\"},
        {"\nC:\\lib\\Macros\\Bolts\\\n\nC:\\lib\\c.dwg",
         {"C:\\lib\\Macros\\Bolts\\", "C:\\lib\\c.dwg"},
         "C:\\lib\\Macros\\Bolts\\"},
    };
    for (const Case& c : cases) {
        // A new user for each case, so the count of one dialog below covers this call alone.
        win::ScriptedUser user;
        user.answerFileDialog(c.answer);
        Qnd_String folder = "C:\\lib\\Macros\\";
        Qnd_StringArray paths;
        // Shows that a successful choice replaces the array instead of adding to it.
        paths.append(Qnd_String("replaced"));
        EXPECT_TRUE(DlgOpenMulti(true, "dwg", "AutoCAD Drawing", "Choose", folder, paths));
        EXPECT_EQ(texts(paths), c.paths) << c.answer;
        EXPECT_EQ(folder.str(), c.folder) << c.answer;
        ASSERT_EQ(user.fileDialogs().size(), 1u);
        EXPECT_EQ(user.fileDialogs()[0].initialPath, "C:\\lib\\Macros\\");
        EXPECT_EQ(user.fileDialogs()[0].extension, "dwg");
    }
}

// An answer of line breaks alone holds no path and must end like a cancel, with folder and array
// untouched.
TEST(DlgOpenMultiTest, CancelledOrEmptyChoiceChangesNothing) {
    for (bool cancel : {true, false}) {
        win::ScriptedUser user;
        if (cancel)
            user.cancelFileDialog();
        else
            user.answerFileDialog("\r\n");
        Qnd_String folder = "C:\\lib\\Macros\\";
        Qnd_StringArray paths;
        paths.append(Qnd_String("kept"));
        EXPECT_FALSE(DlgOpenMulti(true, "dwg", "AutoCAD Drawing", "Choose", folder, paths));
        EXPECT_EQ(texts(paths), std::vector<std::string>{"kept"});
        EXPECT_EQ(folder.str(), "C:\\lib\\Macros\\");
    }
}

} // namespace
