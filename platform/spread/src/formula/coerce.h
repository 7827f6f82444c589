#pragma once
// Conversions between value types as formulas make them, shared by the operators
// and the built-in functions.
#include <cmath>
#include <string>

#include "spread/formula/value.h"

namespace spread::formula::coerce {

// Empty 0, logical 1 or 0, a number text its number; otherwise false with the
// error to give (the value's own error, or #VALUE!).
bool numberOther(const Value& v, double& out, Value& error);
inline bool number(const Value& v, double& out, Value& error) {
    if (v.isNumber()) {
        out = v.asNumber();
        return true;
    }
    return numberOther(v, out, error);
}
// Empty "", a number in 15 digits, "TRUE"/"FALSE"; an error gives false.
bool text(const Value& v, std::string& out, Value& error);
// Empty false, a number non-zero, "TRUE"/"FALSE" ignoring case; else #VALUE!.
bool logical(const Value& v, bool& out, Value& error);
// A finite number, or #NUM! for an overflow or a domain error.
inline Value result(double x) {
    if (!std::isfinite(x))
        return Value::error(ErrorCode::Num);
    return Value::number(x == 0 ? 0.0 : x); // no -0
}
// Spreadsheet ordering: numbers < texts (ignoring case) < logicals; an empty
// value takes the other side's type. Neither side is an error.
int compare(const Value& a, const Value& b);
// The same for two numbers: equal when they differ only in the last bits of
// their binary form, so that 0.1+0.2 equals 0.3 as a spreadsheet user expects.
int compareNumbers(double x, double y);

} // namespace spread::formula::coerce
