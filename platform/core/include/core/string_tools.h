#pragma once
// Text helpers of the core library that work on whole texts and lists of texts.
#include "acad/ac_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// Removes every byte of symbols from the start of text (leading) and from its end
// (trailing), as many as there are in a row.
void stripSymbols(Qnd_String& text, const Qnd_String& symbols, bool leading, bool trailing);

// The indexes, ascending, of every text that repeats an earlier one of the list; the
// first occurrence of each text is never reported. Case as the flag says.
void getDuplicates(const Qnd_StringArray& texts, AcArray<int>& indexes, bool caseFlag);

// True when the text holds a byte that no Windows file name may hold: \ / : * ? " < > |
// or a control byte.
bool hasInvalidFileNameChars(const Qnd_String& text);

// The five texts joined in order ("t", "1", "", "", "" gives "t1").
Qnd_String appStrs(const Qnd_String& a, const Qnd_String& b, const Qnd_String& c = Qnd_String(),
                   const Qnd_String& d = Qnd_String(), const Qnd_String& e = Qnd_String());
