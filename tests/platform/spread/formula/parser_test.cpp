/*
 * Feeds formula texts to parseFormula and checks what comes out: the status and stop position of a
 * refused text, or the program left in a Formula. Programs are mostly compared through
 * renderFormula, which turns them back into text, and number literals are compared bit for bit
 * with std::from_chars. Apart from one invalid cell and the number test, formulas are parsed as if
 * they stood in C3, and that position decides what a relative R1C1 offset means.
 */
#include "spread/formula/parser.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>

#include "spread/formula/renderer.h"

namespace spread::formula {
namespace {

// Returns the status alone; the program and the stop position are dropped. The default cell C3
// leaves two rows and two columns before it, so small negative offsets stay on the sheet.
ParseStatus parse(const std::string& text, RefStyle style = RefStyle::A1, int col = 3,
                  int row = 3) {
    Formula f;
    return parseFormula(text, col, row, style, nullptr, f).status;
}

// The status tells the causes apart: broken grammar, an unknown word, a wrong number of arguments,
// a reference outside the sheet, or a limit passed. XFE1 and A1048577 lie one past the last
// column, XFD, and the last row, 1048576. A1B starts like a reference but is read as one whole
// word.
TEST(ParserTest, RefusesWhatIsNoFormula) {
    struct Case {
        // A std::string, because the limit cases are built at run time from kMaxNesting and
        // kMaxFormulaLength.
        std::string text;
        ParseStatus status;
    } cases[] = {
        {"1+", ParseStatus::Syntax},
        {"(1", ParseStatus::Syntax},
        {"1)", ParseStatus::Syntax},
        {"\"open", ParseStatus::Syntax},
        {"1 2", ParseStatus::Syntax},
        {"A1:", ParseStatus::Syntax},
        {"$", ParseStatus::Syntax},
        {"#BAD!", ParseStatus::Syntax},
        {"==1", ParseStatus::Syntax},
        {"SUM(1;2)", ParseStatus::Syntax},
        {"NOSUCH(1)", ParseStatus::UnknownFunction},
        {"abc+1", ParseStatus::UnknownName},
        {"A1B", ParseStatus::UnknownName},
        {"R1C1", ParseStatus::UnknownName}, // A1 style: a word, not a reference
        {"IF(1)", ParseStatus::ArgumentCount},
        {"IF(1,2,3,4)", ParseStatus::ArgumentCount},
        {"ROUND(1)", ParseStatus::ArgumentCount},
        {"PI(1)", ParseStatus::ArgumentCount},
        {"NOT()", ParseStatus::ArgumentCount},
        {"XFE1", ParseStatus::BadReference},
        {"A1048577", ParseStatus::BadReference},
        {"A0", ParseStatus::BadReference},
        {std::string(kMaxNesting + 1, '(') + "1" + std::string(kMaxNesting + 1, ')'),
         ParseStatus::TooDeep},
        {std::string(5000, '('), ParseStatus::TooDeep},
        {std::string(kMaxFormulaLength + 1, '1'), ParseStatus::TooLong},
    };
    // The message shows at most 40 characters, as some of these texts run to thousands.
    for (const auto& c : cases)
        EXPECT_EQ(parse(c.text), c.status) << c.text.substr(0, 40);

    // Function calls use up the nesting limit as plain brackets do.
    std::string deepCalls;
    for (int i = 0; i < 300; ++i)
        deepCalls += "ABS(";
    EXPECT_EQ(parse(deepCalls + "1" + std::string(300, ')')), ParseStatus::TooDeep);

    // Seen from row 3, R[-3] points at row 0, which is before the first row.
    EXPECT_EQ(parse("R[-3]C", RefStyle::R1C1), ParseStatus::BadReference); // row 0
    EXPECT_EQ(parse("R1C", RefStyle::R1C1), ParseStatus::Ok);
    // The reverse of the R1C1 case above: in this style A1 is just a word.
    EXPECT_EQ(parse("A1", RefStyle::R1C1), ParseStatus::UnknownName);
    Formula f;
    // Column 0 is refused although the formula "1" holds no reference that would need the cell.
    EXPECT_EQ(parseFormula("1", 0, 1, RefStyle::A1, nullptr, f).status, ParseStatus::BadCell);
}

// Nesting counts open brackets, not operators: 2000 additions or 3000 leading minus signs stay
// within the limit. Exactly kMaxNesting brackets must still parse, which with the refusal at
// kMaxNesting + 1 pins the limit from both sides.
TEST(ParserTest, LongButShallowFormulasParse) {
    std::string chain = "1";
    for (int i = 0; i < 2000; ++i)
        chain += "+1";
    EXPECT_EQ(parse(chain), ParseStatus::Ok);
    EXPECT_EQ(parse(std::string(3000, '-') + "1"), ParseStatus::Ok);
    std::string nested = std::string(kMaxNesting, '(') + "1" + std::string(kMaxNesting, ')');
    EXPECT_EQ(parse(nested), ParseStatus::Ok);
}

// Where the parser stops is what a caller reports; it counts a bracket it wanted past
// the end, and a NUL in the text is a byte like any other: no end of the text.
TEST(ParserTest, ReportsWhereItStopped) {
    // "((1" has 3 bytes and lacks two brackets, so it reports 3 + 2 = 5. The unclosed call
    // "IF(A1>5,1" reports its plain length, 9. An unknown function is reported at the bracket
    // after its name, 6 for NOSUCH(1), but an unknown name at its first letter, 0.
    struct Case {
        // Texts holding a NUL are built with an explicit length; built from the bare literal they
        // would end at that byte.
        std::string text;
        ParseStatus status;
        int position;
    } cases[] = {
        {"((1", ParseStatus::Syntax, 5},
        {"  (  ( 1  ", ParseStatus::Syntax, 12},
        {"IF(A1>5,1", ParseStatus::Syntax, 9},
        {"1 2", ParseStatus::Syntax, 2},
        {"NOSUCH(1)", ParseStatus::UnknownFunction, 6},
        {"abc+1", ParseStatus::UnknownName, 0},
        {std::string("1\0+2", 4), ParseStatus::Syntax, 1},
        {std::string("1+\0", 3), ParseStatus::Syntax, 2},
        {std::string("A1\0", 3), ParseStatus::Syntax, 2},
        {std::string(300, ' ') + "((1", ParseStatus::Syntax, 305},
        {std::string(300, ' ') + "1+2 3", ParseStatus::Syntax, 304},
    };
    for (const auto& c : cases) {
        Formula f;
        ParseResult r = parseFormula(c.text, 3, 3, RefStyle::A1, nullptr, f);
        EXPECT_EQ(r.status, c.status) << c.text.substr(0, 20);
        EXPECT_EQ(r.position, c.position) << c.text.substr(0, 20);
        // A refused text must leave no partial program behind that a caller could evaluate.
        EXPECT_TRUE(f.empty());
    }
    // Inside quotes a NUL is part of the text.
    Formula f;
    // The 7 bytes are two quotes, a, NUL, b, the & sign and the digit 1.
    ASSERT_TRUE(parseFormula(std::string("\"a\0b\"&1", 7), 3, 3, RefStyle::A1, nullptr, f).ok());
    ASSERT_EQ(f.strings.size(), 1u);
    EXPECT_EQ(f.strings[0], std::string("a\0b", 3));
}

// Texts of any length read alike, however they end: a long one the same as a short
// one, up to its last byte.
TEST(ParserTest, LongTextsReadAsShortOnes) {
    // Sums up a parse as the rendered text plus the number of code items, so two inputs compare
    // equal when both agree. The lambda returns a value, which rules out ASSERT_TRUE here.
    auto program = [](const std::string& text, RefStyle style = RefStyle::A1) {
        Formula f;
        EXPECT_TRUE(parseFormula(text, 3, 3, style, nullptr, f, false).ok()) << text.size();
        return renderFormula(f, 3, 3, style) + "|" + std::to_string(f.code.size());
    };
    for (std::string tail : {"1.5", "2e+3", "A1", "$B$2:C7", "SUM(A1:B2)", "\"x\"\"\"", "TRUE",
                             "#N/A", "-.5^2", "R[-1]C2"}) {
        RefStyle style = tail == "R[-1]C2" ? RefStyle::R1C1 : RefStyle::A1;
        std::string expected = program(tail, style);
        // The counts around 256 let the tail end before, at and after that length: 253 blanks and
        // "1.5" make exactly 256 bytes.
        for (size_t blanks : {250, 251, 252, 253, 254, 255, 256, 257, 400, 9000})
            EXPECT_EQ(program(std::string(blanks, ' ') + tail, style), expected)
                << tail << " after " << blanks;
    }
    // Here the long text is content and not blanks. It is already in the form the renderer writes,
    // so it serves as its own expected result.
    std::string sum = "1";
    for (int i = 0; i < 400; ++i)
        sum += "+A" + std::to_string(i + 1);
    Formula f;
    ASSERT_TRUE(parseFormula(sum, 3, 3, RefStyle::A1, nullptr, f).ok());
    EXPECT_EQ(renderFormula(f, 3, 3, RefStyle::A1), sum);
}

// Parsing, rendering and parsing the rendered text again gives the same text; the
// first render shows how the formula is written back.
TEST(ParserTest, RendersBackInEitherReferenceStyle) {
    // From C3, A1 lies two rows up and two columns left, hence R[-2]C[-2], while $A2 keeps its
    // column and becomes R[-1]C1. Rendering also tidies: the leading = goes, B3:A1 is ordered to
    // A1:B3, names turn to capitals, .5 gains its zero, and an empty argument stays empty.
    struct Case {
        const char* text;
        RefStyle style;
        const char* a1;   // rendered in A1 style, seen from C3
        const char* r1c1; // rendered in R1C1 style
    } cases[] = {
        {"=A1+$B$2*B$1-$A2", RefStyle::A1, "A1+$B$2*B$1-$A2", "R[-2]C[-2]+R2C2*R1C[-1]-R[-1]C1"},
        {"sum( B3:A1 ) / 2", RefStyle::A1, "SUM(A1:B3)/2", "SUM(R[-2]C[-2]:RC[-1])/2"},
        {"R1C1+R[-1]C+RC[2]", RefStyle::R1C1, "$A$1+C2+E3", "R1C1+R[-1]C+RC[2]"},
        {"-(1+2)^2&\"a\"\"b\"", RefStyle::A1, "-(1+2)^2&\"a\"\"b\"", "-(1+2)^2&\"a\"\"b\""},
        {"IF(A1>=1,,FALSE)<>TRUE", RefStyle::A1, "IF(A1>=1,,FALSE)<>TRUE",
         "IF(R[-2]C[-2]>=1,,FALSE)<>TRUE"},
        {"IF(1,2)", RefStyle::A1, "IF(1,2)", "IF(1,2)"},
        {"#REF!+1.5E+20+.5", RefStyle::A1, "#REF!+1.5E+20+0.5", "#REF!+1.5E+20+0.5"},
        {"LOG10(100)", RefStyle::A1, "LOG10(100)", "LOG10(100)"},
    };
    for (const auto& c : cases) {
        Formula f;
        ASSERT_TRUE(parseFormula(c.text, 3, 3, c.style, nullptr, f).ok()) << c.text;
        // The same program is written in both styles, whichever style it was read in.
        EXPECT_EQ(renderFormula(f, 3, 3, RefStyle::A1), c.a1) << c.text;
        EXPECT_EQ(renderFormula(f, 3, 3, RefStyle::R1C1), c.r1c1) << c.text;
        // The second pass compares text with text: what the renderer writes must parse in that
        // style and come out unchanged.
        for (RefStyle style : {RefStyle::A1, RefStyle::R1C1}) {
            std::string once = renderFormula(f, 3, 3, style);
            Formula again;
            ASSERT_TRUE(parseFormula(once, 3, 3, style, nullptr, again).ok()) << once;
            EXPECT_EQ(renderFormula(again, 3, 3, style), once);
        }
    }
}

TEST(ParserTest, NumbersReadAsTheNearestDouble) {
    // A literal must become a single code item holding the number. The -1.0 for an empty program
    // avoids reading past its end and equals none of the inputs, as none is negative.
    auto read = [](const std::string& text) {
        Formula f;
        EXPECT_TRUE(parseFormula(text, 1, 1, RefStyle::A1, nullptr, f).ok()) << text;
        EXPECT_EQ(f.code.size(), 1u) << text;
        return f.code.empty() ? -1.0 : f.code[0].number;
    };
    // std::from_chars rounds correctly, so it supplies the reference value.
    auto nearest = [](const std::string& text) {
        double v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        return v;
    };
    // Comparing the bytes is stricter than ==, which would take 0 and -0 for the same.
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it has to round to a neighbour
    // just as the reference does.
    for (std::string text :
         {"0", "0.1", "0.3", "1.5", "1.", ".5", "99.99", "123456789012345", "1234567890123456",
          "0.000000000000001", "9007199254740993", "0.1234567890123456789", "1e5", "2.5E-3",
          "000000000000000000001.25", "3.141592653589793", "0.30000000000000004"})
        EXPECT_TRUE(same(read(text), nearest(text))) << text;
    // Decimals of every length a short reading takes, and a little beyond.
    std::mt19937_64 random(20);
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    for (int i = 0; i < 20000; ++i) {
        // With 5 digits and point 2 the text looks like 12.345. A point of 0 or of the digit count
        // writes no point, which gives whole numbers, possibly with leading zeros.
        int digits = 1 + int(random() % 17), point = int(random() % (digits + 1));
        std::string text;
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0)
                text += '.';
            text += char('0' + random() % 10);
        }
        ASSERT_TRUE(same(read(text), nearest(text))) << text;
    }
}

} // namespace
} // namespace spread::formula
