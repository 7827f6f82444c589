/*
 * Turns backslash, tab, line feed and carriage return into two-character escapes and back, so that
 * a text can stand in a line-based, tab-separated record.
 */
#include "core/backslash_escapes.h"

namespace qnd {

std::string escapeBackslashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string unescapeBackslashes(std::string_view text, std::string_view letters) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last byte next is a zero byte, so a lone trailing backslash is kept as it is.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const bool letter = (next == 't' || next == 'n' || next == 'r') &&
                            letters.find(next) != std::string_view::npos;
        // A doubled backslash always counts, t, n and r only when letters holds them; otherwise
        // the backslash stays in the text.
        const bool escape = text[i] == '\\' && (next == '\\' || letter);
        if (!escape) {
            out += text[i];
            continue;
        }
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
        // Skips the consumed byte, so two backslashes and a "t" give a backslash and "t", not a
        // tab.
        ++i;
    }
    return out;
}

} // namespace qnd
