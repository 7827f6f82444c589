#include "standards/data_files.h"

#include "fixture_library_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using standards_test::FixtureLibrary;

// The second cell of the file's M20 row tells which copy of a file was found.
std::string foundCopy(const Qnd_String& name) {
    Qnd_String path;
    AcArray<Qnd_StringArray> rows;
    if (!findDataFile(name, path) || !readTableFile(path, rows) || rows.isEmpty() ||
        rows[0].length() < 2)
        return "none";
    return rows[0][1].str();
}

TEST(DataFiles, AreFoundInEachPlaceInTurn) {
    FixtureLibrary library;
    struct Case {
        Qnd_String name;
        const char* copy;
    };
    const Case cases[] = {
        {FixtureLibrary::fixturePath("elsewhere.txt"), "elsewhere"},
        {"holes.txt", "from data"}, // also beside the standards: Data comes first
        {"in_standards.txt", "from standards"},
        {"in_library.txt", "from library"},
        {"folder.txt", "none"}, // a folder of that name is no data file
        {"missing.txt", "none"},
        {"", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(foundCopy(c.name), c.copy) << c.name.str();
}

TEST(DataFiles, TableRowsLeaveCommentsBlanksAndEmptyLinesOut) {
    FixtureLibrary library;
    Qnd_String path;
    ASSERT_TRUE(findDataFile("bolts.txt", path));
    AcArray<Qnd_StringArray> rows;
    ASSERT_TRUE(readTableFile(path, rows));
    std::string all;
    for (const Qnd_StringArray& row : rows) {
        for (const Qnd_String& cell : row)
            all += "[" + cell.str() + "]";
        all += "\n";
    }
    EXPECT_EQ(all, "[M20][22]\n[m24][26]\n[M;20][joined]\n[20][twenty]\n[2.5][half]\n[M30]\n");
    EXPECT_FALSE(readTableFile(path + "-missing", rows));
}

} // namespace
