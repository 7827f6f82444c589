#pragma once
// Case of Windows-1252 text: the letters of the code page (ASCII, the accented
// Latin letters and the few in 0x80..0x9F) fold as the real platform folds them.
// Every comparison "ignoring case" in the window layer goes through here.
#include <cstddef>

namespace win {

char toUpper1252(char c);
char toLower1252(char c);
// <0, 0 or >0 like strcmp, ignoring case.
int compareNoCase(const char* a, const char* b);
// True when text begins with prefix, ignoring case.
bool startsWithNoCase(const char* text, const char* prefix);

} // namespace win
