#pragma once
// The backslash escapes of the core library's text files (record files, the user's
// dialog settings, the language tables): one line holds one entry, so the bytes that
// would end a line or a field are written as a backslash and a letter.
#include <string>
#include <string_view>

namespace qnd {

// A backslash, a tab, a line feed and a carriage return as "\\", "\t", "\n" and "\r";
// every other byte as it is.
std::string escapeBackslashes(std::string_view text);

// The escapes read back: "\\" and, for each of the letters t, n and r that letters
// holds, "\t", "\n" and "\r". A backslash before any other byte, or at the end, stands
// for itself, so a path typed by hand with single backslashes reads as typed.
std::string unescapeBackslashes(std::string_view text, std::string_view letters = "tnr");

} // namespace qnd
