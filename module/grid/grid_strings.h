#pragma once
// Small text conversions of the grid code.
#include "win/cstring.h"

// Equal lengths and equal characters; without exact, characters are compared after
// upper-casing.
bool equalStr(const char* a, const char* b, bool exact);

// The decimal text of the value.
CString intToStr(int value);

// With decimals 1 or more the value with two decimals ("2.50", whatever the count
// asked); otherwise the value truncated to an integer ("2" for 2.9).
CString doubleToStr(double value, int decimals);
