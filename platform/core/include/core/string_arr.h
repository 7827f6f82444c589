#pragma once
// Building a list of texts in one call, as the dialogs give column headers: the
// arguments in order; empty texts inside the list keep their places (an empty header),
// empty texts at its end are left out.
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

Qnd_StringArray stringArr(const Qnd_String& a, const Qnd_String& b = Qnd_String(),
                          const Qnd_String& c = Qnd_String(), const Qnd_String& d = Qnd_String(),
                          const Qnd_String& e = Qnd_String());
