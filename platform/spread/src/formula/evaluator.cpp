/*
 * Runs a compiled formula, a list of postfix operations, on a stack of operands. evaluate handles
 * the whole language: references stay unread on the stack until an operator or function needs
 * them, and errors travel as ordinary values. evaluateNumber and evaluateRun are the short way for
 * formulas marked plain or binary; they work on bare doubles and return early as soon as anything
 * but a finite number turns up, so that case is left to evaluate. The arithmetic must therefore
 * agree on both ways. callCustom passes arguments to a registered callback and turns its answer
 * back into a value.
 */
#include "spread/formula/evaluator.h"

#include <cmath>

#include "coerce.h"
#include "spread/formula/reference.h"
#include "spread/formula/text_handle.h"

namespace spread::formula {

namespace {

Value arithmetic(OpCode code, double x, double y) {
    switch (code) {
    case OpCode::Add:
        return coerce::result(x + y);
    case OpCode::Subtract:
        return coerce::result(x - y);
    case OpCode::Multiply:
        return coerce::result(x * y);
    case OpCode::Divide:
        // Division by zero is tested first because the infinity it yields would otherwise come out
        // of coerce::result as #NUM!.
        return y == 0 ? Value::error(ErrorCode::Div0) : coerce::result(x / y);
    case OpCode::Power:
        // std::pow gives 1 for 0^0 and infinity for 0^-1, so both are caught here to give #NUM!
        // and #DIV/0!. A NaN, as from (-8)^0.5, becomes #NUM! in coerce::result.
        if (x == 0 && y == 0)
            return Value::error(ErrorCode::Num);
        if (x == 0 && y < 0)
            return Value::error(ErrorCode::Div0);
        return coerce::result(std::pow(x, y));
    default:
        return Value::error(ErrorCode::Value);
    }
}

bool comparison(OpCode code, int c) {
    switch (code) {
    case OpCode::Equal:
        return c == 0;
    case OpCode::NotEqual:
        return c != 0;
    case OpCode::Less:
        return c < 0;
    case OpCode::Greater:
        return c > 0;
    case OpCode::LessEqual:
        return c <= 0;
    default:
        return c >= 0;
    }
}

// Operands are taken left to right: the first that is an error, or that cannot
// be read as a number, gives the result.
Value binary(OpCode code, const Value& a, const Value& b) {
    Value err;
    double x, y;
    // Relies on the order of OpCode: the arithmetic operators stand before Concat and the
    // comparisons after it. A new operator has to be placed accordingly.
    if (code < OpCode::Concat) {
        if (!coerce::number(a, x, err) || !coerce::number(b, y, err))
            return err;
        return arithmetic(code, x, y);
    }
    if (a.isError())
        return a;
    if (b.isError())
        return b;
    if (code == OpCode::Concat) {
        std::string x, y;
        // The return values can be ignored, since errors are the one thing coerce::text refuses
        // and both operands were checked above.
        coerce::text(a, x, err);
        coerce::text(b, y, err);
        return Value::text(x + y);
    }
    return Value::boolean(comparison(code, coerce::compare(a, b)));
}

// Clearing isRef matters because stack slots are reused: a slot that held a reference would
// otherwise still be read as one, and the new value ignored.
void setValue(Operand& o, Value v) {
    o.isRef = false;
    o.value = std::move(v);
}

// An operand as one value: a single cell's content; #VALUE! for a block.
inline Value scalar(EvalContext& context, const Operand& o) {
    if (!o.isRef)
        return o.value;
    if (!o.isSingleCell())
        return Value::error(ErrorCode::Value);
    return context.cellValue(o.c1, o.r1);
}

// A number operand or a reference to a cell that holds one: the common case,
// taken without building intermediate values.
inline bool plainNumber(EvalContext& context, const Operand& o, double& out) {
    if (!o.isRef) {
        out = o.value.asNumber();
        return o.value.isNumber();
    }
    if (!o.isSingleCell())
        return false;
    Value v = context.cellValue(o.c1, o.r1);
    out = v.asNumber();
    return v.isNumber();
}

} // namespace

Value Evaluator::evaluate(const Formula& f, int hostCol, int hostRow) {
    // The stack is kept between formulas and only grows, so its slots still hold old operands.
    // That is why each push sets isRef as well as the value.
    if (stack_.size() < static_cast<size_t>(f.maxStack) + 1)
        stack_.resize(static_cast<size_t>(f.maxStack) + 1);
    size_t sp = 0;
    const size_t n = f.code.size();
    for (size_t pc = 0; pc < n;) {
        const Op& op = f.code[pc];
        switch (op.code) {
        case OpCode::Number: {
            Operand& o = stack_[sp++];
            o.isRef = false;
            o.value.setNumber(op.number);
            break;
        }
        case OpCode::Text:
            setValue(stack_[sp++], Value::text(f.strings[op.index]));
            break;
        case OpCode::Bool:
            setValue(stack_[sp++], Value::boolean(op.flags != 0));
            break;
        case OpCode::Error:
            setValue(stack_[sp++], Value::error(static_cast<ErrorCode>(op.flags)));
            break;
        case OpCode::RefError:
            setValue(stack_[sp++], Value::error(ErrorCode::Ref));
            break;
        case OpCode::Missing:
            setValue(stack_[sp++], Value());
            break;
        case OpCode::Ref:
        case OpCode::Range: {
            Operand& o = stack_[sp++];
            Corners k = absoluteCorners(op, hostCol, hostRow);
            o.c1 = k.c1, o.r1 = k.r1, o.c2 = k.c2, o.r2 = k.r2;
            // A relative reference can be shifted off the grid by the host cell's position. Both
            // corners are checked before isRef is set, so later code can read the cells without
            // testing again.
            if (inGrid(o.c1, o.r1) && inGrid(o.c2, o.r2))
                o.isRef = true;
            else
                setValue(o, Value::error(ErrorCode::Ref));
            break;
        }
        // The operand stays as it is, even when it is a reference: a block in parentheses still
        // reaches a function as a block.
        case OpCode::Paren:
        case OpCode::UnaryPlus:
            break;
        case OpCode::Negate: {
            Operand& o = stack_[sp - 1];
            Value v = scalar(context_, o), err;
            double x;
            // Text that reads as a number is negated too, and an error passes through unchanged.
            // Going through coerce::result turns the -0 of a negated zero into 0.
            setValue(o, coerce::number(v, x, err) ? coerce::result(-x) : err);
            break;
        }
        case OpCode::Call: {
            const BuiltinFunction& fn = builtin(op.index);
            if (!fn.impl)
                break; // IF: the branch taken has left its value
            // The arguments are a window on the stack, first argument lowest, so sp may drop only
            // after the function has returned. With no arguments the result simply lands on top.
            FunctionArgs args(context_, &stack_[sp - op.argc], op.argc);
            Value r = fn.impl(args);
            sp -= op.argc;
            setValue(stack_[sp++], std::move(r));
            break;
        }
        case OpCode::CallCustom: {
            Value r = callCustom(f, op, &stack_[sp - op.argc]);
            sp -= op.argc;
            setValue(stack_[sp++], std::move(r));
            break;
        }
        case OpCode::IfTest: {
            // The condition is popped, and the branch that runs leaves its own value in its place.
            // When the test is true, execution falls into the operations that follow.
            const Operand& top = stack_[--sp];
            bool b;
            Value err;
            if (!top.isRef && top.value.isBool())
                b = top.value.asBool();
            else if (!coerce::logical(scalar(context_, top), b, err)) {
                // A condition that fails becomes the value of the whole IF, and the jump to op.end
                // skips both branches so that neither is evaluated.
                setValue(stack_[sp++], err);
                pc = static_cast<size_t>(op.end);
                continue;
            }
            if (b)
                break;
            // op.index is where the third argument starts, or 0 when it was left out; IF(A1>5,1)
            // then gives FALSE for A1 = 3. Jump targets are absolute positions, so `continue` must
            // bypass the ++pc below.
            if (op.index > 0) {
                pc = static_cast<size_t>(op.index);
            } else {
                setValue(stack_[sp++], Value::boolean(false));
                pc = static_cast<size_t>(op.end);
            }
            continue;
        }
        case OpCode::Jump:
            pc = static_cast<size_t>(op.index);
            continue;
        default: {
            double x, y;
            // Comparison of two plain numbers gives what coerce::compare would give. If either
            // side is something else, control falls to the general way at the end, which reads the
            // operands afresh.
            if (op.code > OpCode::Concat && plainNumber(context_, stack_[sp - 2], x) &&
                plainNumber(context_, stack_[sp - 1], y)) {
                --sp;
                Operand& o = stack_[sp - 1];
                o.isRef = false;
                o.value = Value::boolean(comparison(op.code, coerce::compareNumbers(x, y)));
                break;
            }
            if (op.code < OpCode::Concat && plainNumber(context_, stack_[sp - 2], x) &&
                plainNumber(context_, stack_[sp - 1], y)) {
                --sp;
                Operand& o = stack_[sp - 1];
                o.isRef = false;
                if (op.code == OpCode::Add)
                    o.value.setNumber(x + y);
                else if (op.code == OpCode::Multiply)
                    o.value.setNumber(x * y);
                else
                    o.value = arithmetic(op.code, x, y);
                // Sums and products are stored unchecked above, so an overflow is caught here. The
                // isNumber test keeps an error from arithmetic, such as #DIV/0!, from being
                // replaced.
                if (!std::isfinite(o.value.asNumber()) && o.value.isNumber())
                    o.value = Value::error(ErrorCode::Num);
                break;
            }
            // The right side is read first, but binary looks at the left one first, so with two
            // errors the left one is the result.
            Value b = scalar(context_, stack_[sp - 1]);
            Value a = scalar(context_, stack_[sp - 2]);
            --sp;
            setValue(stack_[sp - 1], binary(op.code, a, b));
        }
        }
        ++pc;
    }
    // Formula code that leaves nothing on the stack gives an empty value, not 0.
    if (sp == 0)
        return Value();
    // The result is taken off the stack, not copied: the next formula overwrites it.
    Operand& top = stack_[0];
    // A formula that is just a reference is read only here; one that names a block ends as
    // #VALUE!.
    Value result = top.isRef ? scalar(context_, top) : std::move(top.value);
    // A reference to an empty cell shows 0, as in "=A1" with A1 empty.
    if (result.isEmpty())
        return Value::number(0);
    return result;
}

namespace {

// One step of + - * / on plain numbers, as evaluate computes it: a sum or product as
// it comes, a difference or quotient without -0. False for a division by zero or an
// overflow, errors that evaluate gives; `r` is then left as it was.
[[gnu::always_inline]] inline bool plainArithmetic(OpCode code, double x, double y, double& r) {
    // The operands are passed by value, so `r` may be the very slot that x came from; runPlain
    // depends on this.
    double v;
    if (code == OpCode::Add)
        v = x + y;
    else if (code == OpCode::Multiply)
        v = x * y;
    else if (code == OpCode::Subtract)
        v = x - y;
    else if (y == 0)
        return false;
    else
        v = x / y;
    if (!std::isfinite(v))
        return false;
    // -0 compares equal to 0, so this assignment only drops the sign: 0 / -5 gives 0, not -0.
    if (v == 0 && (code == OpCode::Subtract || code == OpCode::Divide))
        v = 0;
    r = v;
    return true;
}

} // namespace

// Gives a literal or the number in a referenced cell, and false when the cell is off the grid or
// holds no number. `known` is asked before the sheet, because it may hold a newer number than the
// sheet does.
template <class Known>
[[gnu::always_inline]] inline bool Evaluator::numberOperand(const Op& op, int hostCol, int hostRow,
                                                            Known&& known, double& out) {
    if (op.code == OpCode::Number) {
        out = op.number;
        return true;
    }
    const int col = absolutePart(op.ref.c1, op.flags & kColAbs1, hostCol);
    const int row = absolutePart(op.ref.r1, op.flags & kRowAbs1, hostRow);
    if (known(col, row, out))
        return true;
    // Read into a number of its own, so that `out` may stay in a register.
    double read;
    if (!inGrid(col, row) || !context_.cellNumber(col, row, read))
        return false;
    out = read;
    return true;
}

namespace {

// Answers for one cell whose number the caller already has. It keeps a reference, so the KnownCell
// must outlive it.
struct ReadKnown {
    const KnownCell& cell;
    bool operator()(int col, int row, double& out) const {
        if (col != cell.col || row != cell.row)
            return false;
        out = cell.number;
        return true;
    }
};

} // namespace

// False means that no plain number came out, not that the formula is an error; evaluate then has
// to decide. A binary formula is treated as a run of one row.
bool Evaluator::evaluateNumber(const Formula& f, int hostCol, int hostRow, double& out,
                               const KnownCell& known) {
    if (f.binary)
        return evaluateRun(f, hostCol, hostRow, 1, &out, known) == 1;
    return f.plain && runPlain(f, hostCol, hostRow, out, known);
}

// Computes the same formula for `count` rows of a column, top down, and returns how many rows
// succeeded before the first that did not. The code must be exactly two operands and an operator,
// as it is read by position.
int Evaluator::evaluateRun(const Formula& f, int col, int first, int count, double* numbers,
                           const KnownCell& known) {
    const Op* code = f.code.data();
    int k = 0;
    // Rows first .. first + k - 1 of the column are computed but not yet in the sheet.
    auto read = [&](int c, int r, double& out) {
        // With first = 10 and k = 3, rows 10 to 12 come from `numbers`, while row 13, the one
        // being computed, and those below it are looked up outside the run.
        if (c == col && r >= first && r < first + k) {
            out = numbers[r - first];
            return true;
        }
        return ReadKnown{known}(c, r, out);
    };
    // An operand naming the cell `back` rows up in its own column (the chain of a
    // fill, "A1+1" in A2) is read from `numbers` once that row is in the run.
    auto back = [](const Op& op) {
        bool up = op.code == OpCode::Ref && !(op.flags & (kColAbs1 | kRowAbs1)) && op.ref.c1 == 0 &&
                  op.ref.r1 < 0;
        return up ? -op.ref.r1 : 0;
    };
    const int back0 = back(code[0]), back1 = back(code[1]);
    auto value = [&](const Op& op, int up, double& out) {
        // For "A1+1" filled down from A2 with A1 = 5, up is 1: row k = 0 reads A1 outside the run
        // and gives 6, then k = 1 takes numbers[0] and gives 7.
        if (up > 0 && k >= up) {
            out = numbers[k - up];
            return true;
        }
        return numberOperand(op, col, first + k, read, out);
    };
    // The run stops at the first failing row because later rows may build on it. That row's entry
    // in `numbers` is not written.
    for (; k < count; ++k) {
        double x, y;
        if (!value(code[0], back0, x) || !value(code[1], back1, y) ||
            !plainArithmetic(code[2].code, x, y, numbers[k]))
            break;
    }
    return k;
}

// The same postfix walk as evaluate, on doubles alone. For 2-(3*4) the stack goes 2 3 4, then 2
// 12, then -10.
bool Evaluator::runPlain(const Formula& f, int hostCol, int hostRow, double& out,
                         const KnownCell& known) {
    // The depth is not tested in the loop, so a formula marked plain must need no more than
    // kPlainStack operands at once.
    double stack[kPlainStack + 1];
    size_t sp = 0;
    for (const Op& op : f.code) {
        switch (op.code) {
        case OpCode::Number:
        case OpCode::Ref:
            if (!numberOperand(op, hostCol, hostRow, ReadKnown{known}, stack[sp]))
                return false;
            ++sp;
            break;
        case OpCode::Negate: {
            double x = -stack[sp - 1];
            stack[sp - 1] = x == 0 ? 0.0 : x; // no -0
            break;
        }
        case OpCode::Add:
        case OpCode::Subtract:
        case OpCode::Multiply:
        case OpCode::Divide:
            if (!plainArithmetic(op.code, stack[sp - 2], stack[sp - 1], stack[sp - 2]))
                return false;
            --sp;
            break;
        default: // Paren, UnaryPlus
            break;
        }
    }
    if (sp != 1)
        return false;
    out = stack[0];
    return true;
}

namespace {

// The record a custom function sees for one argument.
void fillRecord(SS_VALUE& rec, const Value& v) {
    // Clears the whole record first, so fields that the chosen type does not use reach the
    // callback as zero.
    rec = SS_VALUE{};
    switch (v.type()) {
    case ValueType::Number:
        rec.Type = SS_VALUE_TYPE_DOUBLE;
        rec.Val.Double = v.asNumber();
        break;
    case ValueType::Bool:
        rec.Type = SS_VALUE_TYPE_LONG;
        rec.Val.Long = v.asBool() ? 1 : 0;
        break;
    case ValueType::Empty:
    // An empty cell is passed as a text, so the callback sees a string record and not a number 0.
    case ValueType::Text:
        rec.Type = SS_VALUE_TYPE_STR;
        rec.Val.hText = textToHandle(v.asText());
        if (!rec.Val.hText)
            rec.Status = SS_VALUE_STATUS_ERROR;
        break;
    case ValueType::Error:
        // The callback learns only that the argument is an error; which error it was is not passed
        // on.
        rec.Status = SS_VALUE_STATUS_ERROR;
        rec.Type = SS_VALUE_TYPE_LONG;
        break;
    }
}

} // namespace

Value Evaluator::callCustom(const Formula& f, const Op& op, Operand* args) {
    // Looked up by name on every call, so a function registered after the formula was compiled is
    // found, and an unknown one gives ErrorCode::Name.
    const CustomFunction* found = custom_.find(f.strings[op.index]);
    if (!found)
        return Value::error(ErrorCode::Name);
    // Copied: the callback may register functions on this grid again.
    const CustomFunction fn = *found;
    if (op.argc < fn.minArgs || op.argc > fn.maxArgs)
        return Value::error(ErrorCode::Value);
    // One record at least, so that the callback gets a usable pointer even when there are no
    // arguments.
    std::vector<SS_VALUE> records(op.argc ? op.argc : 1);
    std::vector<HGLOBAL> argTexts; // kept apart: the callback may overwrite its records
    for (int i = 0; i < op.argc; ++i) {
        const Operand& a = args[i];
        SS_VALUE& rec = records[i];
        // A block goes as its corner coordinates without reading a cell. A single cell goes as
        // coordinates only if the function asked for that with SS_CUSTFUNC_WANTCELLREF; otherwise
        // its content is read.
        if (a.isRef && !a.isSingleCell()) {
            rec = SS_VALUE{};
            rec.Type = SS_VALUE_TYPE_RANGE;
            rec.Val.Range = {a.c1, a.r1, a.c2, a.r2};
        } else if (a.isRef && (fn.flags & SS_CUSTFUNC_WANTCELLREF)) {
            rec = SS_VALUE{};
            rec.Type = SS_VALUE_TYPE_CELL;
            rec.Val.Cell = {a.c1, a.r1, 0, 0, 0};
        } else {
            fillRecord(rec, scalar(context_, a));
            if (rec.Type == SS_VALUE_TYPE_STR && rec.Val.hText)
                argTexts.push_back(rec.Val.hText);
        }
    }
    SS_VALUE result{};
    // Set before the call, so a callback that returns true without filling in its result gives
    // ErrorCode::NoValue, not a zero.
    result.Status = SS_VALUE_STATUS_ERROR;
    bool ok = fn.callback(&result, records.data(), static_cast<short>(op.argc));

    Value out = Value::error(ErrorCode::Value);
    HGLOBAL resultText = result.Type == SS_VALUE_TYPE_STR ? result.Val.hText : nullptr;
    // When the callback returns false, or gives a type not listed here or a cell off the grid, the
    // #VALUE! set above stands. A returned cell is replaced by its content, and a non-finite
    // double becomes #NUM!.
    if (ok) {
        if (result.Status == SS_VALUE_STATUS_ERROR)
            out = Value::error(ErrorCode::NoValue);
        else if (result.Status != SS_VALUE_STATUS_OK)
            out = Value::error(ErrorCode::Value);
        else if (result.Type == SS_VALUE_TYPE_LONG)
            out = Value::number(result.Val.Long);
        else if (result.Type == SS_VALUE_TYPE_DOUBLE)
            out = coerce::result(result.Val.Double);
        else if (result.Type == SS_VALUE_TYPE_STR)
            out = Value::text(textFromHandle(resultText));
        else if (result.Type == SS_VALUE_TYPE_CELL &&
                 inGrid(result.Val.Cell.Col, result.Val.Cell.Row))
            out = context_.cellValue(result.Val.Cell.Col, result.Val.Cell.Row);
    }
    // Every argument text is ours to free, and so is a text result; a result that
    // hands back one of the argument handles is freed only once.
    for (HGLOBAL h : argTexts)
        if (h != resultText)
            freeTextHandle(h);
    freeTextHandle(resultText);
    return out;
}

} // namespace spread::formula
