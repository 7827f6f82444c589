#pragma once
// File name patterns as the file functions take them: "*" any run of bytes, "?" any one
// byte, everything else itself ignoring case. As on Windows, a pattern ending in ".*"
// also matches a name without extension ("*.*" matches every name).
#include "core/qnd_string.h"

namespace qnd {

bool matchesPattern(const Qnd_String& name, const Qnd_String& pattern);

} // namespace qnd
