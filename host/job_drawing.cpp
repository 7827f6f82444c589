/*
 * Checks a drawing's path before a job reads it and writes the changed drawing back; both
 * functions return an empty text for success, else the reason.
 */
#include "job_drawing.h"

#include "file_replacement.h"

#include "core/cp1252.h"
#include "core/drawing_file.h"
#include "core/native_path.h"

std::string openableFile(const std::string& given, std::string& native) {
    if (!qnd::nativePath(Qnd_String(given), native))
        return "no usable path";
    // Opening a pipe to read would wait for a writer that never comes.
    std::string why;
    // The result can be ignored: why stays empty unless the path is refused.
    isRegularFileOrMissing(native, why);
    return why;
}

std::string writeDrawingBack(AcDbDatabase& database, const std::string& native) {
    std::string text;
    Qnd_String error;
    if (!writeDrawingText(database, text, error))
        return qnd::cp1252ToUtf8(error.str());
    std::string why;
    replaceFileKeeping(native, text, why);
    return why;
}
