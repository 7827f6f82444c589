/*
 * Covers reading and writing text files as arrays of lines, searching folders by pattern, and the
 * pattern matching itself. Lines pass through as raw bytes: the writer ends them with CRLF, while
 * the reader accepts CRLF and plain LF. Paths are given in backslash form and found ignoring case.
 * A failed call leaves the caller's array as it was, a successful read replaces its content, and a
 * search appends to it.
 */
#include "core/object_export_file.h"

#include "core/file_pattern.h"
#include "temp_folder_support.h"

#include <gtest/gtest.h>

namespace {

Qnd_StringArray make(std::initializer_list<const char*> texts) {
    Qnd_StringArray a;
    for (const char* t : texts)
        a.append(t);
    return a;
}

TEST(ObjectExportFile, ReadsCrlfAndLfLinesAsBytes) {
    const std::string fixtures = std::string(QND_FIXTURES_DIR) + "/core/";
    Qnd_StringArray lines;
    ASSERT_TRUE(ObjectExportReadFile((fixtures + "mixed_line_endings.txt").c_str(), lines));
    // The byte 0xB0 comes through undecoded, an empty line counts as an entry, and the last line
    // counts even without an ending.
    EXPECT_EQ(lines, make({"Input", "Width\t\xB0", "", "last line without ending"}));
    // Only a CR right before LF belongs to the line ending.
    ASSERT_TRUE(ObjectExportReadFile((fixtures + "stray_carriage_returns.txt").c_str(), lines));
    // The array still held four lines from the first read, so two entries here also show that
    // reading replaces the old content.
    EXPECT_EQ(lines, make({"one\r", "two\r"}));
}

TEST(ObjectExportFile, WritesCrlfAndReadsBack) {
    qnd_test::TempFolder tmp;
    // The literal is split because b is a hex digit: written in one piece, the escape would run on
    // as \xA4b.
    Qnd_StringArray lines = make({"a\xA4"
                                  "b",
                                  "", "c"});
    ASSERT_TRUE(ObjectExportWriteFile(tmp.module("Out.txt").c_str(), lines));
    // The last line gets its CRLF too, and the empty entry becomes a bare CRLF between the two
    // others.
    EXPECT_EQ(tmp.read("Out.txt"), "a\xA4"
                                   "b\r\n\r\nc\r\n");
    Qnd_StringArray back;
    ASSERT_TRUE(ObjectExportReadFile(tmp.module("OUT.TXT").c_str(), back));
    EXPECT_EQ(back, lines);
    // An empty list makes an empty file, as a new group file is made.
    ASSERT_TRUE(ObjectExportWriteFile(tmp.module("out.txt").c_str(), Qnd_StringArray()));
    // The list was written to out.txt, yet Out.txt is now empty: writing reuses a file whose name
    // differs in case instead of making a second one.
    EXPECT_EQ(tmp.read("Out.txt"), "");
}

TEST(ObjectExportFile, FailuresChangeNothing) {
    qnd_test::TempFolder tmp;
    tmp.write("keep.txt", "old\r\n");
    Qnd_StringArray lines = make({"untouched"});
    EXPECT_FALSE(ObjectExportReadFile(tmp.module("missing.txt").c_str(), lines));
    EXPECT_FALSE(ObjectExportReadFile(tmp.module("").c_str(), lines)); // a folder
    EXPECT_FALSE(ObjectExportReadFile("", lines));
    EXPECT_EQ(lines, make({"untouched"}));
    // A missing parent folder is not created; the write fails.
    EXPECT_FALSE(ObjectExportWriteFile(tmp.module("no folder\\x.txt").c_str(), lines));
    EXPECT_FALSE(ObjectExportWriteFile(tmp.module("bad?name.txt").c_str(), lines));
    EXPECT_FALSE(ObjectExportWriteFile(tmp.module("").c_str(), lines));
    EXPECT_EQ(tmp.read("keep.txt"), "old\r\n");
}

TEST(ObjectExportFile, FindFilesMatchesIgnoringCaseSortedAndAppends) {
    qnd_test::TempFolder tmp;
    for (const char* f :
         {"b.tss", "A.TSS", "c.map", "Childs/x.Tss", "Childs/Deep/y.tss", "Data/z.txt"})
        tmp.write(f, "");
    const std::string folder = tmp.module(""); // ends with a backslash
    Qnd_StringArray found = make({"kept"});
    ASSERT_TRUE(ObjectExportFindFiles(tmp.module("").c_str(), "*.tss", found));
    // The plain search stays in the one folder, so the files under Childs are absent, and the
    // found names are sorted after the entry already there.
    EXPECT_EQ(found, make({"kept", (folder + "A.TSS").c_str(), (folder + "b.tss").c_str()}));

    found.setLogicalLength(0);
    // A folder without its backslash gets one, and is found ignoring case too.
    std::string upper = folder.substr(0, folder.size() - 1);
    ASSERT_TRUE(ObjectExportFindFilesRecursive(upper.c_str(), "*.TSS", found));
    // Whole paths are sorted ignoring case, so Childs\Deep\y.tss comes before Childs\x.Tss because
    // d sorts before x.
    EXPECT_EQ(found,
              make({(folder + "A.TSS").c_str(), (folder + "b.tss").c_str(),
                    (folder + "Childs\\Deep\\y.tss").c_str(), (folder + "Childs\\x.Tss").c_str()}));

    EXPECT_FALSE(ObjectExportFindFiles(tmp.module("missing").c_str(), "*", found));
    // The four paths of the recursive search are still there after the failed one.
    EXPECT_EQ(found.length(), 4);
}

TEST(FilePattern, WildcardsIgnoringCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A trailing ".*" also accepts a name without a dot, so "*.*" matches README. The long row of
    // a's makes the matcher retry its stars many times before it fails on the final c. An empty
    // pattern does not match x, while "*" matches even an empty name.
    const Case cases[] = {
        {"Stock12.shp", "Stock*.shp", true},
        {"stock12.SHP", "Stock*.shp", true},
        {"Stock12.shp.bak", "Stock*.shp", false},
        {"a.tss", "?.tss", true},
        {"ab.tss", "?.tss", false},
        {"README", "*.*", true},
        {"plan", "plan.*", true},
        {"plan.tss", "*", true},
        {"\xC4.txt", "\xE4*", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*c", false},
        {"", "*", true},
        {"x", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qnd::matchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

} // namespace
