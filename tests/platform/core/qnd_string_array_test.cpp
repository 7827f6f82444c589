/*
 * Covers searching, editing and sorting an array of strings, with case either respected or
 * ignored. Letters beyond ASCII are compared as single Windows-1252 bytes. Index outputs are
 * written on success only, and edits outside the array return false without changing it.
 */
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
    // The first match wins: ignoring case, beam finds Beam at 0, while the exact search passes
    // over it to 3. The index keeps its starting value -7 when nothing is found.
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
    // An index equal to the length appends; with four entries, 5 is then one too far.
    EXPECT_TRUE(a.insertAt(3, "d"));
    EXPECT_FALSE(a.insertAt(5, "x"));
    EXPECT_FALSE(a.removeAt(4));
    EXPECT_FALSE(a.removeAt(-1));
    EXPECT_EQ(a, make({"a", "b", "c", "d"}));
    EXPECT_TRUE(a.removeAt(0));
    EXPECT_EQ(a, make({"b", "c", "d"}));

    a.setLogicalLength(5);
    EXPECT_EQ(a.length(), 5);
    // Lengthening the array fills the new places with empty strings.
    EXPECT_TRUE(a[4].isEmpty());
    a.setLogicalLength(0);
    EXPECT_EQ(a.length(), 0);

    Qnd_StringArray self = make({"x", "y"});
    // The array is source and target at once, so the copy must stop after the two entries it had
    // at the start and not chase its own growing end.
    self.append(self);
    EXPECT_EQ(self, make({"x", "y", "x", "y"}));
}

TEST(QndStringArray, SortIgnoringCaseIsIndependentOfTheInputOrder) {
    // Both arrays hold the same seven texts in different order; without a tie-break, Beam, BEAM
    // and beam could end up in input order.
    Qnd_StringArray a = make({"beam", "\xC4rm", "Beam", "alpha", "BEAM", "\xE4rm", "Zeta"});
    Qnd_StringArray b = make({"Zeta", "\xE4rm", "BEAM", "alpha", "beam", "Beam", "\xC4rm"});
    sortArray(a);
    sortArray(b);
    // Texts equal but for case keep byte order; 0xC4/0xE4 fold above ASCII letters.
    EXPECT_EQ(a, make({"alpha", "BEAM", "Beam", "beam", "Zeta", "\xC4rm", "\xE4rm"}));
    EXPECT_EQ(b, a);
    sortArray(a, true);
    // With case respected the order is by byte value, so capitals come before small letters and
    // Zeta before alpha.
    EXPECT_EQ(a, make({"BEAM", "Beam", "Zeta", "alpha", "beam", "\xC4rm", "\xE4rm"}));
}

TEST(QndStringArray, FindAtAndSwap) {
    Qnd_StringArray a = make({"10", "x", "10", "X"});
    int index = -1;
    // The search starts at 1, so the equal text at 0 is passed over.
    EXPECT_TRUE(a.findAt("10", 1, index, true));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(a.findAt("x", 2, index, false));
    EXPECT_EQ(index, 3);
    // A start equal to the length is allowed and finds nothing; the index keeps the 3 from the
    // search before.
    EXPECT_FALSE(a.findAt("x", 4, index, false));
    EXPECT_EQ(index, 3);
    EXPECT_TRUE(a.swap(0, 1));
    EXPECT_FALSE(a.swap(0, 4));
    EXPECT_EQ(a, make({"x", "10", "10", "X"}));
}

} // namespace
