#pragma once
// The one place where Windows paths meet the file system. Callers build paths the
// Windows way, with backslashes; every platform function that takes a file name
// (LoadImage, the grid's files and pictures, the core library's file functions) maps
// it here, as the real functions take Windows paths themselves:
// - every backslash (and slash) separates components; empty components are dropped;
// - a drive prefix "X:" stands for the file system root (or the folder given to
//   setDriveRoot, so that tests can give fixed drive paths a sandbox of their own);
// - a component that does not exist as written is looked up ignoring case in its
//   folder, so "Connection Standards\Childs\A.TSS" finds connection standards/childs/a.tss;
//   from the first component found in neither way on, the rest is kept as written
//   (a file about to be created).
// A native path ("/srv/lib/a.tss") maps to itself when it exists as written.
#include <string>

namespace win {

// False, native unchanged, for an empty path or one holding a character that no
// Windows file name may hold (< > : " | ? * or a control byte).
bool nativePath(const std::string& windowsPath, std::string& native);

// The native folder that a drive prefix stands for; "/" until set. An empty text puts
// the file system root back.
void setDriveRoot(const std::string& nativeFolder);
const std::string& driveRoot();

// The Windows form of a native path: slashes become backslashes; with isFolder the
// result ends with one backslash ("/srv/lib" gives "\srv\lib\").
std::string windowsPath(const std::string& native, bool isFolder);

} // namespace win
