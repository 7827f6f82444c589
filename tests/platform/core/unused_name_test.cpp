#include "core/unused_name.h"

#include <gtest/gtest.h>

namespace {

TEST(UnusedName, MakesANameNoEntryHas) {
    Qnd_StringArray names;
    for (const char* n : {"200", "200_1", "HEA", "1"})
        names.append(n);
    const struct {
        const char* base;
        const char* expected;
    } cases[] = {
        {"300", "300"},   // free already
        {"200", "200_2"}, // 200 and 200_1 are taken
        {"hea", "hea_1"}, // taken ignoring case
        {"", "1_1"},      // no base: made from "1"
    };
    for (const auto& c : cases)
        EXPECT_EQ(findNonExistingString(names, c.base), Qnd_String(c.expected)) << c.base;
}

} // namespace
