#pragma once
// Checks of a name that the user gives to a variable of a macro definition. Such a
// name goes into equations and formulas, where only letters, digits and the
// underscore make one word and a leading digit would read as a number.
#include "core/qnd_string.h"

// True when every character is an ASCII letter, a digit or '_' (so for "" too).
bool hasOnlyLettersNumbers(const Qnd_String& name);
// True when the first character is a digit.
bool startsWithNumber(const Qnd_String& name);
