#pragma once
// The files a host job reads as the user named them and the drawing it writes back: the
// same mapping, checks and safe replacement for every job, so that they report alike.
#include "acad/database.h"

#include <string>

// The native path of a file named the way the module names paths; an empty text when it
// can be opened for reading (or is missing: reading it says so), else why not.
std::string openableFile(const std::string& given, std::string& native);

// The drawing written in place of the file at the native path, keeping the old content
// when anything fails; an empty text when written, else why not.
std::string writeDrawingBack(AcDbDatabase& database, const std::string& native);
