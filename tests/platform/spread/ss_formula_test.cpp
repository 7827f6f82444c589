#include "spread/ss.h"
#include "ss_test_support.h"

#include "formula/fake_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "spread/formula/parser.h"
#include "spread/formula/text_handle.h"
#include "spread/formula/value.h"
#include "win/afxwin.h"
#include "win/global_memory.h"
#include "win/native_path.h"
#include "win/resources.h"
#include "win/scripted_user.h"

namespace {

using spread::formula::textFromHandle;
using spread::formula::textToHandle;
using sstest::TestGrid;

TEST(SsFormulaTest, SetWithDependenciesComputesAtOnceEvenWithAutoCalcOff) {
    TestGrid g;
    SSSetBool(g.grid, SSB_AUTOCALC, FALSE);
    SSSetData(g.grid, 1, 1, "2");
    EXPECT_TRUE(SSSetFormula(g.grid, 2, 1, "=A1*3", TRUE));
    EXPECT_EQ(g.value(2, 1), "6");
    EXPECT_TRUE(SSSetFormula(g.grid, 3, 1, "A1+1", FALSE));
    EXPECT_EQ(g.value(3, 1), ""); // not computed yet
    SSSetData(g.grid, 1, 1, "5");
    EXPECT_EQ(g.value(2, 1), "6"); // nothing recomputes with option 7 off
    EXPECT_TRUE(SSReCalcCell(g.grid, 3, 1));
    EXPECT_EQ(g.value(3, 1), "6");
    EXPECT_EQ(g.value(2, 1), "6");
    EXPECT_TRUE(SSReCalc(g.grid));
    EXPECT_EQ(g.value(2, 1), "15");
    double v = 0;
    EXPECT_TRUE(SSGetFloat(g.grid, 2, 1, &v));
    EXPECT_EQ(v, 15);
}

TEST(SsFormulaTest, RefusedFormulaLeavesTheCellAsItWas) {
    TestGrid g;
    SSSetData(g.grid, 1, 1, "old text");
    SSSetFormula(g.grid, 1, 2, "1+1", TRUE);
    const char* refused[] = {"A1+", "NOSUCH(1)", "SUM(1", "1 2", "ROUND(1)", "Z99999999"};
    for (const char* f : refused) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(SSSetFormula(g.grid, 1, 1, f, TRUE));
        EXPECT_EQ(g.data(1, 1), "old text");
        EXPECT_EQ(g.formula(1, 1), "");
        EXPECT_FALSE(SSSetFormula(g.grid, 1, 2, f, TRUE));
        EXPECT_EQ(g.formula(1, 2), "1+1");
        EXPECT_EQ(g.value(1, 2), "2");
    }
    EXPECT_FALSE(SSSetFormula(g.grid, 0, 1, "1+1", TRUE)); // a header cell holds none
    EXPECT_FALSE(SSSetFormula(g.grid, 9, 1, "1+1", TRUE)); // outside the grid
    // An empty text removes the formula.
    EXPECT_TRUE(SSSetFormula(g.grid, 1, 2, "", TRUE));
    EXPECT_EQ(g.formula(1, 2), "");
}

// The text is parsed once on its way in, whether the cell computes at once, later, or
// automatically, and whether the formula is taken or refused.
// One formula after another into a grid, each unlike the last (texts, calls, a refused
// text between them, one filled down): none keeps anything of the one before.
TEST(SsFormulaTest, EachFormulaHoldsOnlyWhatItsOwnTextSays) {
    TestGrid g(5, 12);
    SSSetBool(g.grid, SSB_AUTOCALC, FALSE);
    SSSetData(g.grid, 1, 1, "4");
    SSSetData(g.grid, 1, 2, "9");
    struct Step {
        int col, row;
        const char* text;
        const char* formula; // as read back; null: refused
        const char* value;
    } steps[] = {
        {2, 1, "CONCATENATE(\"ab\",\"cd\",A1)", "CONCATENATE(\"ab\",\"cd\",A1)", "abcd4"},
        {2, 2, "A1+1", "A1+1", "5"},
        {2, 3, "IF(A1>5,\"big\",SUM(A1:A2))", "IF(A1>5,\"big\",SUM(A1:A2))", "13"},
        {2, 4, "IF(A1>", nullptr, ""},
        {2, 5, "A4+1", "A4+1", "1"},
        {2, 6, "A5+1", "A5+1", "1"},
        {2, 7, "\"x\"", "\"x\"", "x"},
        {2, 8, "A7+1", "A7+1", "1"},
        {2, 9, "ROUND(A2/7,2)", "ROUND(A2/7,2)", "1.29"},
        {2, 10, "NOSUCH(1)", nullptr, ""},
        {2, 11, "A10+1", "A10+1", "1"},
    };
    for (const Step& s : steps)
        EXPECT_EQ(SSSetFormula(g.grid, s.col, s.row, s.text, FALSE) != 0, s.formula != nullptr)
            << s.text;
    ASSERT_TRUE(SSReCalc(g.grid));
    for (const Step& s : steps) {
        EXPECT_EQ(g.formula(s.col, s.row), s.formula ? s.formula : "") << s.text;
        EXPECT_EQ(g.value(s.col, s.row), s.value) << s.text;
    }
}

TEST(SsFormulaTest, EachFormulaIsParsedOnce) {
    TestGrid g;
    SSSetData(g.grid, 1, 1, "2");
    struct Case {
        const char* text;
        BOOL autoCalc, computeNow, taken;
    } cases[] = {
        {"A1*3", TRUE, FALSE, TRUE},      {"A1*3", FALSE, TRUE, TRUE},
        {"=R1C1+1", FALSE, FALSE, TRUE},  {"SUM(A1:A3)", TRUE, TRUE, TRUE},
        {"NOSUCH(1)", TRUE, TRUE, FALSE}, {"A1+", FALSE, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SSSetBool(g.grid, SSB_AUTOCALC, c.autoCalc);
        SSSetRefStyle(g.grid, c.text[1] == 'R' ? 2 : 1);
        std::uint64_t before = spread::formula::parseCount();
        EXPECT_EQ(SSSetFormula(g.grid, 2, 2, c.text, c.computeNow), c.taken);
        EXPECT_EQ(spread::formula::parseCount() - before, 1u);
    }
    SSSetRefStyle(g.grid, 1);
    EXPECT_EQ(g.formula(2, 2), "SUM(A1:A3)");
    EXPECT_EQ(g.value(2, 2), "2");
}

// A formula reads a cell's number once worked out; every change of what the cell holds
// or how its type reads it is seen by the next computation.
TEST(SsFormulaTest, NumbersReadByFormulasFollowEveryChangeOfTheirCell) {
    TestGrid g;
    ASSERT_TRUE(SSSetFormula(g.grid, 2, 1, "A1*2", TRUE));
    SSSetValue(g.grid, 3, 3, "21");
    SSCELLTYPE check;
    SSSetTypeCheckBox(g.grid, &check, 768, "", nullptr, 6, nullptr, 6, nullptr, 6, nullptr, 6,
                      nullptr, 0, nullptr, 0);
    const struct {
        const char* what;
        std::function<void()> change;
        const char* b1;
    } changes[] = {
        {"number as text", [&] { SSSetValue(g.grid, 1, 1, "5"); }, "10"},
        {"text", [&] { SSSetValue(g.grid, 1, 1, "abc"); }, "#VALUE!"},
        {"number again", [&] { SSSetData(g.grid, 1, 1, " 7 "); }, "14"},
        {"formula over it", [&] { SSSetFormula(g.grid, 1, 1, "3", TRUE); }, "6"},
        {"formula giving a text", [&] { SSSetFormula(g.grid, 1, 1, "\"x\"", TRUE); }, "#VALUE!"},
        // The cell's text is back once its formula is gone.
        {"formula removed", [&] { SSSetFormula(g.grid, 1, 1, "", TRUE); }, "14"},
        {"number", [&] { SSSetValue(g.grid, 1, 1, "5"); }, "10"},
        {"check box type", [&] { SSSetCellType(g.grid, 1, 1, &check); }, "0"}, // "5" unticked
        {"copied over", [&] { SSCopyRange(g.grid, 3, 3, 3, 3, 1, 1); }, "42"},
        {"cleared", [&] { SSSetValue(g.grid, 1, 1, ""); }, "0"},
    };
    for (const auto& s : changes) {
        SCOPED_TRACE(s.what);
        s.change();
        SSReCalc(g.grid);
        EXPECT_EQ(g.value(2, 1), s.b1);
    }
}

TEST(SsFormulaTest, WithAutoCalcOnAChangeRecomputesItsDependents) {
    TestGrid g;
    EXPECT_TRUE(SSGetBool(g.grid, SSB_AUTOCALC)); // a new grid computes automatically
    SSSetFormula(g.grid, 3, 1, "B1+1", FALSE);
    SSSetFormula(g.grid, 2, 1, "A1*2", FALSE);
    SSSetData(g.grid, 1, 1, "4");
    EXPECT_EQ(g.value(3, 1), "9");
    SSSetValue(g.grid, 1, 1, "10");
    EXPECT_EQ(g.value(3, 1), "21");
    SSSetData(g.grid, 1, 1, "x");
    EXPECT_EQ(g.value(3, 1), "#VALUE!");
    // A circle gives an error, not a hang.
    SSSetFormula(g.grid, 1, 1, "C1", FALSE);
    EXPECT_EQ(g.value(1, 1), "#REF!");
}

TEST(SsFormulaTest, FormulasReadBackInTheCurrentReferenceStyle) {
    TestGrid g;
    ASSERT_TRUE(SSSetFormula(g.grid, 3, 3, "=$A$1+b2", FALSE));
    EXPECT_EQ(g.formula(3, 3), "$A$1+B2");
    EXPECT_TRUE(SSSetRefStyle(g.grid, 2));
    EXPECT_EQ(g.formula(3, 3), "R1C1+R[-1]C[-1]");
    EXPECT_TRUE(SSSetFormula(g.grid, 4, 4, "R[-1]C*2", FALSE));
    EXPECT_TRUE(SSSetRefStyle(g.grid, 0));
    EXPECT_EQ(g.formula(4, 4), "D3*2");
    EXPECT_FALSE(SSSetRefStyle(g.grid, 3));
}

TEST(SsFormulaTest, RowsColumnsCopiesAndSwapsCarryTheirFormulas) {
    TestGrid g(6, 6);
    SSSetBool(g.grid, SSB_AUTOCALC, TRUE);
    SSSetData(g.grid, 1, 2, "3");
    SSSetFormula(g.grid, 2, 1, "A2*2", TRUE);
    EXPECT_TRUE(SSInsRow(g.grid, 1));
    EXPECT_EQ(g.formula(2, 2), "A3*2");
    EXPECT_EQ(g.value(2, 2), "6");
    EXPECT_TRUE(SSInsCol(g.grid, 1));
    EXPECT_EQ(g.formula(3, 2), "B3*2");

    EXPECT_TRUE(SSCopyRange(g.grid, 3, 2, 3, 2, 3, 4));
    EXPECT_EQ(g.formula(3, 4), "B5*2");
    // A row copied from its header cell on brings its formula along too.
    EXPECT_TRUE(SSCopyRange(g.grid, SS_HEADER, 2, 6, 2, SS_HEADER, 5));
    EXPECT_EQ(g.formula(3, 5), "B6*2");
    SSSetData(g.grid, 2, 6, "4");
    EXPECT_EQ(g.value(3, 5), "8");
    SSSetData(g.grid, 3, 5, "");

    SSSetData(g.grid, 2, 3, "1");
    SSSetData(g.grid, 2, 2, "7");
    EXPECT_TRUE(SSSwapRange(g.grid, 1, 2, 6, 2, 1, 3)); // rows 2 and 3 trade places
    EXPECT_EQ(g.formula(3, 3), "B4*2");
    EXPECT_EQ(g.data(2, 3), "7");

    EXPECT_TRUE(SSDelRow(g.grid, 4));
    EXPECT_EQ(g.formula(3, 3), "#REF!*2");
    EXPECT_EQ(g.value(3, 3), "#REF!");
    EXPECT_TRUE(SSDelCol(g.grid, 3));
    EXPECT_EQ(g.formula(3, 3), "");
    EXPECT_FALSE(SSDelRow(g.grid, 7));
}

// ---- custom functions

std::vector<std::string> gArgs;
HWND gWriteGrid = nullptr;

std::string describe(const SS_VALUE& v) {
    switch (v.Type) {
    case SS_VALUE_TYPE_LONG:
        return "long " + std::to_string(v.Val.Long);
    case SS_VALUE_TYPE_DOUBLE:
        return "double " + spread::formula::numberText(v.Val.Double);
    case SS_VALUE_TYPE_STR:
        return "text '" + textFromHandle(v.Val.hText) + "'";
    case SS_VALUE_TYPE_CELL:
        return "cell " + std::to_string(v.Val.Cell.Col) + "," + std::to_string(v.Val.Cell.Row);
    default:
        return "type " + std::to_string(v.Type);
    }
}

// Records its arguments, answers the text "done" in a new handle.
bool recordArgs(SS_VALUE* result, SS_VALUE* args, short n) {
    gArgs.clear();
    for (short i = 0; i < n; ++i)
        gArgs.push_back((args[i].Status == SS_VALUE_STATUS_ERROR ? "error " : "") +
                        describe(args[i]));
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_STR;
    result->Val.hText = textToHandle("done");
    return true;
}

TEST(SsFormulaTest, FlagsDecideHowACellArgumentArrives) {
    struct Case {
        long flags;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {0, {"double 5", "text 'Beam'", "text ''", "error long 0", "double 1.5"}},
        {SS_CUSTFUNC_WANTCELLREF, {"cell 1,1", "cell 1,2", "cell 1,3", "cell 1,4", "double 1.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        TestGrid g;
        SSSetData(g.grid, 1, 1, "5");
        SSSetData(g.grid, 1, 2, "Beam");
        SSSetFormula(g.grid, 1, 4, "1/0", TRUE);
        size_t blocks = win::globalMemoryCount();
        ASSERT_TRUE(SSAddCustomFunctionExt(g.grid, "LOOKAT", 1, 5, recordArgs, c.flags));
        ASSERT_TRUE(SSSetFormula(g.grid, 2, 1, "lookat(A1,A2,A3,A4,1.5)", TRUE));
        EXPECT_EQ(gArgs, c.seen);
        EXPECT_EQ(g.value(2, 1), "done");
        // Argument texts freed by the grid, the result's handle taken and freed.
        EXPECT_EQ(win::globalMemoryCount(), blocks);
        EXPECT_FALSE(SSSetFormula(g.grid, 2, 2, "LOOKAT()", TRUE)); // too few
    }
}

// Answers "error or no value".
bool noValue(SS_VALUE* result, SS_VALUE*, short) {
    result->Status = SS_VALUE_STATUS_ERROR;
    return true;
}

// Whether a formula gave an error is asked of its result, not read from its text.
TEST(SsFormulaTest, FormulaErrorIsTheResultsKindNotItsText) {
    TestGrid g(3, 8);
    ASSERT_TRUE(SSAddCustomFunctionExt(g.grid, "NOTHING", 0, 0, noValue, 0));
    SSSetData(g.grid, 1, 1, "#DIV/0!");
    SSSetFormula(g.grid, 1, 2, "1/0", TRUE);
    SSSetFormula(g.grid, 1, 3, "NOTHING()", TRUE);
    SSSetFormula(g.grid, 1, 4, "\"\"", TRUE);
    SSSetFormula(g.grid, 1, 5, "A2+1", TRUE);
    SSSetFormula(g.grid, 1, 6, "ISERROR(A2)", TRUE);
    SSSetFormula(g.grid, 1, 7, "\"#N/A\"", TRUE);
    SSSetBool(g.grid, SSB_AUTOCALC, FALSE);
    SSSetFormula(g.grid, 1, 8, "1/0", FALSE); // not computed yet
    const bool expected[] = {false, true, true, false, true, false, false, false};
    for (int row = 1; row <= 8; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(SSIsFormulaError(g.grid, 1, row) != 0, expected[row - 1]);
    }
    EXPECT_EQ(g.value(1, 3), "");
    EXPECT_FALSE(SSIsFormulaError(g.grid, 9, 1));
    HWND dead = g.grid;
    DestroyWindow(g.grid);
    g.grid = nullptr;
    EXPECT_FALSE(SSIsFormulaError(dead, 1, 2));
}

// A logical result is told apart from the number text it reads back as.
TEST(SsFormulaTest, FormulaLogicalIsTheResultsKindNotItsText) {
    TestGrid g(3, 5);
    SSSetData(g.grid, 1, 1, "1");
    SSSetFormula(g.grid, 1, 2, "A1=1", TRUE);
    SSSetFormula(g.grid, 1, 3, "A1+0", TRUE);
    SSSetFormula(g.grid, 1, 4, "NOT(A2)", TRUE);
    SSSetFormula(g.grid, 1, 5, "\"TRUE\"", TRUE);
    const bool expected[] = {false, true, false, true, false};
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(SSIsFormulaLogical(g.grid, 1, row) != 0, expected[row - 1]);
    }
    HWND dead = g.grid;
    DestroyWindow(g.grid);
    g.grid = nullptr;
    EXPECT_FALSE(SSIsFormulaLogical(dead, 1, 2));
}

// A custom function's answer of 1.
bool answerOne(SS_VALUE* result) {
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_LONG;
    result->Val.Long = 1;
    return true;
}

// Writes into the grid it computes for, then answers 1.
bool writeBack(SS_VALUE* result, SS_VALUE*, short) {
    SSSetData(gWriteGrid, 3, 3, "written");
    return answerOne(result);
}

TEST(SsFormulaTest, CallbackMayWriteIntoItsGrid) {
    TestGrid g;
    SSSetBool(g.grid, SSB_AUTOCALC, TRUE);
    gWriteGrid = g.grid;
    SSAddCustomFunctionExt(g.grid, "WRITEBACK", 0, 0, writeBack, 0);
    SSSetFormula(g.grid, 4, 3, "C3&\"!\"", FALSE);
    EXPECT_TRUE(SSSetFormula(g.grid, 1, 1, "WRITEBACK()", TRUE));
    EXPECT_EQ(g.value(1, 1), "1");
    EXPECT_EQ(g.data(3, 3), "written");
    EXPECT_EQ(g.value(4, 3), "written!"); // the write was taken up after the computation
}

// Writes a number into A1 of the grid it computes for, then answers 1.
bool writeA1(SS_VALUE* result, SS_VALUE*, short) {
    SSSetValue(gWriteGrid, 1, 1, "9");
    return answerOne(result);
}

// A formula reading the cell computed just before it is handed that number, unless a
// callback in between wrote the sheet (here over that cell): then it reads what the
// cell holds now.
TEST(SsFormulaTest, AFormulaReadsACellACallbackWroteAfterItWasComputed) {
    TestGrid g;
    SSSetBool(g.grid, SSB_AUTOCALC, FALSE);
    gWriteGrid = g.grid;
    SSAddCustomFunctionExt(g.grid, "WRITEA1", 0, 0, writeA1, 0);
    ASSERT_TRUE(SSSetFormula(g.grid, 1, 1, "2+3", FALSE));
    ASSERT_TRUE(SSSetFormula(g.grid, 2, 1, "WRITEA1()", FALSE));
    ASSERT_TRUE(SSSetFormula(g.grid, 3, 1, "A1+1", FALSE));
    ASSERT_TRUE(SSSetFormula(g.grid, 1, 2, "A1+1", FALSE));
    EXPECT_TRUE(SSReCalc(g.grid));
    double a1 = 0, c1 = 0, a2 = 0;
    ASSERT_TRUE(SSGetFloat(g.grid, 1, 1, &a1));
    ASSERT_TRUE(SSGetFloat(g.grid, 3, 1, &c1));
    ASSERT_TRUE(SSGetFloat(g.grid, 1, 2, &a2));
    EXPECT_EQ(c1, a1 + 1); // computed right after the callback
    EXPECT_EQ(a2, a1 + 1);
    EXPECT_EQ(g.value(2, 1), "1");
}

TEST(SsFormulaTest, CallbackOverwritingAFormulaCellRecomputesItsReaders) {
    TestGrid g;
    SSSetBool(g.grid, SSB_AUTOCALC, TRUE);
    gWriteGrid = g.grid;
    SSAddCustomFunctionExt(g.grid, "WRITEBACK", 0, 0, writeBack, 0);
    SSSetFormula(g.grid, 3, 3, "2*5", FALSE);
    SSSetFormula(g.grid, 4, 3, "C3&\"!\"", FALSE);
    SSSetFormula(g.grid, 5, 3, "D3&\"?\"", FALSE);
    EXPECT_EQ(g.value(5, 3), "10!?");
    // Only the callback's cell computes: what reads C3 follows from the write alone.
    EXPECT_TRUE(SSSetFormula(g.grid, 1, 1, "WRITEBACK()", TRUE));
    EXPECT_EQ(g.data(3, 3), "written");
    EXPECT_EQ(g.value(4, 3), "written!");
    EXPECT_EQ(g.value(5, 3), "written!?");
}

// Destroys the grid it computes for: the computation must not outlive its grid.
bool destroyGrid(SS_VALUE* result, SS_VALUE*, short) {
    DestroyWindow(gWriteGrid);
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_LONG;
    result->Val.Long = 0;
    return true;
}

TEST(SsFormulaTest, CallbackDestroyingItsGridEndsTheCallSafely) {
    TestGrid g;
    gWriteGrid = g.grid;
    SSSetBool(g.grid, SSB_AUTOCALC, FALSE);
    SSAddCustomFunctionExt(g.grid, "CLOSEIT", 0, 0, destroyGrid, 0);
    SSSetFormula(g.grid, 2, 1, "A1+1", FALSE);
    SSSetFormula(g.grid, 1, 1, "CLOSEIT()", FALSE);
    EXPECT_TRUE(IsWindow(g.grid));
    SSReCalc(g.grid);
    EXPECT_FALSE(IsWindow(g.grid));
    EXPECT_FALSE(SSReCalc(g.grid));
}

// ---- a callback that opens a modal dialog which loads and computes another grid

constexpr UINT kLookupDialog = 9301;
constexpr int kLookupGrid = 1004;
std::string gTableFile;

bool lookupInDialog(SS_VALUE* result, SS_VALUE*, short) {
    CDialog dlg(kLookupDialog);
    dlg.DoModal();
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_STR;
    result->Val.hText = textToHandle(gArgs.empty() ? "" : gArgs[0]);
    return true;
}

TEST(SsFormulaTest, CallbackMayRunAModalDialogThatComputesAnotherGrid) {
    sstest::TempDir dir;
    gTableFile = dir.file("table.ss");
    {
        TestGrid table;
        SSSetData(table.grid, 1, 1, "21");
        SSSetFormula(table.grid, 2, 1, "A1*2", FALSE);
        ASSERT_TRUE(SSSaveToFile(table.grid, gTableFile.c_str(), FALSE));
    }
    win::DialogTemplate t;
    t.id = kLookupDialog;
    t.cx = 200, t.cy = 100;
    t.style = WS_POPUP | WS_CAPTION;
    t.items.push_back({kLookupGrid, "fpSpread70", "", 5, 5, 150, 60, WS_CHILD | WS_VISIBLE, 0});
    t.items.push_back(
        {IDOK, "Button", "OK", 160, 5, 30, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0});
    win::registerDialogTemplate(nullptr, t);

    win::ScriptedUser user;
    user.onModal(kLookupDialog, [](win::ModalDriver& d) {
        HWND inner = d.item(kLookupGrid);
        ASSERT_TRUE(SSLoadFromFile(inner, gTableFile.c_str()));
        ASSERT_TRUE(SSReCalc(inner));
        char buf[32] = {};
        SSGetValue(inner, 2, 1, buf);
        gArgs = {buf};
        d.click(IDOK);
    });
    TestGrid g;
    SSAddCustomFunctionExt(g.grid, "LOOKUP", 1, 1, lookupInDialog, 0);
    EXPECT_TRUE(SSSetFormula(g.grid, 1, 1, "LOOKUP(1)&\" kN\"", TRUE));
    EXPECT_EQ(g.value(1, 1), "42 kN");
    EXPECT_TRUE(user.unexpected().empty());
    EXPECT_EQ(user.modalDialogs(), std::vector<UINT>{kLookupDialog});
}

// ---- files

int gTimesTen = 0;
bool timesTen(SS_VALUE* result, SS_VALUE* args, short) {
    ++gTimesTen;
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_DOUBLE;
    result->Val.Double = args[0].Val.Double * 10;
    return true;
}

// The length limit is for texts that callers give: a formula that the grid's own edits
// made longer keeps working after a save and a load, and is never kept dead with its
// old result.
TEST(SsFormulaTest, FormulaLengthenedByTheGridSurvivesSaveAndLoad) {
    sstest::TempDir dir;
    std::string file = dir.file("long.ss");
    std::string text = "A9";
    while (text.size() < 8192)
        text += "+A9";
    ASSERT_EQ(text.size(), 8192u);
    const int terms = int(text.size() + 1) / 3;
    {
        TestGrid g(3, 12);
        SSSetValue(g.grid, 1, 9, "1");
        ASSERT_TRUE(SSSetFormula(g.grid, 3, 1, text.c_str(), TRUE));
        EXPECT_FALSE(SSSetFormula(g.grid, 3, 3, (text + "+1").c_str(), TRUE)); // too long
        ASSERT_TRUE(SSInsRow(g.grid, 1));
        EXPECT_EQ(SSGetFormulaLen(g.grid, 3, 2), 4 * terms - 1);
        ASSERT_TRUE(SSSaveToFile(g.grid, file.c_str(), FALSE));
    }
    TestGrid g(3, 12);
    ASSERT_TRUE(SSLoadFromFile(g.grid, file.c_str()));
    EXPECT_EQ(g.value(3, 2), std::to_string(terms));
    SSSetBool(g.grid, SSB_AUTOCALC, FALSE);
    SSSetValue(g.grid, 1, 10, "2");
    ASSERT_TRUE(SSReCalc(g.grid));
    EXPECT_EQ(g.value(3, 2), std::to_string(2 * terms));
    EXPECT_EQ(SSGetFormulaLen(g.grid, 3, 2), 4 * terms - 1);
}

// A computed number is kept however the cell is read, retyped, copied or saved, with
// nothing computed again.
TEST(SsFormulaTest, AComputedNumberIsKeptThroughTypesCopiesAndFiles) {
    sstest::TempDir dir;
    std::string file = dir.file("kept.ss");
    auto number = [](HWND grid, int col, int row) {
        double v = -1;
        return SSGetFloat(grid, col, row, &v) ? v : -1;
    };
    {
        TestGrid g;
        SSSetBool(g.grid, SSB_AUTOCALC, FALSE);
        SSSetValue(g.grid, 1, 1, "2.5");
        ASSERT_TRUE(SSSetFormula(g.grid, 2, 1, "A1*2", TRUE));
        ASSERT_TRUE(SSSetFormula(g.grid, 2, 2, "B1+1", TRUE));
        EXPECT_EQ(g.value(2, 2), "6");
        SSCELLTYPE check;
        SSSetTypeCheckBox(g.grid, &check, 768, "", nullptr, 6, nullptr, 6, nullptr, 6, nullptr, 6,
                          nullptr, 0, nullptr, 0);
        ASSERT_TRUE(SSSetCellType(g.grid, 2, 1, &check));
        EXPECT_EQ(g.value(2, 1), "1"); // a non-zero result ticks it
        ASSERT_TRUE(SSCopyRange(g.grid, 2, 2, 2, 2, 3, 2));
        EXPECT_EQ(number(g.grid, 2, 1), 5);
        EXPECT_EQ(number(g.grid, 3, 2), 6);
        ASSERT_TRUE(SSSaveToFile(g.grid, file.c_str(), FALSE));
    }
    TestGrid g;
    ASSERT_TRUE(SSLoadFromFile(g.grid, file.c_str()));
    EXPECT_EQ(number(g.grid, 2, 1), 5);
    EXPECT_EQ(number(g.grid, 2, 2), 6);
    EXPECT_EQ(number(g.grid, 3, 2), 6);
    EXPECT_EQ(g.value(2, 1), "1");
}

TEST(SsFormulaTest, LoadKeepsCustomFunctionsAndDoesNotRecompute) {
    sstest::TempDir dir;
    std::string file = dir.file("sheet.ss");
    {
        TestGrid g;
        SSAddCustomFunctionExt(g.grid, "TIMESTEN", 1, 1, timesTen, 0);
        SSSetData(g.grid, 1, 1, "2");
        SSSetFormula(g.grid, 2, 1, "TIMESTEN(A1)", TRUE);
        SSSetFormula(g.grid, 2, 2, "A1+1", TRUE);
        SSInsRow(g.grid, 1); // the saved texts follow the moved references
        ASSERT_TRUE(SSSaveToFile(g.grid, file.c_str(), FALSE));
    }
    for (bool registerFirst : {true, false}) {
        SCOPED_TRACE(registerFirst);
        TestGrid g;
        SSSetBool(g.grid, SSB_AUTOCALC, TRUE);
        if (registerFirst)
            SSAddCustomFunctionExt(g.grid, "TIMESTEN", 1, 1, timesTen, 0);
        gTimesTen = 0;
        ASSERT_TRUE(SSLoadFromFile(g.grid, file.c_str()));
        EXPECT_EQ(gTimesTen, 0);
        EXPECT_EQ(g.value(2, 2), "20"); // the saved result
        EXPECT_EQ(g.formula(2, 2), "TIMESTEN(A2)");
        EXPECT_EQ(g.formula(2, 3), "A2+1");
        if (!registerFirst)
            SSAddCustomFunctionExt(g.grid, "TIMESTEN", 1, 1, timesTen, 0);
        SSSetData(g.grid, 1, 2, "3");
        EXPECT_EQ(g.value(2, 2), "30");
        EXPECT_EQ(g.value(2, 3), "4");
        EXPECT_TRUE(SSGetBool(g.grid, SSB_AUTOCALC)); // options are not in the file
        // A reset empties the grid but keeps its functions.
        EXPECT_TRUE(SSReset(g.grid));
        EXPECT_EQ(g.formula(2, 2), "");
        EXPECT_TRUE(SSSetFormula(g.grid, 1, 1, "TIMESTEN(4)", TRUE));
        EXPECT_EQ(g.value(1, 1), "40");
    }
}

TEST(SsFormulaTest, FileThatCannotBeReadWholeLeavesTheGridUnchanged) {
    sstest::TempDir dir;
    std::string good = dir.file("good.ss");
    std::string saved;
    {
        TestGrid g;
        SSSetData(g.grid, 1, 1, "kept");
        ASSERT_TRUE(SSSaveToFile(g.grid, good.c_str(), FALSE));
        std::ifstream in(good, std::ios::binary);
        saved.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::pair<const char*, std::string> files[] = {
        {"garbage.ss", "\x01\x02 not a sheet\n"},
        {"empty.ss", ""},
        {"cut.ss", saved.substr(0, saved.size() - 4)},
        {"future.ss", "QNDSHEET 99\n" + saved.substr(saved.find('\n') + 1)},
    };
    TestGrid g(3, 3);
    SSSetData(g.grid, 2, 2, "mine");
    SSSetFormula(g.grid, 3, 3, "B2&\"!\"", TRUE);
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        std::string path = dir.file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_FALSE(SSLoadFromFile(g.grid, path.c_str()));
        EXPECT_EQ(g.data(2, 2), "mine");
        EXPECT_EQ(g.formula(3, 3), "B2&\"!\"");
        EXPECT_EQ(SSGetMaxCols(g.grid), 3);
    }
    EXPECT_FALSE(SSLoadFromFile(g.grid, dir.file("missing.ss").c_str()));
    EXPECT_FALSE(SSLoadFromFile(g.grid, "bad|name.ss"));
    EXPECT_TRUE(SSLoadFromFile(g.grid, good.c_str()));
    EXPECT_EQ(g.data(1, 1), "kept");
}

// The application names sheet files the Windows way: a drive, backslashes and a case
// of its own; the grid finds them in the file system's form.
TEST(SsFormulaTest, FilesAreNamedByTheirWindowsPaths) {
    sstest::TempDir dir;
    const std::string folder = "C:" + win::windowsPath(dir.path.string(), true);
    {
        TestGrid g;
        SSSetData(g.grid, 1, 1, "kept");
        ASSERT_TRUE(SSSaveToFile(g.grid, (folder + "Sheet.ss").c_str(), FALSE));
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path / "Sheet.ss"));
    TestGrid g;
    ASSERT_TRUE(SSLoadFromFile(g.grid, (folder + "SHEET.SS").c_str()));
    EXPECT_EQ(g.data(1, 1), "kept");
    EXPECT_FALSE(SSSaveToFile(g.grid, (folder + "a?b.ss").c_str(), FALSE));
}

TEST(SsFormulaTest, FormulaThatGivesTheEmptyTextIsATextToItsDependents) {
    // A1 computes the empty text; A2 is an empty cell.
    TestGrid g;
    ASSERT_TRUE(SSSetFormula(g.grid, 1, 1, "LEFT(\"a\",0)", TRUE));
    struct Case {
        const char* formula;
        const char* expected;
    } cases[] = {
        {"A1", ""},
        {"ISBLANK(A1)", "FALSE"},
        {"ISBLANK(A2)", "TRUE"},
        {"ISTEXT(A1)", "TRUE"},
        {"A1&\"x\"", "x"},
        {"A1=\"\"", "TRUE"},
        {"LEN(A1)", "0"},
        {"A1+1", "#VALUE!"},
        {"A2+1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        ASSERT_TRUE(SSSetFormula(g.grid, 2, 1, c.formula, TRUE));
        EXPECT_EQ(g.value(2, 1), c.expected);
    }
}

TEST(SsFormulaTest, LineInsertedPushesTheLastLineOffWithItsFormulas) {
    // The grid keeps its size: the last row or column falls off. Its formulas go
    // with it, and a reference to it is lost like one to a deleted line.
    TestGrid g; // 5 x 5
    ASSERT_TRUE(SSSetFormula(g.grid, 1, 5, "1+1", TRUE));
    ASSERT_TRUE(SSSetFormula(g.grid, 2, 1, "A5*10", TRUE));
    ASSERT_TRUE(SSSetFormula(g.grid, 3, 1, "SUM(A4:A5)", TRUE));
    SSSetData(g.grid, 1, 4, "7");
    EXPECT_EQ(g.value(2, 1), "20");
    ASSERT_TRUE(SSInsRow(g.grid, 1));
    EXPECT_EQ(g.data(1, 5), "7");
    EXPECT_EQ(g.formula(2, 2), "#REF!*10");
    EXPECT_EQ(g.value(2, 2), "#REF!");
    EXPECT_EQ(g.formula(3, 2), "SUM(A5:A5)"); // keeps the row that is left
    EXPECT_EQ(g.value(3, 2), "7");
    ASSERT_TRUE(SSSetMaxRows(g.grid, 6)); // the row that fell off comes back empty
    EXPECT_EQ(g.formula(1, 6), "");
    EXPECT_EQ(g.value(1, 6), "");

    ASSERT_TRUE(SSSetFormula(g.grid, 5, 1, "3", TRUE));
    ASSERT_TRUE(SSSetFormula(g.grid, 1, 1, "E1+1", TRUE));
    EXPECT_EQ(g.value(1, 1), "4");
    ASSERT_TRUE(SSInsCol(g.grid, 1));
    EXPECT_EQ(g.formula(2, 1), "#REF!+1");
    ASSERT_TRUE(SSSetMaxCols(g.grid, 6));
    EXPECT_EQ(g.formula(6, 1), "");
}

TEST(SsFormulaTest, ComputedNumberReadsAsTheTextFormulasMakeOfIt) {
    TestGrid g;
    struct Case {
        const char* formula;
        const char* text;
    } cases[] = {
        {"1/3", "0.333333333333333"},
        {"-1/3", "-0.333333333333333"},
        {"0.1+0.2", "0.3"},
        {"10^20", "1E+20"},
        {"10^-5", "0.00001"},
        {"10^-10", "1E-10"},
        {"2/3*10^17", "6.66666666666667E+16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        ASSERT_TRUE(SSSetFormula(g.grid, 1, 1, c.formula, TRUE));
        ASSERT_TRUE(SSSetFormula(g.grid, 2, 1, "A1&\"\"", TRUE));
        EXPECT_EQ(g.value(1, 1), c.text);
        EXPECT_EQ(g.data(1, 1), c.text);
        EXPECT_EQ(g.value(2, 1), c.text);
    }
}

TEST(SsFormulaTest, CheckBoxComputedByAFormulaReadsOneOrZero) {
    TestGrid g;
    SSCELLTYPE type;
    ASSERT_TRUE(SSSetTypeCheckBox(g.grid, &type, 768, "", nullptr, 0, nullptr, 0, nullptr, 0,
                                  nullptr, 0, nullptr, 0, nullptr, 0));
    ASSERT_TRUE(SSSetCellType(g.grid, 1, 1, &type));
    struct Case {
        const char* formula;
        const char* box;
    } cases[] = {{"1=1", "1"}, {"1=2", "0"}, {"5", "1"}, {"0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        ASSERT_TRUE(SSSetFormula(g.grid, 1, 1, c.formula, TRUE));
        EXPECT_EQ(g.value(1, 1), c.box);
        EXPECT_EQ(g.data(1, 1), c.box);
    }
}

TEST(SsFormulaTest, ComboBoxComputedByAFormulaReadsTheIndexOfItsItem) {
    TestGrid g;
    SSCELLTYPE type;
    ASSERT_TRUE(SSSetTypeComboBox(g.grid, &type, 0x100000, "A\tB\t3"));
    ASSERT_TRUE(SSSetCellType(g.grid, 1, 1, &type));
    struct Case {
        const char* formula;
        const char* value;
        const char* data;
    } cases[] = {
        {"\"B\"", "1", "B"}, {"1+2", "2", "3"}, {"\"x\"", "", "x"}, {"1/0", "#DIV/0!", "#DIV/0!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        ASSERT_TRUE(SSSetFormula(g.grid, 1, 1, c.formula, TRUE));
        EXPECT_EQ(g.value(1, 1), c.value);
        EXPECT_EQ(g.data(1, 1), c.data);
    }
}

// Formulas filled down a column are computed many at a time; each must still give what
// it gives on its own: a fill that reads its own column higher up, one broken by a
// literal or by an error, one that divides by zero, one that reads downwards (computed
// bottom up), all longer than a batch. Each is computed, its literals changed, and
// computed again, so that a number left by the first pass cannot pass for the second.
TEST(SsFormulaTest, FilledFormulasGiveWhatEachGivesOnItsOwn) {
    constexpr int kRows = 700;
    struct Case {
        const char* name;
        std::function<void(HWND)> formulas;
        std::function<void(HWND, int seed)> literals;
        std::function<std::string(int row, int seed)> expected; // column A's value
    };
    // Column A from `first` to `last`: "A" and the row `step` away, then `tail`.
    auto fill = [](HWND grid, int first, int last, int step, const char* tail) {
        for (int r = first; r <= last; ++r) {
            std::string text = "A" + std::to_string(r + step) + tail;
            ASSERT_TRUE(SSSetFormula(grid, 1, r, text.c_str(), FALSE)) << text;
        }
    };
    auto set = [](HWND grid, int row, int value) {
        SSSetValue(grid, 1, row, std::to_string(value).c_str());
    };
    const Case cases[] = {
        {"chain", [&](HWND g) { fill(g, 2, kRows, -1, "+1"); },
         [&](HWND g, int seed) { set(g, 1, seed); },
         [](int r, int seed) { return std::to_string(seed + r - 1); }},
        {"two rows up", [&](HWND g) { fill(g, 3, kRows, -2, "+1"); },
         [&](HWND g, int seed) {
             set(g, 1, seed);
             set(g, 2, 2 * seed);
         },
         [](int r, int seed) { return std::to_string((r % 2 ? seed : 2 * seed) + (r - 1) / 2); }},
        {"broken by a text",
         [&](HWND g) {
             fill(g, 2, kRows, -1, "+1");
             SSSetData(g, 1, 300, "x");
         },
         [&](HWND g, int seed) { set(g, 1, seed); },
         [](int r, int seed) {
             return r < 300 ? std::to_string(seed + r - 1)
                            : std::string(r == 300 ? "x" : "#VALUE!");
         }},
        {"divides by zero",
         [&](HWND g) {
             fill(g, 2, kRows, -1, "-1");
             SSSetFormula(g, 1, 301, "1/A300", FALSE);
         },
         [&](HWND g, int seed) { set(g, 1, 298 + seed); },
         [](int r, int seed) {
             if (r < 301)
                 return std::to_string(299 + seed - r); // A300: seed - 1
             if (seed == 1)
                 return std::string("#DIV/0!");
             return std::to_string(1.0 / (seed - 1) - (r - 301));
         }},
        {"reads downwards", [&](HWND g) { fill(g, 1, kRows - 1, 1, "+1"); },
         [&](HWND g, int seed) { set(g, kRows, seed); },
         [](int r, int seed) { return std::to_string(seed + kRows - r); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGrid g(2, kRows);
        SSSetBool(g.grid, SSB_AUTOCALC, FALSE);
        c.formulas(g.grid);
        for (int seed : {1, 5}) {
            c.literals(g.grid, seed);
            ASSERT_TRUE(SSReCalc(g.grid));
            for (int r = 1; r <= kRows; ++r) {
                // A number is compared as a number, anything else as the cell's text.
                std::string expected = c.expected(r, seed);
                char* end = nullptr;
                double number = std::strtod(expected.c_str(), &end);
                double v = 0;
                if (*end == '\0')
                    ASSERT_TRUE(SSGetFloat(g.grid, 1, r, &v) && v == number)
                        << "seed " << seed << " row " << r << ": " << v << " not " << expected;
                else
                    ASSERT_EQ(g.value(1, r), expected) << "seed " << seed << " row " << r;
            }
        }
    }
}

// Random sheets of filled arithmetic (numbers, texts, empty cells, zeros, circles,
// references up, down and across) give the same values in the grid, which computes a
// fill many at a time, as in a sheet that gives the engine one result at a time.
TEST(SsFormulaTest, FilledArithmeticGivesWhatOneAtATimeGives) {
    constexpr int kCols = 3, kRows = 600;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        auto pick = [&](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(random);
        };
        TestGrid g(kCols, kRows);
        SSSetBool(g.grid, SSB_AUTOCALC, FALSE);
        spread::formula::test::FakeSheet one;
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r) {
                int kind = pick(0, 9);
                if (kind < 6) {
                    int n = pick(-3, 9);
                    SSSetValue(g.grid, c, r, std::to_string(n).c_str());
                    one.cells[{c, r}] = spread::formula::Value::number(n);
                } else if (kind == 6) {
                    SSSetData(g.grid, c, r, "x");
                    one.cells[{c, r}] = spread::formula::Value::text("x");
                }
            }
        auto operand = [&](int c, int r, int dc, int dr, bool absolute) {
            if (dc == 9)
                return std::to_string(dr);
            std::string col(1, char('A' + c + dc - 1));
            return absolute ? "$" + col + "$" + std::to_string(r + dr)
                            : col + std::to_string(r + dr);
        };
        for (int fill = 0; fill < 14; ++fill) {
            int c = pick(1, kCols), first = pick(1, kRows),
                last = std::min(kRows, first + pick(0, 400));
            // Each operand: a number (dc 9) or a cell dc columns and dr rows away.
            int dc[2], dr[2];
            bool absolute[2];
            for (int i = 0; i < 2; ++i) {
                dc[i] = pick(0, 3) == 0 ? 9 : pick(1 - c, kCols - c);
                dr[i] = dc[i] == 9 ? pick(0, 4) : pick(-3, 3);
                absolute[i] = dc[i] != 9 && pick(0, 5) == 0;
            }
            const char op = "+-*/"[pick(0, 3)];
            for (int r = first; r <= last; ++r) {
                // An absolute reference names the cell the fill's first formula names.
                std::string text = operand(c, absolute[0] ? first : r, dc[0], dr[0], absolute[0]) +
                                   op +
                                   operand(c, absolute[1] ? first : r, dc[1], dr[1], absolute[1]);
                bool set = SSSetFormula(g.grid, c, r, text.c_str(), FALSE);
                bool parsed = one.calc.setFormula(c, r, text, false).ok();
                ASSERT_EQ(set, parsed) << text;
                if (!set) { // a reference off the grid: the cell is left as it was
                    continue;
                }
                one.cells.erase({c, r});
            }
        }
        // Computed, then computed again after literals changed: the second pass must
        // not take a number the first one left.
        ASSERT_TRUE(SSReCalc(g.grid));
        ASSERT_TRUE(one.calc.recalcAll());
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r)
                if (!one.calc.hasFormula(c, r) && pick(0, 2) == 0) {
                    int n = pick(-3, 9);
                    SSSetValue(g.grid, c, r, std::to_string(n).c_str());
                    one.cells[{c, r}] = spread::formula::Value::number(n);
                }
        ASSERT_TRUE(SSReCalc(g.grid));
        ASSERT_TRUE(one.calc.recalcAll());
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r) {
                spread::formula::Value expected = one.get(c, r);
                double v = 0;
                bool number = SSGetFloat(g.grid, c, r, &v);
                if (expected.isNumber()) {
                    ASSERT_TRUE(number && v == expected.asNumber())
                        << c << "," << r << ": " << g.value(c, r) << " not " << expected.toText();
                } else if (one.calc.hasFormula(c, r)) {
                    ASSERT_EQ(g.value(c, r), expected.toText()) << c << "," << r;
                }
            }
    }
}

} // namespace
