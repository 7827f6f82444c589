#pragma once
// The formulas of one sheet and their recalculation. The sheet owns a Calculator,
// gives it an EvalContext for reading cells and storing results, and tells it
// about changes: a literal value changed, rows or columns inserted or deleted, a
// block copied.
//
// Dependencies are kept as references (a block is one edge however large), and an
// evaluation order is derived from them when first needed after a change of
// formulas and then kept: dependencies first, found without recursion, so a chain
// of a million formulas needs no deeper stack than one formula. A circular
// reference gives every formula on the circle #REF!; formulas that only read a
// circle see that error.
//
// Automatic calculation on: setting a formula, a changed value and a cleared
// formula recompute what depends on them, in dependency order. Off: only
// recalcAll, recalcCell and setFormula with computeNow compute. Setting many
// formulas with automatic calculation on recomputes the order each time; bulk
// loads switch it off and call recalcAll once.
//
// Re-entrance: a custom function may write into this sheet while it computes
// (the changes are taken up once the computation ends) or compute another sheet
// (whose calculator is another object: nothing is shared). While this sheet
// computes, its formulas cannot be changed: such calls are refused.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "spread/formula/custom_function.h"
#include "spread/formula/eval_context.h"
#include "spread/formula/evaluator.h"
#include "spread/formula/formula.h"
#include "spread/formula/id_index.h"
#include "spread/formula/parser.h"
#include "spread/formula/program_pool.h"
#include "spread/formula/reference.h"

namespace spread::formula {

class Calculator {
public:
    explicit Calculator(EvalContext& context);
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    void setRefStyle(RefStyle style) { style_ = style; }
    RefStyle refStyle() const { return style_; }
    void setAutoCalc(bool on) { autoCalc_ = on; }
    bool autoCalc() const { return autoCalc_; }
    // True while this sheet computes: its formulas cannot be changed then.
    bool busy() const { return busy_; }
    CustomFunctionRegistry& customFunctions() { return custom_; }
    const CustomFunctionRegistry& customFunctions() const { return custom_; }

    // Parses the text in the current reference style and makes it the cell's
    // formula; an empty text (or a lone "=") removes the formula. computeNow
    // computes the cell at once even with automatic calculation off. A refused
    // text leaves the cell's formula as it was.
    ParseResult setFormula(int col, int row, std::string_view text, bool computeNow);
    // The same with a program already parsed for this cell in any style, so that a
    // caller that had to parse the text first need not parse it again.
    void setFormula(int col, int row, Formula&& parsed, bool computeNow);
    // Removes the cell's formula; false when it had none or the sheet is busy.
    // The sheet calls it once the cell's new content is in place.
    bool clearFormula(int col, int row);
    void clearAll();

    bool hasFormula(int col, int row) const;
    // The formula in the current reference style, without "="; empty when none.
    std::string formulaText(int col, int row) const;
    size_t formulaCount() const { return at_.size(); }
    // Distinct programs the formulas hold: formulas filled from one share one.
    size_t programCount() const { return programs_.size(); }
    // Cells that hold a formula, in no particular order.
    std::vector<std::pair<int, int>> formulaCells() const;

    // Every formula recomputed in dependency order; false while busy.
    bool recalcAll();
    // The cell's formula recomputed (and, with automatic calculation on, what
    // depends on it); false when it has none or the sheet is busy.
    bool recalcCell(int col, int row);
    // A literal value changed (not a result written through setResult).
    void onValueChanged(int col, int row);

    // References follow their cells; formulas in deleted lines are dropped, and a
    // reference to deleted cells becomes #REF!. An insertion pushes the lines after
    // `last` (the sheet's last row or column) off the sheet: their formulas are
    // dropped and references to them become #REF! too. False while busy or for a
    // line outside the grid; a count beyond the grid is taken as the grid's size.
    bool insertRows(int row, int count, int last = kMaxRow) {
        return edit(true, true, row, count, last);
    }
    bool deleteRows(int row, int count) { return edit(true, false, row, count, kMaxRow); }
    bool insertColumns(int col, int count, int last = kMaxColumn) {
        return edit(false, true, col, count, last);
    }
    bool deleteColumns(int col, int count) { return edit(false, false, col, count, kMaxColumn); }
    // The formulas of block c1..c2, r1..r2 copied to the block at (toCol, toRow):
    // relative references shift with the copy. Target cells whose source has no
    // formula lose theirs; copies that would land off the grid are dropped. False
    // while busy or for corners outside the grid.
    bool copyRange(int c1, int r1, int c2, int r2, int toCol, int toRow);

private:
    // One formula: where it stands and the program it holds.
    struct Entry {
        int col = 0, row = 0;
        ProgramPool::Id program = 0;
        bool live = false;
    };
    struct BlockReader {
        int c1, r1, c2, r2;
        int id;
    };

    static std::uint64_t key(int col, int row) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(col)) << 32) |
               static_cast<std::uint32_t>(row);
    }
    // Eight rows of a column share one mixed hash and take eight neighbouring slots of
    // the index, in row order: filling or reading a column down finds its cells half a
    // cache line at a time instead of one miss per cell, while the blocks spread as any
    // hash spreads its keys (longer blocks crowd each other's probes).
    static std::uint64_t cellHash(int col, int row) {
        const std::uint64_t block = IdIndex::mix(key(col, row >> 3));
        return (block & ~std::uint64_t(7)) | std::uint64_t(row & 7);
    }
    const Formula& programOf(const Entry& e) const { return programs_.program(e.program); }
    void index(int id);
    int idAt(int col, int row) const;
    int place(int col, int row, Formula&& f);
    void remove(int id);
    bool edit(bool rows, bool insert, int at, int count, int last);

    void ensureGraph();
    void buildOrder(const std::vector<int>& precStart, const std::vector<int>& prec);
    bool inCircle(int id) const { return graphValid_ ? inCycle_[id] != 0 : readsItself(id); }
    bool readsItself(int id) const;
    void store(int id);
    // Stores the formula at order_[p] and, when it starts a fill (the same binary
    // program in the rows below, next in the order), as much of the fill as computes
    // on numbers, in one write; how many formulas it stored.
    size_t storeFill(size_t p);
    void markReadersOf(int col, int row);
    void markDirty(int id);
    void sweep();
    void finish(); // ends a computation: takes up changes made meanwhile

    EvalContext& context_;
    CustomFunctionRegistry custom_;
    Evaluator evaluator_;
    RefStyle style_ = RefStyle::A1;
    bool autoCalc_ = false;
    bool busy_ = false;

    std::vector<Entry> entries_;
    std::vector<int> free_;
    IdIndex at_; // live entries by cell
    ProgramPool programs_;

    // Derived from the formulas; rebuilt when graphValid_ is false.
    bool graphValid_ = false;
    std::vector<int> order_;            // ids, dependencies first
    std::vector<int> position_;         // id -> position in order_
    std::vector<int> groupEnd_;         // position -> end of its group (a circle is one group)
    std::vector<std::uint8_t> inCycle_; // by id
    std::vector<int> depStart_, deps_;  // id -> formulas that read it
    // (cell, reader) for cells that hold no formula, sorted.
    std::vector<std::pair<std::uint64_t, int>> cellReaders_;
    std::vector<BlockReader> blockReaders_;
    std::vector<std::uint8_t> dirty_; // by position
    size_t firstDirty_ = 0;

    std::vector<std::uint64_t> pending_; // cells changed while busy
    // The number result stored last in this computation, as the sheet now reads it.
    KnownCell recent_;
};

} // namespace spread::formula
