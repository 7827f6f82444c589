/*
 * Substitutes values for names in a formula text, one pair at a time over a shared working copy.
 * Each pass skips double-quoted literals, and a later name can match inside an unquoted value that
 * an earlier pair inserted, so pair order matters. The caller's text is assigned only if something
 * was replaced.
 */
#include "core/whole_words.h"

#include "core/char_case.h"

#include <algorithm>

namespace {

bool isWordByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Numbers go into a formula as they are; anything else a number test might let through
// ("nan(x)", "inf") would be read by the formula as names and calls.
bool isPlainNumber(const Qnd_String& value) {
    return value.isNumber() &&
           value.str().find_first_not_of("0123456789+-.eE \t") == std::string::npos;
}

std::string formulaValue(const Qnd_String& value, bool quote) {
    if (!quote || isPlainNumber(value))
        return value.str();
    std::string literal = "\"";
    for (char c : value.str()) {
        literal += c;
        // Doubling keeps the quote count even: a"b becomes "a""b", so replaceName's toggle ends
        // outside the literal.
        if (c == '"')
            literal += '"';
    }
    literal += '"';
    return literal;
}

// Replaces one name in place; true when it did.
bool replaceName(std::string& text, const std::string& name, const std::string& value) {
    bool changed = false;
    bool inLiteral = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char c = text[pos];
        if (c == '"') {
            inLiteral = !inLiteral;
            ++pos;
            continue;
        }
        bool fits = !inLiteral && text.size() - pos >= name.size() &&
                    qnd::bytesEqual(text.data() + pos, name.data(), name.size(), false);
        std::size_t after = pos + name.size();
        // For the name A1, A10+A1 changes only at its end: the 0 blocks the first match.
        if (!fits || (pos > 0 && isWordByte(text[pos - 1])) ||
            (after < text.size() && isWordByte(text[after]))) {
            ++pos;
            continue;
        }
        text.replace(pos, name.size(), value);
        changed = true;
        // The inserted value is skipped unscanned, so an odd quote count must flip the state here.
        if (std::count(value.begin(), value.end(), '"') % 2 == 1)
            inLiteral = !inLiteral;
        pos += value.size();
    }
    return changed;
}

} // namespace

bool replaceWholeWords(Qnd_String& text, const Qnd_StringArray& names,
                       const Qnd_StringArray& values, bool quote) {
    std::string result = text.str();
    bool changed = false;
    int pairs = std::min(names.length(), values.length());
    for (int i = 0; i < pairs; ++i) {
        // An empty name would match without consuming text, so the loop might never end.
        if (names[i].isEmpty())
            continue;
        changed |= replaceName(result, names[i].str(), formulaValue(values[i], quote));
    }
    if (changed)
        text = result;
    return changed;
}
