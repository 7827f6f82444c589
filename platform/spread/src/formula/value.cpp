/*
 * Converts formula values, numbers and error codes to text and back, and compares texts without
 * regard to case. numberText rounds to 15 significant digits; exactNumberText starts from that
 * text and takes another form only when it does not read back as a finite number. Case mapping
 * works on single bytes of Windows-1252, and compareNoCase, and through it errorFromText, rests on
 * it.
 */
#include "spread/formula/value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace spread::formula {

Value Value::text(std::string_view s) {
    Value v;
    v.type_ = ValueType::Text;
    v.text_ = std::make_unique<std::string>(s);
    return v;
}

const std::string& Value::emptyText() {
    static const std::string empty;
    return empty;
}

std::string Value::toText() const {
    switch (type_) {
    case ValueType::Empty:
        return {};
    case ValueType::Number:
        return numberText(number_);
    case ValueType::Text:
        return asText();
    case ValueType::Bool:
        return number_ != 0 ? "TRUE" : "FALSE";
    case ValueType::Error:
        return errorText(error_);
    }
    return {};
}

// Types must match first, so the number 1 is not equal to TRUE. Texts compare by their bytes: case
// counts here, unlike in compareNoCase.
bool Value::operator==(const Value& o) const {
    if (type_ != o.type_)
        return false;
    switch (type_) {
    case ValueType::Empty:
        return true;
    case ValueType::Number:
    case ValueType::Bool:
        return number_ == o.number_;
    case ValueType::Text:
        return asText() == o.asText();
    case ValueType::Error:
        return error_ == o.error_;
    }
    return false;
}

namespace {
struct ErrorName {
    ErrorCode code;
    const char* text;
};
constexpr ErrorName kErrorNames[] = {
    {ErrorCode::Div0, "#DIV/0!"}, {ErrorCode::Value, "#VALUE!"}, {ErrorCode::Ref, "#REF!"},
    {ErrorCode::Name, "#NAME?"},  {ErrorCode::NA, "#N/A"},       {ErrorCode::Num, "#NUM!"},
};
} // namespace

const char* errorText(ErrorCode e) {
    for (const auto& n : kErrorNames)
        if (n.code == e)
            return n.text;
    // A code without an entry gives an empty text, which errorFromText does not take back.
    return "";
}

// On failure out keeps its value, so a caller can set a default beforehand.
bool errorFromText(std::string_view s, ErrorCode& out) {
    for (const auto& n : kErrorNames)
        if (compareNoCase(s, n.text) == 0) {
            out = n.code;
            return true;
        }
    return false;
}

namespace {
// Removes trailing zeros of a fraction and a trailing point: "12.500" -> "12.5".
void trimFraction(std::string& s) {
    // Without a point the zeros belong to the whole number: 1200 must not become 12.
    if (s.find('.') == std::string::npos)
        return;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
}
} // namespace

std::string numberText(double n) {
    if (!std::isfinite(n))
        return "#NUM!";
    if (n == 0)
        return "0";
    // Round to 15 significant digits first; the exponent of that rounded form
    // decides between fixed and scientific notation. to_chars ignores the
    // process locale.
    char buf[400];
    // One digit and 14 decimals make 15. 999999999999999.9 rounds up to 1.00000000000000e+15 here,
    // so its exponent reads 15 and it ends as 1E+15. One byte of buf stays free for the zero that
    // atoi needs, as to_chars writes none.
    char* end = std::to_chars(buf, buf + sizeof buf - 1, n, std::chars_format::scientific, 14).ptr;
    *end = '\0';
    const char* e = std::find(static_cast<const char*>(buf), static_cast<const char*>(end), 'e');
    int exponent = std::atoi(e + 1);
    std::string out;
    if (exponent >= -9 && exponent < 15) {
        // The decimals fill up to 15 significant digits: 123.456 has exponent 2 and takes 12, then
        // loses its trailing zeros. With the exponent below 15 the count cannot go negative.
        end = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed, 14 - exponent).ptr;
        out.assign(buf, end);
        trimFraction(out);
    } else {
        std::string mantissa(static_cast<const char*>(buf), e);
        trimFraction(mantissa);
        char exp[16];
        // The exponent has a sign and at least two digits, as in 1E-10 or 1E+100.
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out = mantissa + exp;
    }
    if (out == "-0")
        out = "0";
    return out;
}

std::string exactNumberText(double n) {
    std::string text = numberText(n);
    double back = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    // The rounded text is kept even if it reads back with different last bits: 0.1 + 0.2 gives
    // 0.3. The largest double would be 1.79769313486232E+308, which from_chars reports as out of
    // range.
    if (ec == std::errc() && std::isfinite(back))
        return text;
    // Near the largest double, 15 digits round up past it: the shortest exact form.
    char buf[64];
    char* end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    std::string out(buf, end);
    for (char& c : out)
        if (c == 'e')
            c = 'E';
    return out;
}

bool textToNumber(std::string_view s, double& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    bool negative = false;
    // from_chars takes no leading plus, so the sign is read here. Just one is taken: -+5 fails the
    // digit test below, and so does a blank after the sign.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan"; a number starts with a digit
    // or a point here.
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.'))
        return false;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // The whole text must be used up, so 12abc fails, as does 1e999 for its range. out is written
    // on success only.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return false;
    out = negative ? -v : v;
    return true;
}

char upperChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z')
        return static_cast<char>(u - 32);
    // Windows-1252 letters with accents: 0xE0..0xFE map down by 0x20 except the
    // division sign 0xF7; the few letters in 0x9A..0xFF map by table.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return static_cast<char>(u - 0x20);
    switch (u) {
    case 0x9A:
        return static_cast<char>(0x8A);
    case 0x9C:
        return static_cast<char>(0x8C);
    case 0x9E:
        return static_cast<char>(0x8E);
    case 0xFF:
        return static_cast<char>(0x9F);
    }
    return c;
}

char lowerChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>(u + 32);
    // The reverse of upperChar: 0xD7, the multiplication sign, stays as it is. 0xDF lies outside
    // both ranges and maps to itself both ways.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return static_cast<char>(u + 0x20);
    switch (u) {
    case 0x8A:
        return static_cast<char>(0x9A);
    case 0x8C:
        return static_cast<char>(0x9C);
    case 0x8E:
        return static_cast<char>(0x9E);
    case 0x9F:
        return static_cast<char>(0xFF);
    }
    return c;
}

std::string upperText(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = upperChar(c);
    return out;
}

std::string lowerText(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = lowerChar(c);
    return out;
}

// Orders by the upper-case bytes, taken as unsigned so that accented letters come after the ASCII
// ones. When one text begins the other, the shorter comes first: "ab" before "ABC".
int compareNoCase(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(upperChar(a[i]));
        unsigned char y = static_cast<unsigned char>(upperChar(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace spread::formula
