#pragma once
// The drawing file: a drawing database's profiles, bolt patterns and macros as JSON,
// which the host loads before a job and saves after it. The format is described at the
// top of drawing_file.cpp.
#include "acad/database.h"
#include "core/qnd_string.h"

#include <string>

// Loads the file's objects, under their own ids, into the database. All or nothing: on
// failure the database is unchanged and error says what is wrong, for a file that does
// not parse with the line and column of the character at which the fault showed
// ("line 3, column 14: ...": the end of an unexpected token).
bool readDrawingFile(const Qnd_String& path, AcDbDatabase& database, Qnd_String& error);
// The same from the file's text.
bool readDrawingText(const std::string& text, AcDbDatabase& database, Qnd_String& error);

// Writes every object of the database, each opened for read; false, with error, when an
// object is open for write, the database holds an object of a class the file cannot
// hold, or the file cannot be written.
bool writeDrawingFile(const Qnd_String& path, AcDbDatabase& database, Qnd_String& error);
bool writeDrawingText(AcDbDatabase& database, std::string& text, Qnd_String& error);
