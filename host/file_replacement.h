#pragma once
// A user's file written anew by the host: through a temporary file beside it and a
// rename, so that a failed write leaves the old content, and keeping what the user had
// (the file's mode and owner, and a symbolic link that leads to it). Paths are native.
#include <string>

// False with why when something is at the path that is no regular file (a pipe, a
// device, a folder), also through a link. A missing file is fine: reading it says so.
bool isRegularFileOrMissing(const std::string& path, std::string& why);

// Replaces the file's content with bytes. Refused, the file untouched, when the file is
// read-only by its mode (also for the administrator, who could write it anyway) or is
// no regular file. False with the system's reason for every failure.
bool replaceFileKeeping(const std::string& path, const std::string& bytes, std::string& why);
