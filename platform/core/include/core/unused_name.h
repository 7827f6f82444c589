#pragma once
// New names that no entry of a list uses yet (a copied section, a new table).
#include "core/qnd_string_array.h"

// base itself when no name of the list equals it (ignoring case); otherwise base, "_"
// and the smallest number from 1 on that gives a name the list does not hold
// ("200" gives "200_1", then "200_2"). An empty base counts as "1".
Qnd_String findNonExistingString(const Qnd_StringArray& names, const Qnd_String& base);
