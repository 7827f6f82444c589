// Property lists of macros: written, listed by macro and read back, and refused whole
// when the file is missing, malformed or of another version.
#include "core/macro_prop_list.h"

#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Builds data for one macro with a tab "Main" and the cells W and H, both "100". Tests tell
// whether a list was applied by looking for a change from that value.
MacroData plateData(const char* macro) {
    MacroData data;
    data.macroNames.append(macro);
    MacroTabData tab;
    tab.name = "Main";
    for (const char* name : {"W", "H"}) {
        MacroCell cell;
        cell.kind = MacroCell::kNumber;
        cell.name = name;
        cell.value = "100";
        tab.cells.append(cell);
    }
    data.tabs.append(tab);
    return data;
}

// Gives each test an empty library folder of its own. Lists are kept in its "Macros" subfolder as
// files ending in .qpl.
class MacroPropListTest : public ::testing::Test {
protected:
    void SetUp() override {
        mOldLib = gSettings.libDir();
        std::string pattern = (fs::temp_directory_path() / "qnd-proplist-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string, and the folder's name is known only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
        gSettings.setLibDir(mFolder.string());
    }
    void TearDown() override {
        fs::remove_all(mFolder);
        std::string old;
        if (qnd::nativePath(mOldLib, old))
            gSettings.setLibDir(old);
    }
    // Puts a file in place without using the writer, so tests can supply lists that it would not
    // produce. Binary mode keeps the \r\n line ends as given.
    void writeRaw(const char* name, const std::string& text) {
        fs::create_directories(mFolder / "Macros");
        std::ofstream(mFolder / "Macros" / (std::string(name) + ".qpl"), std::ios::binary) << text;
    }
    Qnd_String mOldLib;
    fs::path mFolder;
};

TEST_F(MacroPropListTest, WrittenListsReadBackAndAreListedByMacro) {
    MacroData plate = plateData("Plate");
    // The tab character separates fields in the file and the backslash starts an escape, so both
    // must be escaped on writing for the value to come back whole.
    plate.tabs[0].cells[0].value = "220\tx\\y";
    ASSERT_TRUE(plate.writeToFile("Wide"));
    ASSERT_TRUE(plateData("Beam").writeToFile("BeamList"));

    Qnd_String prefix, suffix;
    Qnd_StringArray others, own;
    // The lists are sorted by the macro named inside them: those of this data's macro go to the
    // last array, those of other macros to the one before it.
    plate.getPropFiles(prefix, suffix, others, own);
    EXPECT_EQ(suffix, ".qpl");
    ASSERT_EQ(own.length(), 1);
    EXPECT_EQ(own[0], "Wide");
    ASSERT_EQ(others.length(), 1);
    EXPECT_EQ(others[0], "BeamList");

    MacroData other = plateData("Plate");
    int missing = -1;
    ASSERT_TRUE(other.readFromFile("Wide", missing));
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(other.tabs[0].cells[0].value, "220\tx\\y");
}

TEST_F(MacroPropListTest, EntriesWithoutACellAreCountedAndTheOthersApplied) {
    // Three entries: W in "Main" is applied, "Gone" has no cell, and "Other" has no tab. That
    // makes two missing, and the read still succeeds.
    writeRaw("L", "QND_PROPERTY_LIST\t1\r\nMACRO\tPlate\r\nCELL\tMain\tW\t220\r\n"
                  "CELL\tMain\tGone\t1\r\nCELL\tOther\tW\t2\r\n");
    MacroData data = plateData("Plate");
    int missing = 0;
    ASSERT_TRUE(data.readFromFile("L", missing));
    EXPECT_EQ(missing, 2);
    EXPECT_EQ(data.tabs[0].cells[0].value, "220");
}

TEST_F(MacroPropListTest, ABadListIsRefusedWholeWithAMessage) {
    const struct {
        const char* what;
        const char* text; // null: no file
    } cases[] = {
        {"missing", nullptr},
        {"another version", "QND_PROPERTY_LIST\t2\r\nMACRO\tPlate\r\nCELL\tMain\tW\t220\r\n"},
        {"malformed entry",
         "QND_PROPERTY_LIST\t1\r\nMACRO\tPlate\r\nCELL\tMain\tW\t220\r\nW=3\r\n"},
        {"no header", "CELL\tMain\tW\t220\r\n"},
        {"bad escape", "QND_PROPERTY_LIST\t1\r\nMACRO\tPlate\r\nCELL\tMain\tW\t2\\q\r\n"},
    };
    // In most of these lists a good entry for W comes before or beside the fault. W staying at
    // "100" shows that nothing is applied until the whole file has been accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.text)
            writeRaw("Bad", c.text);
        else
            fs::remove(mFolder / "Macros" / "Bad.qpl");
        // Created anew for each case, so the count of message boxes covers that case alone.
        win::ScriptedUser user;
        MacroData data = plateData("Plate");
        int missing = 0;
        EXPECT_FALSE(data.readFromFile("Bad", missing));
        EXPECT_EQ(data.tabs[0].cells[0].value, "100") << "nothing applied";
        EXPECT_EQ(user.messageBoxes().size(), 1u);
    }
}

TEST_F(MacroPropListTest, AFailedWriteIsReportedAndLeavesWhatWasThere) {
    // A folder of the list's name: no file can replace it.
    fs::create_directories(mFolder / "Macros" / "Taken.qpl");
    win::ScriptedUser user;
    EXPECT_FALSE(plateData("Plate").writeToFile("Taken"));
    EXPECT_EQ(user.messageBoxes().size(), 1u);
    // The failed write must not remove or replace what already has that name.
    EXPECT_TRUE(fs::is_directory(mFolder / "Macros" / "Taken.qpl"));
}

} // namespace
