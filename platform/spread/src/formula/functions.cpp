/*
 * Holds the built-in functions and finds them by name. findBuiltin gives a position in kFunctions,
 * and the evaluator calls that entry's impl with the arguments; IF alone has none, as the
 * evaluator runs it by jumps. The function bodies read their arguments through shared helpers that
 * hand back the first error met, and results that might overflow go through coerce::result to
 * become #NUM!. SUM and its relatives share one walk over the arguments, as do AND and OR, and the
 * rounding functions share one rounding step.
 */
#include "spread/formula/functions.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "coerce.h"

namespace spread::formula {

namespace {

using coerce::result;

// Reads argument i as a number; on failure stores the error in `error`.
bool num(const FunctionArgs& a, int i, double& out, Value& error) {
    // A number written or computed in place is taken directly; references and other types go the
    // longer way through a.value and the usual conversion.
    const Operand& o = a.operand(i);
    if (!o.isRef && o.value.isNumber()) {
        out = o.value.asNumber();
        return true;
    }
    return coerce::number(a.value(i), out, error);
}

bool str(const FunctionArgs& a, int i, std::string& out, Value& error) {
    return coerce::text(a.value(i), out, error);
}

// A numbers of digits or characters: truncated toward zero.
bool count(const FunctionArgs& a, int i, double& out, Value& error) {
    if (!num(a, i, out, error))
        return false;
    // LEFT("abc",2.9) thus takes 2 characters, and a count of -0.5 becomes zero and is not refused
    // as negative.
    out = std::trunc(out);
    return true;
}

template <class F> Value oneNumber(const FunctionArgs& a, F f) {
    double x;
    Value err;
    if (!num(a, 0, x, err))
        return err;
    return f(x);
}

template <class F> Value twoNumbers(const FunctionArgs& a, F f) {
    double x, y;
    Value err;
    // The second argument is read only if the first succeeded, so with two errors the first is
    // returned.
    if (!num(a, 0, x, err) || !num(a, 1, y, err))
        return err;
    return f(x, y);
}

Value numError() {
    return Value::error(ErrorCode::Num);
}
Value divError() {
    return Value::error(ErrorCode::Div0);
}
Value valueError() {
    return Value::error(ErrorCode::Value);
}

// The binary error of multiplying by a power of ten: a value meant to be an
// integer or a half may lie a few units of the last place beside it.
double tolerance(double a) {
    return std::max(a, 1.0) * 4 * DBL_EPSILON;
}

enum class Rounding { HalfAway, Away, TowardZero, Up, Down };

// Works on the magnitude and puts the sign back at the end, so the first three modes treat
// negative numbers as mirror images. Up and Down depend on the sign and call back once with one of
// those modes.
inline double roundInteger(double v, Rounding mode) {
    double a = std::fabs(v);
    double fl = std::floor(a);
    double frac = a - fl;
    double tol = tolerance(a);
    double r;
    switch (mode) {
    case Rounding::HalfAway:
        // 1.005 * 100 gives 100.49999999999999. The tolerance there is about 9e-14, so the
        // fraction counts as a half and ROUND(1.005,2) is 1.01, not 1.
        r = frac >= 0.5 - tol ? fl + 1 : fl;
        break;
    case Rounding::Away:
        // 0.07 * 100 gives 7.000000000000001. Without the tolerance ROUNDUP(0.07,2) would go on to
        // 8 and answer 0.08.
        r = frac <= tol ? fl : fl + 1;
        break;
    case Rounding::TowardZero:
        // The opposite case: 0.29 * 100 gives 28.999999999999996, which must count as 29 for
        // TRUNC(0.29,2) to stay 0.29.
        r = frac >= 1 - tol ? fl + 1 : fl;
        break;
    case Rounding::Up: // toward +infinity
        // Up takes 2.5 to 3 and -2.5 to -2: away from zero for positive numbers, toward it for
        // negative ones.
        return v >= 0 ? roundInteger(v, Rounding::Away) : -roundInteger(-v, Rounding::TowardZero);
    case Rounding::Down:
        return v >= 0 ? roundInteger(v, Rounding::TowardZero) : -roundInteger(-v, Rounding::Away);
    }
    return v < 0 ? -r : r;
}

// Scales so that the wanted digit becomes the units, rounds to an integer and scales back. With
// digits = -2, 1234 becomes 12.34, then 12, then 1200.
Value roundDigits(double x, double digits, Rounding mode) {
    // Clamped before the cast, since converting a double outside the range of int is undefined.
    // The cast itself drops any fraction of the digit count.
    int d = digits >= 400 ? 400 : (digits <= -400 ? -400 : static_cast<int>(digits));
    // 10^309 is beyond a double, so the scaling cannot be done; a number is left as it is at that
    // many decimals.
    if (d > 308)
        return result(x);
    if (d < -308)
        return Value::number(0);
    // Powers of ten up to 1e22 are exact as doubles, so for common digit counts the scale factor
    // adds no error of its own.
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    int e = std::abs(d);
    double p = e < 23 ? kPowers[e] : std::pow(10.0, e);
    double scaled = d >= 0 ? x * p : x / p;
    // From 2^52 on a double has no fraction bits left, so there is nothing to round. The finite
    // test covers a product that overflowed, where x is returned unchanged too.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 0x1p52)
        return result(x); // already an integer at this scale
    double r = roundInteger(scaled, mode);
    // Divides by p instead of multiplying by its inverse, because 1/p is not exact and would
    // disturb the last digits.
    return result(d >= 0 ? r / p : r * p);
}

Value roundFn(const FunctionArgs& a, Rounding mode) {
    double x, d = 0;
    Value err;
    // The digit count defaults to 0 when it was left out, which TRUNC allows.
    if (!num(a, 0, x, err) || (a.count() > 1 && !num(a, 1, d, err)))
        return err;
    return roundDigits(x, d, mode);
}

// CEILING and FLOOR: a multiple of step; a positive number with a negative step
// has no answer.
Value multipleFn(const FunctionArgs& a, bool ceiling) {
    return twoNumbers(a, [ceiling](double x, double step) {
        // Tested before anything else, so FLOOR(0,0) is #DIV/0! while CEILING(0,0) is 0.
        if (step == 0)
            return ceiling ? Value::number(0) : divError();
        if (x > 0 && step < 0)
            return numError();
        if (x == 0)
            return Value::number(0);
        // CEILING(7,2) goes 3.5, 4, 8. CEILING(-7,2) goes -3.5, -3, -6, and with step -2 the
        // quotient is 3.5 again, giving -8.
        double q = roundInteger(x / step, ceiling ? Rounding::Up : Rounding::Down);
        return result(q * step);
    });
}

// SUM, MIN, MAX, AVERAGE and COUNT walk their arguments the same way: cells of a
// reference give only their numbers (an error stops with that error); a value
// written as an argument is read as a number.
struct Totals {
    double sum = 0;
    // Start values that any number replaces. They must not leak out when no number was found, so
    // minFn and maxFn look at count and give 0 then.
    double min = HUGE_VAL;
    double max = -HUGE_VAL;
    int count = 0;
    Value error;
    bool failed = false;
};

// The callback returns false to end the walk of the current argument, and the loop's own test ends
// the rest. With countOnly, errors and unreadable texts are passed over instead, so COUNT(1,"x",2)
// is 2.
Totals totals(const FunctionArgs& a, bool countOnly) {
    Totals t;
    auto add = [&t](double x) {
        t.sum += x;
        t.min = std::min(t.min, x);
        t.max = std::max(t.max, x);
        ++t.count;
    };
    for (int i = 0; i < a.count() && !t.failed; ++i) {
        a.forEach(i, [&](const Value& v, bool inRef) {
            if (inRef) {
                if (v.isNumber())
                    add(v.asNumber());
                else if (v.isError() && !countOnly) {
                    t.error = v;
                    t.failed = true;
                }
                return !t.failed;
            }
            double x;
            Value err;
            // A text written as an argument counts if it reads as a number, so SUM("3",4) is 7;
            // the same text in a referenced cell was skipped above.
            if (coerce::number(v, x, err))
                add(x);
            else if (!countOnly) {
                t.error = err;
                t.failed = true;
            }
            return !t.failed;
        });
    }
    return t;
}

Value sumFn(const FunctionArgs& a) {
    Totals t = totals(a, false);
    return t.failed ? t.error : result(t.sum);
}
Value minFn(const FunctionArgs& a) {
    Totals t = totals(a, false);
    return t.failed ? t.error : Value::number(t.count ? t.min : 0);
}
Value maxFn(const FunctionArgs& a) {
    Totals t = totals(a, false);
    return t.failed ? t.error : Value::number(t.count ? t.max : 0);
}
Value averageFn(const FunctionArgs& a) {
    Totals t = totals(a, false);
    if (t.failed)
        return t.error;
    // With no numbers at all the average would be 0 / 0, so it is answered as #DIV/0! instead.
    return t.count ? result(t.sum / t.count) : divError();
}
Value countFn(const FunctionArgs& a) {
    return Value::number(totals(a, true).count);
}

// AND and OR: cells of a reference give their numbers and logicals, texts and
// empty cells are skipped; a value written as an argument must be logical.
Value logicFn(const FunctionArgs& a, bool isAnd) {
    // Starts at the value that changes nothing: TRUE for AND, FALSE for OR. The walk goes on once
    // the answer is settled, because an error further along still has to win.
    bool acc = isAnd;
    int seen = 0;
    Value error;
    bool failed = false;
    for (int i = 0; i < a.count() && !failed; ++i) {
        a.forEach(i, [&](const Value& v, bool inRef) {
            bool b;
            if (v.isError()) {
                error = v;
                failed = true;
            } else if (inRef && !(v.isNumber() || v.isBool())) {
                return true;
            } else if (!coerce::logical(v, b, error)) {
                failed = true;
            } else {
                acc = isAnd ? (acc && b) : (acc || b);
                ++seen;
            }
            return !failed;
        });
    }
    if (failed)
        return error;
    // If every cell was skipped there is nothing to judge, and the result is #VALUE! instead of
    // the start value.
    return seen ? Value::boolean(acc) : valueError();
}

Value notFn(const FunctionArgs& a) {
    bool b;
    Value err;
    if (!coerce::logical(a.value(0), b, err))
        return err;
    return Value::boolean(!b);
}

Value lenFn(const FunctionArgs& a) {
    std::string s;
    Value err;
    if (!str(a, 0, s, err))
        return err;
    return Value::number(static_cast<double>(s.size()));
}

// LEFT and RIGHT: n characters, 1 when left out; a negative n is refused.
Value sideFn(const FunctionArgs& a, bool left) {
    std::string s;
    double n = 1;
    Value err;
    if (!str(a, 0, s, err) || (a.count() > 1 && !count(a, 1, n, err)))
        return err;
    if (n < 0)
        return valueError();
    // Compared as doubles before the cast, because a very large n would not fit in size_t.
    // RIGHT("abc",5) gives the whole text.
    size_t k = n >= static_cast<double>(s.size()) ? s.size() : static_cast<size_t>(n);
    return Value::text(left ? s.substr(0, k) : s.substr(s.size() - k));
}

Value midFn(const FunctionArgs& a) {
    std::string s;
    double start, n;
    Value err;
    if (!str(a, 0, s, err) || !count(a, 1, start, err) || !count(a, 2, n, err))
        return err;
    if (start < 1 || n < 0)
        return valueError();
    // Beginning past the end is no error but gives an empty text. The test also keeps the
    // subtraction and substr below within the text.
    if (start > static_cast<double>(s.size()))
        return Value::text("");
    size_t from = static_cast<size_t>(start) - 1;
    // start counts from 1 and `from` from 0: MID("abcdef",3,10) has from = 2 and k = min(4, 10),
    // giving "cdef".
    size_t k = std::min(static_cast<double>(s.size() - from), n);
    return Value::text(s.substr(from, k));
}

template <class F> Value textMap(const FunctionArgs& a, F f) {
    std::string s;
    Value err;
    if (!str(a, 0, s, err))
        return err;
    return Value::text(f(s));
}

std::string trimText(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Drops leading spaces and all but the first of a run, so at most one space can be left at
        // the end for the pop below. "  a   b " becomes "a b".
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out.push_back(c);
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

Value concatenateFn(const FunctionArgs& a) {
    std::string out, s;
    Value err;
    for (int i = 0; i < a.count(); ++i) {
        if (!str(a, i, s, err))
            return err;
        out += s;
    }
    return Value::text(out);
}

// Stricter than the usual conversion to a number: a logical is refused with #VALUE!, not read as 1
// or 0.
Value valueFn(const FunctionArgs& a) {
    Value v = a.value(0);
    double x;
    switch (v.type()) {
    case ValueType::Empty:
        return Value::number(0);
    case ValueType::Number:
        return v;
    case ValueType::Text:
        return textToNumber(v.asText(), x) ? Value::number(x) : valueError();
    case ValueType::Error:
        return v;
    case ValueType::Bool:
        return valueError();
    }
    return valueError();
}

Value isBlankFn(const FunctionArgs& a) {
    const Operand& o = a.operand(0);
    return Value::boolean(o.isSingleCell() && a.value(0).isEmpty());
}

Value logFn(const FunctionArgs& a) {
    double x, base = 10;
    Value err;
    if (!num(a, 0, x, err) || (a.count() > 1 && !num(a, 1, base, err)))
        return err;
    if (x <= 0 || base <= 0)
        return numError();
    // The logarithm of 1 is 0, so this base would divide by zero below; coerce::result would
    // report that as #NUM!.
    if (base == 1)
        return divError();
    return result(std::log(x) / std::log(base));
}

// Gives the same answers as the ^ operator in the evaluator; a change to the zero cases has to be
// made in both places.
Value powerOf(double x, double y) {
    if (x == 0 && y == 0)
        return numError();
    if (x == 0 && y < 0)
        return divError();
    return result(std::pow(x, y));
}

// Each entry is a name, the least and the greatest number of arguments, and the body. Compiled
// formulas refer to an entry by its position. Names are in capitals and no longer than
// kLongestName, or findBuiltin will not match them.
const BuiltinFunction kFunctions[] = {
    {"IF", 2, 3, nullptr},
    {"AND", 1, 255, [](const FunctionArgs& a) { return logicFn(a, true); }},
    {"OR", 1, 255, [](const FunctionArgs& a) { return logicFn(a, false); }},
    {"NOT", 1, 1, notFn},
    {"ABS", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return result(std::fabs(x)); });
     }},
    {"INT", 1, 1,
     [](const FunctionArgs& a) {
         // floor goes down, not toward zero: INT(-2.5) is -3, where TRUNC(-2.5) is -2.
         return oneNumber(a, [](double x) { return result(std::floor(x)); });
     }},
    {"TRUNC", 1, 2, [](const FunctionArgs& a) { return roundFn(a, Rounding::TowardZero); }},
    {"ROUND", 2, 2, [](const FunctionArgs& a) { return roundFn(a, Rounding::HalfAway); }},
    {"ROUNDUP", 2, 2, [](const FunctionArgs& a) { return roundFn(a, Rounding::Away); }},
    {"ROUNDDOWN", 2, 2, [](const FunctionArgs& a) { return roundFn(a, Rounding::TowardZero); }},
    {"CEILING", 2, 2, [](const FunctionArgs& a) { return multipleFn(a, true); }},
    {"FLOOR", 2, 2, [](const FunctionArgs& a) { return multipleFn(a, false); }},
    {"MOD", 2, 2,
     [](const FunctionArgs& a) {
         return twoNumbers(a, [](double n, double d) {
             // Flooring the quotient gives the remainder the sign of the divisor, unlike fmod:
             // MOD(-3,2) is -3 - 2 * -2 = 1, and MOD(3,-2) is -1.
             return d == 0 ? divError() : result(n - d * std::floor(n / d));
         });
     }},
    {"SQRT", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return x < 0 ? numError() : result(std::sqrt(x)); });
     }},
    {"POWER", 2, 2, [](const FunctionArgs& a) { return twoNumbers(a, powerOf); }},
    {"EXP", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return result(std::exp(x)); });
     }},
    {"LN", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return x <= 0 ? numError() : result(std::log(x)); });
     }},
    {"LOG10", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return x <= 0 ? numError() : result(std::log10(x)); });
     }},
    {"LOG", 1, 2, logFn},
    {"PI", 0, 0, [](const FunctionArgs&) { return Value::number(M_PI); }},
    {"SIN", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return result(std::sin(x)); });
     }},
    {"COS", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return result(std::cos(x)); });
     }},
    {"TAN", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return result(std::tan(x)); });
     }},
    {"ASIN", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(
             a, [](double x) { return std::fabs(x) > 1 ? numError() : result(std::asin(x)); });
     }},
    {"ACOS", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(
             a, [](double x) { return std::fabs(x) > 1 ? numError() : result(std::acos(x)); });
     }},
    {"ATAN", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return result(std::atan(x)); });
     }},
    {"ATAN2", 2, 2,
     [](const FunctionArgs& a) {
         return twoNumbers(a, [](double x, double y) {
             // The function takes x first while std::atan2 wants y first, so the arguments are
             // swapped. At the origin, where there is no angle, std::atan2 would return a number,
             // so it is caught before.
             return x == 0 && y == 0 ? divError() : result(std::atan2(y, x));
         });
     }},
    {"DEGREES", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return result(x * 180 / M_PI); });
     }},
    {"RADIANS", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return result(x * M_PI / 180); });
     }},
    {"SIGN", 1, 1,
     [](const FunctionArgs& a) {
         return oneNumber(a, [](double x) { return Value::number(x > 0 ? 1 : (x < 0 ? -1 : 0)); });
     }},
    {"MIN", 1, 255, minFn},
    {"MAX", 1, 255, maxFn},
    {"SUM", 1, 255, sumFn},
    {"AVERAGE", 1, 255, averageFn},
    {"COUNT", 1, 255, countFn},
    {"LEN", 1, 1, lenFn},
    {"LEFT", 1, 2, [](const FunctionArgs& a) { return sideFn(a, true); }},
    {"RIGHT", 1, 2, [](const FunctionArgs& a) { return sideFn(a, false); }},
    {"MID", 3, 3, midFn},
    {"CONCATENATE", 1, 255, concatenateFn},
    {"VALUE", 1, 1, valueFn},
    {"UPPER", 1, 1,
     [](const FunctionArgs& a) {
         return textMap(a, [](const std::string& s) { return upperText(s); });
     }},
    {"LOWER", 1, 1,
     [](const FunctionArgs& a) {
         return textMap(a, [](const std::string& s) { return lowerText(s); });
     }},
    {"TRIM", 1, 1, [](const FunctionArgs& a) { return textMap(a, trimText); }},
    {"ISERROR", 1, 1, [](const FunctionArgs& a) { return Value::boolean(a.value(0).isError()); }},
    {"ISBLANK", 1, 1, isBlankFn},
    {"ISNUMBER", 1, 1, [](const FunctionArgs& a) { return Value::boolean(a.value(0).isNumber()); }},
    {"ISTEXT", 1, 1, [](const FunctionArgs& a) { return Value::boolean(a.value(0).isText()); }},
};

} // namespace

namespace {
constexpr int kBuiltinCount = static_cast<int>(std::size(kFunctions));
constexpr size_t kLongestName = 11; // CONCATENATE

// The built-in names by length and first letter, each bucket a chain of a name or two:
// a name is found by comparing it with those few, never by hashing the text.
struct NameIndex {
    // head holds the first entry of each bucket and next the one after it, as positions in
    // kFunctions; -1 ends a chain. ROUND and RIGHT share the bucket for length 5 and R.
    std::int8_t head[kLongestName + 1][26];
    std::int8_t next[kBuiltinCount];

    NameIndex() {
        // Setting every byte to 0xFF makes each one-byte entry -1, so all buckets start empty.
        std::memset(head, -1, sizeof head);
        // Entries are put at the front of their chain, so going backwards leaves each chain in
        // table order.
        for (int i = kBuiltinCount - 1; i >= 0; --i) {
            const char* name = kFunctions[i].name;
            size_t n = std::strlen(name);
            if (n > kLongestName || name[0] < 'A' || name[0] > 'Z')
                continue; // never found: the tests that look up every name say so
            int letter = name[0] - 'A';
            next[i] = head[n][letter];
            head[n][letter] = static_cast<std::int8_t>(i);
        }
    }
};
static_assert(kBuiltinCount < 128, "bucket links are bytes");
} // namespace

// Gives the position in kFunctions, or -1 for a name that is not built in. The index is built
// once, on the first call.
int findBuiltin(std::string_view name) {
    static const NameIndex index;
    const size_t n = name.size();
    if (n == 0 || n > kLongestName)
        return -1;
    // Every built-in name is upper-case ASCII: a byte beyond ASCII matches none, and a
    // lower-case letter matches its capital.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; };
    const char first = upper(name[0]);
    if (first < 'A' || first > 'Z')
        return -1;
    // The bucket already settles the length and the first letter, so comparing starts at the
    // second character and cannot run past the end of the candidate.
    for (int i = index.head[n][first - 'A']; i >= 0; i = index.next[i]) {
        const char* candidate = kFunctions[i].name;
        size_t k = 1;
        while (k < n && upper(name[k]) == candidate[k])
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

int builtinCount() {
    return kBuiltinCount;
}

// The index is not checked: it must come from findBuiltin and not be -1, or lie below
// builtinCount().
const BuiltinFunction& builtin(int index) {
    return kFunctions[index];
}

} // namespace spread::formula
