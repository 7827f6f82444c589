#pragma once
// A short list of texts from up to five, as fixed choice lists are written: empty texts
// are not entries, so that a list padded with empty texts holds only its named ones.
#include "core/qnd_string_array.h"

Qnd_StringArray stringArr(const Qnd_String& a, const Qnd_String& b = Qnd_String(),
                          const Qnd_String& c = Qnd_String(), const Qnd_String& d = Qnd_String(),
                          const Qnd_String& e = Qnd_String());
