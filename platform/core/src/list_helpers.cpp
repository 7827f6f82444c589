/*
 * Two text helpers: one cuts the digits off the end of a text, the other looks for a repeated
 * text.
 */
#include "core/list_helpers.h"

#include <string>

Qnd_String stripNumbersAtEnd(const Qnd_String& text) {
    std::string s = text.c_str();
    // "M12" becomes "M", "A1B2" becomes "A1B", and "123" becomes empty.
    while (!s.empty() && s.back() >= '0' && s.back() <= '9')
        s.pop_back();
    return Qnd_String(s.c_str());
}

bool hasDuplicates(const Qnd_StringArray& texts, bool caseFlag) {
    for (int i = 0; i < texts.length(); ++i)
        for (int j = i + 1; j < texts.length(); ++j)
            if (texts[i].equal(texts[j], caseFlag))
                return true;
    return false;
}
