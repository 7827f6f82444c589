/*
 * Checks how a name is cut at a separator text and at its first digit, where an empty result can
 * mean that nothing precedes the cut.
 */
#include "core/name_parts.h"

#include <gtest/gtest.h>

namespace {

TEST(NameParts, CutsBeforeSymbolsAndDigits) {
    EXPECT_EQ(getSubstrBefore("IPE-200-x", "-"), Qnd_String("IPE"));
    EXPECT_EQ(getSubstrBefore("IPE200", "-"), Qnd_String("IPE200"));
    EXPECT_EQ(getSubstrBefore("-200", "-"), Qnd_String(""));
    // An empty separator cuts nothing, so the whole text comes back.
    EXPECT_EQ(getSubstrBefore("IPE", ""), Qnd_String("IPE"));

    EXPECT_EQ(findFirstNumbers("HEA 200"), 4);
    EXPECT_EQ(findFirstNumbers("1st"), 0);
    EXPECT_EQ(findFirstNumbers("Plate"), -1);
    EXPECT_EQ(findFirstNumbers(""), -1);
}

TEST(NameParts, PrefixBeforeDigits) {
    EXPECT_EQ(prefixBeforeDigits("RHS100x50x5").str(), "RHS");
    EXPECT_EQ(prefixBeforeDigits("200").str(), "");
    EXPECT_EQ(prefixBeforeDigits("Flat").str(), ""); // no digits: no prefix
}

} // namespace
