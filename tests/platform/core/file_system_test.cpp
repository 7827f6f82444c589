/*
 * Checks the file helpers on real files in a temporary folder, with Windows-style paths that must
 * be found whatever their case. It also holds them to leaving things as they were on failure: a
 * refused copy doesn't touch its target, and a failed read or time query keeps the caller's old
 * value.
 */
#include "core/file_system.h"

#include "temp_folder_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

TEST(FileSystem, ExistsDeleteAndCreateFolders) {
    qnd_test::TempFolder tmp;
    tmp.write("Sub/file.dat", "1");
    EXPECT_TRUE(qnd::fileExists(tmp.module("SUB\\FILE.DAT").c_str()));
    // A folder counts as existing too; folderExists is what tells the two apart.
    EXPECT_TRUE(qnd::fileExists(tmp.module("sub").c_str()));
    EXPECT_TRUE(qnd::folderExists(tmp.module("sub").c_str()));
    EXPECT_FALSE(qnd::folderExists(tmp.module("sub\\file.dat").c_str()));
    EXPECT_FALSE(qnd::fileExists(tmp.module("other.dat").c_str()));

    EXPECT_FALSE(deleteFile(tmp.module("Sub").c_str())); // never a folder
    EXPECT_TRUE(deleteFile(tmp.module("sub\\File.dat").c_str()));
    EXPECT_FALSE(qnd::fileExists(tmp.module("Sub\\file.dat").c_str()));
    EXPECT_FALSE(deleteFile(tmp.module("Sub\\file.dat").c_str()));

    // Creates both missing levels in one call, inside the folder that is on disk as "Sub".
    EXPECT_TRUE(ObjectExportCreateDirectory(tmp.module("sub\\Points\\Group").c_str()));
    EXPECT_TRUE(qnd::folderExists(tmp.module("Sub\\Points\\Group\\").c_str()));
    // A folder that is already there counts as success.
    EXPECT_TRUE(ObjectExportCreateDirectory(tmp.module("Sub\\Points").c_str()));
    // A plain file in the middle of a path can't hold a folder, so creating one below it has to
    // fail.
    tmp.write("plain", "");
    EXPECT_FALSE(ObjectExportCreateDirectory(tmp.module("plain\\below").c_str()));
}

TEST(FileSystem, CopyKeepsTheModificationTime) {
    qnd_test::TempFolder tmp;
    tmp.write("User Sections/HEA.bmp", "BMnew");
    tmp.write("icons/HEA-automated.bmp", "BMold");
    const std::string source = tmp.native() + "/User Sections/HEA.bmp";
    // Sets access and modification time far in the past, so that a copy stamped with the current
    // time can't pass by chance.
    timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, source.c_str(), old, 0), 0);

    Qnd_String from = tmp.module("user sections\\hea.bmp").c_str();
    Qnd_String to = tmp.module("icons\\HEA-automated.bmp").c_str();
    // With true as the last argument an existing target is refused; with false it is overwritten.
    // A target that doesn't exist yet is created with true as well.
    EXPECT_FALSE(qnd::copyFile(from, to, true));
    EXPECT_EQ(tmp.read("icons/HEA-automated.bmp"), "BMold");
    EXPECT_TRUE(qnd::copyFile(from, to, false));
    EXPECT_EQ(tmp.read("icons/HEA-automated.bmp"), "BMnew");
    std::time_t time = 0;
    ASSERT_TRUE(ObjectExportGetFileTime(to, time));
    EXPECT_EQ(time, 1000000000);

    EXPECT_TRUE(qnd::copyFile(from, tmp.module("icons\\new.bmp").c_str(), true));
    EXPECT_FALSE(qnd::copyFile(tmp.module("missing.bmp").c_str(), to, false));
    EXPECT_FALSE(qnd::copyFile(from, tmp.module("icons").c_str(), false));
    EXPECT_FALSE(ObjectExportGetFileTime(tmp.module("missing.bmp").c_str(), time));
    EXPECT_EQ(time, 1000000000);
}

// A named pipe with no writer is refused at once instead of waiting for one.
TEST(FileSystem, ReadingANamedPipeFailsAtOnce) {
    qnd_test::TempFolder tmp;
    ASSERT_EQ(mkfifo((tmp.native() + "/pipe").c_str(), 0600), 0);
    std::string bytes = "kept";
    EXPECT_FALSE(qnd::readFileBytes(tmp.module("pipe").c_str(), bytes));
    EXPECT_EQ(bytes, "kept");
}

} // namespace
