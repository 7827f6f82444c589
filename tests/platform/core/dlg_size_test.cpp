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

CRect windowRect(const CWnd& dlg) {
    CRect r;
    dlg.GetWindowRect(&r);
    return r;
}

// Gives each test its own settings folder, a registered template and the window size that this
// template comes to. The folder is set for the whole process, so TearDown clears it again.
class DlgSizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        qnd::setUserSettingsFolder(folder.native() + "/settings");
        coretest::registerDialog(kDialog,
                                 {{10, "Edit", 5, 5, 50, 12}, {IDOK, "Button", 5, 20, 40, 14}});
        // Dialog units become pixels only in a real window, so a probe is created and measured,
        // and the tests compare with that instead of fixed numbers.
        SizedDialog probe(kDialog, nullptr);
        ASSERT_TRUE(probe.Create(kDialog));
        templateSize = windowRect(probe).Size();
        probe.DestroyWindow();
    }
    void TearDown() override { qnd::setUserSettingsFolder(""); }

    qnd_test::TempFolder folder;
    win::ScriptedUser user;
    CSize templateSize;
};

TEST_F(DlgSizeTest, TheUsersSizeComesBackNextTimeAndTheTemplatesSizeIsTheMinimum) {
    CSize dragged(templateSize.cx + 200, templateSize.cy + 100);
    std::vector<CSize> opened;
    // Opens the dialog once, drags it to the given size and closes it with OK, which stores the
    // size through OnDestroy. The handler is set up first because DoModal returns only after the
    // handler has clicked OK.
    auto open = [&](int width, int height) {
        user.onModal(kDialog, [&, width, height](win::ModalDriver& d) {
            // Taken before the drag, so it shows the size left by the previous opening.
            opened.push_back(windowRect(*d.dialog()).Size());
            d.resize(width, height);
            d.click(IDOK);
        });
        SizedDialog dlg(kDialog, "DLG_GENVARS");
        EXPECT_EQ(dlg.DoModal(), IDOK);
        return dlg.restored;
    };
    EXPECT_FALSE(open(dragged.cx, dragged.cy)) << "nothing stored yet";
    EXPECT_TRUE(open(10, 10));
    EXPECT_TRUE(open(dragged.cx, dragged.cy));
    // The first opening has the template's size and is dragged 200 wider and 100 higher. The
    // second starts there and is dragged to 10 by 10, which stops at the minimum, so the third
    // starts at the template's size again.
    EXPECT_EQ(opened, (std::vector<CSize>{templateSize, dragged, templateSize}))
        << "a drag below the minimum stops at the template's size";
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(DlgSizeTest, ThePlaceComesBackOnlyWhenAsked) {
    {
        // Stores place and size under the key, as OnDestroy writes them when the window is
        // destroyed.
        SizedDialog closed(kDialog, "DLG_GENVARS");
        ASSERT_TRUE(closed.Create(kDialog));
        closed.SetWindowPos(nullptr, 30, 40, 500, 400, SWP_NOZORDER);
        closed.DestroyWindow();
    }
    for (bool withPosition : {false, true}) {
        // Created without a key, so that the explicit ChangeDlgSize call below is what brings the
        // stored size in.
        SizedDialog dlg(kDialog, nullptr);
        ASSERT_TRUE(dlg.Create(kDialog));
        CRect before = windowRect(dlg);
        EXPECT_TRUE(ChangeDlgSize(&dlg, "DLG_GENVARS", withPosition));
        CRect after = windowRect(dlg);
        EXPECT_EQ(after.Size(), CSize(500, 400));
        EXPECT_EQ(after.TopLeft(), withPosition ? CPoint(30, 40) : before.TopLeft());
        dlg.DestroyWindow();
    }
}

// DLG_SMALL is a whole entry, so it counts as restored, but its 120 by 90 is raised to the
// template's size. A word among the numbers, a negative number, text after the last number, a key
// without an entry and an empty key all leave the dialog as it was.
TEST_F(DlgSizeTest, OnlyAWholeStoredSizeIsUsedAndNeverBelowTheMinimum) {
    struct Case {
        const char* key;
        bool restored;
        CSize size;
    } cases[] = {
        {"DLG_SMALL", true, templateSize},         {"DLG_BROKEN", false, templateSize},
        {"DLG_NEGATIVE", false, templateSize},     {"DLG_TRAILING", false, templateSize},
        {"DLG_NEVER_STORED", false, templateSize}, {"", false, templateSize},
    };
    folder.write("settings/dialog_settings.txt", "Dialog settings version 1\r\n"
                                                 "DLG_SMALL\tSize\t0 0 120 90\r\n"
                                                 "DLG_BROKEN\tSize\t10 20 wide 30\r\n"
                                                 "DLG_NEGATIVE\tSize\t10 20 -5 30\r\n"
                                                 "DLG_TRAILING\tSize\t1 2 300 400 x\r\n"
                                                 "a line of another shape\r\n");
    for (const Case& c : cases) {
        SizedDialog dlg(kDialog, nullptr);
        ASSERT_TRUE(dlg.Create(kDialog));
        EXPECT_EQ(ChangeDlgSize(&dlg, c.key, false), c.restored) << c.key;
        EXPECT_EQ(windowRect(dlg).Size(), c.size) << c.key;
        dlg.DestroyWindow();
        EXPECT_FALSE(ChangeDlgSize(&dlg, c.key, false)) << "a window that is gone";
        EXPECT_FALSE(WriteDlgSize(&dlg, c.key)) << "a window that is gone";
    }
}

// With true the whole window is measured, with false only the client area.
TEST_F(DlgSizeTest, TheMinimumTrackingSizeIsTheDialogsPresentSize) {
    SizedDialog dlg(kDialog, nullptr);
    ASSERT_TRUE(dlg.Create(kDialog));
    CRect client;
    dlg.GetClientRect(&client);
    int width = 50, height = 50;
    EXPECT_TRUE(getDlgSize(&dlg, width, height, true));
    EXPECT_EQ(CSize(width, height), templateSize);
    EXPECT_TRUE(getDlgSize(&dlg, width, height, false));
    EXPECT_EQ(CSize(width, height), client.Size());
    dlg.DestroyWindow();
    // Set back to 50, so that the failing call can be seen to leave both values alone.
    width = height = 50;
    EXPECT_FALSE(getDlgSize(&dlg, width, height, true));
    EXPECT_EQ(CSize(width, height), CSize(50, 50)) << "the caller's default stays";
}

TEST_F(DlgSizeTest, SwitchesUnderASizeKeyRoundTripBesideTheSize) {
    EXPECT_FALSE(readDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG"));
    EXPECT_TRUE(readDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG", true)) << "the fallback";
    {
        SizedDialog closed(kDialog, "DLG_SELECT_MACRO");
        ASSERT_TRUE(closed.Create(kDialog));
        closed.SetWindowPos(nullptr, 1, 2, 400, 300, SWP_NOZORDER);
        closed.DestroyWindow();
    }
    EXPECT_TRUE(writeDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG", true));
    EXPECT_TRUE(readDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG"));
    EXPECT_TRUE(writeDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG", false));
    // The fallback is the opposite of the stored value, so a stored false must be told apart from
    // a missing entry.
    EXPECT_FALSE(readDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG", true));

    SizedDialog dlg(kDialog, nullptr);
    ASSERT_TRUE(dlg.Create(kDialog));
    EXPECT_TRUE(ChangeDlgSize(&dlg, "DLG_SELECT_MACRO", true)) << "the size survived";
    // Place 1, 2 plus size 400 by 300 gives the corner 401, 302; writing the switches left the
    // size entry whole.
    EXPECT_EQ(windowRect(dlg), CRect(1, 2, 401, 302));
    dlg.DestroyWindow();
}

TEST_F(DlgSizeTest, KeysMadeFromMacroNamesKeepTheirBytes) {
    // Size keys of the macro dialog hold macro names, which may hold any byte.
    const char* key = "DLG_MACRO_EDITVARS_End\tplate\\2\r\n\xB0";
    EXPECT_TRUE(writeDlgRegBool(key, "LARGE_DLG", true));
    // This key equals the first one up to its tab. Were tab and line break written raw, the first
    // key would be cut into fields and lines, so opposite values are stored to show that the two
    // stay apart.
    EXPECT_TRUE(writeDlgRegBool("DLG_MACRO_EDITVARS_End", "LARGE_DLG", false));
    EXPECT_TRUE(readDlgRegBool(key, "LARGE_DLG"));
    EXPECT_FALSE(readDlgRegBool("DLG_MACRO_EDITVARS_End", "LARGE_DLG", true));
    std::string file = folder.read("settings/dialog_settings.txt");
    EXPECT_EQ(file.rfind("Dialog settings version 1\r\n", 0), 0u) << file;
}

} // namespace
