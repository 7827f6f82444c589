// The common file dialog answered through the scripted user: what it asks with, and
// what it gives back in the caller's buffer.
#include "win/file_dialog.h"

#include "win/messages.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(FileDialogTest, TheRequestCarriesTheCallersFieldsAndTheChoiceLandsInItsBuffer) {
    // The answer is what the scripted user picks; the other fields are what the caller should get.
    // In the second case the only dot is in the folder name, so the file has no extension and
    // receives ".shp", while "x.txt" keeps its own despite the default.
    struct Case {
        const char* answer;
        const char* path;
        const char* name;
        const char* ext;
    };
    const Case cases[] = {
        {"C:\\lib\\Stock2.shp", "C:\\lib\\Stock2.shp", "Stock2.shp", "shp"},
        // The default extension goes to a name without one, as the system's dialog adds it.
        {"C:\\lib.d\\Result", "C:\\lib.d\\Result.shp", "Result.shp", "shp"},
        {"C:\\lib\\x.txt", "C:\\lib\\x.txt", "x.txt", "txt"},
    };
    for (const Case& c : cases) {
        // A new user for each case, so that its list of requests holds this case's dialog alone.
        win::ScriptedUser user;
        user.answerFileDialog(c.answer);
        CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
        // The structure's own filter format: a description and its pattern, each ended by a null
        // character, with an empty string closing the list.
        const char filter[] = "Parts (*.shp)\0*.shp\0\0";
        // Serves both ways: it brings in the path the dialog starts with, and DoModal overwrites
        // it with the chosen one.
        char buffer[64] = "C:\\lib\\*.shp";
        // The structure holds plain pointers, so the filter and the buffer must stay alive until
        // DoModal has returned.
        dlg.m_ofn.lpstrFilter = filter;
        dlg.m_ofn.lpstrTitle = "Open file";
        dlg.m_ofn.lpstrDefExt = "shp";
        dlg.m_ofn.lpstrFile = buffer;
        dlg.m_ofn.nMaxFile = sizeof buffer;
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.answer;
        EXPECT_STREQ(buffer, c.path);
        EXPECT_EQ(std::string(dlg.GetPathName().GetString()), c.path);
        EXPECT_EQ(std::string(dlg.GetFileName().GetString()), c.name);
        EXPECT_EQ(std::string(dlg.GetFileExt().GetString()), c.ext);
        ASSERT_EQ(user.fileDialogs().size(), 1u);
        const win::FileDialogRequest& asked = user.fileDialogs()[0];
        EXPECT_TRUE(asked.open);
        EXPECT_EQ(asked.title, "Open file");
        // The first pair of the filter is split into its description and its pattern.
        EXPECT_EQ(asked.filter, "Parts (*.shp)");
        EXPECT_EQ(asked.pattern, "*.shp");
        EXPECT_EQ(asked.extension, "shp");
        // Still the starting path, although the buffer has been overwritten since: the request
        // keeps its own text.
        EXPECT_EQ(asked.initialPath, "C:\\lib\\*.shp");
        EXPECT_EQ(asked.flags, DWORD(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST));
        EXPECT_EQ(asked.bufferSize, sizeof buffer);
        EXPECT_TRUE(user.unexpected().empty());
    }
}

TEST(FileDialogTest, ACancelOrAChoiceTooLongForTheBufferLeavesTheBufferAlone) {
    // The long answer has 36 characters and the buffer holds 16. Both rounds expect the same
    // IDCANCEL and an untouched buffer, so a path is never cut short to fit.
    for (bool cancel : {true, false}) {
        win::ScriptedUser user;
        if (cancel)
            user.cancelFileDialog();
        else
            user.answerFileDialog("C:\\a\\name-longer-than-the-buffer.shp");
        // With only the first argument given, the constructor's default flags apply; they are
        // checked below.
        CFileDialog dlg(FALSE);
        char buffer[16] = "C:\\a\\";
        dlg.m_ofn.lpstrFile = buffer;
        dlg.m_ofn.nMaxFile = sizeof buffer;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_STREQ(buffer, "C:\\a\\");
        // The dialog is recorded as asked even when no choice comes out of it.
        ASSERT_EQ(user.fileDialogs().size(), 1u);
        EXPECT_FALSE(user.fileDialogs()[0].open);
        EXPECT_EQ(user.fileDialogs()[0].flags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    }
}

TEST(FileDialogTest, TheConstructorsFilterAndNameAreUsedUntilTheCallerSetsItsOwn) {
    win::ScriptedUser user;
    user.answerFileDialog("C:\\b\\list");
    // The constructor takes its filter with bars in place of null characters and two bars at the
    // end. It holds two pairs here, and the request shows the first.
    CFileDialog dlg(FALSE, "csv", "C:\\b\\start.csv", OFN_OVERWRITEPROMPT,
                    "Lists (*.csv)|*.csv|All files (*.*)|*.*||");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The extension passed to the constructor completes the bare name "list", as lpstrDefExt does.
    EXPECT_EQ(std::string(dlg.GetPathName().GetString()), "C:\\b\\list.csv");
    const win::FileDialogRequest& asked = user.fileDialogs()[0];
    EXPECT_EQ(asked.filter, "Lists (*.csv)");
    EXPECT_EQ(asked.pattern, "*.csv");
    EXPECT_EQ(asked.initialPath, "C:\\b\\start.csv");
    // The caller set no buffer, so this is the size of the dialog's own.
    EXPECT_EQ(asked.bufferSize, 260u);
}

} // namespace
