#pragma once
// The files the cutting-stock optimiser exchanges with the product: per set a folder
// "Cutting Stock\<set name>\" under the library folder, holding files of one table of
// that set each, one row per line with the byte 0xBF after every cell. New files are
// named "Stock" with the next free number and the table's extension.
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

#include <ctime>

// The byte that ends every cell in a line of the exchange files.
constexpr char kCuttingStockSeparator = '\xBF';

// False for a set name that would lead out of its folder under "Cutting Stock\": one
// holding a backslash, a slash, a colon or "..". Other names are taken as they are.
bool isSafeSetName(const Qnd_String& name);
// gSettings.libDir() + "Cutting Stock\" + name + "\".
Qnd_String cuttingStockFolder(const Qnd_String& setName);

// The file of the folder matching the pattern with the latest modification time, as a
// full path; a file whose time cannot be read is skipped, and of equal times the one
// listed first is kept. False (name empty) when there is none.
bool findNewestFile(const Qnd_String& folder, const Qnd_String& pattern, Qnd_String& name,
                    std::time_t* time = nullptr);
// The highest number N of the folder's files named prefix + N + "." + extension, read
// as atoi reads (leading digits, 0 when there are none), at least 0; a number that does
// not fit an int, or whose successor does not, is skipped. -1 when the extension is not
// three characters long.
int highestFileNumber(const Qnd_String& folder, const Qnd_String& prefix,
                      const Qnd_String& extension);

// The rows of a file, one per line; false (rows unchanged) when it cannot be read.
bool readTableFile(const Qnd_String& path, Qnd_Array<Qnd_StringArray>& rows);
// Replaces the file with the rows; false when it cannot be written.
bool writeTableFile(const Qnd_String& path, const Qnd_Array<Qnd_StringArray>& rows);
