/*
 * Checks the two helpers that build arrays from a list of arguments, and which arguments they
 * leave out: the unused marker for numbers, trailing empty texts for strings.
 */
#include "core/int_arr.h"
#include "core/string_arr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> ints(const AcArray<int>& values) {
    std::vector<int> out;
    for (int i = 0; i < values.length(); ++i)
        out.push_back(values[i]);
    return out;
}

std::vector<std::string> texts(const Qnd_StringArray& values) {
    std::vector<std::string> out;
    for (int i = 0; i < values.length(); ++i)
        out.push_back(values[i].str());
    return out;
}

TEST(IntArrTest, LeavesOutTheUnusedMarkerWherever) {
    EXPECT_EQ(ints(intArr(25, 22, 160, kIntArrUnused, kIntArrUnused)),
              (std::vector<int>{25, 22, 160}));
    // A marker in the middle is skipped and the 2 moves up to index 1. Zero is an ordinary value
    // and stays.
    EXPECT_EQ(ints(intArr(0, kIntArrUnused, 2)), (std::vector<int>{0, 2}));
    // The smallest int is kept, so it isn't the marker. It is written as a subtraction because
    // 2147483648 doesn't fit an int.
    EXPECT_EQ(ints(intArr(-2147483647 - 1)), (std::vector<int>{-2147483647 - 1}));
}

TEST(StringArrTest, KeepsInnerEmptyTextsAndDropsTrailingOnes) {
    // The first empty text stays because a filled one follows it; the three at the end go.
    EXPECT_EQ(texts(stringArr("", "Hole tolerance", "", "", "")),
              (std::vector<std::string>{"", "Hole tolerance"}));
    EXPECT_EQ(texts(stringArr("a", "", "c")), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_TRUE(stringArr("").isEmpty());
}

} // namespace
