/*
 * Checks how formulas call registered C-style callbacks. Each test registers callbacks on a
 * FakeSheet's calculator, sets formulas that call them, and reads the outcome from the cell text.
 * The callbacks get no context pointer, so they reach the tests through globals: gSeen holds the
 * arguments recorded last, and gSheet points to the sheet being computed. Texts cross the boundary
 * as global memory handles, so some tests compare the handle count before and after to show that
 * the engine releases them.
 */
#include "spread/formula/custom_function.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fake_sheet.h"
#include "spread/formula/text_handle.h"
#include "win/global_memory.h"

namespace spread::formula {
namespace {

using test::FakeSheet;

// What the last call of a recording callback was given, as text.
std::vector<std::string> gSeen;

// Type decides which member of Val is read; the status is printed in front so that an error
// argument can be told from a real zero.
std::string describe(const SS_VALUE& v) {
    std::string s = "status " + std::to_string(v.Status) + " ";
    switch (v.Type) {
    case SS_VALUE_TYPE_LONG:
        return s + "long " + std::to_string(v.Val.Long);
    case SS_VALUE_TYPE_DOUBLE:
        return s + "double " + numberText(v.Val.Double);
    case SS_VALUE_TYPE_STR:
        return s + "text '" + textFromHandle(v.Val.hText) + "'";
    case SS_VALUE_TYPE_CELL:
        return s + "cell " + std::to_string(v.Val.Cell.Col) + "," + std::to_string(v.Val.Cell.Row);
    case SS_VALUE_TYPE_RANGE:
        return s + "range " + std::to_string(v.Val.Range.Col1) + "," +
               std::to_string(v.Val.Range.Row1) + ":" + std::to_string(v.Val.Range.Col2) + "," +
               std::to_string(v.Val.Range.Row2);
    }
    return s + "?";
}

// Returning the argument count lets a test read from the cell how many arguments arrived, apart
// from what gSeen says.
bool record(SS_VALUE* result, SS_VALUE* args, short n) {
    gSeen.clear();
    for (short i = 0; i < n; ++i)
        gSeen.push_back(describe(args[i]));
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_LONG;
    result->Val.Long = n;
    return true;
}

// The result already owns a text handle when the call returns false, so the engine has to release
// it on this path as well.
bool refuse(SS_VALUE* result, SS_VALUE*, short) {
    result->Status = SS_VALUE_STATUS_ERROR;
    result->Type = SS_VALUE_TYPE_STR;
    result->Val.hText = textToHandle("left behind"); // must not leak
    return false;
}

// Reads hText without checking Type, so it may only be called with a text. The result gets a new
// handle, and the argument's stays with the engine.
bool shout(SS_VALUE* result, SS_VALUE* args, short) {
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_STR;
    result->Val.hText = textToHandle(upperText(textFromHandle(args[0].Val.hText)) + "!");
    return true;
}

// Result and argument now share one handle; an engine that freed both separately would free it
// twice.
bool echo(SS_VALUE* result, SS_VALUE* args, short) // hands back its argument's handle
{
    *result = args[0];
    return true;
}

// Succeeds as a call but reports an error status, leaving Val unset. Unlike refuse, which shows as
// #VALUE!, this gives an error whose text is empty.
bool noValue(SS_VALUE* result, SS_VALUE*, short) {
    result->Status = SS_VALUE_STATUS_ERROR;
    result->Type = SS_VALUE_TYPE_LONG;
    return true;
}

bool half(SS_VALUE* result, SS_VALUE* args, short) {
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_DOUBLE;
    result->Val.Double = args[0].Val.Double / 2;
    return true;
}

TEST(CustomFunctionTest, RecordsAreTheSizesCallersRelyOn) {
    // Callbacks index args as an array, so one built for 24 bytes would read each argument after
    // the first from the wrong place if the size changed.
    EXPECT_EQ(sizeof(SS_VALUE), 24u);
    EXPECT_EQ(sizeof(SS_CELLREF), 14u);
    SS_VALUE v[2];
    EXPECT_EQ(reinterpret_cast<char*>(&v[1]) - reinterpret_cast<char*>(&v[0]), 24);
}

TEST(CustomFunctionTest, FlagsDecideWhetherACellArrivesAsValueOrReference) {
    size_t before = win::globalMemoryCount();
    FakeSheet s;
    s.setNumber(1, 1, 2.5);
    s.set(1, 2, Value::text("abc"));
    ASSERT_EQ(s.formula(1, 3, "1/0"), ParseStatus::Ok);
    ASSERT_TRUE(s.calc.customFunctions().add("Seen", 0, 9, record, 0));
    // The callback is the same under both names, so a difference in gSeen comes from the flag
    // alone.
    ASSERT_TRUE(s.calc.customFunctions().add("SEENREF", 0, 9, record, SS_CUSTFUNC_WANTCELLREF));

    // Covers a number, a text, an error, an empty cell, a block and three literals. The flag
    // changes only the four single cells; the block is passed as a reference either way.
    const char* args = "(A1,A2,A3,A4,B1:C2,7,\"q\",TRUE)";
    ASSERT_EQ(s.formula(5, 5, std::string("seen") + args), ParseStatus::Ok);
    EXPECT_EQ(s.text(5, 5), "8");
    EXPECT_EQ(gSeen, (std::vector<std::string>{"status 0 double 2.5", "status 0 text 'abc'",
                                               "status 2 long 0", "status 0 text ''",
                                               "status 0 range 2,1:3,2", "status 0 double 7",
                                               "status 0 text 'q'", "status 0 long 1"}));
    // The error in A3 now arrives with status 0, because a reference is passed without the cell's
    // value.
    ASSERT_EQ(s.formula(5, 6, std::string("SeenRef") + args), ParseStatus::Ok);
    EXPECT_EQ(gSeen, (std::vector<std::string>{"status 0 cell 1,1", "status 0 cell 1,2",
                                               "status 0 cell 1,3", "status 0 cell 1,4",
                                               "status 0 range 2,1:3,2", "status 0 double 7",
                                               "status 0 text 'q'", "status 0 long 1"}));
    EXPECT_EQ(win::globalMemoryCount(), before);
}

TEST(CustomFunctionTest, ResultsErrorsAndTextHandles) {
    FakeSheet s;
    auto& reg = s.calc.customFunctions();
    ASSERT_TRUE(reg.add("REFUSE", 0, 0, refuse, 0));
    ASSERT_TRUE(reg.add("SHOUT", 1, 1, shout, 0));
    ASSERT_TRUE(reg.add("ECHO", 1, 1, echo, 0));
    ASSERT_TRUE(reg.add("NOVALUE", 0, 0, noValue, 0));
    // Counted after registration, so only the calls themselves are measured.
    size_t before = win::globalMemoryCount();

    ASSERT_EQ(s.formula(1, 1, "REFUSE()"), ParseStatus::Ok);
    EXPECT_EQ(s.text(1, 1), "#VALUE!");
    // Two calls in one formula: "HI!" joined to the length of "X!", which is 2.
    ASSERT_EQ(s.formula(1, 2, "SHOUT(\"hi\")&LEN(SHOUT(\"x\"))"), ParseStatus::Ok);
    EXPECT_EQ(s.text(1, 2), "HI!2");
    ASSERT_EQ(s.formula(1, 3, "ECHO(\"same\")"), ParseStatus::Ok);
    EXPECT_EQ(s.text(1, 3), "same");
    ASSERT_EQ(s.formula(1, 4, "NOVALUE()"), ParseStatus::Ok);
    EXPECT_TRUE(s.get(1, 4).isError());
    EXPECT_EQ(s.text(1, 4), ""); // "no value" reads back as the empty text
    ASSERT_EQ(s.formula(1, 5, "ISERROR(NOVALUE())"), ParseStatus::Ok);
    EXPECT_EQ(s.text(1, 5), "TRUE");
    EXPECT_EQ(win::globalMemoryCount(), before);

    // The registered limits are enforced when the formula is set, so the callback is not reached.
    EXPECT_EQ(s.formula(2, 1, "SHOUT()"), ParseStatus::ArgumentCount);
    EXPECT_EQ(s.formula(2, 1, "SHOUT(1,2)"), ParseStatus::ArgumentCount);
}

TEST(CustomFunctionTest, RegisteringANameAgainReplacesIt) {
    FakeSheet s;
    auto& reg = s.calc.customFunctions();
    ASSERT_TRUE(reg.add("F", 1, 1, half, 0));
    ASSERT_EQ(s.formula(1, 1, "F(8)"), ParseStatus::Ok);
    EXPECT_EQ(s.text(1, 1), "4");
    ASSERT_TRUE(reg.add("f", 0, 3, record, 0));
    // The formula set earlier picks up the new callback: record returns its one argument's count,
    // 1, where half gave 4.
    ASSERT_TRUE(s.calc.recalcAll());
    EXPECT_EQ(s.text(1, 1), "1");
    ASSERT_EQ(s.formula(1, 2, "F(1,2,3)"), ParseStatus::Ok);
    EXPECT_EQ(s.text(1, 2), "3");

    // Names that cannot be called, or that belong to a built-in function.
    EXPECT_FALSE(reg.add("", 0, 1, half, 0));
    EXPECT_FALSE(reg.add("1X", 0, 1, half, 0));
    EXPECT_FALSE(reg.add("A B", 0, 1, half, 0));
    EXPECT_FALSE(reg.add("sum", 0, 1, half, 0));
    // The name is acceptable here; a minimum above the maximum is refused, and so is a null
    // callback below.
    EXPECT_FALSE(reg.add("G", 2, 1, half, 0));
    EXPECT_FALSE(reg.add("G", 0, 1, nullptr, 0));
}

// A callback that writes into its own sheet while the sheet computes, as a
// look-up that fills a target cell does.
FakeSheet* gSheet = nullptr;
bool writeBack(SS_VALUE* result, SS_VALUE*, short) {
    gSheet->set(1, 1, Value::number(gSheet->get(1, 1).asNumber() + 1));
    // While computing, the calculator accepts changed values but refuses new formulas and a nested
    // recalculation.
    EXPECT_EQ(gSheet->calc.setFormula(3, 3, "1", false).status, ParseStatus::Busy);
    EXPECT_FALSE(gSheet->calc.recalcAll());
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_LONG;
    result->Val.Long = 0;
    return true;
}

// A callback that computes a second sheet while the first one computes.
bool computeOther(SS_VALUE* result, SS_VALUE* args, short) {
    // A second sheet has its own calculator, so it can compute while the first is busy.
    FakeSheet other;
    other.setNumber(1, 1, args[0].Val.Double);
    EXPECT_EQ(other.formula(1, 2, "A1*3"), ParseStatus::Ok);
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_DOUBLE;
    result->Val.Double = other.get(1, 2).asNumber();
    return true;
}

TEST(CustomFunctionTest, CallbacksMayWriteTheirSheetAndComputeAnother) {
    FakeSheet s;
    gSheet = &s;
    // The formulas below are set without computing at once, so automatic calculation is what runs
    // them.
    s.calc.setAutoCalc(true);
    s.setNumber(1, 1, 1);
    ASSERT_TRUE(s.calc.customFunctions().add("BUMP", 0, 0, writeBack, 0));
    ASSERT_TRUE(s.calc.customFunctions().add("TRIPLE", 1, 1, computeOther, 0));
    ASSERT_TRUE(s.calc.setFormula(2, 1, "A1*10", false).ok());
    ASSERT_TRUE(s.calc.setFormula(2, 2, "BUMP()", false).ok());
    // The write into A1 was taken up once the computation ended.
    EXPECT_EQ(s.text(1, 1), "2");
    // BUMP() reads no cell, so its write raises A1 from 1 to 2 without calling it again, and B1
    // follows with 2*10.
    EXPECT_EQ(s.text(2, 1), "20");
    ASSERT_TRUE(s.calc.setFormula(2, 3, "TRIPLE(B1)+1", false).ok());
    // B1 holds 20, which the other sheet triples to 60 before 1 is added.
    EXPECT_EQ(s.text(2, 3), "61");
    gSheet = nullptr;
}

} // namespace
} // namespace spread::formula
