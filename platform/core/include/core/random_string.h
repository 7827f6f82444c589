#pragma once
// Random texts of the core library, for keys that must not repeat by chance.
#include "core/qnd_string.h"

// A text of length characters drawn from the letters A-Z and a-z, and with withDigits
// the digits 0-9 too: no separator byte of any file format can appear in it. False,
// text unchanged, for a length below 1.
bool generateRandomString(int length, Qnd_String& text, bool withDigits);
