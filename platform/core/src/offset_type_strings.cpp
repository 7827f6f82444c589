/*
 * Supplies the texts of the offset types and converts between list positions and types. A position
 * equals the enum value, so kOffsetNames must keep the enum's order; the position after the last
 * name is the mixed entry.
 */
#include "core/offset_type_strings.h"

#include "core/macro_mixed_marker.h"

namespace {

constexpr const char* kOffsetNames[kProfOffsetTypeCount] = {
    "Free offset",  "Reference line", "Centre of gravity",
    "Centre",       "Shear centre",   "Top",
    "Bottom",       "Left",           "Right",
    "Top left",     "Top right",      "Bottom left",
    "Bottom right",
};

} // namespace

Qnd_StringArray getOffsetTypeStrings(bool withoutMixed) {
    Qnd_StringArray names;
    for (const char* name : kOffsetNames)
        names.append(name);
    if (!withoutMixed)
        names.append(macroMixedMarker());
    return names;
}

// Unset and out of range types both select the mixed entry, for which getProfOffsetType gives -1.
int getDlgOffsetType(Qnd_ProfOffsetType type, bool offsetUnset) {
    const int t = static_cast<int>(type);
    return offsetUnset || t < 0 || t >= kProfOffsetTypeCount ? kProfOffsetTypeCount : t;
}

int getProfOffsetType(int selection) {
    return selection >= 0 && selection < kProfOffsetTypeCount ? selection : -1;
}
