#pragma once
// The folder of dialog templates and what lies in it: a template named N is the file
// N + ".txt" below the root and, optionally, its picture N + ".bmp" beside it; N may
// hold subfolders.
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "frame/export.h"

// The template root: the library folder's "Dialog Templates\Dialog Design\".
QND_EXPORT Qnd_String getDesignerRootFolder();
// Appends the name (path below the root, no extension) of every template, then sorts
// the list.
QND_EXPORT void getModuleImages(Qnd_StringArray& names);
// The contents of every value edit (type 2) of the template file, in list order; the
// names are emptied first, and a file that cannot be read leaves them empty.
QND_EXPORT void GetImageDlgCtrlNames(const Qnd_String& templateFile, Qnd_StringArray& names);

// The path with slashes as backslashes, empty, "." and ".." parts resolved (a ".."
// above the start is dropped), so that a prefix test on it means what it says.
Qnd_String normaliseTemplatePath(const Qnd_String& path);
// The template name of a path below the root (root prefix and extension removed);
// false when the path does not lie below the root.
bool templateNameOfPath(const Qnd_String& path, Qnd_String& name);
