#pragma once
// Text operations on paths in module form (backslashes; a slash counts as a backslash).
// They touch no file. "Last component" is the text after the last backslash.
#include "core/qnd_string.h"

// The last component; false (name emptied) when the path is empty or ends with a
// backslash. A path without backslash is all name.
bool getFileName(const Qnd_String& path, Qnd_String& name);
// The text up to and including the last backslash; false (folder emptied) when there
// is none.
bool getPath(const Qnd_String& path, Qnd_String& folder);
// Removes the last component's extension, its point included; false (unchanged) when
// the last component has no point ("C:\my.dir\plan" stays as it is).
bool removeExtension(Qnd_String& path);
// Replaces the last component's extension (with or without its point) or adds one
// when there is none; an empty extension removes it. False, unchanged, for an empty path.
bool changeExtension(Qnd_String& path, const Qnd_String& extension);
// Adds a backslash unless the folder ends with one; false (unchanged) for the empty
// text, which must not become the root.
bool ensureEndBSlash(Qnd_String& folder);
// Removes leading backslashes.
void ensureNoStartBSlash(Qnd_String& path);
