/*
 * A string of single bytes with int lengths and indexes, wrapped around std::string. Positions are
 * checked: reading outside the text gives '\0', and an insertion or removal outside it returns
 * false and changes nothing. Searches give -1 when nothing is found, and replaceSubString and
 * hasSubString build on findFirstFrom. Case is converted byte by byte in Windows-1252, and numbers
 * are parsed from the start of the text after blanks.
 */
#include "core/qnd_string.h"

#include "core/char_case.h"
#include "win/char_case.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

Qnd_String::Qnd_String(const char* text) : mText(text ? text : "") {}

Qnd_String::Qnd_String(int value) : mText(std::to_string(value)) {}

Qnd_String::Qnd_String(double value, int decimals, bool keepZeros) {
    // Handled apart from the digits below, so that decimals has no effect and a NaN shows no sign.
    if (!std::isfinite(value)) {
        mText = std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
        return;
    }
    if (decimals < 0)
        decimals = 0;
    char buffer[400]; // |value| < 1.8e308 fits with up to ~80 decimals
    // The largest double has 309 digits before the point; with sign, point and 80 decimals that
    // makes 391 characters.
    if (decimals > 80)
        decimals = 80;
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    mText.assign(buffer, ec == std::errc() ? end : buffer);
    // Zeros are cut only behind a point, or 100 without decimals would become "1". "2.50" becomes
    // "2.5"; "3.00" becomes "3." and then loses its point.
    if (!keepZeros && mText.find('.') != std::string::npos) {
        mText.erase(mText.find_last_not_of('0') + 1);
        if (mText.back() == '.')
            mText.pop_back();
    }
    // -0.001 with 2 decimals must read "0" (or "0.00"), not a negative zero.
    if (mText[0] == '-' && mText.find_first_not_of("0.", 1) == std::string::npos)
        mText.erase(0, 1);
}

Qnd_String& Qnd_String::operator=(const char* text) {
    mText = text ? text : "";
    return *this;
}

char Qnd_String::operator[](int index) const {
    return index >= 0 && index < length() ? mText[index] : '\0';
}

Qnd_String& Qnd_String::append(const Qnd_String& text) {
    mText += text.mText;
    return *this;
}

Qnd_String& Qnd_String::append(char c) {
    mText += c;
    return *this;
}

bool Qnd_String::insertAt(int index, const Qnd_String& text) {
    if (index < 0 || index > length())
        return false;
    mText.insert(static_cast<std::size_t>(index), text.mText);
    return true;
}

bool Qnd_String::removeAt(int index, int count) {
    // Written as a subtraction because index + count could overflow. An index past the end makes
    // the right side negative, so even a count of 0 is refused.
    if (index < 0 || count < 0 || count > length() - index)
        return false;
    mText.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return true;
}

// Empties out on failure. out may be this string itself, since substr makes the new text before it
// is assigned.
bool Qnd_String::getSubStringAt(int start, int count, Qnd_String& out) const {
    if (start < 0 || count < 0 || count > length() - start) {
        out.setEmpty();
        return false;
    }
    out.mText = mText.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
    return true;
}

bool Qnd_String::equal(const Qnd_String& other, bool caseFlag) const {
    return length() == other.length() &&
           qnd::bytesEqual(mText.data(), other.mText.data(), mText.size(), caseFlag);
}

int Qnd_String::compare(const Qnd_String& other, bool caseFlag) const {
    std::size_t n = std::min(mText.size(), other.mText.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so bytes above 127 sort after ASCII whether or not char is signed.
        unsigned char x = static_cast<unsigned char>(mText[i]);
        unsigned char y = static_cast<unsigned char>(other.mText[i]);
        if (!caseFlag) {
            x = static_cast<unsigned char>(win::toLower1252(static_cast<char>(x)));
            y = static_cast<unsigned char>(win::toLower1252(static_cast<char>(y)));
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one text begins the other, the shorter sorts first: "ab" comes before "abc".
    return mText.size() == other.mText.size() ? 0 : (mText.size() < other.mText.size() ? -1 : 1);
}

bool Qnd_String::startsWith(const Qnd_String& text, bool caseFlag) const {
    return text.length() <= length() &&
           qnd::bytesEqual(mText.data(), text.mText.data(), text.mText.size(), caseFlag);
}

bool Qnd_String::endsWith(const Qnd_String& text, bool caseFlag) const {
    return text.length() <= length() &&
           qnd::bytesEqual(mText.data() + (mText.size() - text.mText.size()), text.mText.data(),
                           text.mText.size(), caseFlag);
}

bool Qnd_String::hasSubString(const Qnd_String& text, bool caseFlag) const {
    return findFirstFrom(text, 0, caseFlag) >= 0;
}

int Qnd_String::findFirstFrom(const Qnd_String& text, int start, bool caseFlag) const {
    // start may equal the length; only an empty text is then found.
    if (start < 0 || start > length())
        return -1;
    for (int i = start; i + text.length() <= length(); ++i) {
        if (qnd::bytesEqual(mText.data() + i, text.mText.data(), text.mText.size(), caseFlag))
            return i;
    }
    return -1;
}

int Qnd_String::findLast(char c) const {
    std::size_t at = mText.rfind(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int Qnd_String::replaceSubString(const Qnd_String& text, const Qnd_String& replacement,
                                 bool caseFlag) {
    // An empty text matches at every position, so the loop below would never end.
    if (text.isEmpty())
        return 0;
    int count = 0;
    // The search goes on behind the inserted text, so a replacement that contains the text is not
    // replaced again: "a" by "aa" in "aba" gives "aabaa" and a count of 2.
    for (int at = findFirstFrom(text, 0, caseFlag); at >= 0;
         at = findFirstFrom(text, at + replacement.length(), caseFlag)) {
        mText.replace(static_cast<std::size_t>(at), text.mText.size(), replacement.mText);
        ++count;
    }
    return count;
}

void Qnd_String::makeUpper() {
    for (char& c : mText)
        c = win::toUpper1252(c);
}

void Qnd_String::makeLower() {
    for (char& c : mText)
        c = win::toLower1252(c);
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The leading number of text after blanks, in the "C" locale; end is where it stopped
// (text when there is no number).
double leadingNumber(const char* text, const char** end) {
    const char* p = text;
    while (isBlank(*p))
        ++p;
    // from_chars takes a minus sign but no plus, so a plus is stepped over. Before a minus it is
    // left in place, so "+-5" is no number rather than -5.
    const char* digits = (*p == '+' && p[1] != '-') ? p + 1 : p;
    double value = 0;
    // The general format reads decimals and exponents but no hexadecimal: "0x10" gives 0 and stops
    // at the x. It also accepts "inf" and "nan".
    auto result = std::from_chars(digits, digits + std::char_traits<char>::length(digits), value,
                                  std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) {
        *end = text;
        return 0;
    }
    *end = result.ptr;
    // Out of range: atof gives +-HUGE_VAL or 0; from_chars leaves value alone.
    if (result.ec == std::errc::result_out_of_range)
        return std::strtod(digits, nullptr);
    return value;
}

} // namespace

bool Qnd_String::isNumber() const {
    const char* end = nullptr;
    leadingNumber(mText.c_str(), &end);
    // leadingNumber hands back the start of the text when it finds no number. Blanks are allowed
    // on both sides of one, but other text is not: " 12 " passes, "12 mm" does not.
    if (end == mText.c_str())
        return false;
    while (isBlank(*end))
        ++end;
    return *end == '\0';
}

double Qnd_String::toDouble() const {
    const char* end = nullptr;
    // Text behind the number is ignored, so "12.5 mm" gives 12.5; a text without a number gives 0,
    // which only isNumber can tell from a real zero.
    return leadingNumber(mText.c_str(), &end);
}

int Qnd_String::toInt() const {
    const char* p = mText.c_str();
    while (isBlank(*p))
        ++p;
    const char* digits = (*p == '+' && p[1] != '-') ? p + 1 : p;
    // Wider than int, so that 3000000000 is read and then held at INT32_MAX. Past even this range
    // from_chars leaves value at 0, which is why the sign is taken from the text. Parsing stops at
    // a point, so "12.7" gives 12.
    long long value = 0;
    auto result = std::from_chars(digits, digits + std::char_traits<char>::length(digits), value);
    if (result.ec == std::errc::invalid_argument)
        return 0;
    // Past the int range the result is held at its nearest end.
    if (result.ec == std::errc::result_out_of_range || value > INT32_MAX || value < INT32_MIN)
        return *digits == '-' ? INT32_MIN : INT32_MAX;
    return static_cast<int>(value);
}
