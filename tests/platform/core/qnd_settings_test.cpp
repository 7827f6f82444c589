/*
 * Checks where the library and install folders come from and that they are kept in backslash form
 * with one closing backslash. A new settings object reads the environment, falls back to the
 * sample folders, and can be changed by setters.
 */
#include "core/qnd_settings.h"

#include <gtest/gtest.h>

#include "core/native_path.h"

#include <cstdlib>

namespace {

TEST(QndSettings, FoldersInModuleFormWithOneTrailingBackslash) {
    Qnd_Settings settings;
    EXPECT_TRUE(settings.setLibDir("/srv/lib"));
    EXPECT_STREQ(settings.libDir().c_str(), "\\srv\\lib\\");
    EXPECT_TRUE(settings.setQndDir("/srv/install/"));
    EXPECT_STREQ(settings.qndDir().c_str(), "\\srv\\install\\");
    // An empty folder is refused and the earlier one stays.
    EXPECT_FALSE(settings.setLibDir(""));
    EXPECT_STREQ(settings.libDir().c_str(), "\\srv\\lib\\");
}

TEST(QndSettings, EnvironmentThenTheSamplesOfTheSourceTree) {
    setenv("QND_LIBRARY", "/data/lib", 1);
    // A variable that is set but empty counts as not set, so the sample folder is used.
    setenv("QND_INSTALL", "", 1);
    Qnd_Settings settings;
    EXPECT_STREQ(settings.libDir().c_str(), "\\data\\lib\\");
    Qnd_String install = qnd::modulePath(std::string(QND_SAMPLES_DIR) + "/install", true);
    EXPECT_STREQ(settings.qndDir().c_str(), install.c_str());
    unsetenv("QND_LIBRARY");
    unsetenv("QND_INSTALL");
    // Reading the environment again replaces the folder already held by this object.
    settings.initFromEnvironment();
    EXPECT_STREQ(settings.libDir().c_str(),
                 qnd::modulePath(std::string(QND_SAMPLES_DIR) + "/library", true).c_str());
}

} // namespace
