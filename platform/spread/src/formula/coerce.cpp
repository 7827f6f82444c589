/*
 * Turns an operand's value into the number, text or logical that a formula operation needs, and
 * orders two values for the comparison operators. The conversions report failure by returning
 * false with the error filled in, and `out` is then not to be used. The ordering settles empty
 * values first, then ranks the types, and looks at the contents only when the types are alike.
 */
#include "coerce.h"

#include <cmath>

namespace spread::formula::coerce {

bool numberOther(const Value& v, double& out, Value& error) {
    switch (v.type()) {
    case ValueType::Empty:
        out = 0;
        return true;
    case ValueType::Number:
    case ValueType::Bool:
        out = v.asNumber();
        return true;
    case ValueType::Text:
        if (textToNumber(v.asText(), out))
            return true;
        error = Value::error(ErrorCode::Value);
        return false;
    case ValueType::Error:
        error = v;
        return false;
    }
    return false;
}

bool text(const Value& v, std::string& out, Value& error) {
    if (v.isError()) {
        error = v;
        return false;
    }
    out = v.isText() ? v.asText() : v.toText();
    return true;
}

bool logical(const Value& v, bool& out, Value& error) {
    switch (v.type()) {
    case ValueType::Empty:
        out = false;
        return true;
    case ValueType::Number:
    case ValueType::Bool:
        out = v.asNumber() != 0;
        return true;
    case ValueType::Text:
        // Only these two words are taken, so the text "1" is refused here although numberOther can
        // read it as a number.
        if (compareNoCase(v.asText(), "TRUE") == 0 || compareNoCase(v.asText(), "FALSE") == 0) {
            out = compareNoCase(v.asText(), "TRUE") == 0;
            return true;
        }
        error = Value::error(ErrorCode::Value);
        return false;
    case ValueType::Error:
        error = v;
        return false;
    }
    return false;
}

namespace {
// Empty and Error have no rank of their own: compare settles Empty before it asks, and errors must
// not reach it.
int rank(ValueType t) {
    switch (t) {
    case ValueType::Number:
        return 0;
    case ValueType::Text:
        return 1;
    case ValueType::Bool:
        return 2;
    default:
        return -1;
    }
}
} // namespace

int compareNumbers(double x, double y) {
    if (x == y)
        return 0;
    // The tolerance grows with the larger magnitude. Near 1 it is about 3.6e-15, so 1 equals 1 +
    // 1e-15 but not 1 + 1e-14.
    double scale = std::max(std::fabs(x), std::fabs(y));
    if (std::fabs(x - y) <= scale * 0x1p-48)
        return 0;
    return x < y ? -1 : 1;
}

int compare(const Value& a, const Value& b) {
    ValueType ta = a.type(), tb = b.type();
    if (ta == ValueType::Empty && tb == ValueType::Empty)
        return 0;
    // Swapping the sides leaves a single empty case to write below; the minus turns its answer
    // round.
    if (ta == ValueType::Empty)
        return -compare(b, a);
    if (tb == ValueType::Empty) {
        // The empty side is 0, "" or FALSE by the other side's type.
        if (ta == ValueType::Text)
            return a.asText().empty() ? 0 : 1;
        double x = a.asNumber();
        return x == 0 ? 0 : (x < 0 ? -1 : 1);
    }
    if (rank(ta) != rank(tb))
        return rank(ta) < rank(tb) ? -1 : 1;
    if (ta == ValueType::Text)
        return compareNoCase(a.asText(), b.asText());
    return compareNumbers(a.asNumber(), b.asNumber());
}

} // namespace spread::formula::coerce
