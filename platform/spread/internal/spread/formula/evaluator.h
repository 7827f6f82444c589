#pragma once
// Runs a formula's program for the cell that holds it. Holds only a reusable value
// stack: one evaluator per calculator, so that a custom function that computes
// another grid works on that grid's evaluator and nothing is shared.
#include <vector>

#include "spread/formula/custom_function.h"
#include "spread/formula/eval_context.h"
#include "spread/formula/formula.h"
#include "spread/formula/functions.h"

namespace spread::formula {

// A cell whose number is known without asking the sheet: the result a computation
// has just stored, which the next formula of a chain reads. Column 0: none.
struct KnownCell {
    int col = 0, row = 0;
    double number = 0;
};

class Evaluator {
public:
    Evaluator(EvalContext& context, const CustomFunctionRegistry& custom)
        : context_(context), custom_(custom) {}

    // The formula's value; a reference to an empty cell gives 0, a block #VALUE!.
    Value evaluate(const Formula& formula, int hostCol, int hostRow);
    // A plain program (Formula::plain) run on numbers alone: true with the result in
    // `out` when every cell it reads holds a number and the arithmetic gives a finite
    // number, the same number evaluate gives. False otherwise, having changed
    // nothing: evaluate then gives the value, error or not. A read of `known`'s cell
    // takes its number instead of asking the sheet.
    bool evaluateNumber(const Formula& formula, int hostCol, int hostRow, double& out,
                        const KnownCell& known = KnownCell());
    // A binary program (Formula::binary) held by the cells of column `col`, rows first,
    // first + 1, ... up to count, run for each in that order as evaluateNumber runs it,
    // its number into numbers[k], until one is refused: how many were computed. A read
    // of a cell computed before in the run takes its number from `numbers`, since the
    // sheet has not been given it yet.
    int evaluateRun(const Formula& formula, int col, int first, int count, double* numbers,
                    const KnownCell& known);

private:
    Value callCustom(const Formula& f, const Op& op, Operand* args);
    // A Number or Ref operation's number, as evaluateNumber reads it; `known(col, row,
    // out)` gives a cell's number without asking the sheet when it can.
    template <class Known>
    bool numberOperand(const Op& op, int hostCol, int hostRow, Known&& known, double& out);
    bool runPlain(const Formula& f, int hostCol, int hostRow, double& out, const KnownCell& known);

    EvalContext& context_;
    const CustomFunctionRegistry& custom_;
    std::vector<Operand> stack_;
};

} // namespace spread::formula
