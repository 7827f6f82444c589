/*
 * Splits paths into folder and file name, swaps extensions and normalises backslashes at either
 * end, purely on the text. Both slash kinds separate components when a path is split. The edits
 * work in place on the string passed in, and their return value tells whether there was something
 * to work on.
 */
#include "core/path_names.h"

#include <gtest/gtest.h>

namespace {

TEST(PathNames, NameAndFolderParts) {
    struct Case {
        const char* path;
        bool hasName;
        const char* name;
        bool hasFolder;
        const char* folder;
    };
    const Case cases[] = {
        {"C:\\lib\\Plates\\EndPlate.tss", true, "EndPlate.tss", true, "C:\\lib\\Plates\\"},
        {"EndPlate.tss", true, "EndPlate.tss", false, ""},
        {"C:\\lib\\", false, "", true, "C:\\lib\\"},
        {"/srv/lib/a.map", true, "a.map", true, "/srv/lib/"},
        {"", false, "", false, ""},
    };
    for (const Case& c : cases) {
        // Both outputs start with "old", so the empty expectations show that a part that is
        // missing is cleared, not left over from an earlier call.
        Qnd_String name("old"), folder("old");
        EXPECT_EQ(getFileName(c.path, name), c.hasName) << c.path;
        EXPECT_STREQ(name.c_str(), c.name) << c.path;
        EXPECT_EQ(getPath(c.path, folder), c.hasFolder) << c.path;
        EXPECT_STREQ(folder.c_str(), c.folder) << c.path;
    }
}

TEST(PathNames, ExtensionsChangeOnlyInTheLastComponent) {
    struct Case {
        const char* path;
        bool removed;
        const char* withoutExtension;
        const char* extension;
        const char* changed;
    };
    // The dot in my.dir belongs to a folder and is not taken for an extension. From a.b.c just .c
    // goes. A final dot counts as an extension, so "plan." becomes plan. The new extension may
    // come with or without its dot, and an empty one simply removes the old.
    const Case cases[] = {
        {"C:\\my.dir\\plan", false, "C:\\my.dir\\plan", "map", "C:\\my.dir\\plan.map"},
        {"C:\\my.dir\\plan.tss", true, "C:\\my.dir\\plan", "map", "C:\\my.dir\\plan.map"},
        {"a.b.c", true, "a.b", ".txt", "a.b.txt"},
        {"C:\\my.dir\\plan.tss", true, "C:\\my.dir\\plan", "", "C:\\my.dir\\plan"},
        {"plan.", true, "plan", "tss", "plan.tss"},
    };
    for (const Case& c : cases) {
        Qnd_String path(c.path);
        EXPECT_EQ(removeExtension(path), c.removed) << c.path;
        EXPECT_STREQ(path.c_str(), c.withoutExtension) << c.path;
        // removeExtension has already edited the string, so changeExtension needs the original
        // text again.
        path = c.path;
        EXPECT_TRUE(changeExtension(path, c.extension)) << c.path;
        EXPECT_STREQ(path.c_str(), c.changed) << c.path;
    }
    Qnd_String empty;
    EXPECT_FALSE(changeExtension(empty, "map"));
    EXPECT_TRUE(empty.isEmpty());
}

TEST(PathNames, BackslashesAtTheEnds) {
    Qnd_String folder("C:\\lib");
    EXPECT_TRUE(ensureEndBSlash(folder));
    // The second call finds the backslash in place and still returns true: the result says how the
    // text ends, not whether it was changed.
    EXPECT_TRUE(ensureEndBSlash(folder));
    EXPECT_STREQ(folder.c_str(), "C:\\lib\\");
    Qnd_String empty;
    EXPECT_FALSE(ensureEndBSlash(empty)); // must not become the root
    EXPECT_TRUE(empty.isEmpty());
    // The literal holds two leading backslashes, and both are removed.
    Qnd_String relative("\\\\Childs\\A.tss");
    ensureNoStartBSlash(relative);
    EXPECT_STREQ(relative.c_str(), "Childs\\A.tss");
}

} // namespace
