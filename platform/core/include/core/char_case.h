#pragma once
// Case folding of single Windows-1252 bytes. Every comparison of the core library that
// ignores case goes through here, so "Ä" (0xC4) and "ä" (0xE4) compare equal just like
// "A" and "a" do.
#include <cstddef>

namespace qnd {

// The lower-case form of a Windows-1252 byte; bytes without a case pair come back as
// they are.
unsigned char foldCase(unsigned char c);

// The upper-case form of a Windows-1252 byte.
unsigned char upperCase(unsigned char c);

// True when the two byte runs of length n are equal; caseFlag false ignores case.
bool bytesEqual(const char* a, const char* b, std::size_t n, bool caseFlag);

} // namespace qnd
