/*
 * Collects five texts into an array and drops empty ones from the end only: a, empty, c, empty,
 * empty gives three entries.
 */
#include "core/string_arr.h"

Qnd_StringArray stringArr(const Qnd_String& a, const Qnd_String& b, const Qnd_String& c,
                          const Qnd_String& d, const Qnd_String& e) {
    Qnd_StringArray texts;
    for (const Qnd_String* text : {&a, &b, &c, &d, &e})
        texts.append(*text);
    int length = texts.length();
    while (length > 0 && texts[length - 1].isEmpty())
        --length;
    texts.setLogicalLength(length);
    return texts;
}
