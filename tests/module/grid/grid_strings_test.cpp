/*
 * Checks the text comparison and the number formatting helpers against tables of fixed inputs and
 * results.
 */
#include "grid/grid_strings.h"

#include <gtest/gtest.h>

namespace {

TEST(GridStringsTest, EqualStr) {
    struct Case {
        const char* a;
        const char* b;
        bool exact, expected;
    };
    // Ignoring case is shown for plain letters, with the byte E9 the same on both sides. A null
    // pointer counts as equal to "".
    const Case cases[] = {
        {"Tahoma", "TAHOMA", false, true},
        {"Tahoma", "TAHOMA", true, false},
        {"Tahoma", "Tahoma", true, true},
        {"Tahoma", "Tahom", false, false},
        {"", "", true, true},
        {"a1_", "A1_", false, true},
        {"x\xE9", "X\xE9", false, true},
        {nullptr, "", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(equalStr(c.a, c.b, c.exact), c.expected)
            << (c.a ? c.a : "(null)") << " / " << c.b << (c.exact ? " exact" : "");
}

TEST(GridStringsTest, NumbersAsText) {
    EXPECT_STREQ(intToStr(0), "0");
    EXPECT_STREQ(intToStr(-42), "-42");
    EXPECT_STREQ(intToStr(2147483647), "2147483647");
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // In these rows decimals acts as a switch: 0 or less cuts toward zero (2.9 gives "2", -2.9
    // gives "-2"), and anything above gives two places, so 2.5 with 5 is "2.50" and 2.345 with 1
    // is "2.35".
    const Case cases[] = {
        {2.5, 5, "2.50"},   {2.9, 0, "2"},      {-2.9, 0, "-2"}, {2.345, 1, "2.35"},
        {12.0, 2, "12.00"}, {-0.5, 3, "-0.50"}, {7.99, -1, "7"}, {1e12, 0, "1000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(doubleToStr(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}

} // namespace
