// File tests and the copy of a newer file, in a folder of the test's own.
#include "frame/file_functions.h"

#include "core/native_path.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

// Tests the file helpers on real files in a temporary folder that is made for each test and
// removed after it. write() gives a file both its bytes and a fixed modification time, so the
// comparisons of age do not depend on the clock. path() turns a host path into the form that the
// functions under test take, while read() goes to the disk directly and so checks a copy
// independently of them.
class FileFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // same string then holds the name of the new folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "qndframe-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // With an error code argument remove_all reports a failure there and does not throw out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A file with these bytes, modified at this time (seconds since the epoch).
    void write(const std::string& name, const std::string& bytes, std::time_t time) {
        // The stream is a temporary and closes at the end of this statement. The time has to be
        // set after that, since writing the bytes would change it again.
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
        timespec times[2] = {{time, 0}, {time, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, (folder + "/" + name).c_str(), times, 0), 0);
    }
    std::string read(const std::string& name) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    CString path(const std::string& name) {
        return CString(qnd::modulePath(folder + "/" + name, false).str());
    }
    std::string folder;
};

TEST_F(FileFunctionsTest, ExistenceAndTimes) {
    write("plan.txt", "x", 1000000);
    std::filesystem::create_directory(folder + "/Sub");
    EXPECT_TRUE(fileExists(path("plan.txt")));
    EXPECT_TRUE(pathExists(path("sub"))) << "folders count, found ignoring case";
    EXPECT_FALSE(fileExists(path("missing.txt")));
    EXPECT_FALSE(fileExists(nullptr));
    // An arbitrary value that is neither file's time, so that a failed call can be seen to leave
    // the output untouched.
    std::time_t time = 5;
    EXPECT_TRUE(getFileModifiedTime(path("plan.txt"), time));
    EXPECT_EQ(time, 1000000);
    time = 5;
    EXPECT_FALSE(getFileModifiedTime(path("missing.txt"), time));
    EXPECT_EQ(time, 5);
}

TEST_F(FileFunctionsTest, CopiesOnlyOverAnOlderTarget) {
    // Targets are dated from this time in whole seconds. One second older is enough for a copy,
    // while an equal time is not: the source has to be strictly newer.
    const std::time_t source = 2000000;
    const struct {
        const char* what;
        bool sourceThere;
        bool targetThere;
        std::time_t targetTime;
        bool copied;
    } cases[] = {
        {"no target", true, false, 0, true},
        {"older target", true, true, source - 1, true},
        {"target as old", true, true, source, false},
        {"newer target", true, true, source + 60, false},
        {"no source, no target", false, false, 0, false},
        {"no source", false, true, source, false},
    };
    for (const auto& c : cases) {
        // Clears what the previous case left behind. Removing a file that is not there is no
        // error.
        std::filesystem::remove(folder + "/source.txt");
        std::filesystem::remove(folder + "/target.txt");
        if (c.sourceThere)
            write("source.txt", "new", source);
        if (c.targetThere)
            write("target.txt", "old", c.targetTime);
        EXPECT_EQ(copyFileIfNewer(path("source.txt"), path("target.txt")), c.copied) << c.what;
        // With no target before and no copy made there is nothing to read. Otherwise the bytes
        // tell whether the target was replaced or kept.
        if (c.targetThere || c.copied) {
            EXPECT_EQ(read("target.txt"), c.copied ? "new" : "old") << c.what;
        }
        if (c.copied) {
            EXPECT_FALSE(copyFileIfNewer(path("source.txt"), path("target.txt")))
                << c.what << ": the copy keeps the source's time";
        }
    }
}

} // namespace
