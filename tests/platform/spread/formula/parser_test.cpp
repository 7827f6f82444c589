#include "spread/formula/parser.h"

#include <gtest/gtest.h>

#include <string>

#include "spread/formula/renderer.h"

namespace spread::formula {
namespace {

ParseStatus parse(const std::string& text, RefStyle style = RefStyle::A1, int col = 3,
                  int row = 3) {
    Formula f;
    return parseFormula(text, col, row, style, nullptr, f).status;
}

TEST(ParserTest, RefusesWhatIsNoFormula) {
    struct Case {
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
    for (const auto& c : cases)
        EXPECT_EQ(parse(c.text), c.status) << c.text.substr(0, 40);

    std::string deepCalls;
    for (int i = 0; i < 300; ++i)
        deepCalls += "ABS(";
    EXPECT_EQ(parse(deepCalls + "1" + std::string(300, ')')), ParseStatus::TooDeep);

    EXPECT_EQ(parse("R[-3]C", RefStyle::R1C1), ParseStatus::BadReference); // row 0
    EXPECT_EQ(parse("R1C", RefStyle::R1C1), ParseStatus::Ok);
    EXPECT_EQ(parse("A1", RefStyle::R1C1), ParseStatus::UnknownName);
    Formula f;
    EXPECT_EQ(parseFormula("1", 0, 1, RefStyle::A1, nullptr, f).status, ParseStatus::BadCell);
}

TEST(ParserTest, LongButShallowFormulasParse) {
    std::string chain = "1";
    for (int i = 0; i < 2000; ++i)
        chain += "+1";
    EXPECT_EQ(parse(chain), ParseStatus::Ok);
    EXPECT_EQ(parse(std::string(3000, '-') + "1"), ParseStatus::Ok);
    std::string nested = std::string(kMaxNesting, '(') + "1" + std::string(kMaxNesting, ')');
    EXPECT_EQ(parse(nested), ParseStatus::Ok);
}

// Parsing, rendering and parsing the rendered text again gives the same text; the
// first render shows how the formula is written back.
TEST(ParserTest, RendersBackInEitherReferenceStyle) {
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
        EXPECT_EQ(renderFormula(f, 3, 3, RefStyle::A1), c.a1) << c.text;
        EXPECT_EQ(renderFormula(f, 3, 3, RefStyle::R1C1), c.r1c1) << c.text;
        for (RefStyle style : {RefStyle::A1, RefStyle::R1C1}) {
            std::string once = renderFormula(f, 3, 3, style);
            Formula again;
            ASSERT_TRUE(parseFormula(once, 3, 3, style, nullptr, again).ok()) << once;
            EXPECT_EQ(renderFormula(again, 3, 3, style), once);
        }
    }
}

} // namespace
} // namespace spread::formula
