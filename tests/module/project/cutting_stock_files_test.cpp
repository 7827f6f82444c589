// The exchange files' names and times as the cutting-stock dialog finds them.
#include "project/cutting_stock_files.h"

#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "module/seclib/temp_library_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utime.h>
#include <vector>

namespace {

// Works on real files in a temporary library. The tests write through the library's relative path
// and ask the code under test through folder(), so both must lead to the same place.
class CuttingStockFilesTest : public ::testing::Test {
protected:
    Qnd_String folder() const { return cuttingStockFolder("Beams"); }
    // A time of 0 leaves the file with the time of writing; another value is set as both access
    // and modification time.
    void write(const std::string& name, std::time_t time = 0) {
        library.write("Cutting Stock/Beams/" + name, "x\r\n");
        if (time) {
            utimbuf times{time, time};
            const auto path = std::filesystem::path(root()) / "Cutting Stock" / "Beams" / name;
            ASSERT_EQ(utime(path.c_str(), &times), 0);
        }
    }
    std::string root() const {
        std::string native;
        qnd::nativePath(gSettings.libDir(), native);
        return native;
    }
    seclib_test::TempLibrary library;
};

TEST_F(CuttingStockFilesTest, HighestNumberOfTheStockFiles) {
    struct Case {
        std::vector<std::string> files;
        const char* extension;
        int highest;
    };
    const Case cases[] = {
        {{}, "shp", 0},
        {{"Stock3.shp", "stock12.shp", "Stock40.buy", "other5.shp"}, "shp", 12},
        {{"Stockx.shp"}, "shp", 0},
        {{"Stock7b.shp", "Stock-9.shp"}, "shp", 7},
        // atoi's reading of these would be undefined, and N + 1 overflow.
        {{"Stock2.shp", "Stock99999999999.shp", "Stock2147483647.shp"}, "shp", 2},
        {{"Stock2147483646.shp"}, "shp", 2147483646},
        {{"Stock3.shp"}, "sh", -1},
        {{"Stock3.shpx"}, "shpx", -1},
    };
    for (const Case& c : cases) {
        // Clears the files of the case before, then makes the folder again so that the case
        // without files meets an empty folder, not a missing one.
        std::filesystem::remove_all(std::filesystem::path(root()) / "Cutting Stock");
        std::filesystem::create_directories(std::filesystem::path(root()) / "Cutting Stock" /
                                            "Beams");
        for (const std::string& file : c.files)
            write(file);
        // The files are named only if there are some, since back() on an empty vector is
        // undefined.
        EXPECT_EQ(highestFileNumber(folder(), "Stock", c.extension), c.highest)
            << (c.files.empty() ? "" : c.files.back());
    }
}

TEST_F(CuttingStockFilesTest, NewestFileTakesTheFirstListedOfEqualTimes) {
    // Holds text beforehand to show that a search without a hit empties it.
    Qnd_String name = "stale";
    EXPECT_FALSE(findNewestFile(folder(), "*.shp", name));
    EXPECT_TRUE(name.isEmpty());
    // Written before a.shp with the same time, yet a.shp wins, so the order of writing does not
    // decide. The newer d.buy does not fit the pattern.
    write("b.shp", 1000);
    write("a.shp", 1000);
    write("c.shp", 900);
    write("d.buy", 5000);
    std::time_t time = 0;
    ASSERT_TRUE(findNewestFile(folder(), "*.shp", name, &time));
    EXPECT_EQ(name.str(), (folder() + "a.shp").str());
    EXPECT_EQ(time, 1000);
    write("c.shp", 1001);
    ASSERT_TRUE(findNewestFile(folder(), "*.SHP", name));
    EXPECT_EQ(name.str(), (folder() + "c.shp").str());
}

TEST_F(CuttingStockFilesTest, SetNamesThatLeaveTheFolderAreNotSafe) {
    for (const char* name : {"Beams", "Beams 2.5", "", "a.b", "\xE9t\xE9"})
        EXPECT_TRUE(isSafeSetName(name)) << name;
    // Two dots in a row are refused even inside a name, as in x..y, while single dots and an empty
    // name pass above.
    for (const char* name : {"..", "a\\b", "a/b", "C:", "x..y", "..\\..\\etc"})
        EXPECT_FALSE(isSafeSetName(name)) << name;
}

} // namespace
