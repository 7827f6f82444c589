/*
 * Checks how templates are found and named on disk: listing a folder, reading control names from a
 * file and turning paths into names. Each test has its own TempLibrary, whose root is the folder
 * the code searches. Template names are relative to that root, with backslashes and without the
 * .txt ending.
 */
#include "designer/template_file.h"

#include <gtest/gtest.h>

#include "designer_support.h"

namespace {

using designer_test::TempLibrary;

TEST(TemplateFile, TheFolderListsItsTemplatesByName) {
    TempLibrary lib;
    EXPECT_EQ(getDesignerRootFolder().str(), lib.root());
    lib.write("Zeta.txt", "nrOfControls=0\r\n");
    lib.write("Sub/Name.txt", "nrOfControls=0\r\n");
    lib.write("Sub/Name.bmp", "BM");
    lib.write("alpha.TXT", "nrOfControls=0\r\n");
    Qnd_StringArray names;
    names.append("Kept");
    getModuleImages(names);
    std::vector<std::string> got;
    for (const Qnd_String& n : names)
        got.push_back(n.str());
    // The earlier entry is kept and sorted in with the rest, ignoring case; the .bmp adds no name.
    EXPECT_EQ(got, (std::vector<std::string>{"alpha", "Kept", "Sub\\Name", "Zeta"}));
}

TEST(TemplateFile, ControlNamesAreTheValueEditsOfTheFile) {
    TempLibrary lib;
    lib.write("Page.txt", "nrOfControls=4\r\ntype0=2\r\ncontents0=H\r\ntype1=3\r\ncontents1=C\r\n"
                          "type2=0\r\ncontents2=Label\r\ntype3=2\r\ncontents3=W\r\n");
    Qnd_StringArray names;
    names.append("old");
    // Unlike getModuleImages, this replaces what the array held, and a missing file leaves it
    // empty.
    GetImageDlgCtrlNames((lib.root() + "Page.txt").c_str(), names);
    ASSERT_EQ(names.length(), 2); // every edit, though the template has no id range
    EXPECT_EQ(names[0], Qnd_String("H"));
    EXPECT_EQ(names[1], Qnd_String("W"));
    GetImageDlgCtrlNames((lib.root() + "Missing.txt").c_str(), names);
    EXPECT_TRUE(names.isEmpty());
}

TEST(TemplateFile, PathsAreNormalisedBeforeTheRootTest) {
    struct Case {
        const char* path;
        const char* normal;
    };
    // A .. at the drive root is dropped, and a relative path can shrink to nothing.
    const Case cases[] = {
        {"C:\\a\\.\\b\\..\\c.txt", "C:\\a\\c.txt"},
        {"\\a//b\\\\c\\", "\\a\\b\\c\\"},
        {"C:\\..\\..\\x", "C:\\x"},
        {"a\\b\\..\\..\\..", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normaliseTemplatePath(c.path), Qnd_String(c.normal)) << c.path;

    TempLibrary lib;
    Qnd_String name;
    EXPECT_TRUE(templateNameOfPath((lib.root() + "A\\.\\B.txt").c_str(), name));
    EXPECT_EQ(name, Qnd_String("A\\B"));
    // The raw text starts with the root, but its .. leads out of it.
    EXPECT_FALSE(templateNameOfPath((lib.root() + "..\\Dialog Design2\\B.txt").c_str(), name));
    EXPECT_FALSE(templateNameOfPath(lib.root().c_str(), name));
}

} // namespace
