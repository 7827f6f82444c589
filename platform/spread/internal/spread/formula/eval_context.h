#pragma once
// What the formula engine needs from the sheet that holds it: the value of a cell
// (a literal value, or the last computed result of a formula cell), a walk over a
// block, and a place to put a formula's result.
#include <functional>

#include "spread/formula/value.h"

namespace spread::formula {

// Called for cells of a block in row-major order; return false to stop the walk.
using CellVisitor = std::function<bool(int col, int row, const Value& value)>;

class EvalContext {
public:
    virtual ~EvalContext() = default;

    // Empty for a cell without content. Columns and rows from 1.
    virtual Value cellValue(int col, int row) = 0;
    // True when the cell's value is a number, given in `out`: the common read, which a
    // sheet may answer without building a value. The default asks cellValue.
    virtual bool cellNumber(int col, int row, double& out);

    // Visits the cells of the block c1..c2, r1..r2. A sheet with sparse storage may
    // skip empty cells; the engine's functions treat a skipped cell as empty. The
    // default visits every cell through cellValue.
    virtual void visitBlock(int c1, int r1, int c2, int r2, const CellVisitor& visit);

    // A formula cell's newly computed result.
    virtual void setResult(int col, int row, const Value& value) = 0;
    // The same for a number result. True when the cell now reads as that number
    // (cellNumber gives it) until anything else writes the sheet; the default goes
    // through setResult and promises nothing.
    virtual bool setNumberResult(int col, int row, double number);
    // The number results of formula cells in one column, rows first, first + 1, ... in
    // that order, for a sheet that answers takesNumberRuns: how many of them from the
    // first are written and read as their numbers, as setNumberResult promises; the
    // cells after those are left as they were. One call for a fill of formulas saves
    // the sheet finding each cell afresh. The default writes none.
    virtual bool takesNumberRuns() const { return false; }
    virtual int setNumberResults(int col, int first, const double* numbers, int count) { return 0; }
};

} // namespace spread::formula
