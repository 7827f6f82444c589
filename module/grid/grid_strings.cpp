/*
 * Compares texts and turns numbers into decimal text.
 */
#include "grid/grid_strings.h"

#include "core/char_case.h"

#include <cmath>
#include <cstring>

bool equalStr(const char* a, const char* b, bool exact) {
    // Null counts as an empty text, so null and "" are equal.
    a = a ? a : "";
    b = b ? b : "";
    const size_t length = std::strlen(a);
    return length == std::strlen(b) && qnd::bytesEqual(a, b, length, exact);
}

CString intToStr(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

CString doubleToStr(double value, int decimals) {
    if (decimals >= 1) {
        CString text;
        text.Format("%.2f", value);
        return text;
    }
    // Beyond an int's range the conversion would be undefined: the digits are printed.
    if (!(value > -2147483649.0 && value < 2147483648.0)) {
        CString text;
        // "%.0f" alone would round: 3000000000.9 must give "3000000000", not "3000000001".
        text.Format("%.0f", std::trunc(value));
        return text;
    }
    return intToStr(static_cast<int>(value));
}
