#include "spread/formula/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "fake_sheet.h"
#include "spread/formula/evaluator.h"

namespace spread::formula {
namespace {

using test::FakeSheet;

TEST(CalculatorTest, CircularReferencesGiveRefErrorWithoutTouchingOthers) {
    FakeSheet s;
    s.setNumber(4, 1, 7);
    ASSERT_EQ(s.calc.setFormula(1, 1, "B1+1", false).status, ParseStatus::Ok);
    ASSERT_EQ(s.calc.setFormula(2, 1, "C1+1", false).status, ParseStatus::Ok);
    ASSERT_EQ(s.calc.setFormula(3, 1, "A1+D1", false).status, ParseStatus::Ok);
    ASSERT_EQ(s.calc.setFormula(1, 2, "ISERROR(A1)", false).status,
              ParseStatus::Ok);                                                // reads the circle
    ASSERT_EQ(s.calc.setFormula(2, 2, "D1*2", false).status, ParseStatus::Ok); // independent
    ASSERT_EQ(s.calc.setFormula(3, 2, "SUM(A2:C3)", false).status,
              ParseStatus::Ok); // block holding itself
    ASSERT_TRUE(s.calc.recalcAll());
    EXPECT_EQ(s.text(1, 1), "#REF!");
    EXPECT_EQ(s.text(2, 1), "#REF!");
    EXPECT_EQ(s.text(3, 1), "#REF!");
    EXPECT_EQ(s.text(1, 2), "TRUE");
    EXPECT_EQ(s.text(2, 2), "14");
    EXPECT_EQ(s.text(3, 2), "#REF!");

    // Breaking the circle lets it compute again.
    s.cells[{1, 1}] = Value::number(1);
    ASSERT_TRUE(s.calc.clearFormula(1, 1));
    ASSERT_TRUE(s.calc.recalcAll());
    EXPECT_EQ(s.text(3, 1), "8");
    EXPECT_EQ(s.text(2, 1), "9");

    // A formula that reads its own cell, computed at once, is caught too.
    EXPECT_EQ(s.formula(5, 5, "E5+1"), ParseStatus::Ok);
    EXPECT_EQ(s.text(5, 5), "#REF!");
}

TEST(CalculatorTest, AMillionFormulaChainComputesWithoutRecursion) {
    // A sheet with one number column, so the engine is what is tested.
    struct Column : EvalContext {
        std::vector<Value> v = std::vector<Value>(1000001);
        Value cellValue(int, int row) override { return v[row]; }
        void setResult(int, int row, const Value& x) override { v[row] = x; }
    } column;
    Calculator calc(column);
    const int n = 1000000;
    column.v[1] = Value::number(1);
    // Set from the bottom up: an order search that recursed would go as deep as
    // the chain from the first formula it meets.
    for (int r = n; r >= 2; --r)
        ASSERT_TRUE(calc.setFormula(1, r, "A" + std::to_string(r - 1) + "+1", false).ok());
    ASSERT_TRUE(calc.recalcAll());
    EXPECT_EQ(column.v[n].toText(), std::to_string(n));
    calc.setAutoCalc(true);
    column.v[1] = Value::number(10);
    calc.onValueChanged(1, 1);
    EXPECT_EQ(column.v[n].toText(), std::to_string(n + 9));
}

TEST(CalculatorTest, AutomaticCalculationDecidesWhatAChangeRecomputes) {
    for (bool autoCalc : {false, true}) {
        FakeSheet s;
        s.calc.setAutoCalc(autoCalc);
        s.setNumber(1, 1, 1);
        ASSERT_EQ(s.calc.setFormula(1, 2, "A1*2", true).status, ParseStatus::Ok); // computed at set
        ASSERT_EQ(s.calc.setFormula(1, 3, "A2+A1", false).status, ParseStatus::Ok);
        EXPECT_EQ(s.text(1, 2), "2");
        EXPECT_EQ(s.text(1, 3), autoCalc ? "3" : "") << autoCalc;

        s.setNumber(1, 1, 5);
        EXPECT_EQ(s.text(1, 2), autoCalc ? "10" : "2") << autoCalc;
        EXPECT_EQ(s.text(1, 3), autoCalc ? "15" : "") << autoCalc;

        ASSERT_TRUE(s.calc.recalcCell(1, 2));
        EXPECT_EQ(s.text(1, 2), "10");
        ASSERT_TRUE(s.calc.recalcAll());
        EXPECT_EQ(s.text(1, 3), "15");
    }
}

TEST(CalculatorTest, ADiamondIsComputedInDependencyOrderOnce) {
    FakeSheet s;
    s.calc.setAutoCalc(true);
    s.setNumber(1, 1, 1);
    // Set so that the cell order is not the dependency order.
    ASSERT_TRUE(s.calc.setFormula(4, 1, "B1+C1", false).ok());
    ASSERT_TRUE(s.calc.setFormula(3, 1, "B1*10", false).ok());
    ASSERT_TRUE(s.calc.setFormula(2, 1, "A1+1", false).ok());
    ASSERT_TRUE(s.calc.setFormula(1, 5, "SUM(A1:D1)", false).ok()); // a block over them all
    EXPECT_EQ(s.text(4, 1), "22");
    EXPECT_EQ(s.text(1, 5), "45");
    s.results = 0;
    s.setNumber(1, 1, 2);
    EXPECT_EQ(s.text(4, 1), "33");
    EXPECT_EQ(s.text(1, 5), "68");
    EXPECT_EQ(s.results, 4);
    s.setNumber(9, 9, 2); // read by nothing
    EXPECT_EQ(s.results, 4);
    s.setNumber(1, 4, 2); // below the block
    EXPECT_EQ(s.results, 4);
}

TEST(CalculatorTest, RefusedFormulaLeavesTheCellAsItWas) {
    FakeSheet s;
    ASSERT_EQ(s.formula(1, 1, "1+1"), ParseStatus::Ok);
    EXPECT_EQ(s.formula(1, 1, "NOSUCH(1)"), ParseStatus::UnknownFunction);
    EXPECT_EQ(s.formula(1, 1, "1+"), ParseStatus::Syntax);
    EXPECT_EQ(s.formula(1, 1, "=="), ParseStatus::Syntax);
    EXPECT_EQ(s.calc.formulaText(1, 1), "1+1");
    EXPECT_EQ(s.formula(1, 1, " = "), ParseStatus::Ok);
    EXPECT_FALSE(s.calc.hasFormula(1, 1));
}

TEST(CalculatorTest, FormulaTextFollowsTheReferenceStyle) {
    FakeSheet s;
    ASSERT_EQ(s.formula(2, 2, "=$A$1+A1"), ParseStatus::Ok);
    EXPECT_EQ(s.calc.formulaText(2, 2), "$A$1+A1");
    s.calc.setRefStyle(RefStyle::R1C1);
    EXPECT_EQ(s.calc.formulaText(2, 2), "R1C1+R[-1]C[-1]");
    ASSERT_EQ(s.formula(3, 3, "R[-1]C[-1]*2"), ParseStatus::Ok);
    s.calc.setRefStyle(RefStyle::Default);
    EXPECT_EQ(s.calc.formulaText(3, 3), "B2*2");
}

TEST(CalculatorTest, InsertedAndDeletedRowsMoveReferences) {
    FakeSheet s;
    s.setNumber(1, 1, 1);
    s.setNumber(1, 2, 2);
    s.setNumber(1, 3, 3);
    ASSERT_TRUE(s.calc.setFormula(2, 5, "A2+$A$3", false).ok());
    ASSERT_TRUE(s.calc.setFormula(3, 5, "SUM(A1:A3)", false).ok());
    ASSERT_TRUE(s.calc.setFormula(2, 2, "A1", false).ok()); // in the row deleted below

    ASSERT_TRUE(s.calc.insertRows(2, 2)); // rows 2.. move down by 2
    EXPECT_FALSE(s.calc.hasFormula(2, 5));
    EXPECT_EQ(s.calc.formulaText(2, 7), "A4+$A$5");
    EXPECT_EQ(s.calc.formulaText(3, 7), "SUM(A1:A5)"); // grows: inserted inside
    EXPECT_EQ(s.calc.formulaText(2, 4), "A1");

    ASSERT_TRUE(s.calc.deleteRows(4, 1)); // the row of A4 and of the formula in B4
    EXPECT_FALSE(s.calc.hasFormula(2, 4));
    EXPECT_EQ(s.calc.formulaText(2, 6), "#REF!+$A$4");
    EXPECT_EQ(s.calc.formulaText(3, 6), "SUM(A1:A4)"); // shrinks

    ASSERT_TRUE(s.calc.deleteRows(1, 4)); // the whole block
    EXPECT_EQ(s.calc.formulaText(3, 2), "SUM(#REF!)");
    s.calc.recalcAll();
    EXPECT_EQ(s.text(2, 2), "#REF!");

    ASSERT_TRUE(s.calc.setFormula(5, 5, "D5+F5+SUM(D1:F1)", false).ok());
    ASSERT_TRUE(s.calc.insertColumns(5, 1));
    EXPECT_EQ(s.calc.formulaText(6, 5), "D5+G5+SUM(D1:G1)");
    ASSERT_TRUE(s.calc.deleteColumns(4, 1));
    EXPECT_EQ(s.calc.formulaText(5, 5), "#REF!+F5+SUM(D1:F1)");

    EXPECT_FALSE(s.calc.insertRows(0, 1));
    EXPECT_FALSE(s.calc.deleteColumns(kMaxColumn + 1, 1));
    ASSERT_TRUE(s.calc.insertRows(1, 2147483647)); // everything pushed off the grid
    EXPECT_EQ(s.calc.formulaCount(), 0u);
}

// Cells are found by where they stand whatever their neighbours: full runs of rows,
// rows far apart, the grid's last row and column, after removals and after an edit
// moves every row by an amount that is no multiple of anything the index groups by.
TEST(CalculatorTest, FormulasAreFoundWhereverTheyStandAfterRemovalsAndEdits) {
    FakeSheet s;
    std::vector<std::pair<int, int>> cells;
    for (int r = 1; r <= 700; ++r)
        cells.emplace_back(2, r);
    for (int c = 3; c <= 40; ++c)
        for (int r : {15, 16, 17, 31, 32})
            cells.emplace_back(c, r);
    for (int r = 1; r < kMaxRow - 100000; r += 99991)
        cells.emplace_back(kMaxColumn, r);
    cells.emplace_back(kMaxColumn, kMaxRow - 10);
    for (auto [c, r] : cells)
        ASSERT_TRUE(s.calc.setFormula(c, r, "1+" + std::to_string(r), false).ok());
    ASSERT_EQ(s.calc.formulaCount(), cells.size());

    size_t kept = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i % 3 == 1) {
            ASSERT_TRUE(s.calc.clearFormula(cells[i].first, cells[i].second));
        } else {
            ++kept;
        }
    }
    for (size_t i = 0; i < cells.size(); ++i) { // set again over what is there
        if (i % 3 == 2) {
            ASSERT_TRUE(s.calc.setFormula(cells[i].first, cells[i].second, "2", false).ok());
        }
    }
    ASSERT_EQ(s.calc.formulaCount(), kept);
    for (size_t i = 0; i < cells.size(); ++i) {
        auto [c, r] = cells[i];
        std::string expected = i % 3 == 1 ? "" : i % 3 == 2 ? "2" : "1+" + std::to_string(r);
        ASSERT_EQ(s.calc.formulaText(c, r), expected) << c << "," << r;
    }
    // A cell set again after its removal stands once, where its removed self stood.
    for (size_t i = 1; i < cells.size(); i += 30) {
        ASSERT_TRUE(s.calc.setFormula(cells[i].first, cells[i].second, "3", false).ok());
        ASSERT_TRUE(s.calc.setFormula(cells[i].first, cells[i].second, "1", false).ok());
        ASSERT_TRUE(s.calc.clearFormula(cells[i].first, cells[i].second));
        ASSERT_FALSE(s.calc.hasFormula(cells[i].first, cells[i].second));
    }
    ASSERT_EQ(s.calc.formulaCount(), kept);

    ASSERT_TRUE(s.calc.insertRows(5, 7));
    ASSERT_EQ(s.calc.formulaCount(), kept);
    for (size_t i = 0; i < cells.size(); ++i) {
        auto [c, r] = cells[i];
        int moved = r >= 5 ? r + 7 : r;
        std::string expected = i % 3 == 1 ? "" : i % 3 == 2 ? "2" : "1+" + std::to_string(r);
        ASSERT_EQ(s.calc.formulaText(c, moved), expected) << c << "," << moved;
    }
    for (int r = 5; r < 12; ++r) // the rows inserted hold nothing
        EXPECT_FALSE(s.calc.hasFormula(2, r));
}

TEST(CalculatorTest, CopiedFormulasShiftTheirRelativeReferences) {
    FakeSheet s;
    ASSERT_TRUE(s.calc.setFormula(2, 2, "A1+$A$1+A$1+$A1", false).ok());
    ASSERT_TRUE(s.calc.setFormula(3, 2, "SUM(A1:B1)", false).ok());
    ASSERT_TRUE(s.calc.setFormula(5, 6, "99", false).ok()); // in the target, source cell empty
    ASSERT_TRUE(s.calc.copyRange(2, 2, 4, 2, 4, 6));
    EXPECT_EQ(s.calc.formulaText(4, 6), "C5+$A$1+C$1+$A5");
    EXPECT_EQ(s.calc.formulaText(5, 6), "SUM(C5:D5)");
    EXPECT_FALSE(s.calc.hasFormula(6, 6));
    EXPECT_EQ(s.calc.formulaText(2, 2), "A1+$A$1+A$1+$A1"); // source kept

    // Copied up and left past the grid's edge, a relative reference is lost.
    ASSERT_TRUE(s.calc.copyRange(2, 2, 2, 2, 1, 1));
    EXPECT_EQ(s.calc.formulaText(1, 1), "#REF!+$A$1+#REF!+#REF!");
    s.calc.recalcAll();
    EXPECT_EQ(s.text(1, 1), "#REF!");

    EXPECT_FALSE(s.calc.copyRange(0, 1, 2, 2, 5, 5));
    EXPECT_FALSE(s.calc.copyRange(1, 1, 2, 2, 5, kMaxRow + 1));

    // Overlapping source and target: each copy is taken from the source as it was.
    ASSERT_TRUE(s.calc.setFormula(1, 10, "1", false).ok());
    ASSERT_TRUE(s.calc.setFormula(1, 11, "A10+1", false).ok());
    ASSERT_TRUE(s.calc.copyRange(1, 10, 1, 11, 1, 11));
    EXPECT_EQ(s.calc.formulaText(1, 11), "1");
    EXPECT_EQ(s.calc.formulaText(1, 12), "A11+1");
}

TEST(CalculatorTest, FormulasFilledDownShareOneProgramThatEditsSplitApart) {
    FakeSheet s;
    for (int r = 1; r <= 6; ++r) {
        s.setNumber(1, r, r);
        ASSERT_TRUE(s.calc.setFormula(2, r, "A" + std::to_string(r) + "*2", false).ok());
    }
    ASSERT_TRUE(s.calc.setFormula(3, 1, "SUM(B1:B6)", false).ok());
    EXPECT_EQ(s.calc.programCount(), 2u);

    // Rows inserted inside the fill: the formulas above keep their program, those
    // below follow their cells, and each still reads its own row.
    ASSERT_TRUE(s.calc.insertRows(4, 2));
    for (int r : {1, 2, 3, 6, 7, 8}) {
        int source = r < 4 ? r : r - 2;
        EXPECT_EQ(s.calc.formulaText(2, r), "A" + std::to_string(r) + "*2") << r;
        s.cells[{1, r}] = Value::number(source);
    }
    s.cells.erase({1, 4});
    s.cells.erase({1, 5});
    EXPECT_EQ(s.calc.formulaText(3, 1), "SUM(B1:B8)");
    ASSERT_TRUE(s.calc.recalcAll());
    for (int r : {1, 2, 3, 6, 7, 8})
        EXPECT_EQ(s.text(2, r), std::to_string(2 * (r < 4 ? r : r - 2))) << r;
    EXPECT_EQ(s.text(3, 1), "42");

    // A deleted row that some formulas of the fill read turns only theirs to #REF!.
    ASSERT_TRUE(s.calc.setFormula(4, 1, "A1+A2", false).ok());
    ASSERT_TRUE(s.calc.setFormula(4, 2, "A2+A3", false).ok());
    ASSERT_TRUE(s.calc.deleteRows(3, 1));
    EXPECT_EQ(s.calc.formulaText(4, 1), "A1+A2");
    EXPECT_EQ(s.calc.formulaText(4, 2), "A2+#REF!");

    // Replacing and clearing formulas many times frees the programs no formula holds.
    for (int round = 0; round < 200; ++round)
        for (int r = 1; r <= 7; ++r)
            ASSERT_TRUE(
                s.calc
                    .setFormula(5, r, "A" + std::to_string(r) + "+" + std::to_string(round), false)
                    .ok());
    size_t before = s.calc.programCount();
    for (int r = 1; r <= 7; ++r)
        ASSERT_TRUE(s.calc.clearFormula(5, r));
    EXPECT_EQ(s.calc.programCount(), before - 1);
    ASSERT_TRUE(s.calc.setFormula(5, 1, "A1+199", false).ok());
    ASSERT_TRUE(s.calc.setFormula(5, 2, "A2+199", false).ok());
    EXPECT_EQ(s.calc.programCount(), before);
    s.calc.clearAll();
    EXPECT_EQ(s.calc.programCount(), 0u);
    EXPECT_EQ(s.calc.formulaCount(), 0u);
}

TEST(CalculatorTest, CopiesOfASharedProgramComputeForTheirOwnCells) {
    FakeSheet s;
    s.calc.setAutoCalc(true);
    for (int r = 1; r <= 3; ++r)
        s.setNumber(1, r, 10 * r);
    ASSERT_TRUE(s.calc.setFormula(2, 1, "A1+1", false).ok());
    ASSERT_TRUE(s.calc.copyRange(2, 1, 2, 1, 2, 2));
    ASSERT_TRUE(s.calc.copyRange(2, 1, 2, 2, 2, 3));
    EXPECT_EQ(s.calc.programCount(), 1u);
    EXPECT_EQ(s.text(2, 3), "31");
    s.setNumber(1, 2, 5);
    EXPECT_EQ(s.text(2, 2), "6");
    EXPECT_EQ(s.text(2, 3), "31");
    // One cell of the fill changed: the others keep the program they share.
    ASSERT_TRUE(s.calc.setFormula(2, 2, "A2*3", false).ok());
    EXPECT_EQ(s.calc.programCount(), 2u);
    EXPECT_EQ(s.text(2, 2), "15");
    EXPECT_EQ(s.calc.formulaText(2, 3), "A3+1");
}

TEST(CalculatorTest, ArithmeticOnNumbersGivesWhatTheFullEvaluationGives) {
    FakeSheet s;
    s.setNumber(1, 1, 3);
    s.setNumber(1, 2, 0);
    s.setNumber(1, 3, 1e300);
    s.setNumber(1, 4, -2.5);
    s.set(2, 1, Value::text("4"));
    s.set(2, 2, Value::boolean(true));
    s.set(2, 3, Value::error(ErrorCode::NA));
    s.set(2, 4, Value::text("x"));
    CustomFunctionRegistry none;
    Evaluator evaluator(s, none);
    // With numbers only the short road is taken; a text, a logical value, an error,
    // an empty cell, a division by zero or an overflow leave it to the full one.
    const struct {
        const char* text;
        bool onNumbers;
    } cases[] = {
        {"A1+1", true},   {"A1*A2", true},  {"-A1*A2", true},     {"A2*-1", true},
        {"A2-A2", true},  {"A2/-3", true},  {"(A1-A4)/A4", true}, {"+A4", true},
        {"A1", true},     {"A3*A3", false}, {"A1/A2", false},     {"A3*A3-A3", false},
        {"A1+B1", false}, {"A1+B2", false}, {"B3+1", false},      {"B4*2", false},
        {"C9+1", false},  {"C9", false},    {"-C9", false},       {"A1-A1", true},
        {"A4*0", true},   {"-(A2)", true},  {"1+2*3-4/5", true},  {"A1-3", true},
    };
    for (const auto& c : cases) {
        Formula f;
        ASSERT_TRUE(parseFormula(c.text, 5, 5, RefStyle::A1, nullptr, f).ok()) << c.text;
        markPlain(f);
        Value full = evaluator.evaluate(f, 5, 5);
        double number = 0;
        bool taken = evaluator.evaluateNumber(f, 5, 5, number);
        EXPECT_EQ(taken, c.onNumbers) << c.text;
        if (!taken)
            continue;
        ASSERT_TRUE(full.isNumber()) << c.text;
        EXPECT_EQ(std::signbit(number), std::signbit(full.asNumber())) << c.text;
        EXPECT_EQ(number, full.asNumber()) << c.text;
    }
}

TEST(CalculatorTest, AChangeRecomputesOnlyWhatReadsItAcrossCirclesAndLongColumns) {
    FakeSheet s;
    s.calc.setAutoCalc(true);
    for (int r = 1; r <= 200; ++r)
        ASSERT_TRUE(s.calc.setFormula(2, r, "A" + std::to_string(r) + "*2", false).ok());
    ASSERT_TRUE(s.calc.setFormula(3, 1, "D1+E1", false).ok());  // a circle of two,
    ASSERT_TRUE(s.calc.setFormula(4, 1, "C1+F1", false).ok());  // fed by F1
    ASSERT_TRUE(s.calc.setFormula(5, 1, "B150+1", false).ok()); // ... and by the column
    ASSERT_TRUE(s.calc.setFormula(7, 1, "ISERROR(C1)", false).ok());
    s.results = 0;
    s.setNumber(1, 150, 4); // one formula of the column, then the circle and its reader
    EXPECT_EQ(s.text(2, 150), "8");
    EXPECT_EQ(s.text(5, 1), "9");
    EXPECT_EQ(s.text(3, 1), "#REF!");
    EXPECT_EQ(s.text(4, 1), "#REF!");
    EXPECT_EQ(s.text(7, 1), "TRUE");
    EXPECT_EQ(s.results, 5);
    s.results = 0;
    s.setNumber(6, 1, 1); // into the circle's second member only
    EXPECT_EQ(s.results, 3);
    s.results = 0;
    s.setNumber(1, 200, 1); // the last of the column: nothing else reads it
    EXPECT_EQ(s.text(2, 200), "2");
    EXPECT_EQ(s.results, 1);
    // Broken, the circle computes again.
    ASSERT_TRUE(s.calc.setFormula(4, 1, "F1", false).ok());
    EXPECT_EQ(s.text(3, 1), "10");
    EXPECT_EQ(s.text(7, 1), "FALSE");
}

} // namespace
} // namespace spread::formula
