/*
 * Checks the language list, texts fetched in all languages at once, and translated library names.
 * The fixture writes small language files to a temporary folder and points the global settings at
 * it; the current language comes from a registry value and is English while none is set.
 */
#include "core/macro_langs.h"

#include "core/dial_string.h"
#include "core/qnd_settings.h"
#include "temp_folder_support.h"
#include "win/registry.h"

#include <gtest/gtest.h>

namespace {

const char* const kKey = "HKEY_LOCAL_MACHINE\\Software\\Tessomar\\Spreadsheet Editor v1.0";

std::vector<std::string> list(const Qnd_StringArray& array) {
    std::vector<std::string> out;
    for (const Qnd_String& text : array)
        out.push_back(text.str());
    return out;
}

class MacroLangsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are global to the process, so they are saved before the folder is changed
        // and put back in TearDown.
        saved = gSettings;
        ASSERT_TRUE(gSettings.setQndDir(folder.native()));
        win::registryClear();
        qnd::resetTexts();
        folder.write("lang/EN.txt", "764\tNew type\n");
        folder.write("lang/DE.txt", "764\tNeuer Typ\n");
        folder.write("lang/DE_names.txt", "Prof\tb\tBreite\nOther\th\tnot this\n");
    }
    void TearDown() override {
        gSettings = saved;
        win::registryClear();
        qnd::resetTexts();
    }
    qnd_test::TempFolder folder;
    Qnd_Settings saved;
};

TEST_F(MacroLangsTest, AllLanguagesInColumnOrder) {
    Qnd_StringArray names;
    gMacroLangs.GetAllLanguages(names);
    EXPECT_EQ(list(names),
              (std::vector<std::string>{"English", "German", "French", "Dutch", "Korean"}));
    EXPECT_EQ(gMacroLangs.GetNrLanguages(), 5);
    EXPECT_EQ(gMacroLangs.GetLanguageCode("german").str(), "DE");
}

TEST_F(MacroLangsTest, ATextInEveryLanguageFallsBackToTheCurrentOne) {
    Qnd_StringArray texts;
    dialStringAllLangs(764, texts);
    // Only the English and German files hold text 764, so the other three columns get the English
    // one.
    EXPECT_EQ(list(texts), (std::vector<std::string>{"New type", "Neuer Typ", "New type",
                                                     "New type", "New type"}));
}

TEST_F(MacroLangsTest, LibraryNamesTranslatedWhereATranslationIsKept) {
    EXPECT_EQ(gMacroLangs.GetString("Prof", "b").str(), "b");
    // The change takes effect at the next lookup, with no reset in between.
    ASSERT_TRUE(win::registrySetValue(kKey, "Language", "DE"));
    EXPECT_EQ(gMacroLangs.GetString("Prof", "b").str(), "Breite");
    // "h" has a translation under "Other" only. The section has to match too, so the name itself
    // comes back.
    EXPECT_EQ(gMacroLangs.GetString("Prof", "h").str(), "h");
    EXPECT_EQ(gMacroLangs.GetCurLanguage().str(), "German");
}

} // namespace
