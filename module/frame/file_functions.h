#pragma once
// File tests and copies that the dialogs share, on paths in the module's Windows form
// (mapped to the file system by the core library). No search handle stays open.
#include "win/cstring.h"

#include <ctime>

// True when a file or folder is at the path.
bool fileExists(const char* path);
bool pathExists(const CString& path);
// The last modification time; false when the file's status cannot be read.
bool getFileModifiedTime(const CString& path, std::time_t& time);
// Copies the source over the target when there is no target or the target is strictly
// older than the source; true only when it copied. The copy keeps the source's time,
// so the same call again copies nothing.
bool copyFileIfNewer(const CString& source, const CString& target);
