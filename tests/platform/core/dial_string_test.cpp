/*
 * Checks how texts are looked up by number: dialString and string answer from separate tables,
 * read from the folder that gSettings names, in the language that the registry names. Settings,
 * registry and loaded texts are shared by the whole process, so the fixture saves or empties them
 * around each test. A table is loaded at its first use and then kept, so a test that changes the
 * language after a lookup must call qnd::resetTexts before the new table is seen.
 */
#include "core/dial_string.h"

#include "acad/command_line.h"
#include "core/qnd_settings.h"
#include "temp_folder_support.h"
#include "win/registry.h"

#include <gtest/gtest.h>

namespace {

const char* const kKey = "HKEY_LOCAL_MACHINE\\Software\\Tessomar\\Spreadsheet Editor v1.0";

class DialStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the assertion below, because gtest runs TearDown even when SetUp fails, and
        // TearDown copies this back.
        saved = gSettings;
        ASSERT_TRUE(gSettings.setQndDir(std::string(QND_FIXTURES_DIR) + "/core/install"));
        win::registryClear();
        qnd::resetTexts();
    }
    void TearDown() override {
        gSettings = saved;
        win::registryClear();
        qnd::resetTexts();
    }
    Qnd_Settings saved;
};

TEST_F(DialStringTest, TextsByNumberWithEscapesAndVisibleGaps) {
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {100, "Width"},      {101, "Line one\nLine two\tTabbed \\n kept"},
        {102, "C:\\lib\\x"}, // a backslash before anything else stays
        {103, "#103"},       // no tab: not a text line
        {104, ""},           {105, "second"},
        {999, "#999"},       {-1, "#-1"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(dialString(c.number), c.text) << c.number;
    EXPECT_STREQ(string(10046), "Left");
    EXPECT_STREQ(string(100), "#100"); // the tables are apart
}

TEST_F(DialStringTest, TheLanguageComesFromTheRegistryAndTextsOutliveAReset) {
    // Both pointers are held across the reset below, one to a table text and one to a gap text, so
    // the reload must not free or overwrite either.
    const char* english = dialString(100);
    const char* gap = dialString(4711);
    ASSERT_TRUE(win::registrySetValue(kKey, "Language", "DE"));
    EXPECT_STREQ(dialString(100), "Width"); // loaded once until reset
    qnd::resetTexts();
    EXPECT_STREQ(qnd::currentLanguage().c_str(), "DE");
    EXPECT_STREQ(dialString(100), "Breite");
    EXPECT_STREQ(english, "Width");
    EXPECT_STREQ(gap, "#4711");

    // A language that is no plain name cannot steer the table path elsewhere.
    ASSERT_TRUE(win::registrySetValue(kKey, "Language", "..\\..\\DE"));
    // No reset comes first: currentLanguage follows the registry at once, and only the loaded
    // texts wait for one.
    EXPECT_STREQ(qnd::currentLanguage().c_str(), "EN");
}

TEST_F(DialStringTest, TheInstallationsRegistryFileNamesALanguageWithATable) {
    std::string install = std::string(QND_SAMPLES_DIR) + "/install";
    std::string error;
    ASSERT_TRUE(win::registryLoadFile((install + "/registry.txt").c_str(), &error)) << error;
    EXPECT_STREQ(qnd::currentLanguage().c_str(), "EN");
    ASSERT_TRUE(gSettings.setQndDir(install));
    acad::clearCommandLine();
    // The results do not matter here. Each call makes its table load, and an unreadable one would
    // leave a message.
    dialString(1);
    string(1);
    EXPECT_EQ(acad::commandLine(), ""); // both tables are there
}

TEST_F(DialStringTest, AMissingTableIsReportedAndGivesGaps) {
    qnd_test::TempFolder empty;
    ASSERT_TRUE(gSettings.setQndDir(empty.native()));
    qnd::resetTexts();
    acad::clearCommandLine();
    EXPECT_STREQ(dialString(100), "#100");
    // A second miss adds no second message, so the failed load is reported once and not per
    // lookup.
    EXPECT_STREQ(dialString(101), "#101");
    EXPECT_EQ(acad::commandLine(),
              "*Error* Cannot read the language table " + empty.module("lang\\EN.txt") + "\n");
}

} // namespace
