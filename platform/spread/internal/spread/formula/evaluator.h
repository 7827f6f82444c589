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

private:
    Value callCustom(const Formula& f, const Op& op, Operand* args);

    EvalContext& context_;
    const CustomFunctionRegistry& custom_;
    std::vector<Operand> stack_;
};

} // namespace spread::formula
