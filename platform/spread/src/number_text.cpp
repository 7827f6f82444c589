#include "spread/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace spread {

namespace {

int clampDecimals(int decimals) {
    return decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals);
}

// The number with exactly `decimals` decimals. It is rounded on its 15 significant
// digits, halves away from zero, the way a person rounds the number they see: 2.675
// gives 2.68 although the nearest double lies just below it. (to_chars and printf
// round the binary value, and ties to even.) "C" locale: the point is always '.'.
std::string fixedText(double value, int decimals) {
    decimals = clampDecimals(decimals);
    if (!std::isfinite(value))
        return roundTripText(value);
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string_view sci(buf, size_t(res.ptr - buf)); // d.dddddddddddddde+XX
    std::string digits;
    digits += sci[0];
    digits.append(sci.substr(2, 14));
    int exp = 0;
    std::from_chars(sci.data() + 17 + (sci[17] == '+'), sci.data() + sci.size(), exp);

    // Keep the digits down to the place 10^-decimals.
    int keep = exp + 1 + decimals;
    if (keep < 0) {
        digits.clear();
    } else if (keep < int(digits.size())) {
        bool up = digits[size_t(keep)] >= '5';
        digits.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0 && digits[size_t(i)] == '9'; --i)
                digits[size_t(i)] = '0';
            if (i >= 0) {
                ++digits[size_t(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++exp;
            }
        }
    }
    // The digit at the place 10^p.
    auto at = [&](int p) {
        int i = exp - p;
        return i >= 0 && i < int(digits.size()) ? digits[size_t(i)] : '0';
    };
    std::string text;
    for (int p = std::max(exp, 0); p >= 0; --p)
        text += at(p);
    if (decimals > 0) {
        text += '.';
        for (int p = -1; p >= -decimals; --p)
            text += at(p);
    }
    if (value < 0 && text.find_first_not_of("0.") != std::string::npos)
        text.insert(text.begin(), '-');
    return text;
}

} // namespace

std::string roundTripText(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

bool parseNumber(std::string_view text, double& out) {
    size_t b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return false;
    size_t e = text.find_last_not_of(" \t") + 1;
    std::string_view body = text.substr(b, e - b);
    if (!body.empty() && body[0] == '+')
        body.remove_prefix(1);
    // A number starts with a digit or a point after its one sign: from_chars would also
    // take "inf", "nan" and a second sign, so a cell holding the name "Nan" would read
    // as a number.
    size_t first = !body.empty() && body[0] == '-' && text[b] != '+' ? 1 : 0;
    if (first >= body.size())
        return false;
    unsigned char lead = static_cast<unsigned char>(body[first]);
    if (!std::isdigit(lead) && lead != '.')
        return false;
    double v = 0;
    auto res = std::from_chars(body.data(), body.data() + body.size(), v);
    if (res.ec != std::errc() || res.ptr != body.data() + body.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

std::string roundedText(double value, int decimals) {
    std::string text = fixedText(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string formattedText(double value, int decimals, bool thousands) {
    std::string text = fixedText(value, decimals);
    if (!thousands || !std::isfinite(value))
        return text;
    size_t start = text[0] == '-' ? 1 : 0;
    size_t point = text.find('.');
    size_t intEnd = point == std::string::npos ? text.size() : point;
    std::string out = text.substr(0, start);
    for (size_t i = start; i < intEnd; ++i) {
        if (i > start && (intEnd - i) % 3 == 0)
            out += ',';
        out += text[i];
    }
    out.append(text, intEnd, std::string::npos);
    return out;
}

} // namespace spread
