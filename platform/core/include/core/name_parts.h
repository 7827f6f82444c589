#pragma once
// Pieces of names as the library writes them: a section's table name before its "-",
// a display name's prefix before its first digits ("IPE" of "IPE200").
#include "core/qnd_string.h"

// The text before the first occurrence of symbol; the whole text when the symbol is
// empty or not in it.
Qnd_String getSubstrBefore(const Qnd_String& text, const Qnd_String& symbol);
// The index of the first decimal digit of the text, -1 when it has none.
int findFirstNumbers(const Qnd_String& text);

// The text before the first decimal digit; the empty text when there is none
// ("RHS100x50x5" gives "RHS", "Flat" gives "").
Qnd_String prefixBeforeDigits(const Qnd_String& text);
