/*
 * Checks small text helpers: trimming given symbols from either end, finding repeated entries,
 * spotting characters that file names may not hold, and converting between code page 1252 and
 * UTF-8.
 */
#include "core/string_tools.h"

#include "core/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(StringTools, StripsSymbolsFromTheEndsAsked) {
    struct Case {
        const char* text;
        bool leading;
        bool trailing;
        const char* result;
    };
    const Case cases[] = {
        {"  Distance W ", true, false, "Distance W "},
        {"  Distance W ", false, true, "  Distance W"},
        {" -x- ", true, true, "x"},
        {"   ", true, true, ""},
    };
    for (const Case& c : cases) {
        Qnd_String text = c.text;
        stripSymbols(text, " -", c.leading, c.trailing);
        EXPECT_EQ(text, Qnd_String(c.result)) << "'" << c.text << "'";
    }
}

TEST(StringTools, ReportsRepeatsAfterTheirFirstOccurrence) {
    Qnd_StringArray texts;
    for (const char* t : {"W", "H", "w", "T", "H", "W"})
        texts.append(t);
    AcArray<int> indexes;
    // Without regard to case, "w" at 2 repeats "W" at 0, which gives 2, 4 and 5. The exact
    // comparison below drops the 2. The same array is passed twice, so each call has to replace
    // its contents.
    getDuplicates(texts, indexes, false);
    AcArray<int> expected;
    for (int i : {2, 4, 5})
        expected.append(i);
    EXPECT_EQ(indexes, expected);
    getDuplicates(texts, indexes, true);
    expected.removeAt(0);
    EXPECT_EQ(indexes, expected);
}

TEST(StringTools, KnowsWhatNoFileNameMayHold) {
    for (const char* bad : {"a\\b", "a/b", "a:b", "a*", "a?", "\"a\"", "<a>", "a|b", "a\tb"})
        EXPECT_TRUE(hasInvalidFileNameChars(bad)) << bad;
    for (const char* good : {"Width", "gen_Gap", "W 1", "\xC4\x95", ""})
        EXPECT_FALSE(hasInvalidFileNameChars(good)) << good;
}

TEST(Cp1252, EveryByteComesBackFromUtf8) {
    std::string all;
    // Starts at 1, so the zero byte is not covered. The range includes the bytes to which code
    // page 1252 assigns no character; they must survive as well.
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    std::string back;
    ASSERT_TRUE(qnd::utf8ToCp1252(qnd::cp1252ToUtf8(all), back));
    EXPECT_EQ(back, all);
    EXPECT_EQ(qnd::cp1252ToUtf8("\x80\x95"), "\xE2\x82\xAC\xE2\x80\xA2");
    // A character the code page lacks, U+0080, whose byte belongs to the euro sign, a sequence cut
    // short, and two bytes that cannot start one. A failed conversion leaves the output alone.
    for (const char* bad : {"\xE4\xB8\xAD", "\xC2\x80", "\xC3", "\xFF", "\x80"}) {
        std::string bytes = "kept";
        EXPECT_FALSE(qnd::utf8ToCp1252(bad, bytes)) << bad;
        EXPECT_EQ(bytes, "kept");
    }
}

} // namespace
