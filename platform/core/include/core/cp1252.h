#pragma once
// Windows-1252 texts at the edge of formats that must be UTF-8 (the drawing file). Every
// byte converts, the five bytes that the code page leaves unused going to the control
// characters of the same number, so that any text comes back unchanged.
#include <string>

namespace qnd {

std::string cp1252ToUtf8(const std::string& bytes);
// False (bytes unchanged) for text that is not UTF-8 or holds a character that
// Windows-1252 lacks.
bool utf8ToCp1252(const std::string& utf8, std::string& bytes);

} // namespace qnd
