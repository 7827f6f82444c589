/*
 * Checks the functions that take text tables apart: removing block and line comments, splitting at
 * a symbol, and dividing lines into rows of cells. The second half joins rows back into lines and
 * checks that the two directions agree, including which rows cannot be joined without loss.
 */
#include "core/text_functions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

Qnd_StringArray texts(std::initializer_list<const char*> items) {
    Qnd_StringArray array;
    for (const char* item : items)
        array.append(item);
    return array;
}

// The brackets make empty items and blanks visible: one item "a" gives "[a]", while "a" and an
// empty one give "[a][]".
std::string joined(const Qnd_StringArray& array) {
    std::string out;
    for (const Qnd_String& item : array)
        out += "[" + item.str() + "]";
    return out;
}

TEST(TextFunctions, RemovesBlockCommentsAcrossLines) {
    Qnd_StringArray lines = texts({"10 /* a */ x 20", "/* from here", "12", "on */ 16",
                                   "20 // old /* not a comment", "25 /* never closed", "30"});
    removeComments(lines);
    EXPECT_EQ(joined(lines), "[10  x 20][][][ 16][20 // old /* not a comment][25 ][]");
}

TEST(TextFunctions, RemovesLineCommentsWithTheBlanksBeforeThem) {
    struct Case {
        const char* line;
        const char* result;
    };
    // Blanks before "//" go with the comment, but a line without one keeps its trailing blank. A
    // single slash is left alone, and the first "//" decides.
    const Case cases[] = {
        {"M20\t12 // bolt", "M20\t12"}, {"// all comment", ""}, {"no comment ", "no comment "},
        {"a/b / c", "a/b / c"},         {"x//y//z", "x"},
    };
    for (const Case& c : cases) {
        Qnd_String line = c.line;
        removeLineComment(line);
        EXPECT_EQ(line.str(), c.result) << c.line;
    }
}

TEST(TextFunctions, SplitsAtTheFirstSymbol) {
    struct Case {
        const char* text;
        const char* symbol;
        bool trim;
        bool found;
        const char* before;
        const char* after;
    };
    // Only the first "=" divides, so the rest may hold more of them. The symbol is matched with
    // its case, and an empty symbol is not found. When nothing is found both outputs are emptied,
    // replacing "stale".
    const Case cases[] = {
        {"W = 2 * H = 3", "=", true, true, "W", "2 * H = 3"},
        {"W = 2", "=", false, true, "W ", " 2"},
        {"200x10", "x", true, true, "200", "10"},
        {"200X10", "x", true, false, "", ""},
        {"abc", "", true, false, "", ""},
    };
    for (const Case& c : cases) {
        Qnd_String before = "stale", after = "stale";
        EXPECT_EQ(splitStringAtSymbol(c.text, c.symbol, before, after, c.trim), c.found) << c.text;
        EXPECT_EQ(before.str(), c.before) << c.text;
        EXPECT_EQ(after.str(), c.after) << c.text;
    }
}

TEST(TextFunctions, SplitsAtEverySymbolAndIntoItems) {
    Qnd_StringArray parts;
    splitStringAtSymbol(" child.tss , A,, B ", ",", parts, true);
    EXPECT_EQ(joined(parts), "[child.tss][A][][B]");
    // An empty text gives no parts at all, not one empty part, and the parts of the call before
    // are dropped.
    splitStringAtSymbol("", ",", parts, true);
    EXPECT_EQ(parts.length(), 0);

    struct Case {
        const char* text;
        const char* items;
    };
    // A separator closes an item and does not open the next: "a;b;" holds two items and ";" one
    // empty item. Blanks are kept here, unlike in the trimmed split above.
    const Case cases[] = {
        {"a;b;c", "[a][b][c]"},  {"a;b;", "[a][b]"}, {"a;;b", "[a][][b]"}, {"", ""}, {";", "[]"},
        {" a ; b", "[ a ][ b]"},
    };
    for (const Case& c : cases) {
        Qnd_StringArray items = texts({"stale"});
        strToArr(c.text, ';', items);
        EXPECT_EQ(joined(items), c.items) << c.text;
    }
}

TEST(TextFunctions, DividesLinesIntoRows) {
    AcArray<Qnd_StringArray> rows;
    // An empty line still makes a row, one without cells, so row and line numbers stay in step.
    arrToArrArr(texts({"M20\t12\t", "M24", ""}), '\t', rows);
    ASSERT_EQ(rows.length(), 3);
    EXPECT_EQ(joined(rows[0]), "[M20][12]");
    EXPECT_EQ(joined(rows[1]), "[M24]");
    EXPECT_EQ(rows[2].length(), 0);
}

} // namespace

namespace {

Qnd_Array<Qnd_StringArray> table(std::initializer_list<std::initializer_list<const char*>> rows) {
    Qnd_Array<Qnd_StringArray> out;
    for (const auto& row : rows)
        out.append(texts(row));
    return out;
}

std::string joinedRows(const Qnd_Array<Qnd_StringArray>& rows) {
    std::string out;
    for (int r = 0; r < rows.length(); ++r)
        out += "{" + joined(rows[r]) + "}";
    return out;
}

TEST(TextFunctions, RowsJoinedIntoLinesReadBackWithTheirEmptyCells) {
    // Trailing empty cells, a row of empty cells, a row without cells and one of one
    // empty cell, and bytes above 127 that are no separator.
    const Qnd_Array<Qnd_StringArray> rows =
        table({{"a", "", ""}, {"", "", ""}, {}, {""}, {"\xE9t\xE9", "\xB0", "\xFF\x80"}});
    Qnd_StringArray lines;
    // A separator is written after each cell, also the last. That keeps a row without cells (an
    // empty line) apart from a row of one empty cell (a single separator), and three cells always
    // give three separators.
    arrArrToArr(rows, '\xBF', lines);
    EXPECT_EQ(joined(lines),
              "[a\xBF\xBF\xBF][\xBF\xBF\xBF][][\xBF][\xE9t\xE9\xBF\xB0\xBF\xFF\x80\xBF]");
    Qnd_Array<Qnd_StringArray> back;
    arrToArrArr(lines, '\xBF', back);
    EXPECT_EQ(joinedRows(back), joinedRows(rows));
    // Lines written without the last separator read the same.
    arrToArrArr(texts({"a\xBF\xBF", "x\xBFy\xBFz"}), '\xBF', back);
    EXPECT_EQ(joinedRows(back), "{[a][]}{[x][y][z]}");
}

// The result is the index of the first row with the separator, a CR or an LF in a cell, or -1 if
// there is none. In the third case both rows are bad and 0 is reported. Such a cell would be
// divided when the lines are read back.
TEST(TextFunctions, FindsTheFirstRowThatCannotBeJoinedSafely) {
    struct Case {
        Qnd_Array<Qnd_StringArray> rows;
        int bad;
    };
    const Case cases[] = {
        {table({{"a", "b"}, {"\xE9", ""}}), -1},
        {table({{"a"}, {"b\xBF-c"}}), 1},
        {table({{"line\r"}, {"\xBF"}}), 0},
        {table({{"", "two\nlines"}}), 0},
        {table({}), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowsHoldSeparator(c.rows, '\xBF'), c.bad) << joinedRows(c.rows);
}

} // namespace
