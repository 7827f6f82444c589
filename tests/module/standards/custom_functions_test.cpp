/*
 * Tests the custom sheet functions from two sides: directly, through the callbacks in their table
 * with hand-built SS_VALUE arguments, and through a sheet whose formulas use them after
 * registerFunctions. For the direct way, call() turns an outcome into one short text, so that a
 * case is just a name, arguments and the expected text. The look-ups read tables of a fixture
 * library, which must exist while they run. Text arguments and results travel as global memory
 * handles that the caller frees, and the edge cases count them to find leaks.
 */
#include "standards/custom_functions.h"

#include "core/document_settings.h"
#include "core/global_strings.h"
#include "fixture_library_support.h"
#include "spread/formula/value.h"
#include "standards_sheet_support.h"
#include "win/global_memory.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// One argument as the grid hands it over.
struct Arg {
    // Long values are also kept in number and cast back in call(); Error and Range need no value
    // of their own.
    enum Kind { Number, Long, Text, Error, Range } kind;
    double number = 0;
    const char* text = "";
};
Arg num(double n) {
    return {Arg::Number, n};
}
Arg lng(int n) {
    return {Arg::Long, double(n)};
}
Arg txt(const char* t) {
    return {Arg::Text, 0, t};
}
Arg err() {
    return {Arg::Error};
}
Arg range() {
    return {Arg::Range};
}

const TsCustomFunction* function(const std::string& name) {
    for (const TsCustomFunction& f : customFunctionTable()) {
        // The comparison is exact, so cases must spell names in capitals, though a formula in the
        // sheet may also say "getcell".
        if (name == f.name)
            return &f;
    }
    return nullptr;
}

// The function's answer: "fails", "error", a number or a text in quotes. Argument texts
// are freed after the call and a text result's handle is taken over, as the grid does.
std::string call(const std::string& name, const std::vector<Arg>& given) {
    const TsCustomFunction* f = function(name);
    if (!f)
        return "no such function";
    std::vector<SS_VALUE> args(given.size());
    for (size_t i = 0; i < given.size(); ++i) {
        SS_VALUE& v = args[i];
        // Zeroed so that each kind sets only the fields it needs; an error argument gets nothing
        // but its Status.
        std::memset(&v, 0, sizeof v);
        switch (given[i].kind) {
        case Arg::Number:
            v.Type = SS_VALUE_TYPE_DOUBLE;
            v.Val.Double = given[i].number;
            break;
        case Arg::Long:
            v.Type = SS_VALUE_TYPE_LONG;
            v.Val.Long = int(given[i].number);
            break;
        case Arg::Text:
            v.Type = SS_VALUE_TYPE_STR;
            v.Val.hText = setGlobalStr(given[i].text);
            break;
        case Arg::Error:
            v.Status = SS_VALUE_STATUS_ERROR;
            break;
        case Arg::Range:
            v.Type = SS_VALUE_TYPE_RANGE;
            v.Val.Range = {1, 1, 2, 2};
            break;
        }
    }
    SS_VALUE result;
    // Filled with a pattern instead of zeros, so a callback that forgets to set Type or Status is
    // not helped by a lucky zero.
    std::memset(&result, 0x5A, sizeof result);
    bool ok = f->callback(&result, args.data(), short(args.size()));
    // Freed whether or not the call succeeded, and before the result is read, so a text result
    // needs a handle of its own and cannot share an argument's.
    for (SS_VALUE& v : args) {
        if (v.Type == SS_VALUE_TYPE_STR)
            GlobalFree(v.Val.hText);
    }
    // "fails" means the callback returned false, and then it must have set the error status as
    // well. "error" means it returned true with an error value. The sheet shows the two
    // differently: a failed GETCELL reads "#VALUE!", while an error value from GETARRAYITEM reads
    // as an empty cell.
    if (!ok) {
        EXPECT_EQ(result.Status, SS_VALUE_STATUS_ERROR) << name;
        return "fails";
    }
    if (result.Status == SS_VALUE_STATUS_ERROR)
        return "error";
    if (result.Type == SS_VALUE_TYPE_DOUBLE)
        return spread::formula::numberText(result.Val.Double);
    if (result.Type == SS_VALUE_TYPE_STR) {
        Qnd_String text;
        getGlobalStr(result.Val.hText, text);
        GlobalFree(result.Val.hText);
        return "'" + text.str() + "'";
    }
    return "unexpected result type";
}

TEST(CustomFunctions, AreRegisteredInOrderWithTheirArgumentCounts) {
    std::string all;
    for (const TsCustomFunction& f : customFunctionTable())
        all += std::string(f.name) + " " + std::to_string(f.minArgs) + "-" +
               std::to_string(f.maxArgs) + "\n";
    // One string for the whole table also fixes the order of the entries, which a look-up by name
    // would not notice.
    EXPECT_EQ(all, "ROUNDTO 2-2\nGETCELL 2-7\nGETPROFCELL 2-7\nSECTIONSIZE 2-2\nGETSYSNAME 1-1\n"
                   "STDWIDTHWITHTOLERANCE 6-6\nSTDTHICKNESSWITHTOLERANCE 5-5\n"
                   "STDSIZEWITHTOLERANCE 5-5\nGETARRAYITEM 2-2\nTONUMBER 1-1\nISNULL 1-1\n"
                   "ISPOSITIVE 1-1\n");
}

// What the grid holds once the functions are registered, read from the grid itself:
// each name is known with exactly its argument counts (a formula with one argument too
// few or too many is refused), and references arrive as the values of their cells.
TEST(CustomFunctions, TheGridIsHandedEachNameWithItsArgumentCountsAndValueArguments) {
    standards_test::SheetWindow window;
    // Puts 12 in B1. A1 takes the formulas under test and C1 later the error; cells are addressed
    // by column first, then row.
    window.fill({{"", "12", ""}});
    TsStandardsSS& sheet = window.sheet;
    sheet.SetBool(SSB_AUTOCALC, FALSE); // nothing computes while formulas are tried
    const struct {
        const char* name;
        int minArgs, maxArgs;
    } expected[] = {
        {"ROUNDTO", 2, 2},
        {"GETCELL", 2, 7},
        {"GETPROFCELL", 2, 7},
        {"SECTIONSIZE", 2, 2},
        {"GETSYSNAME", 1, 1},
        {"STDWIDTHWITHTOLERANCE", 6, 6},
        {"STDTHICKNESSWITHTOLERANCE", 5, 5},
        {"STDSIZEWITHTOLERANCE", 5, 5},
        {"GETARRAYITEM", 2, 2},
        {"TONUMBER", 1, 1},
        {"ISNULL", 1, 1},
        {"ISPOSITIVE", 1, 1},
    };
    // Two arguments give "NAME(1,1)" and none gives "NAME()", which serves as the one-too-few case
    // of a function with a single argument.
    auto formula = [](const char* name, int args) {
        std::string text = std::string(name) + "(";
        for (int i = 0; i < args; ++i)
            text += i ? ",1" : "1";
        return text + ")";
    };
    for (const auto& f : expected) {
        // The refusal beforehand proves that a later success comes from the registration and not
        // from a function the grid already had.
        EXPECT_FALSE(sheet.SetFormula(1, 1, formula(f.name, f.minArgs).c_str(), FALSE))
            << f.name << " is unknown before registration";
    }
    ASSERT_TRUE(registerFunctions(sheet));
    for (const auto& f : expected) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(sheet.SetFormula(1, 1, formula(f.name, f.minArgs).c_str(), FALSE));
        EXPECT_TRUE(sheet.SetFormula(1, 1, formula(f.name, f.maxArgs).c_str(), FALSE));
        if (f.minArgs > 0) {
            EXPECT_FALSE(sheet.SetFormula(1, 1, formula(f.name, f.minArgs - 1).c_str(), FALSE));
        }
        EXPECT_FALSE(sheet.SetFormula(1, 1, formula(f.name, f.maxArgs + 1).c_str(), FALSE));
    }
    // Registered without asking for cell references: a reference is its cell's value,
    // an error cell an error value.
    sheet.SetFormula(3, 1, "1/0", TRUE);
    // B1 holds 12, and 12 / 5 = 2.4 rounds to 2, which gives 10.
    ASSERT_TRUE(sheet.SetFormula(1, 1, "ROUNDTO(B1,5)", TRUE));
    EXPECT_EQ(window.value(1, 1), "10") << "a number, not a reference";
    ASSERT_TRUE(sheet.SetFormula(1, 1, "ISNULL(C1)", TRUE));
    EXPECT_EQ(window.value(1, 1), "1");
}

// Positions are cut to whole numbers: 3.9 picks the third item of "a;b;c". Position 0 and values
// far beyond an int, such as 1e300, are refused, not wrapped round. ISNULL takes an error, an
// empty text and a numeric zero as null, but not the text "0"; ISPOSITIVE reads the number at the
// start of a text, so "2 mm" is positive and "abc" is not.
TEST(CustomFunctions, EdgeCases) {
    standards_test::FixtureLibrary library;
    // Counted after the library is set up, so that only handles from the calls can change the
    // number. A single text left unfreed in any case makes the last check fail.
    size_t handles = win::globalMemoryCount();
    struct Case {
        const char* name;
        // For GETCELL the keys "M" and 20 are joined to "M;20". An error argument after the first
        // key ends the list, so the text behind it is not used, while an error as the first key
        // makes the call fail.
        std::vector<Arg> args;
        // In the notation of call(): '22' in quotes is a text result, 22 without them would be a
        // number.
        const char* result;
    };
    // The tolerance cases give the wanted size, then how far down and up it may move. For 13 with
    // 1 and 3 the range is 12 to 16 and 12 is nearest; for 14 with 1 and 3 it starts at 13, so 16
    // is taken. At equal distance the smaller wins: 14 with 2 and 2 gives 12. Without a size
    // table, 13 goes to 15, the nearest multiple of the step 5, if the upward 2 allows it; with 1
    // it stays 13.
    const Case cases[] = {
        {"ROUNDTO", {num(13), num(5)}, "15"},
        {"ROUNDTO", {lng(12), lng(5)}, "10"},
        {"ROUNDTO", {txt("13"), num(5)}, "fails"},

        // Table look-ups: a number key is written with up to 6 decimals, further keys
        // are joined with ";", keys match ignoring case, a row without a second cell
        // gives an error value.
        {"GETCELL", {txt("bolts.txt"), txt("M20")}, "'22'"},
        {"GETCELL", {txt("bolts.txt"), txt("M24")}, "'26'"},
        {"GETCELL", {txt("\"bolts.txt\""), txt("m20")}, "'22'"},
        {"GETCELL", {txt("bolts.txt"), num(20)}, "'twenty'"},
        {"GETCELL", {txt("bolts.txt"), lng(20)}, "'twenty'"},
        {"GETCELL", {txt("bolts.txt"), num(2.5)}, "'half'"},
        {"GETCELL", {txt("bolts.txt"), txt("M"), num(20)}, "'joined'"},
        {"GETCELL", {txt("bolts.txt"), txt("M"), num(20), err(), txt("ignored")}, "'joined'"},
        {"GETCELL", {txt("bolts.txt"), txt("M30")}, "fails"},
        {"GETCELL", {txt("bolts.txt"), txt("M36")}, "fails"},
        {"GETCELL", {txt("bolts.txt"), err()}, "fails"},
        {"GETCELL", {txt("missing.txt"), txt("M20")}, "fails"},
        {"GETCELL", {num(1), txt("M20")}, "fails"},
        {"GETPROFCELL", {txt("profs.txt"), txt("IPE200")}, "'plate 10'"},
        {"GETPROFCELL", {txt("profs.txt"), txt("xyz")}, "'unknown'"},
        {"GETCELL", {txt("profs.txt"), txt("IPE 200")}, "'not a section name'"},

        {"SECTIONSIZE", {txt("IPE200"), num(2)}, "200"},
        {"SECTIONSIZE", {txt("ipe200"), num(3.9)}, "100"},
        {"SECTIONSIZE", {txt("IPE200"), num(0)}, "fails"},
        {"SECTIONSIZE", {txt("IPE200"), num(1e300)}, "fails"},
        {"SECTIONSIZE", {txt("Plate"), num(2)}, "fails"},
        {"GETSYSNAME", {txt("ipe200")}, "'IPE200'"},
        {"GETSYSNAME", {txt("Plate")}, "'Plate'"},

        // Sizes 10, 12, 16 (and wide plates far away).
        {"STDSIZEWITHTOLERANCE", {txt("sizes.txt"), num(5), num(13), num(1), num(3)}, "12"},
        {"STDSIZEWITHTOLERANCE", {txt("sizes.txt"), num(5), num(14), num(1), num(3)}, "16"},
        {"STDSIZEWITHTOLERANCE", {txt("sizes.txt"), num(5), num(14), num(2), num(2)}, "12"},
        {"STDSIZEWITHTOLERANCE", {txt("none.txt"), num(5), num(13), num(1), num(1)}, "13"},
        {"STDSIZEWITHTOLERANCE", {txt("none.txt"), num(5), num(13), num(1), num(2)}, "15"},
        {"STDSIZEWITHTOLERANCE", {txt("sizes.txt"), txt("5"), num(13), num(1), num(3)}, "fails"},
        {"STDTHICKNESSWITHTOLERANCE", {txt("sizes.txt"), num(1), num(11), num(1), num(1)}, "10"},
        {"STDTHICKNESSWITHTOLERANCE", {txt("sizes.txt"), num(1), num(11.6), num(1), num(1)}, "12"},
        {"STDWIDTHWITHTOLERANCE",
         {txt("sizes.txt"), num(10), num(10), num(205), num(5), num(20)},
         "200"},
        {"STDWIDTHWITHTOLERANCE",
         {txt("sizes.txt"), num(10), num(12), num(205), num(5), num(20)},
         "220"},
        {"STDWIDTHWITHTOLERANCE",
         {txt("sizes.txt"), num(10), num(12), num(234), num(1), num(1)},
         "234"},

        {"GETARRAYITEM", {txt("a;b;c"), num(1)}, "'a'"},
        {"GETARRAYITEM", {txt("a;b;c"), num(3.9)}, "'c'"},
        {"GETARRAYITEM", {txt("a;b;c"), num(0)}, "error"},
        {"GETARRAYITEM", {txt("a;b;c"), num(4)}, "error"},
        {"GETARRAYITEM", {txt("a;b;c"), num(-1e300)}, "error"},
        {"GETARRAYITEM", {txt("a;;c"), num(2)}, "error"},
        {"GETARRAYITEM", {num(1), num(1)}, "fails"},

        {"TONUMBER", {txt("12.5 mm")}, "12.5"},
        {"TONUMBER", {txt("mm")}, "0"},
        {"TONUMBER", {num(12)}, "fails"},

        {"ISNULL", {err()}, "1"},
        {"ISNULL", {txt("")}, "1"},
        {"ISNULL", {txt("0")}, "0"},
        {"ISNULL", {num(0)}, "1"},
        {"ISNULL", {lng(0)}, "1"},
        {"ISNULL", {num(-2)}, "0"},
        {"ISNULL", {range()}, "fails"},
        {"ISPOSITIVE", {err()}, "0"},
        {"ISPOSITIVE", {txt("")}, "0"},
        {"ISPOSITIVE", {txt("2 mm")}, "1"},
        {"ISPOSITIVE", {txt("-2")}, "0"},
        {"ISPOSITIVE", {txt("abc")}, "0"},
        {"ISPOSITIVE", {num(0)}, "0"},
        {"ISPOSITIVE", {num(0.5)}, "1"},
        {"ISPOSITIVE", {range()}, "fails"},
    };
    for (const Case& c : cases) {
        std::string args;
        // Only for the failure message; error and range arguments appear in it as 0, their unused
        // number.
        for (const Arg& a : c.args)
            args += a.kind == Arg::Text ? std::string(" '") + a.text + "'"
                                        : " " + spread::formula::numberText(a.number);
        EXPECT_EQ(call(c.name, c.args), c.result) << c.name << args;
    }
    EXPECT_EQ(win::globalMemoryCount(), handles);
}

TEST(CustomFunctions, ToleranceMessageOnlyWithTheStandardsMessageFlag) {
    standards_test::FixtureLibrary library;
    const std::vector<Arg> noTolerance = {txt("sizes.txt"), num(5), num(13), num(0), num(0)};
    for (bool flag : {false, true}) {
        // A new one for each round, so the boxes of one setting are not counted for the other.
        win::ScriptedUser user;
        Qnd_DocSettings::current().setStandardsMessages(flag);
        // The same numbers are expected with the flag on and off: the flag adds the message and
        // leaves the result alone.
        EXPECT_EQ(call("STDSIZEWITHTOLERANCE", noTolerance), "13");
        EXPECT_EQ(call("STDWIDTHWITHTOLERANCE",
                       {txt("sizes.txt"), num(10), num(10), num(205), num(-5), num(2)}),
                  "210");
        // Switched off before the checks, because a failing ASSERT leaves the test at once and the
        // document settings outlive it.
        Qnd_DocSettings::current().setStandardsMessages(false);
        if (!flag) {
            EXPECT_TRUE(user.messageBoxes().empty());
            continue;
        }
        // One box per call: the tolerances add up to 0 in the first and to -3 in the second, and
        // neither sum is positive.
        ASSERT_EQ(user.messageBoxes().size(), 2u);
        EXPECT_EQ(user.messageBoxes()[0].text,
                  "Invalid tolerances provided.\n DownTolerance is :0UpTolerance is :0\n"
                  "Adding both tolerances should result in a positive value.");
        EXPECT_EQ(user.messageBoxes()[0].icon, UINT(MB_ICONEXCLAMATION));
        EXPECT_NE(user.messageBoxes()[1].text.find(":-5UpTolerance is :2\n"), std::string::npos);
    }
}

} // namespace

namespace {

TEST(CustomFunctions, AreComputedByTheSheetOnceRegistered) {
    standards_test::FixtureLibrary library;
    standards_test::SheetWindow window;
    // B1 holds 13, so B1+7 looks up the key 20, and ROUNDTO(B1,5)*2 is 15 * 2 = 30.
    window.fill({{"", "13"}});
    TsStandardsSS& sheet = window.sheet;
    // Refused while the name is still unknown, so the same formula passing below is due to the
    // registration.
    EXPECT_FALSE(sheet.SetFormula(1, 1, "GETCELL(\"bolts.txt\",\"M\",20)", TRUE));
    ASSERT_TRUE(registerFunctions(sheet));
    struct Case {
        const char* formula;
        const char* value;
    };
    const Case cases[] = {
        {"GETCELL(\"bolts.txt\",\"M\",20)", "joined"},
        {"getcell(\"bolts.txt\",\"M\",B1+7)", "joined"},
        {"STDSIZEWITHTOLERANCE(\"sizes.txt\",5,B1,1,3)", "12"},
        {"ROUNDTO(B1,5)*2", "30"},
        {"ISNULL(1/0)", "1"},
        {"ISNULL(GETARRAYITEM(\"a;b\",3))", "1"},
        {"GETARRAYITEM(\"a;b\",3)", ""},
        {"GETCELL(\"bolts.txt\",\"M30\")", "#VALUE!"},
    };
    for (const Case& c : cases) {
        // Each case overwrites A1 and leaves B1 alone, so the cases do not depend on their order.
        ASSERT_TRUE(sheet.SetFormula(1, 1, c.formula, TRUE)) << c.formula;
        EXPECT_EQ(window.value(1, 1), c.value) << c.formula;
    }
}

} // namespace
