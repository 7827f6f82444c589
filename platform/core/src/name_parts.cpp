/*
 * Takes the leading part of a text, up to a symbol or up to the first ASCII digit.
 */
#include "core/name_parts.h"

// Without the symbol, or with an empty one, the whole text comes back.
Qnd_String getSubstrBefore(const Qnd_String& text, const Qnd_String& symbol) {
    const int at = symbol.isEmpty() ? -1 : text.findFirstFrom(symbol, 0, true);
    if (at < 0)
        return text;
    Qnd_String before;
    text.getSubStringAt(0, at, before);
    return before;
}

int findFirstNumbers(const Qnd_String& text) {
    for (int i = 0; i < text.length(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            return i;
    }
    return -1;
}

// Unlike getSubstrBefore, gives an empty text when nothing is found: "AB12" gives "AB", "AB" gives
// "".
Qnd_String prefixBeforeDigits(const Qnd_String& text) {
    const int first = findFirstNumbers(text);
    Qnd_String prefix;
    if (first > 0)
        text.getSubStringAt(0, first, prefix);
    return prefix;
}
