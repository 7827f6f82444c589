#include "grid/grid_strings.h"

#include <cctype>
#include <cmath>
#include <cstring>

bool equalStr(const char* a, const char* b, bool exact) {
    a = a ? a : "";
    b = b ? b : "";
    size_t length = std::strlen(a);
    if (length != std::strlen(b))
        return false;
    for (size_t i = 0; i < length; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (exact ? x != y : std::toupper(x) != std::toupper(y))
            return false;
    }
    return true;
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
        text.Format("%.0f", std::trunc(value));
        return text;
    }
    return intToStr(static_cast<int>(value));
}
