/*
 * Checks the translation between Windows paths and native ones, against real folders and files
 * where letter case matters. Each lookup test builds its own temporary tree, writes files with
 * known spelling and asks for them in another spelling. The drive root is a setting shared by the
 * process, so the test that changes it puts it back.
 */
#include "win/native_path.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// A fresh folder for one test, removed with all it holds when the test ends.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "qndwin-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        mNative = pattern;
    }
    ~TempFolder() {
        // The error_code overload does not report failures by throwing, which matters in a
        // destructor, where an exception would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(mNative, ignored);
    }
    // A copy would remove the same folder a second time, and too early for the object still using
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& native() const { return mNative; }
    // The Windows form of folder + "\" + relative.
    std::string windows(const std::string& relative) const {
        // The separator comes from windowsPath: a folder /tmp/x and the relative name a\b give
        // \tmp\x\a\b.
        return win::windowsPath(mNative, true) + relative;
    }
    void write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path path = std::filesystem::path(mNative) / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before any lookup.
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    std::string mNative;
};

TEST(NativePath, ComponentsAreFoundIgnoringCase) {
    TempFolder tmp;
    // The stored names are lower case except B.tss; the expected paths below must show this
    // spelling and not the one asked for.
    tmp.write("connection standards/childs/a.tss", "x");
    tmp.write("connection standards/childs/B.tss", "x");
    const std::string base = tmp.native();
    struct Case {
        std::string module;
        std::string native;
    };
    const Case cases[] = {
        {tmp.windows("Connection Standards\\Childs\\A.TSS"),
         base + "/connection standards/childs/a.tss"},
        // a drive prefix stands for the root
        {"C:" + tmp.windows("CONNECTION STANDARDS\\childs\\b.TSS"),
         base + "/connection standards/childs/B.tss"},
        // slashes and doubled separators are separators too
        {tmp.windows("Connection Standards//Childs\\\\a.tss"),
         base + "/connection standards/childs/a.tss"},
        // a folder keeps its trailing separator
        {tmp.windows("Connection Standards\\"), base + "/connection standards/"},
        // past the first component found in neither way, the rest stays as written
        {tmp.windows("Connection Standards\\New\\Childs\\A.TSS"),
         base + "/connection standards/New/Childs/A.TSS"},
        {"d:\\", "/"},
    };
    for (const Case& c : cases) {
        // A value that no case expects, so a call that returns true without writing its output
        // still fails.
        std::string native = "unchanged";
        EXPECT_TRUE(win::nativePath(c.module, native)) << c.module;
        EXPECT_EQ(native, c.native) << c.module;
    }
}

TEST(NativePath, ADriveStandsForTheDriveRootWhenOneIsSet) {
    TempFolder tmp;
    tmp.write("a/a/a/test.tss", "x");
    win::setDriveRoot(tmp.native());
    std::string onDrive, rooted;
    const bool mappedDrive = win::nativePath("c:\\A\\a\\A\\Test.TSS", onDrive);
    const bool mappedRooted = win::nativePath("\\srv\\lib", rooted);
    // The root is put back before the first check, and the results are kept in variables, so no
    // outcome of the checks can leave the changed root to other tests.
    win::setDriveRoot("");
    EXPECT_TRUE(mappedDrive);
    EXPECT_EQ(onDrive, tmp.native() + "/a/a/a/test.tss");
    // a path rooted without a drive still starts at the file system root
    EXPECT_TRUE(mappedRooted);
    EXPECT_EQ(rooted, "/srv/lib");
    EXPECT_EQ(win::driveRoot(), "/");
}

TEST(NativePath, NamesNoWindowsFileCanHaveAreRefused) {
    // A colon is accepted only in the drive prefix: C:\lib\a:b is refused for its second one. A
    // control character such as a tab is refused like the reserved signs.
    const char* bad[] = {
        "",           "C:\\lib\\a:b", "\\lib\\what?.tss", "\\lib\\*.tss", "\\lib\\a\"b",
        "\\lib\\a|b", "\\lib\\a\tb",  "\\lib\\<x>"};
    for (const char* path : bad) {
        std::string native = "unchanged";
        EXPECT_FALSE(win::nativePath(path, native)) << path;
        // A refused path leaves the output argument as it was.
        EXPECT_EQ(native, "unchanged") << path;
    }
}

TEST(NativePath, WindowsFormOfNativeFolders) {
    EXPECT_EQ(win::windowsPath("/srv/lib", true), "\\srv\\lib\\");
    // A folder that already ends in a slash does not get a second separator.
    EXPECT_EQ(win::windowsPath("/srv/lib/", true), "\\srv\\lib\\");
    EXPECT_EQ(win::windowsPath("/srv/lib/a.tss", false), "\\srv\\lib\\a.tss");
}

} // namespace
