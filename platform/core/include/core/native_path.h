#pragma once
// The window layer's path mapping (win/native_path.h) on the core library's texts:
// module paths are Qnd_Strings, and settings give folders in module form.
#include "core/qnd_string.h"
#include "win/native_path.h"

#include <string>

namespace qnd {

using win::driveRoot;
using win::setDriveRoot;

// False, native unchanged, for a path that maps to no file name (win::nativePath).
inline bool nativePath(const Qnd_String& modulePath, std::string& native) {
    return win::nativePath(modulePath.str(), native);
}

// The module form of a native path; with isFolder it ends with one backslash.
inline Qnd_String modulePath(const std::string& native, bool isFolder) {
    return Qnd_String(win::windowsPath(native, isFolder));
}

} // namespace qnd
