#include "core/string_arr.h"

Qnd_StringArray stringArr(const Qnd_String& t1, const Qnd_String& t2, const Qnd_String& t3,
                          const Qnd_String& t4, const Qnd_String& t5) {
    Qnd_StringArray texts;
    for (const Qnd_String* t : {&t1, &t2, &t3, &t4, &t5})
        if (!t->isEmpty())
            texts.append(*t);
    return texts;
}
