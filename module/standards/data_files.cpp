/*
 * Looks a data file up in a fixed order of folders and turns a tab-divided text file into rows of
 * trimmed cells. The two functions share no state; a path found by the first can be handed to the
 * second.
 */
#include "standards/data_files.h"

#include "core/file_system.h"
#include "core/object_export_file.h"
#include "core/qnd_settings.h"
#include "core/string_tools.h"
#include "core/text_functions.h"
#include "standards/mapping_file.h"

namespace {

bool isFile(const Qnd_String& path) {
    return qnd::fileExists(path) && !qnd::folderExists(path);
}

} // namespace

bool findDataFile(const Qnd_String& name, Qnd_String& path) {
    const Qnd_String standards = getStandardsFolder();
    const Qnd_String candidates[] = {name, standards + "Data\\" + name, standards + name,
                                     gSettings.libDir() + name};
    for (const Qnd_String& candidate : candidates) {
        // With an empty name the later candidates would be bare folder paths, so nothing is tried
        // and the path ends up empty.
        if (!name.isEmpty() && isFile(candidate)) {
            path = candidate;
            return true;
        }
    }
    path.setEmpty();
    return false;
}

bool readTableFile(const Qnd_String& path, AcArray<Qnd_StringArray>& rows) {
    Qnd_StringArray lines;
    if (!ObjectExportReadFile(path, lines))
        return false;
    Qnd_StringArray kept;
    for (Qnd_String line : lines) {
        removeLineComment(line);
        // Only the copy is stripped: the kept line needs its leading tabs, because a tab before
        // "M20" means an empty first cell.
        Qnd_String bare = line;
        stripSymbols(bare, " \t", true, true);
        if (!bare.isEmpty())
            kept.append(line);
    }
    arrToArrArr(kept, '\t', rows);
    for (int r = 0; r < rows.length(); ++r) {
        for (int c = 0; c < rows[r].length(); ++c)
            stripSymbols(rows[r][c], " ", true, true);
    }
    return true;
}
