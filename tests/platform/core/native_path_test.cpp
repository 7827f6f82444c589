/*
 * Maps backslash paths to files on disk and back, using real files in a temporary folder because
 * the mapping depends on the case of the names found there. A component found ignoring case takes
 * the spelling on disk, and a drive letter stands for a root that can be set. Refused paths return
 * false and leave the output text alone.
 */
#include "core/native_path.h"

#include "temp_folder_support.h"

#include <gtest/gtest.h>

namespace {

TEST(NativePath, ComponentsAreFoundIgnoringCase) {
    qnd_test::TempFolder tmp;
    tmp.write("connection standards/childs/a.tss", "x");
    tmp.write("connection standards/childs/B.tss", "x");
    const std::string base = tmp.native();
    struct Case {
        std::string module;
        std::string native;
    };
    // Expected paths show the spelling on disk: b.TSS becomes B.tss. With no folder New, the
    // Childs below it is not matched against the existing childs, though its separators still
    // become slashes.
    const Case cases[] = {
        {tmp.module("Connection Standards\\Childs\\A.TSS"),
         base + "/connection standards/childs/a.tss"},
        // a drive prefix stands for the root
        {"C:" + tmp.module("CONNECTION STANDARDS\\childs\\b.TSS"),
         base + "/connection standards/childs/B.tss"},
        // slashes and doubled separators are separators too
        {tmp.module("Connection Standards//Childs\\\\a.tss"),
         base + "/connection standards/childs/a.tss"},
        // a folder keeps its trailing separator
        {tmp.module("Connection Standards\\"), base + "/connection standards/"},
        // past the first component found in neither way, the rest stays as written
        {tmp.module("Connection Standards\\New\\Childs\\A.TSS"),
         base + "/connection standards/New/Childs/A.TSS"},
        {"d:\\", "/"},
    };
    for (const Case& c : cases) {
        std::string native = "unchanged";
        EXPECT_TRUE(qnd::nativePath(c.module.c_str(), native)) << c.module;
        EXPECT_EQ(native, c.native) << c.module;
    }
}

TEST(NativePath, ADriveStandsForTheDriveRootWhenOneIsSet) {
    qnd_test::TempFolder tmp;
    tmp.write("a/a/a/test.tss", "x");
    // The drive root outlives this call, so both mappings are stored first and the root is put
    // back before anything is checked.
    qnd::setDriveRoot(tmp.native());
    std::string onDrive, rooted;
    const bool mappedDrive = qnd::nativePath("c:\\A\\a\\A\\Test.TSS", onDrive);
    const bool mappedRooted = qnd::nativePath("\\srv\\lib", rooted);
    // An empty root restores the default "/", which the "d:\\" case of the test above relies on.
    qnd::setDriveRoot("");
    EXPECT_TRUE(mappedDrive);
    EXPECT_EQ(onDrive, tmp.native() + "/a/a/a/test.tss");
    // a path rooted without a drive still starts at the file system root
    EXPECT_TRUE(mappedRooted);
    EXPECT_EQ(rooted, "/srv/lib");
    EXPECT_EQ(qnd::driveRoot(), "/");
}

TEST(NativePath, NamesNoWindowsFileCanHaveAreRefused) {
    // A colon is accepted after the drive letter but not in a later component, and a tab is
    // refused like the wildcard characters.
    const char* bad[] = {
        "",           "C:\\lib\\a:b", "\\lib\\what?.tss", "\\lib\\*.tss", "\\lib\\a\"b",
        "\\lib\\a|b", "\\lib\\a\tb",  "\\lib\\<x>"};
    for (const char* path : bad) {
        std::string native = "unchanged";
        EXPECT_FALSE(qnd::nativePath(path, native)) << path;
        EXPECT_EQ(native, "unchanged") << path;
    }
}

// With true the result ends in one backslash whether or not the input had a slash; with false none
// is added, as a file name needs.
TEST(NativePath, ModuleFormOfNativeFolders) {
    EXPECT_STREQ(qnd::modulePath("/srv/lib", true).c_str(), "\\srv\\lib\\");
    EXPECT_STREQ(qnd::modulePath("/srv/lib/", true).c_str(), "\\srv\\lib\\");
    EXPECT_STREQ(qnd::modulePath("/srv/lib/a.tss", false).c_str(), "\\srv\\lib\\a.tss");
}

} // namespace
