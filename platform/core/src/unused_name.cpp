/*
 * Appends _1, _2 and so on to the stem until the name is free; a free stem returns unchanged.
 */
#include "core/unused_name.h"

Qnd_String findNonExistingString(const Qnd_StringArray& names, const Qnd_String& base) {
    const Qnd_String stem = base.isEmpty() ? Qnd_String("1") : base;
    Qnd_String name = stem;
    for (int n = 1; names.contains(name, false); ++n)
        name = stem + "_" + Qnd_String(n);
    return name;
}
