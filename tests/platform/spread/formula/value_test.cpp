/*
 * Checks how formula values turn into text and back, and how texts are folded and compared without
 * regard to case. Each table or call goes straight to the conversion functions, with no sheet or
 * parser involved.
 */
#include "spread/formula/value.h"

#include <gtest/gtest.h>

namespace spread::formula {
namespace {

// Fifteen digits still print plainly, but 1234567890123456 has sixteen and is rounded into
// exponent form. Small numbers switch later than large ones: 1e-9 is written out, 1.5e-12 is not.
// Negative zero loses its sign.
TEST(ValueTest, NumbersBecomeTextWithFifteenSignificantDigits) {
    struct Case {
        double n;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {180, "180"},
        {12.5, "12.5"},
        {-3.25, "-3.25"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346E+15"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {0.0001, "0.0001"},
        {1e-9, "0.000000001"},
        {1.5e-12, "1.5E-12"},
        {-2.5e300, "-2.5E+300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.n), c.text) << c.n;
}

// Blanks around a number are allowed, but hexadecimal, "inf", "nan" and a value too large for a
// double are refused.
TEST(ValueTest, TextIsANumberOnlyWhenWhollyOne) {
    struct Case {
        const char* text;
        bool ok;
        double n;
    } cases[] = {
        {"3", true, 3},    {" 3 ", true, 3},    {"-1.5", true, -1.5}, {"+2", true, 2},
        {".5", true, 0.5}, {"1e3", true, 1000}, {"1E-2", true, 0.01}, {"", false, 0},
        {" ", false, 0},   {"a", false, 0},     {"3a", false, 0},     {"0x10", false, 0},
        {"inf", false, 0}, {"nan", false, 0},   {"1e999", false, 0},  {"--1", false, 0},
        {"1,5", false, 0},
    };
    for (const auto& c : cases) {
        double n = 0;
        EXPECT_EQ(textToNumber(c.text, n), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(n, c.n) << c.text;
        }
    }
}

TEST(ValueTest, ValuesReadBackAsTheirTexts) {
    EXPECT_EQ(Value().toText(), "");
    EXPECT_EQ(Value::boolean(true).toText(), "TRUE");
    EXPECT_EQ(Value::text("abc").toText(), "abc");
    EXPECT_EQ(Value::error(ErrorCode::Div0).toText(), "#DIV/0!");
    EXPECT_EQ(Value::error(ErrorCode::Name).toText(), "#NAME?");
    EXPECT_EQ(Value::error(ErrorCode::NA).toText(), "#N/A");
    // NoValue has an empty text just like a blank value, so only isError tells the two apart.
    EXPECT_EQ(Value::error(ErrorCode::NoValue).toText(), "");
    EXPECT_TRUE(Value::error(ErrorCode::NoValue).isError());
}

TEST(ValueTest, CaseIsFoldedInWindows1252) {
    // 0xE9 folds to 0xC9 by the usual distance of 0x20, but 0xFF pairs with 0x9F and needs its own
    // rule.
    EXPECT_EQ(upperText("abc\xe9\xff"), "ABC\xc9\x9f");
    EXPECT_EQ(lowerText("ABC\xc9\xd7"), "abc\xe9\xd7"); // the multiplication sign stays
    // The literals are split because a hex escape would otherwise swallow the following e as
    // another digit.
    EXPECT_EQ(compareNoCase("Stra\xdf"
                            "e",
                            "STRA\xdf"
                            "E"),
              0);
    EXPECT_LT(compareNoCase("abc", "ABD"), 0);
}

} // namespace
} // namespace spread::formula
