#pragma once
// File system services of the core library on paths in module form (mapped by
// qnd::nativePath). Each reports failure by false and then changes nothing.
#include "core/qnd_string.h"

#include <ctime>
#include <string>

namespace qnd {

// True when a file or folder is at the path.
bool fileExists(const Qnd_String& path);
bool folderExists(const Qnd_String& path);
// Copies a file's bytes and keeps its modification time, as the system's copy does;
// with failIfExists an existing target is left alone and false returned. The target
// appears whole or not at all.
bool copyFile(const Qnd_String& source, const Qnd_String& target, bool failIfExists);
// The whole file as bytes; false (bytes unchanged) when it cannot be read.
bool readFileBytes(const Qnd_String& path, std::string& bytes);
// Replaces the file with bytes through a temporary file in the same folder, so the old
// content survives a failed write; false when the folder is missing or not writable.
bool writeFileBytes(const Qnd_String& path, const std::string& bytes);

} // namespace qnd

// Deletes a file (never a folder).
bool deleteFile(const Qnd_String& path);
// The last modification time of a file or folder.
bool ObjectExportGetFileTime(const Qnd_String& path, std::time_t& time);
// Creates the folder with every missing parent; true when it exists already.
bool ObjectExportCreateDirectory(const Qnd_String& folder);
