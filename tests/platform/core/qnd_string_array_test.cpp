#include "core/qnd_string_array.h"

#include <gtest/gtest.h>

namespace {

Qnd_StringArray make(std::initializer_list<const char*> texts) {
    Qnd_StringArray a;
    for (const char* t : texts)
        a.append(t);
    return a;
}

TEST(QndStringArray, FindHonoursTheCaseFlag) {
    Qnd_StringArray a = make({"Beam", "column", "\xC4sthetik", "beam"});
    struct Case {
        const char* text;
        bool caseFlag;
        bool found;
        int index;
    };
    const Case cases[] = {
        {"beam", false, true, 0},    {"beam", true, true, 3},         {"COLUMN", false, true, 1},
        {"COLUMN", true, false, -7}, {"\xE4sthetik", false, true, 2}, {"plate", false, false, -7},
    };
    for (const Case& c : cases) {
        int index = -7;
        EXPECT_EQ(a.find(c.text, index, c.caseFlag), c.found) << c.text;
        EXPECT_EQ(index, c.index) << c.text;
        EXPECT_EQ(a.contains(c.text, c.caseFlag), c.found) << c.text;
    }
}

TEST(QndStringArray, InsertRemoveAndLogicalLength) {
    Qnd_StringArray a = make({"a", "c"});
    EXPECT_TRUE(a.insertAt(1, "b"));
    EXPECT_TRUE(a.insertAt(3, "d"));
    EXPECT_FALSE(a.insertAt(5, "x"));
    EXPECT_FALSE(a.removeAt(4));
    EXPECT_FALSE(a.removeAt(-1));
    EXPECT_EQ(a, make({"a", "b", "c", "d"}));
    EXPECT_TRUE(a.removeAt(0));
    EXPECT_EQ(a, make({"b", "c", "d"}));

    a.setLogicalLength(5);
    EXPECT_EQ(a.length(), 5);
    EXPECT_TRUE(a[4].isEmpty());
    a.setLogicalLength(0);
    EXPECT_EQ(a.length(), 0);

    Qnd_StringArray self = make({"x", "y"});
    self.append(self);
    EXPECT_EQ(self, make({"x", "y", "x", "y"}));
}

} // namespace
