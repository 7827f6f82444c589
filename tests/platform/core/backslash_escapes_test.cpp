#include "core/backslash_escapes.h"

#include <gtest/gtest.h>

namespace {

TEST(BackslashEscapes, TheBytesThatEndALineOrAFieldRoundTrip) {
    const std::string text = "C:\\lib\\tables\tone\r\ntwo\\";
    const std::string written = qnd::escapeBackslashes(text);
    EXPECT_EQ(written, "C:\\\\lib\\\\tables\\tone\\r\\ntwo\\\\");
    EXPECT_EQ(written.find_first_of("\t\r\n"), std::string::npos);
    EXPECT_EQ(qnd::unescapeBackslashes(written), text);
}

TEST(BackslashEscapes, ABackslashOpensOnlyTheEscapesAsked) {
    struct Case {
        const char* text;
        const char* letters;
        const char* read;
    } cases[] = {
        {"Prof\\Plate.dwg", "tnr", "Prof\\Plate.dwg"}, // typed by hand: stands as typed
        {"a\\", "tnr", "a\\"},                         // at the end
        {"\\\\t", "tnr", "\\t"},                       // an escaped backslash, then a t
        {"1\\r2", "tnr", "1\r2"},
        {"1\\r2\\n3\\t4", "nt", "1\\r2\n3\t4"}, // a table of texts knows no \r
        {"\\x\\\\", "", "\\x\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qnd::unescapeBackslashes(c.text, c.letters), c.read) << c.text;
}

} // namespace
