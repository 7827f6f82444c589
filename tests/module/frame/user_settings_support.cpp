// The module's dialogs remember their sizes in the user's settings file. The module's
// tests get a fresh settings folder for the whole run, so that no size stored by an
// earlier run, or by the person running them, changes a dialog's layout under test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/user_settings.h"

namespace {

class FreshUserSettings : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qnd-module-test-settings-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder_ = pattern;
        qnd::setUserSettingsFolder(folder_);
    }
    void TearDown() override {
        qnd::setUserSettingsFolder("");
        std::error_code error;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, error);
    }

private:
    std::string folder_;
};

const auto* const gFreshUserSettings = ::testing::AddGlobalTestEnvironment(new FreshUserSettings);

} // namespace
