#include "core/string_arr.h"

Qnd_StringArray stringArr(const Qnd_String& a, const Qnd_String& b, const Qnd_String& c,
                          const Qnd_String& d, const Qnd_String& e) {
    Qnd_StringArray texts;
    for (const Qnd_String* text : {&a, &b, &c, &d, &e})
        if (!text->isEmpty())
            texts.append(*text);
    return texts;
}
