/*
 * Finds, reads and writes the table files of a cutting-stock set. The two search functions list a
 * folder through ObjectExportFindFiles and keep the best match in one pass. The read and write
 * functions convert between lines and rows with the same separator, which the caller has to keep
 * out of the cells.
 */
#include "project/cutting_stock_files.h"

#include "core/file_system.h"
#include "core/object_export_file.h"
#include "core/path_names.h"
#include "core/qnd_settings.h"
#include "core/text_functions.h"

#include <climits>

bool isSafeSetName(const Qnd_String& name) {
    const std::string& s = name.str();
    return s.find_first_of("\\/:") == std::string::npos && s.find("..") == std::string::npos;
}

Qnd_String cuttingStockFolder(const Qnd_String& setName) {
    return gSettings.libDir() + Qnd_String("Cutting Stock\\") + setName + Qnd_String("\\");
}

bool findNewestFile(const Qnd_String& folder, const Qnd_String& pattern, Qnd_String& name,
                    std::time_t* time) {
    name.setEmpty();
    Qnd_StringArray paths;
    ObjectExportFindFiles(folder, pattern, paths);
    std::time_t newest = 0;
    bool found = false;
    for (const Qnd_String& path : paths) {
        std::time_t modified = 0;
        // The search starts at time 0, so a file needs a later time than that to be chosen.
        if (!ObjectExportGetFileTime(path, modified) || modified <= newest)
            continue;
        newest = modified;
        name = path;
        found = true;
    }
    if (found && time)
        *time = newest;
    return found;
}

namespace {

// The number at the start of text as atoi reads it; false when it does not fit an int
// with room for its successor.
bool leadingNumber(const std::string& text, long long& value) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so value stays far below the long long limit. 2147483646
        // passes, since its successor is INT_MAX; 2147483647 is refused.
        if (value >= INT_MAX)
            return false;
    }
    if (negative)
        value = -value;
    return true;
}

} // namespace

int highestFileNumber(const Qnd_String& folder, const Qnd_String& prefix,
                      const Qnd_String& extension) {
    if (extension.length() != 3)
        return -1;
    Qnd_StringArray paths;
    ObjectExportFindFiles(folder, prefix + Qnd_String("*.") + extension, paths);
    long long highest = 0;
    for (const Qnd_String& path : paths) {
        Qnd_String name;
        // The 4 is the dot and a three-character extension. With the prefix Stock, Stock12.shp has
        // 11 characters, so the digits are 11 - 5 - 4 = 2 long; Stock.shp leaves none and counts
        // as 0.
        if (!getFileName(path, name) || name.length() < prefix.length() + 4)
            continue;
        Qnd_String digits;
        name.getSubStringAt(prefix.length(), name.length() - prefix.length() - 4, digits);
        long long number = 0;
        // Negative numbers never beat the starting 0, and leadingNumber bounds the rest, so the
        // cast below cannot overflow.
        if (leadingNumber(digits.str(), number) && number > highest)
            highest = number;
    }
    return static_cast<int>(highest);
}

bool readTableFile(const Qnd_String& path, Qnd_Array<Qnd_StringArray>& rows) {
    Qnd_StringArray lines;
    if (!ObjectExportReadFile(path, lines))
        return false;
    arrToArrArr(lines, kCuttingStockSeparator, rows);
    return true;
}

bool writeTableFile(const Qnd_String& path, const Qnd_Array<Qnd_StringArray>& rows) {
    Qnd_StringArray lines;
    arrArrToArr(rows, kCuttingStockSeparator, lines);
    return ObjectExportWriteFile(path, lines);
}
