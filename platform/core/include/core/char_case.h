#pragma once
// Comparison of Windows-1252 byte runs with the core library's case flag. The case
// pairs of the code page are the window layer's (win/char_case.h), so "Ä" (0xC4) and
// "ä" (0xE4) compare equal ignoring case, like "A" and "a".
#include <cstddef>

namespace qnd {

// True when the two byte runs of length n are equal; caseFlag false ignores case.
bool bytesEqual(const char* a, const char* b, std::size_t n, bool caseFlag);

} // namespace qnd
