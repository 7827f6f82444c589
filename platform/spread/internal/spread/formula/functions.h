#pragma once
// The built-in functions of formulas: one table of name, fewest and most
// arguments and implementation. Names are matched ignoring case.
//
//   IF(test, then[, else])           lazy: only the chosen branch is computed
//   AND, OR (1..255)  NOT(x)         logical; ranges give their numbers and logicals
//   ABS INT SIGN SQRT EXP LN LOG10   one number
//   LOG(x[, base=10])  POWER(x, y)  MOD(n, d)  (sign follows the divisor)
//   TRUNC(x[, digits])  ROUND, ROUNDUP, ROUNDDOWN(x, digits)   half away from zero
//   CEILING(x, step)  FLOOR(x, step)                           step sign rules below
//   PI()  SIN COS TAN ASIN ACOS ATAN  ATAN2(x, y)  DEGREES RADIANS
//   SUM MIN MAX AVERAGE COUNT (1..255)  ranges give only their numbers
//   LEN UPPER LOWER TRIM  LEFT, RIGHT(text[, n=1])  MID(text, start, n)
//   CONCATENATE (1..255)  VALUE(text)
//   ISERROR ISBLANK ISNUMBER ISTEXT (1)
//
// Results follow the common spreadsheet rules: an error argument gives that error;
// a text argument where a number is wanted is read as a number or gives #VALUE!;
// an empty cell is 0 or the empty text; a domain error gives #NUM!, a division
// by zero #DIV/0!. CEILING and FLOOR follow the current desktop-spreadsheet rules:
// a negative number with a positive step rounds toward +infinity (CEILING) or
// -infinity (FLOOR), with a negative step away from or toward zero; a positive
// number with a negative step gives #NUM!; FLOOR with step 0 gives #DIV/0!,
// CEILING with step 0 gives 0. MOD's result takes the divisor's sign; 0^0 and a
// negative base with a fractional exponent give #NUM!.
#include <string_view>

#include "spread/formula/eval_context.h"
#include "spread/formula/value.h"

namespace spread::formula {

// One value on the evaluation stack: a value, or a reference to a cell or block
// that is read only when a consumer needs its content.
struct Operand {
    Value value;
    bool isRef = false;
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;

    bool isSingleCell() const { return isRef && c1 == c2 && r1 == r2; }
};

// The arguments of one call, as a built-in function sees them.
class FunctionArgs {
public:
    FunctionArgs(EvalContext& context, const Operand* first, int count)
        : context_(context), first_(first), count_(count) {}

    int count() const { return count_; }
    const Operand& operand(int i) const { return first_[i]; }

    // The argument as one value: a single cell's content; #VALUE! for a block.
    Value value(int i) const {
        const Operand& o = first_[i];
        if (!o.isRef)
            return o.value;
        if (!o.isSingleCell())
            return Value::error(ErrorCode::Value);
        return context_.cellValue(o.c1, o.r1);
    }

    // Every value the argument holds: the cells of a reference (visit(value,
    // true)) or the argument itself (visit(value, false)). Return false to stop.
    template <class Visit> void forEach(int i, Visit&& visit) const {
        const Operand& o = first_[i];
        if (!o.isRef) {
            visit(o.value, false);
            return;
        }
        context_.visitBlock(o.c1, o.r1, o.c2, o.r2,
                            [&](int, int, const Value& v) { return visit(v, true); });
    }

private:
    EvalContext& context_;
    const Operand* first_;
    int count_;
};

using BuiltinImpl = Value (*)(const FunctionArgs& args);

struct BuiltinFunction {
    const char* name;
    int minArgs;
    int maxArgs;
    BuiltinImpl impl; // null for IF, which the evaluator computes lazily
};

// Index into the table, or -1.
int findBuiltin(std::string_view name);
const BuiltinFunction& builtin(int index);
// Entries in the table: indexes run from 0 to builtinCount() - 1.
int builtinCount();

} // namespace spread::formula
