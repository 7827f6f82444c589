// The standards launcher's developer check on its fixed file, "c:\a\a\a\test.tss": the
// drive is pointed at a temporary folder, so the test never writes outside it.
#include "frame/standards_launchers.h"

#include "frame/ss_dlgs_mgr.h"
#include "module/standards/evaluation_support.h"
#include "res/dlg_standards_host_res.h"

#include <gtest/gtest.h>

#include "core/native_path.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class LauncherCheck : public ::testing::Test {
protected:
    void SetUp() override {
        registerDlgStandardsHostResource(nullptr);
        // The process id keeps test runs going on at the same time out of each other's folders.
        mDrive = fs::temp_directory_path() / ("qnd-drive-" + std::to_string(::getpid()));
        fs::create_directories(mDrive / "a" / "a" / "a");
        qnd::setDriveRoot(mDrive.string());
    }
    void TearDown() override {
        // The launcher takes its host from this global pool, so the host would otherwise outlive
        // the test.
        gSSDlgsMgr.destroyAll();
        qnd::setDriveRoot("");
        std::error_code ignored;
        // With the error code, a failed removal is ignored instead of throwing out of TearDown.
        fs::remove_all(mDrive, ignored);
    }
    std::string testFile() const { return (mDrive / "a" / "a" / "a" / "test.tss").string(); }

    fs::path mDrive;
};

TEST_F(LauncherCheck, EvaluatesItsFixedChildCall) {
    // The folders exist but the file does not, so this call must fail before the real run below.
    EXPECT_FALSE(StartDlgStandardsSStest()) << "no file yet";
    std::ofstream(testFile(), std::ios::binary)
        << standards_test::sheetFile({{"Input"},
                                      {"String Column", "String Thickness"},
                                      {"Output"},
                                      {"String Width", "String Length"},
                                      {"Calc"},
                                      {"Width = Column & \"x\" & Thickness"}});
    // Stands in for the person at the screen, so a message box raised by the evaluation is
    // recorded and can be checked.
    win::ScriptedUser user;
    EXPECT_TRUE(StartDlgStandardsSStest());
    EXPECT_TRUE(user.messageBoxes().empty());
    // One free host means the launcher gave it back after the evaluation.
    EXPECT_EQ(gSSDlgsMgr.freeCount(), 1);
}

} // namespace
