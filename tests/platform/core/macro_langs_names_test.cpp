// Names shown in the user's language: the installation folder's names table, with the
// name itself where the table has no text or is missing.
#include "core/macro_langs.h"

#include "core/qnd_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

TEST(MacroLangsNamesTest, NamesAreLookedUpBySectionAndNameIgnoringCase) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "qnd-names-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::filesystem::create_directories(folder + "/lang");
    std::ofstream(folder + "/lang/EN_names.txt", std::ios::binary)
        << "\tbeam\tBeam of the roof\r\nplates\tbeam\tA plate\r\nno tabs here\r\n";
    const Qnd_Settings saved = gSettings;
    ASSERT_TRUE(gSettings.setQndDir(folder));
    EXPECT_EQ(gMacroLangs.GetString("", "BEAM"), "Beam of the roof");
    EXPECT_EQ(gMacroLangs.GetString("Plates", "beam"), "A plate");
    EXPECT_EQ(gMacroLangs.GetString("", "column"), "column");
    std::filesystem::remove(folder + "/lang/EN_names.txt");
    EXPECT_EQ(gMacroLangs.GetString("", "beam"), "beam") << "no table";
    gSettings = saved;
    std::filesystem::remove_all(folder);
}

} // namespace
