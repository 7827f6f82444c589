#pragma once
// One grid's content: the sheet and the formulas computed on it. The sheet keeps the
// cells (with each formula's text and last result); the calculator keeps the parsed
// formulas and their order. The model is the glue: it answers the calculator's reads
// from the sheet, stores its results in the sheet, and follows every sheet change the
// calculator must know of (rows and columns inserted or deleted, blocks copied or
// swapped, cells overwritten, a load).
//
// Custom functions belong to the model, not to the sheet's content: they survive a
// load and a reset. A load re-reads the formula texts without computing anything, so
// the results saved with the sheet are what it shows until something computes. A
// formula naming a custom function that is not registered yet keeps its text and its
// saved result; it is taken up once that function is registered.
//
// Formula texts are kept in the sheet in A1 style (rendered afresh for a save, so that
// they follow row, column and copy edits) and read back in the current reference
// style from the calculator.
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "spread/formula/calculator.h"
#include "spread/sheet.h"
#include "win/types.h"

namespace spread {

class GridModel : private formula::EvalContext, private SheetObserver {
public:
    GridModel();
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;
    ~GridModel() override;

    Sheet& sheet() { return sheet_; }
    const Sheet& sheet() const { return sheet_; }

    // Options go to the sheet; automatic calculation (7) also to the calculator.
    void setOption(int option, int value);
    bool option(int option) const { return sheet_.option(option); }

    // 0 default (A1), 1 A1, 2 R1C1; false for any other style.
    bool setRefStyle(int style);
    int refStyle() const { return int(calc_.refStyle()); }

    // Sets the cell's formula (an empty text or a lone "=" removes it). With
    // computeNow the cell is computed at once even with automatic calculation off.
    // Refused, the cell unchanged: a text that does not parse or names an unknown
    // function, a cell outside the sheet or beyond the formula limits, a header
    // cell, and any change while the sheet computes.
    formula::ParseResult setFormula(int col, int row, std::string_view text, bool computeNow);
    // The cell's formula in the current reference style, without "="; empty for none.
    std::string formula(int col, int row) const;
    bool recalcAll() { return calc_.recalcAll(); }
    bool recalcCell(int col, int row) { return calc_.recalcCell(col, row); }

    bool addCustomFunction(std::string_view name, int minArgs, int maxArgs, SS_CUSTFUNC callback,
                           long flags);

    // Back to a new sheet (options too); custom functions stay.
    void reset();
    // The sheet file. A failed load (or one tried while the sheet computes) leaves
    // everything as it was.
    bool save(std::string& bytes);
    bool load(const std::string& bytes);
    bool saveFile(const std::string& nativePath);
    bool loadFile(const std::string& nativePath);

private:
    // EvalContext
    formula::Value cellValue(int col, int row) override;
    bool cellNumber(int col, int row, double& out) override;
    bool setNumberResult(int col, int row, double number) override {
        return sheet_.setNumberResult(col, row, number);
    }
    bool takesNumberRuns() const override { return true; }
    int setNumberResults(int col, int first, const double* numbers, int count) override {
        return sheet_.setNumberResults(col, first, numbers, count);
    }
    void visitBlock(int c1, int r1, int c2, int r2, const formula::CellVisitor& visit) override;
    void setResult(int col, int row, const formula::Value& value) override;
    formula::Value valueOf(const Cell& cell);
    // SheetObserver
    void onInsertRows(int row, int count) override {
        calc_.insertRows(row, count, sheet_.maxRows());
    }
    void onDeleteRows(int row, int count) override { calc_.deleteRows(row, count); }
    void onInsertCols(int col, int count) override {
        calc_.insertColumns(col, count, sheet_.maxCols());
    }
    void onDeleteCols(int col, int count) override { calc_.deleteColumns(col, count); }
    void onCopyRange(const Range& from, int toCol, int toRow) override;
    void onSwapRange(const Range& a, int toCol, int toRow) override;
    void onCellCleared(int col, int row) override;
    void onCellChanged(int col, int row) override { calc_.onValueChanged(col, row); }
    void onSheetReplaced() override;

    // The formula as the calculator renders it in `style`.
    std::string textIn(formula::RefStyle style, int col, int row) const;
    // A text the grid wrote itself made the cell's formula, without computing and
    // without the length limit of texts that callers give.
    bool takeUp(int col, int row, std::string_view text, formula::RefStyle style);
    // Parses the sheet's formula texts into the calculator without computing.
    void takeUpFormulas(const std::set<std::pair<int, int>>& cells);
    void syncTexts();

    Sheet sheet_;
    formula::Calculator calc_;
    // Formula cells of the sheet that the calculator could not take up.
    std::set<std::pair<int, int>> unparsed_;
    // The program of the formula being set. The calculator takes it only when it holds
    // no equal program yet, so a fill of one formula parses into the same room each time.
    formula::Formula parsed_;
};

// The content of a live grid window; null for anything else.
GridModel* gridModel(HWND grid);

} // namespace spread
