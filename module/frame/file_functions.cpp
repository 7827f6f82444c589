/*
 * Answers questions about files and copies by age, converting the paths and leaving the disk work
 * to the core library.
 */
#include "frame/file_functions.h"

#include "core/file_system.h"

bool fileExists(const char* path) {
    return path && qnd::fileExists(Qnd_String(path));
}

bool pathExists(const CString& path) {
    return fileExists(path);
}

bool getFileModifiedTime(const CString& path, std::time_t& time) {
    return ObjectExportGetFileTime(Qnd_String(path.str()), time);
}

bool copyFileIfNewer(const CString& source, const CString& target) {
    std::time_t targetTime = 0;
    // A target whose time cannot be read counts as absent, and the copy is tried without looking
    // at the source's time.
    if (getFileModifiedTime(target, targetTime)) {
        std::time_t sourceTime = 0;
        if (!getFileModifiedTime(source, sourceTime) || !(targetTime < sourceTime))
            return false;
    }
    return qnd::copyFile(Qnd_String(source.str()), Qnd_String(target.str()), false);
}
