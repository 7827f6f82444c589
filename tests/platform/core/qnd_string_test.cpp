/*
 * Pins down the string class: number formatting and parsing, comparison, affixes, editing,
 * searching and case conversion. Text is treated as single bytes in Windows-1252, so folding must
 * cover letters above ASCII without touching signs that sit among them. Positions count from zero,
 * and edits that reach outside the text are refused whole. Most tests run a table of cases through
 * one or two calls.
 */
#include "core/qnd_string.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    double value;
    int decimals;
    // When false, trailing zeros of the fraction are dropped, and the point as well if nothing
    // follows it.
    bool keepZeros;
    const char* text;
};

TEST(QndString, NumberToText) {
    // Rounding comes before zeros are dropped: 1.9996 with three decimals becomes 2.000 and then
    // 2. Zeros before the point must survive, as in 100. A negative value that rounds to zero
    // loses its sign, so -0.001 gives 0 and not -0. A negative number of decimals behaves like
    // none.
    const NumberCase cases[] = {
        {20.0, 2, false, "20"},       {2.5, 3, false, "2.5"},    {2.5, 3, true, "2.500"},
        {-2.5, 2, false, "-2.5"},     {-20.0, 4, false, "-20"},  {0.0, 8, false, "0"},
        {1.23456, 3, false, "1.235"}, {1.9996, 3, false, "2"},   {1.9996, 3, true, "2.000"},
        {-0.001, 2, false, "0"},      {-0.001, 2, true, "0.00"}, {100.0, 0, false, "100"},
        {180.0, 0, true, "180"},      {12.5, 8, false, "12.5"},  {1e6, 2, false, "1000000"},
        {0.125, -1, false, "0"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_STREQ(Qnd_String(c.value, c.decimals, c.keepZeros).c_str(), c.text)
            << c.value << " with " << c.decimals << " decimals, keepZeros " << c.keepZeros;
    }
    EXPECT_STREQ(Qnd_String(-12).c_str(), "-12");
}

struct CompareCase {
    const char* a;
    const char* b;
    bool ignoringCase; // expected with caseFlag false
    bool matchingCase; // expected with caseFlag true
};

TEST(QndString, EqualFoldsWindows1252Letters) {
    // The pair 0xD7 and 0xF7 lies 0x20 apart just like the letters around it, so folding by that
    // offset alone would wrongly make the two signs equal. The pairs 0x8A/0x9A and 0x9F/0xFF have
    // other distances.
    const CompareCase cases[] = {
        {"Beam", "BEAM", true, false},         {"Beam", "Beam", true, true},
        {"\xC4rger", "\xE4rger", true, false}, // A and a with diaeresis
        {"\x8A", "\x9A", true, false},         // S caron
        {"\x9F", "\xFF", true, false},         // Y diaeresis
        {"\xD7", "\xF7", false, false},        // multiplication and division signs
        {"\xDF", "SS", false, false},          // sharp s has no single-byte capital
        {"Beam", "Beams", false, false},       {"", "", true, true},
        {"a\xB0", "A\xB0", true, false}, // the degree sign stays a byte
    };
    for (const CompareCase& c : cases) {
        EXPECT_EQ(Qnd_String(c.a).equal(c.b, false), c.ignoringCase) << c.a << " / " << c.b;
        EXPECT_EQ(Qnd_String(c.a).equal(c.b, true), c.matchingCase) << c.a << " / " << c.b;
    }
}

struct AffixCase {
    const char* text;
    const char* affix;
    bool caseFlag;
    bool starts;
    bool ends;
};

TEST(QndString, StartsWithAndEndsWith) {
    // An empty affix matches at both ends, and one longer than the text matches at neither.
    const AffixCase cases[] = {
        {"Prof12", "prof", false, true, false},
        {"Prof12", "prof", true, false, false},
        {"plan.TSS", ".tss", false, false, true},
        {"plan.TSS", ".tss", true, false, false},
        {"\xC4x\xC4", "\xE4", false, true, true},
        {"ab", "abc", false, false, false},
        {"ab", "", true, true, true},
    };
    for (const AffixCase& c : cases) {
        EXPECT_EQ(Qnd_String(c.text).startsWith(c.affix, c.caseFlag), c.starts) << c.text;
        EXPECT_EQ(Qnd_String(c.text).endsWith(c.affix, c.caseFlag), c.ends) << c.text;
    }
}

TEST(QndString, EditingRefusesRangesOutsideTheText) {
    Qnd_String s("Beam");
    // Inserting at the length, here 4, appends.
    EXPECT_TRUE(s.insertAt(4, "s"));
    EXPECT_TRUE(s.insertAt(0, "I-"));
    EXPECT_STREQ(s.c_str(), "I-Beams");
    // The text now has 7 characters, so 7 would be the last valid position.
    EXPECT_FALSE(s.insertAt(8, "x"));
    EXPECT_FALSE(s.insertAt(-1, "x"));
    // Position 5 is inside the text, but 5 + 3 = 8 passes its end; nothing is removed, not even
    // the two characters that are there.
    EXPECT_FALSE(s.removeAt(5, 3));
    EXPECT_FALSE(s.removeAt(-1, 1));
    EXPECT_STREQ(s.c_str(), "I-Beams");
    EXPECT_TRUE(s.removeAt(0, 2));
    EXPECT_STREQ(s.c_str(), "Beams");

    Qnd_String out("old");
    EXPECT_TRUE(s.getSubStringAt(1, 3, out));
    EXPECT_STREQ(out.c_str(), "eam");
    // An empty range right at the end is still valid and gives an empty text.
    EXPECT_TRUE(s.getSubStringAt(5, 0, out));
    EXPECT_STREQ(out.c_str(), "");
    EXPECT_FALSE(s.getSubStringAt(3, 3, out));
    // Unlike a refused edit, a refused substring does change something: the output is cleared.
    EXPECT_TRUE(out.isEmpty());
}

TEST(QndString, FindAndReplaceIgnoringCase) {
    // The three spellings start at 0, 6 and 12, which are the positions expected below.
    Qnd_String s("Width=width+WIDTH");
    EXPECT_EQ(s.findFirstFrom("width", 0, false), 0);
    EXPECT_EQ(s.findFirstFrom("width", 0, true), 6);
    // Starting at 7, one past the start of the second match, leads on to the third.
    EXPECT_EQ(s.findFirstFrom("width", 7, false), 12);
    EXPECT_EQ(s.findFirstFrom("width", 13, false), -1);
    // A start far beyond the end is no error; it finds nothing.
    EXPECT_EQ(s.findFirstFrom("x", 99, false), -1);
    EXPECT_TRUE(s.hasSubString("=WIDTH+", false));
    EXPECT_FALSE(s.hasSubString("=WIDTH+", true));

    // The replacement contains the searched text: it is not replaced again.
    EXPECT_EQ(s.replaceSubString("width", "widths", false), 3);
    EXPECT_STREQ(s.c_str(), "widths=widths+widths");
    // An empty search text would match everywhere, so it replaces nothing.
    EXPECT_EQ(s.replaceSubString("", "x", false), 0);
}

TEST(QndString, TextToNumber) {
    struct Case {
        const char* text;
        double asDouble;
        int asInt;
        bool isNumber;
    };
    // Conversion takes the longest number at the start, so 7x9 gives 7 although it is not a number
    // as a whole. The integer reading stops at the first non-digit: 2e3 is 2000 as a double but 2
    // as an int. Blanks around the number are accepted, two signs are not, and a value too large
    // for an int becomes 2147483647.
    const Case cases[] = {
        {"12.5", 12.5, 12, true},
        {"  -3", -3, -3, true},
        {"+4.5", 4.5, 4, true},
        {"2e3", 2000, 2, true},
        {"7x9", 7, 7, false},
        {"abc", 0, 0, false},
        {"", 0, 0, false},
        {".5", 0.5, 0, true},
        {"1.5 ", 1.5, 1, true},
        {"+-2", 0, 0, false},
        {"99999999999", 99999999999.0, 2147483647, true},
    };
    for (const Case& c : cases) {
        Qnd_String s(c.text);
        EXPECT_DOUBLE_EQ(s.toDouble(), c.asDouble) << c.text;
        EXPECT_EQ(s.toInt(), c.asInt) << c.text;
        EXPECT_EQ(s.isNumber(), c.isNumber) << c.text;
    }
}

TEST(QndString, CaseConversionCoversWindows1252) {
    // 0xFF has its capital far away at 0x9F, while the multiplication sign and the sharp s have no
    // counterpart and stay as they are in both directions.
    Qnd_String s("ab\xE4\xFF\xD7\xDF");
    s.makeUpper();
    EXPECT_STREQ(s.c_str(), "AB\xC4\x9F\xD7\xDF");
    s.makeLower();
    EXPECT_STREQ(s.c_str(), "ab\xE4\xFF\xD7\xDF");
}

} // namespace
