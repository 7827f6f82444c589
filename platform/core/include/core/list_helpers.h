#pragma once
// Small list helpers of the core library used by the macro selection: captions without
// their trailing numbers, a check for repeated entries and a list of one value.
#include "acad/ac_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// The text without the digits at its end ("Plate12" gives "Plate", "12" gives "").
Qnd_String stripNumbersAtEnd(const Qnd_String& text);
// True when two entries are equal (caseFlag false: ignoring case).
bool hasDuplicates(const Qnd_StringArray& texts, bool caseFlag);
// Replaces the array with count copies of value.
template <typename T> void fillArr(AcArray<T>& array, int count, const T& value) {
    array.setLogicalLength(0);
    for (int i = 0; i < count; ++i)
        array.append(value);
}
