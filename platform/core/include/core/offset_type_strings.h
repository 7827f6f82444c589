#pragma once
// The insertion offset types of a profile as a choice list: one entry per offset type,
// in type order, and, unless withoutMixed, the mixed-values marker (text 695) last,
// which stands for a placement whose offset is unset or differs between profiles.
#include "core/prof_offset_type.h"
#include "core/qnd_string_array.h"

// Type 0 places the profile by its free X and Y offsets; types 3 and 5 to 12 are the
// nine insertion points of the section's box.
constexpr int kProfOffsetTypeCount = 13;

Qnd_StringArray getOffsetTypeStrings(bool withoutMixed);
// The list entry of an offset: the type itself, or the marker's entry when the offset is
// unset or the type is outside the list.
int getDlgOffsetType(Qnd_ProfOffsetType type, bool offsetUnset);
// The offset type of a list entry; -1 for the marker's entry or any other index.
int getProfOffsetType(int selection);
