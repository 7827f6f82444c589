#pragma once
// The data files that the custom spreadsheet functions of a standard read: table files
// (GETCELL, GETPROFCELL) and standard-sizes files (standards/standard_sizes.h). A file is
// named in the formula and found where the standards keep their data.
#include "acad/ac_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// The first of these that is a file: the name as it stands, then the library folder's
// "Connection Standards\Data\", "Connection Standards\" and the library folder itself
// with the name behind. False (path emptied) when none is; a folder of that name does
// not count.
bool findDataFile(const Qnd_String& name, Qnd_String& path);

// The rows of a table file. In each line the text from "//" on is a comment; lines left
// empty or blank are dropped; the cells of a row are divided by tabs, and blanks around
// a cell are not part of it, so "M20 \t 12 // note" is the row "M20", "12". The first
// cell is the row's key, the second its result. False when the file cannot be read.
bool readTableFile(const Qnd_String& path, AcArray<Qnd_StringArray>& rows);
