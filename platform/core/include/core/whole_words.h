#pragma once
// Names replaced by values as whole words, the way the standards put general variables
// and cell addresses into formulas.
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// Replaces every whole-word occurrence of each name (ignoring case) by the value at the
// same index; only the first min(names, values) pairs count, taken in list order, and a
// name that is empty takes no part. A match is a whole word when neither the byte before
// nor the byte after it is a letter A-Z or a-z, a digit or "_" (bytes above 127 are no
// word bytes), so "W" is replaced in "W+1" and "(W)" but not in "W2", "_W" or "Wb".
// Text literals of a formula (between double quotes, "" standing for a quote inside)
// are left alone: a name written there is a text, not a reference.
// The search goes on after an inserted value, so a value holding its own name is not
// replaced again. With quote, a value that is not a plain decimal number goes in as a
// formula text literal: between double quotes with each quote inside doubled, so no
// value can change what the formula computes with ("a\"b" becomes "\"a\"\"b\"").
// True when anything was replaced.
bool replaceWholeWords(Qnd_String& text, const Qnd_StringArray& names,
                       const Qnd_StringArray& values, bool quote);
