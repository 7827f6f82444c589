// Dialog size memory and dialog switches in the user's settings file.
#include <gtest/gtest.h>

#include "core/dlg_size.h"
#include "core/user_settings.h"
#include "dialog_support.h"
#include "temp_folder_support.h"
#include "win/scripted_user.h"

using coretest::SizedDialog;

namespace {

constexpr UINT kDialog = 9611;

class DlgSizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        qnd::setUserSettingsFolder(folder.native() + "/settings");
        coretest::registerDialog(kDialog, {{10, "Edit", 5, 5, 50, 12}});
    }
    void TearDown() override { qnd::setUserSettingsFolder(""); }

    CRect windowRect(CWnd& dlg) {
        CRect r;
        dlg.GetWindowRect(&r);
        return r;
    }
    // A dialog closed by the user at this place and size.
    void closeAt(const char* key, int x, int y, int width, int height) {
        SizedDialog dlg(kDialog);
        ASSERT_TRUE(dlg.Create(kDialog));
        dlg.SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER);
        EXPECT_TRUE(WriteDlgSize(&dlg, key));
        dlg.DestroyWindow();
    }

    qnd_test::TempFolder folder;
    win::ScriptedUser user;
};

TEST_F(DlgSizeTest, TheSizeComesBackUnderItsKeyAndThePlaceOnlyWhenAsked) {
    closeAt("DLG_GENVARS", 30, 40, 500, 400);
    for (bool withPosition : {false, true}) {
        SizedDialog dlg(kDialog);
        ASSERT_TRUE(dlg.Create(kDialog));
        CRect before = windowRect(dlg);
        EXPECT_TRUE(ChangeDlgSize(&dlg, "DLG_GENVARS", withPosition));
        CRect after = windowRect(dlg);
        EXPECT_EQ(after.Size(), CSize(500, 400));
        EXPECT_EQ(after.TopLeft(), withPosition ? CPoint(30, 40) : before.TopLeft());
        dlg.DestroyWindow();
    }
}

TEST_F(DlgSizeTest, AStoredSizeBelowTheMinimumTrackingSizeIsHeldToIt) {
    closeAt("DLG_SMALL", 0, 0, 120, 90);
    SizedDialog dlg(kDialog);
    ASSERT_TRUE(dlg.Create(kDialog));
    dlg.minWidth = 300;
    dlg.minHeight = 80;
    EXPECT_TRUE(ChangeDlgSize(&dlg, "DLG_SMALL", false));
    EXPECT_EQ(windowRect(dlg).Size(), CSize(300, 90));
    dlg.DestroyWindow();
}

TEST_F(DlgSizeTest, NothingUsableStoredLeavesTheDialogAsItIs) {
    folder.write("settings/dialog_settings.txt",
                 "Dialog settings version 1\r\nDLG_BROKEN\tSize\t10 20 wide 30\r\n"
                 "DLG_NEGATIVE\tSize\t10 20 -5 30\r\n");
    SizedDialog dlg(kDialog);
    ASSERT_TRUE(dlg.Create(kDialog));
    CRect before = windowRect(dlg);
    for (const char* key : {"DLG_NEVER_STORED", "DLG_BROKEN", "DLG_NEGATIVE", ""})
        EXPECT_FALSE(ChangeDlgSize(&dlg, key, true)) << key;
    EXPECT_EQ(windowRect(dlg), before);
    dlg.DestroyWindow();
    EXPECT_FALSE(ChangeDlgSize(&dlg, "DLG_BROKEN", true)) << "a window that is gone";
    EXPECT_FALSE(WriteDlgSize(&dlg, "DLG_BROKEN"));
}

TEST_F(DlgSizeTest, TheMinimumTrackingSizeIsTheDialogsPresentSize) {
    SizedDialog dlg(kDialog);
    ASSERT_TRUE(dlg.Create(kDialog));
    CRect window = windowRect(dlg), client;
    dlg.GetClientRect(&client);
    int width = 50, height = 50;
    EXPECT_TRUE(getDlgSize(&dlg, width, height, true));
    EXPECT_EQ(CSize(width, height), window.Size());
    EXPECT_TRUE(getDlgSize(&dlg, width, height, false));
    EXPECT_EQ(CSize(width, height), client.Size());
    dlg.DestroyWindow();
    width = height = 50;
    EXPECT_FALSE(getDlgSize(&dlg, width, height, true));
    EXPECT_EQ(CSize(width, height), CSize(50, 50)) << "the caller's default stays";
}

TEST_F(DlgSizeTest, SwitchesUnderASizeKeyRoundTripBesideTheSize) {
    EXPECT_FALSE(readDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG"));
    EXPECT_TRUE(readDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG", true)) << "the fallback";
    closeAt("DLG_SELECT_MACRO", 1, 2, 300, 200);
    EXPECT_TRUE(writeDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG", true));
    EXPECT_TRUE(readDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG"));
    EXPECT_TRUE(writeDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG", false));
    EXPECT_FALSE(readDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG", true));

    SizedDialog dlg(kDialog);
    ASSERT_TRUE(dlg.Create(kDialog));
    EXPECT_TRUE(ChangeDlgSize(&dlg, "DLG_SELECT_MACRO", true)) << "the size survived";
    EXPECT_EQ(windowRect(dlg), CRect(1, 2, 301, 202));
    dlg.DestroyWindow();
}

TEST_F(DlgSizeTest, KeysMadeFromMacroNamesKeepTheirBytes) {
    // Size keys of the macro dialog hold macro names, which may hold any byte.
    const char* key = "DLG_MACRO_EDITVARS_End\tplate\\2\r\n\xB0";
    EXPECT_TRUE(writeDlgRegBool(key, "LARGE_DLG", true));
    EXPECT_TRUE(writeDlgRegBool("DLG_MACRO_EDITVARS_End", "LARGE_DLG", false));
    EXPECT_TRUE(readDlgRegBool(key, "LARGE_DLG"));
    EXPECT_FALSE(readDlgRegBool("DLG_MACRO_EDITVARS_End", "LARGE_DLG", true));
    std::string file = folder.read("settings/dialog_settings.txt");
    EXPECT_EQ(file.rfind("Dialog settings version 1\r\n", 0), 0u) << file;
}

} // namespace
