#pragma once
// The one place where the module's Windows paths meet the file system. The module
// builds paths with backslashes; every file-touching function of the core library maps
// them here:
// - every backslash (and slash) separates components; empty components are dropped;
// - a drive prefix "X:" stands for the file system root (or the folder given to
//   setDriveRoot, so that tests can give fixed drive paths a sandbox of their own);
// - a component that does not exist as written is looked up ignoring case in its
//   folder, so "Connection Standards\Childs\A.TSS" finds connection standards/childs/a.tss;
//   from the first component found in neither way on, the rest is kept as written
//   (a file about to be created).
#include "core/qnd_string.h"

#include <string>

namespace qnd {

// False, native unchanged, for an empty path or one holding a character that no
// Windows file name may hold (< > : " | ? * or a control byte).
bool nativePath(const Qnd_String& modulePath, std::string& native);

// The native folder that a drive prefix stands for; "/" until set. An empty text puts
// the file system root back.
void setDriveRoot(const std::string& nativeFolder);
const std::string& driveRoot();

// The module form of a native path: slashes become backslashes; with isFolder the
// result ends with one backslash ("/srv/lib" gives "\srv\lib\").
Qnd_String modulePath(const std::string& native, bool isFolder);

} // namespace qnd
