#pragma once
// The mapping file of a standard: beside the standard in the standards folder, named
// like it with the extension "map". Its first line is "Mapping version 1.0"; every
// further line is a mapping key, "=", and the bindings of that key separated by the
// byte 0xBF, each binding the variable, the byte 0x83 and the object objectText.
#include "acad/error_status.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

constexpr char kMappingPairSeparator = '\xBF';
constexpr char kMappingVariableSeparator = '\x83';

// The library folder's "Connection Standards\".
Qnd_String getStandardsFolder();
// The mapping file of a standard named relative to the standards folder.
Qnd_String mappingFilePath(const Qnd_String& standard);
// The mapping lines of a standard's file, without the version line (a first line that
// holds "Mapping" and "version", ignoring case, whatever its number). A file that
// cannot be read gives eInvalidInput.
Acad::ErrorStatus readMappingLines(const Qnd_String& standard, Qnd_StringArray& lines);
// The key of each line (the text before its first "="; empty for a line without).
void mappingKeys(const Qnd_StringArray& lines, Qnd_StringArray& keys);
