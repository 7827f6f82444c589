/*
 * Checks the number texts of sheet cells in both directions. roundedText and formattedText write a
 * number with a limited count of decimals, parseNumber reads one back, and roundTripText writes a
 * form that parses to the identical double.
 */
#include "spread/number_text.h"

#include <gtest/gtest.h>

namespace spread {
namespace {

// One input with both its outputs: the rounded text drops trailing zeros, the formatted one keeps
// the full count of decimals and may group thousands.
struct FormatCase {
    double value;
    int decimals;
    bool thousands;
    const char* rounded;
    const char* formatted;
};

// Rounding can carry through the whole number: 999.996 becomes 1000, which then needs a separator.
// A negative value that rounds to nothing, like -0.001, loses its minus sign. 2.675 is stored
// slightly below its written value and must still give 2.68.
TEST(NumberText, RoundsAndFormatsForNumberCells) {
    const FormatCase cases[] = {
        {180, 2, false, "180", "180.00"},
        {12.5, 2, false, "12.5", "12.50"},
        {12.504, 2, false, "12.5", "12.50"},
        {1234.5, 2, true, "1234.5", "1,234.50"},
        {1234567.891, 1, true, "1234567.9", "1,234,567.9"},
        {-1234567, 0, true, "-1234567", "-1,234,567"},
        {999.996, 2, true, "1000", "1,000.00"},
        {-0.001, 2, false, "0", "0.00"},
        // Halves round away from zero on the number as written, not on its binary image.
        {0.5, 0, false, "1", "1"},
        {-2.5, 0, false, "-3", "-3"},
        {2.675, 2, false, "2.68", "2.68"},
        {1.005, 2, false, "1.01", "1.01"},
        {0.0004, 3, false, "0", "0.000"},
        {0.0005, 3, false, "0.001", "0.001"},
        {123.456, 5, false, "123.456", "123.45600"},
        {1e-20, 2, false, "0", "0.00"},
        {1e20, 2, true, "100000000000000000000", "100,000,000,000,000,000,000.00"},
        {100, 0, true, "100", "100"},
        {99999999999999, 0, true, "99999999999999", "99,999,999,999,999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundedText(c.value, c.decimals), c.rounded);
        EXPECT_EQ(formattedText(c.value, c.decimals, c.thousands), c.formatted);
    }
}

// Blanks are accepted around the number but not between sign and digits, and a second sign is
// refused. 1e999 overflows a double and fails instead of giving infinity.
TEST(NumberText, ParsesWholeTextsOnly) {
    struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12.5", true, 12.5},
        {" -3 ", true, -3},
        {"+4", true, 4},
        {"1e3", true, 1000},
        {"", false, 0},
        {"12a", false, 0},
        {"1,5", false, 0},
        {"++1", false, 0},
        {"- 1", false, 0},
        // Names that the number reader of the C library would take as numbers.
        {"inf", false, 0},
        {"Nan", false, 0},
        {"-infinity", false, 0},
        {"+-1", false, 0},
        {".5", true, 0.5},
        {"-.5", true, -0.5},
        {"1e999", false, 0},
    };
    for (const auto& c : cases) {
        double v = 0;
        EXPECT_EQ(parseNumber(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

// The comparison is exact. Fifteen digits would not be enough for a value such as 1.0 / 3, so this
// text has to carry more than the displayed one.
TEST(NumberText, RoundTripTextReadsBackExactly) {
    for (double v : {0.1, 1.0 / 3, 1e-300, 123456789.123456789, -2.5e17}) {
        double back = 0;
        ASSERT_TRUE(parseNumber(roundTripText(v), back));
        EXPECT_EQ(back, v);
    }
}

} // namespace
} // namespace spread
