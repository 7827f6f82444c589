// The standards launcher's developer check on its fixed file, "c:\a\a\a\test.tss", which
// the file layer finds at /a/a/a/test.tss.
#include "frame/standards_launchers.h"

#include "frame/ss_dlgs_mgr.h"
#include "res/dlg_standards_host_res.h"
#include "module/standards/evaluation_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class LauncherCheck : public ::testing::Test {
protected:
    void SetUp() override {
        registerDlgStandardsHostResource(nullptr);
        std::error_code ec;
        if (fs::exists("/a", ec))
            GTEST_SKIP() << "/a belongs to someone else";
        if (!fs::create_directories("/a/a/a", ec))
            GTEST_SKIP() << "cannot make /a/a/a";
        mMade = true;
    }
    void TearDown() override {
        gSSDlgsMgr.destroyAll();
        std::error_code ignored;
        if (mMade)
            fs::remove_all("/a", ignored);
    }

    bool mMade = false;
};

TEST_F(LauncherCheck, EvaluatesItsFixedChildCall) {
    EXPECT_FALSE(StartDlgStandardsSStest()) << "no file yet";
    std::ofstream("/a/a/a/test.tss", std::ios::binary) << standards_test::sheetFile(
        {{"Input"},
         {"String Column", "String Thickness"},
         {"Output"},
         {"String Width", "String Length"},
         {"Calc"},
         {"Width = Column & \"x\" & Thickness"}});
    win::ScriptedUser user;
    EXPECT_TRUE(StartDlgStandardsSStest());
    EXPECT_TRUE(user.messageBoxes().empty());
    EXPECT_EQ(gSSDlgsMgr.freeCount(), 1);
}

} // namespace
