#pragma once
// A list of texts built from up to five texts at once, as fixed choice lists are
// written. Empty texts are no entries: they only fill the places not used.
#include "core/qnd_string_array.h"

Qnd_StringArray stringArr(const Qnd_String& t1, const Qnd_String& t2 = Qnd_String(),
                          const Qnd_String& t3 = Qnd_String(), const Qnd_String& t4 = Qnd_String(),
                          const Qnd_String& t5 = Qnd_String());
