/*
 * Builds the number read and the block walk on cellValue, and the number store on setResult.
 */
#include "spread/formula/eval_context.h"

namespace spread::formula {

bool EvalContext::cellNumber(int col, int row, double& out) {
    Value v = cellValue(col, row);
    out = v.asNumber();
    return v.isNumber();
}

bool EvalContext::setNumberResult(int col, int row, double number) {
    setResult(col, row, Value::number(number));
    return false;
}

// Goes row by row, left to right, and stops as soon as the visitor returns false.
void EvalContext::visitBlock(int c1, int r1, int c2, int r2, const CellVisitor& visit) {
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (!visit(c, r, cellValue(c, r)))
                return;
}

} // namespace spread::formula
