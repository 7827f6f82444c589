// CString: byte positions clamped, searches, replacements, trimming, the case of
// Windows-1252 letters, formatting and the buffer protocol.
#include <gtest/gtest.h>

#include "win/cstring.h"

namespace {

TEST(CStringTest, PiecesClampTheirPositions) {
    const CString s = "Beam 200";
    // Negative counts act as 0 and excessive ones stop at the end. A negative start is moved to 0
    // without shortening the count, so Mid(-3, 2) gives "Be".
    struct Case {
        CString got;
        const char* expected;
    } cases[] = {
        {s.Left(4), "Beam"}, {s.Left(-1), ""},          {s.Left(99), "Beam 200"},
        {s.Right(3), "200"}, {s.Right(99), "Beam 200"}, {s.Mid(5), "200"},
        {s.Mid(5, 1), "2"},  {s.Mid(-3, 2), "Be"},      {s.Mid(20), ""},
        {s.Mid(2, -1), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    // Reading past the end gives a zero character.
    EXPECT_EQ(s.GetAt(99), '\0');
}

TEST(CStringTest, FindAndReplace) {
    CString s = "a.b.c";
    EXPECT_EQ(s.Find('.'), 1);
    // The start position itself is searched: from 2, the next dot is at 3.
    EXPECT_EQ(s.Find('.', 2), 3);
    EXPECT_EQ(s.Find('.', 9), -1);
    EXPECT_EQ(s.Find("b.c"), 2);
    EXPECT_EQ(s.Find("x"), -1);
    EXPECT_EQ(s.ReverseFind('.'), 3);
    // The earliest position in the string wins, not the order of the set: 'b' stands at 2, 'c' at
    // 4.
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(s.Replace(".", ".."), 2) << "replaced text is not searched again";
    EXPECT_EQ(s, "a..b..c");
    EXPECT_EQ(s.Replace("", "x"), 0);
    // Four dots go, leaving "abc". Insert and Delete below return the new length, not a count:
    // "a-bc" has 4, and a delete of 99 stops at the end and leaves 0.
    EXPECT_EQ(s.Remove('.'), 4);
    EXPECT_EQ(s.Insert(1, "-"), 4);
    EXPECT_EQ(s.Delete(0, 99), 0);
}

TEST(CStringTest, TrimAndTokenize) {
    CString s = "  \tPlate \r\n";
    EXPECT_EQ(CString(s).Trim(), "Plate");
    EXPECT_EQ(CString(s).TrimLeft(), "Plate \r\n");
    EXPECT_EQ(CString("xxAxx").Trim('x'), "A");
    EXPECT_EQ(CString("--").Trim('-'), "");
    CString list = ";a;;bc;";
    int pos = 0;
    std::vector<std::string> tokens;
    // Tokenize advances pos and makes it negative once no token is left, so pos is tested after
    // each call. Empty pieces between separators are skipped.
    for (CString t = list.Tokenize(";", pos); pos >= 0; t = list.Tokenize(";", pos))
        tokens.push_back(t.GetString());
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "bc"}));
}

TEST(CStringTest, CaseFollowsTheCodePage) {
    // The literal is split because a hex escape takes in every hex digit after it, and the 'e'
    // would become part of 0xDF.
    CString s = "Stra\xDF"
                "e \xE9t\xE9 \x9A";
    EXPECT_EQ(CString(s).MakeUpper(), "STRA\xDF"
                                      "E \xC9T\xC9 \x8A")
        << "sharp s has no capital; accents and caron do";
    EXPECT_EQ(CString("\xC0"
                      "BC")
                  .MakeLower(),
              "\xE0"
              "bc");
    EXPECT_EQ(CString("\xE9t\xE9").CompareNoCase("\xC9T\xC9"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("b").Compare("a"), 0);
}

TEST(CStringTest, FormatAndBuffers) {
    CString s;
    s.Format("%s-%03d-%.2f", "M", 7, 2.5);
    EXPECT_EQ(s, "M-007-2.50");
    s.AppendFormat("/%c", 'x');
    EXPECT_EQ(s, "M-007-2.50/x");
    std::string longText(1000, 'z');
    s.Format("%s", longText.c_str());
    EXPECT_EQ(s.GetLength(), 1000);

    char* buf = s.GetBuffer(2000);
    std::snprintf(buf, 2000, "%s", "short");
    // Without an argument the length is taken from the terminating zero that snprintf wrote.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "short");
    // Setting the length to 3 keeps "sho", and the write at index 1 makes it "sXo". ReleaseBuffer
    // then gets the length explicitly and need not look for a terminator.
    buf = s.GetBufferSetLength(3);
    buf[1] = 'X';
    s.ReleaseBuffer(3);
    EXPECT_EQ(s, "sXo");
    EXPECT_EQ(CString("ab") + 'c' + "d" + CString("e"), "abcde");
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString("abc", 2), "ab");
    EXPECT_TRUE(CString(nullptr).IsEmpty());
}

} // namespace
