/*
 * Small text helpers that trim by a set of symbols, find repeated entries, check file names and
 * join five texts.
 */
#include "core/string_tools.h"

#include <cstring>

void stripSymbols(Qnd_String& text, const Qnd_String& symbols, bool leading, bool trailing) {
    // strchr also matches the terminating zero, so a zero character is excluded first.
    auto isSymbol = [&](char c) { return c != 0 && std::strchr(symbols.c_str(), c) != nullptr; };
    const std::string& s = text.str();
    std::size_t begin = 0;
    std::size_t end = s.size();
    if (leading) {
        while (begin < end && isSymbol(s[begin]))
            ++begin;
    }
    if (trailing) {
        while (end > begin && isSymbol(s[end - 1]))
            --end;
    }
    text = s.substr(begin, end - begin);
}

// An index is listed once if an earlier entry equals its text: A, B, A, A gives 2 and 3, never 0.
void getDuplicates(const Qnd_StringArray& texts, AcArray<int>& indexes, bool caseFlag) {
    indexes.setLogicalLength(0);
    for (int i = 1; i < texts.length(); ++i) {
        for (int j = 0; j < i; ++j) {
            if (texts[i].equal(texts[j], caseFlag)) {
                indexes.append(i);
                break;
            }
        }
    }
}

bool hasInvalidFileNameChars(const Qnd_String& text) {
    for (int i = 0; i < text.length(); ++i) {
        // Without the unsigned cast, bytes from 128 up could be negative and count as control
        // characters below 32.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 32 || std::strchr("\\/:*?\"<>|", c))
            return true;
    }
    return false;
}

Qnd_String appStrs(const Qnd_String& a, const Qnd_String& b, const Qnd_String& c,
                   const Qnd_String& d, const Qnd_String& e) {
    return a + b + c + d + e;
}
