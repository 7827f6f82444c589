#pragma once
// Record files of the core library: a file holding a list of records, each record a
// list of strings (the section value tables of the library's "prof\" folder are kept
// this way). The text form is described at the top of src/record_file.cpp.
#include "core/qnd_array.h"
#include "core/qnd_string_array.h"

// Replaces records with the file's records and name with the file's name without its
// folder and extension, as it is written on disk ("C:\lib\prof\ipe.PR" finding IPE.pr
// gives "IPE"); false, both unchanged, when the file cannot be read.
bool readFile(const Qnd_String& path, Qnd_String& name, Qnd_Array<Qnd_StringArray>& records);
// Writes the records, replacing the file whole; false when it cannot be written.
bool writeFile(const Qnd_String& path, const Qnd_Array<Qnd_StringArray>& records);
