// Formulas against a small sheet, with the values a spreadsheet user expects.
#include "spread/formula/functions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "fake_sheet.h"

namespace spread::formula {
namespace {

// A1 = 2, A2 = "3" (a number text), A3 = "a", A4 empty, A5 = TRUE, A6 = #DIV/0!
// (a formula), B1:B3 = 1, "x", 5.
class FunctionsTest : public ::testing::Test {
protected:
    // Cells are addressed column first, then row, so (2, 1) is B1 and (1, 6) is A6. Nothing is
    // written to (1, 4): the cases that read a blank cell A4 depend on that gap.
    void SetUp() override {
        sheet.setNumber(1, 1, 2);
        sheet.set(1, 2, Value::text("3"));
        sheet.set(1, 3, Value::text("a"));
        sheet.set(1, 5, Value::boolean(true));
        // Dividing by zero is an error of evaluation, so the parser has to accept this text.
        // Should it refuse, the assertion ends the set-up and the test body is not run with A6
        // missing.
        ASSERT_EQ(sheet.formula(1, 6, "1/0"), ParseStatus::Ok);
        sheet.setNumber(2, 1, 1);
        sheet.set(2, 2, Value::text("x"));
        sheet.setNumber(2, 3, 5);
    }
    // Puts the formula in J10, outside the blocks the cases read, so no case refers to its own
    // cell, and a later call replaces the earlier formula. A refused text comes back as a
    // "refused: ..." string, which matches no expected value and shows the parser's reason in the
    // failure message.
    std::string eval(const std::string& f) {
        ParseStatus s = sheet.formula(10, 10, f);
        if (s != ParseStatus::Ok)
            return std::string("refused: ") + parseStatusText(s);
        return sheet.text(10, 10);
    }
    test::FakeSheet sheet;
};

// Every built-in name is found whatever its letter case; a name that is one byte off
// (shorter, longer, another letter, a letter beyond ASCII) is none of them.
TEST(BuiltinNamesTest, FoundInAnyCaseAndOnlyExactly) {
    // With an empty table the loop below would pass without checking a name.
    ASSERT_GT(builtinCount(), 40);
    for (int i = 0; i < builtinCount(); ++i) {
        const std::string name = builtin(i).name;
        // Letters at odd positions are lowered in the mixed form, so SUM becomes SuM.
        std::string lower = name, mixed = name;
        for (size_t k = 0; k < name.size(); ++k) {
            // std::tolower takes an int that must fit an unsigned char, hence the cast before the
            // call.
            lower[k] = char(std::tolower(static_cast<unsigned char>(name[k])));
            if (k % 2)
                mixed[k] = lower[k];
        }
        EXPECT_EQ(findBuiltin(name), i) << name;
        EXPECT_EQ(findBuiltin(lower), i) << lower;
        EXPECT_EQ(findBuiltin(mixed), i) << mixed;
        // A near miss may itself be a built-in: ATAN2 without its last byte is ATAN. The check
        // below therefore accepts a hit, but just when the name found equals the searched text
        // exactly. The two texts with a NUL byte show that the length counts and not a terminator.
        for (const std::string& near : {name.substr(0, name.size() - 1), name + "S", name + "1",
                                        "X" + name, name + '\0', std::string(1, '\0') + name}) {
            int found = findBuiltin(near);
            EXPECT_TRUE(found < 0 || builtin(found).name == near) << near;
        }
        for (size_t k = 0; k < name.size(); ++k) {
            std::string changed = name;
            // Moves one character to its neighbour, such as COS to DOS. Z steps back to Y, since
            // the next byte after Z is no letter.
            changed[k] = name[k] == 'Z' ? 'Y' : char(name[k] + 1);
            int found = findBuiltin(changed);
            EXPECT_TRUE(found < 0 || builtin(found).name == changed) << changed;
            // Setting the top bit turns A (0x41) into 0xC1. A lookup that dropped that bit or
            // folded it away would take the result for the real name.
            changed[k] = char(name[k] | 0x80);
            EXPECT_EQ(findBuiltin(changed), -1) << name << " with a byte beyond ASCII at " << k;
        }
    }
    // The ends of the length range: no bytes, one byte more than CONCATENATE, and 40 bytes.
    EXPECT_EQ(findBuiltin(""), -1);
    EXPECT_EQ(findBuiltin("CONCATENATEX"), -1);
    EXPECT_EQ(findBuiltin(std::string(40, 'A')), -1);
}

// The operator cases fix precedence. A leading minus binds tighter than a power, so -2^2 is (-2)^2
// = 4. Powers group from the left, so 2^3^2 is 8^2 = 64. Joining comes after adding, so 1+2&3
// joins 3 and 3 to 33. With two failing operands the left one's error wins: A3+A6 gives #VALUE!
// from the text "a" before A6's #DIV/0! is looked at.
TEST_F(FunctionsTest, FormulasGiveTheirSpreadsheetValues) {
    // Comparing values of different kinds puts numbers before texts and texts before logical
    // values, so 1<"a" and "z"<TRUE both hold. A blank cell equals both 0 and the empty text, and
    // a formula that yields a blank shows 0. IF evaluates just the branch it picks, which is why
    // IF(TRUE,1,1/0) is 1.
    struct Case {
        // Rounding follows the decimal digits a user sees. 0.1*3 is stored slightly above 0.3, yet
        // ROUNDUP to one place must stay at 0.3 and not go to 0.4. MOD takes the sign of its
        // divisor: MOD(-1,3) is 2 and MOD(1,-3) is -2. CEILING(-2.5,2) goes up to -2, while a
        // negative step, as in CEILING(-2.5,-2), goes away from zero to -4.
        const char* formula;
        // SUM(B1:B3,"3",TRUE) is 1+5+3+1 = 10: the "x" in the block is passed over, the written
        // text and logical value count as 3 and 1. COUNT(A1:A6,B1:B3) is 3, for A1, B1 and B3; the
        // text "3" in A2 is not counted and the error in A6 does not spread, although SUM over the
        // same column returns it.
        const char* expected;
    } cases[] = {
        // operators and coercion
        {"=1+2*3", "7"},
        {"-2^2", "4"},
        {"2^3^2", "64"},
        {"2^-1", "0.5"},
        {"1+2&3", "33"},
        {"1<2=TRUE", "TRUE"},
        {"\"3\"+1", "4"},
        {"A2+1", "4"},
        {"\"a\"+1", "#VALUE!"},
        {"A3*2", "#VALUE!"},
        {"A4+1", "1"},
        {"A4&\"x\"", "x"},
        {"A4", "0"},
        {"A5+1", "2"},
        {"1/0", "#DIV/0!"},
        {"A6+1", "#DIV/0!"},
        {"A3+A6", "#VALUE!"},
        {"1/3&\"\"", "0.333333333333333"},
        {"0.1+0.2=0.3", "TRUE"},
        {"\"abc\"=\"ABC\"", "TRUE"},
        {"\"a\"<\"B\"", "TRUE"},
        {"1<\"a\"", "TRUE"},
        {"\"z\"<TRUE", "TRUE"},
        {"A4=0", "TRUE"},
        {"A4=\"\"", "TRUE"},
        {"\"say \"\"hi\"\"\"", "say \"hi\""},
        {"B1:B3+1", "#VALUE!"},
        {"#N/A", "#N/A"},
        {"0^0", "#NUM!"},
        {"(-8)^(1/3)", "#NUM!"},
        {"(-8)^3", "-512"},
        {"TRUE+1", "2"},
        {"#N/A+1/0", "#N/A"},
        {"1/0+#N/A", "#DIV/0!"},
        {"A3=\"A\"", "TRUE"},
        {"10^400", "#NUM!"},
        // logic, lazy IF
        {"IF(TRUE,1,1/0)", "1"},
        {"IF(FALSE,1/0,2)", "2"},
        {"IF(FALSE,1)", "FALSE"},
        {"IF(A6,1,2)", "#DIV/0!"},
        {"IF(\"a\",1,2)", "#VALUE!"},
        {"IF(A1>1,IF(A1>5,\"big\",\"mid\"),\"small\")", "mid"},
        {"IF(TRUE,,2)", "0"},
        {"AND(TRUE,1,B1:B3)", "TRUE"},
        {"AND(TRUE,0)", "FALSE"},
        {"OR(FALSE,A4)", "FALSE"},
        {"AND(\"x\")", "#VALUE!"},
        {"AND(A3:A4)", "#VALUE!"},
        {"OR(A3:A4)", "#VALUE!"},
        {"NOT(A1)", "FALSE"},
        // rounding
        {"ROUND(2.5,0)", "3"},
        {"ROUND(-2.5,0)", "-3"},
        {"ROUND(2.675,2)", "2.68"},
        {"ROUND(1234.5678,-2)", "1200"},
        {"ROUND(-1250,-2)", "-1300"},
        {"ROUNDUP(1201,-2)", "1300"},
        {"ROUNDDOWN(-1299,-2)", "-1200"},
        {"TRUNC(-1299,-2)", "-1200"},
        {"ROUND(1.005,2)", "1.01"},
        {"ROUNDUP(3.2,0)", "4"},
        {"ROUNDUP(-3.2,0)", "-4"},
        {"ROUNDUP(0.1*3,1)", "0.3"},
        {"ROUNDDOWN(-3.7,0)", "-3"},
        {"ROUNDDOWN(0.29,2)", "0.29"},
        {"TRUNC(8.9)", "8"},
        {"TRUNC(-8.9)", "-8"},
        {"TRUNC(3.14159,3)", "3.141"},
        {"INT(-8.9)", "-9"},
        {"CEILING(2.5,1)", "3"},
        {"CEILING(-2.5,-2)", "-4"},
        {"CEILING(-2.5,2)", "-2"},
        {"CEILING(2.5,-2)", "#NUM!"},
        {"CEILING(2.5,0)", "0"},
        {"CEILING(0.3,0.1)", "0.3"},
        {"FLOOR(2.5,1)", "2"},
        {"FLOOR(-2.5,-2)", "-2"},
        {"FLOOR(-2.5,2)", "-4"},
        {"FLOOR(2.5,-2)", "#NUM!"},
        {"FLOOR(2.5,0)", "#DIV/0!"},
        {"MOD(5,3)", "2"},
        {"MOD(-1,3)", "2"},
        {"MOD(1,-3)", "-2"},
        {"MOD(-3,-2)", "-1"},
        {"MOD(5,0)", "#DIV/0!"},
        // maths
        {"SQRT(16)", "4"},
        {"SQRT(-1)", "#NUM!"},
        {"POWER(2,10)", "1024"},
        {"POWER(0,-1)", "#DIV/0!"},
        {"EXP(1)", "2.71828182845905"},
        {"LN(0)", "#NUM!"},
        {"LOG10(1000)", "3"},
        {"LOG(8,2)", "3"},
        {"LOG(100)", "2"},
        {"LOG(8,1)", "#DIV/0!"},
        {"PI()", "3.14159265358979"},
        {"SIN(PI()/2)", "1"},
        {"COS(0)", "1"},
        {"TAN(0)", "0"},
        {"ASIN(2)", "#NUM!"},
        {"ACOS(1)", "0"},
        {"ATAN(1)*4", "3.14159265358979"},
        {"ATAN2(1,1)", "0.785398163397448"},
        {"ATAN2(0,0)", "#DIV/0!"},
        {"DEGREES(PI())", "180"},
        {"RADIANS(180)", "3.14159265358979"},
        {"SIGN(-3)", "-1"},
        {"ABS(-2)", "2"},
        {"ABS(\"a\")", "#VALUE!"},
        // aggregates: blocks give only their numbers, written arguments are coerced
        {"SUM(B1:B3)", "6"},
        {"SUM(B1:B3,\"3\",TRUE)", "10"},
        {"SUM(1,\"a\")", "#VALUE!"},
        {"SUM(A1:A6)", "#DIV/0!"},
        {"AVERAGE(B1:B3)", "3"},
        {"AVERAGE(A3:A4)", "#DIV/0!"},
        {"MIN(B1:B3)", "1"},
        {"MAX(B1:B3,7)", "7"},
        {"MAX(A3:A4)", "0"},
        {"MIN(\"a\",1)", "#VALUE!"},
        {"MAX(B1:B3,\"9\")", "9"},
        {"SUM(#N/A,1/0)", "#N/A"},
        {"COUNT(A1:A6,B1:B3)", "3"},
        {"COUNT(1,\"2\",\"x\",1/0)", "2"},
        // texts
        {"LEN(\"abc\")", "3"},
        {"LEN(12.5)", "4"},
        {"LEFT(\"abc\")", "a"},
        {"LEFT(\"abc\",5)", "abc"},
        {"LEFT(\"abc\",-1)", "#VALUE!"},
        {"RIGHT(\"abc\",2)", "bc"},
        {"MID(\"abcdef\",2,3)", "bcd"},
        {"MID(\"abc\",5,1)", ""},
        {"MID(\"abc\",0,1)", "#VALUE!"},
        {"MID(\"abc\",2,-1)", "#VALUE!"},
        {"RIGHT(\"abc\",-1)", "#VALUE!"},
        {"CONCATENATE(\"a\",1,TRUE,A4)", "a1TRUE"},
        {"CONCATENATE(2/3*1000000)", "666666.666666667"},
        {"VALUE(\"12.5\")", "12.5"},
        {"VALUE(\"x\")", "#VALUE!"},
        {"VALUE(\" 12 \")", "12"},
        {"VALUE(\"1e3\")", "1000"},
        {"UPPER(\"ab\xe9\")", "AB\xc9"},
        {"LOWER(\"AB\")", "ab"},
        {"TRIM(\"  a   b  \")", "a b"},
        // tests of values
        {"ISERROR(1/0)", "TRUE"},
        {"ISERROR(A1)", "FALSE"},
        {"ISBLANK(A4)", "TRUE"},
        {"ISBLANK(\"\")", "FALSE"},
        {"ISNUMBER(A2)", "FALSE"},
        {"ISNUMBER(A1)", "TRUE"},
        {"ISTEXT(A3)", "TRUE"},
        // names ignoring case
        {"sum(1,2)", "3"},
        {"Round(1.25,1)", "1.3"},
    };
    // The cases share one sheet. That works because eval writes to J10 alone and leaves the cells
    // set up before the test as they were.
    for (const auto& c : cases)
        EXPECT_EQ(eval(c.formula), c.expected) << c.formula;
}

} // namespace
} // namespace spread::formula
