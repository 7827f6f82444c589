#pragma once
// Line files of the core library: bytes as they stand (Windows-1252), written with
// CRLF and read with CRLF or LF. Paths and folders in module form.
#include "core/qnd_string_array.h"

// Replaces lines with the file's lines; false (lines unchanged) when it cannot be read.
// A final line ending adds no empty line.
bool ObjectExportReadFile(const Qnd_String& path, Qnd_StringArray& lines);
// Writes each line followed by CRLF. The file is replaced whole or not at all, so a
// failed write never leaves a half file behind; false when the folder is missing.
bool ObjectExportWriteFile(const Qnd_String& path, const Qnd_StringArray& lines);
// Appends the full paths (folder, a backslash when the folder lacks one, the name as on
// disk) of the folder's files that match the pattern (core/file_pattern.h), sorted
// ignoring case; false when the folder cannot be read. The Recursive form also searches
// every subfolder; the paths then hold the subfolders too.
bool ObjectExportFindFiles(const Qnd_String& folder, const Qnd_String& pattern,
                           Qnd_StringArray& paths);
bool ObjectExportFindFilesRecursive(const Qnd_String& folder, const Qnd_String& pattern,
                                    Qnd_StringArray& paths);

// Inserts text into a list sorted ascending ignoring case, before the first entry that
// sorts after it (so after its equals), and returns that position.
int ObjectExportAddToSorted(Qnd_StringArray& list, const Qnd_String& text);
