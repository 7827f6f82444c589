/*
 * Fills three file lists from two folders, the library's prof folder and the program's icons
 * folder. Each call replaces the lists whole; drawings keep their extension, tables and images
 * lose it.
 */
#include "core/dlg_edit_lib_data.h"

#include "core/object_export_file.h"
#include "core/path_names.h"
#include "core/qnd_settings.h"

namespace {

// The file names (no folder) of the folder's files that match, with or without their
// extension.
Qnd_StringArray fileNames(const Qnd_String& folder, const char* pattern, bool keepExtension) {
    Qnd_StringArray paths;
    Qnd_StringArray names;
    // A failed search gives an empty list, so the caller cannot tell it from a folder without
    // matches.
    if (!ObjectExportFindFiles(folder, pattern, paths))
        return names;
    for (const Qnd_String& path : paths) {
        Qnd_String name;
        if (!getFileName(path, name))
            continue;
        if (!keepExtension)
            removeExtension(name);
        names.append(name);
    }
    return names;
}

} // namespace

DlgEditLibData::DlgEditLibData() {
    types.setGrowLength(8);
}

void DlgEditLibData::GetAvailableFiles() {
    const Qnd_String prof = gSettings.libDir() + Qnd_String("prof\\");
    drawingNames = fileNames(prof, "*.dwg", true);
    tableNames = fileNames(prof, "*.pr", false);
    imageNames = fileNames(gSettings.qndDir() + Qnd_String("icons\\"), "*.bmp", false);
}
