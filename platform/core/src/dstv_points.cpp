/*
 * Keeps lists of DSTV points as text files in a folder of the library directory, along with a
 * small file that names the standard list. A point file has a header line and then one line per
 * point with tab-separated fields. writePoint and readPoint must agree on the number and order of
 * those fields. Reading is strict: one malformed line rejects the whole file.
 */
#include "core/dstv_points.h"

#include "core/file_system.h"
#include "core/object_export_file.h"
#include "core/path_names.h"
#include "core/qnd_settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kHeader = "DSTVPOINTS\t1";
const char* const kStandardFile = "Standard.cfg";
// The name, eight whole numbers, the plate side distance, two drilling flags and the drill radius.
constexpr std::size_t kFields = 13;

// Empty fields are kept, so n tabs always give n + 1 fields: "a", two tabs and "b" give "a", ""
// and "b". This lets readPoint test the exact count.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

bool wholeNumber(const std::string& text, int low, int high, int& value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // Trailing characters are refused and both limits are allowed, so with limits 0 and 3 the text
    // "3" passes while "4" and "3x" fail.
    if (*end != '\0' || v < low || v > high)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool realNumber(const std::string& text, double& value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return *end == '\0';
}

bool readPoint(const std::string& line, Qnd_DstvPointInfo& point) {
    const std::vector<std::string> f = split(line);
    if (f.size() != kFields || f[0].empty())
        return false;
    int n[12] = {};
    // Limits for fields 1 to 12, shifted by one because field 0 is the name; field 7, for example,
    // uses high[6] and lands in n[6]. The entries for fields 9 and 12 just hold the place, since
    // those are real numbers and are read apart below.
    const int high[] = {1, 3, 3, 1, 1, 3, 4, 4, 0, 1, 1, 0};
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11})
        if (!wholeNumber(f[static_cast<std::size_t>(i)], 0, high[i - 1], n[i - 1]))
            return false;
    double distance = 0.0, size = 0.0;
    if (!realNumber(f[9], distance) || !realNumber(f[12], size))
        return false;
    // The point is filled after all fields have passed, so a rejected line leaves it unchanged.
    point.setName(f[0]);
    point.setSelectGeomExtent(n[0] != 0, TsDstvPointSideSelection(n[1]),
                              TsDstvPointSideSelection(n[2]));
    point.setSelectIntersGeom(n[3] != 0, n[4] != 0, TsDstvPointSideSelection(n[5]));
    point.setPlateSelection(short(n[6]), short(n[7]), distance);
    point.setDrillFullHole(n[9] != 0, n[10] != 0, size);
    return true;
}

std::string number(double value) {
    char text[64];
    // Seventeen significant digits bring a double back exactly when strtod reads it, so a saved
    // point compares equal after loading.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string writePoint(const Qnd_DstvPointInfo& p) {
    std::string line = p.name().str();
    // The list follows fields 1 to 8 as readPoint expects them; a changed order could still pass
    // the range checks and load wrong settings.
    for (int v : {int(p.selectGeomExtent()), int(p.sideSelection1()), int(p.sideSelection2()),
                  int(p.selectIntersGeom()), int(p.selectIntersMid()), int(p.intersStartDir()),
                  int(p.viewPlateSelection()), int(p.markPlateSelection())})
        line += "\t" + std::to_string(v);
    line += "\t" + number(p.minPlateSideDist());
    line += "\t" + std::to_string(int(p.drillFullHole()));
    line += "\t" + std::to_string(int(p.radiusThicknessBased()));
    line += "\t" + number(p.drillRadius());
    return line;
}

} // namespace

Qnd_String DlgDstvPoints::getDstvPointsFolder() const {
    return gSettings.libDir() + "DSTV Points\\";
}

bool DlgDstvPoints::getAllDstvPointsFiles(Qnd_StringArray& names) const {
    // Cleared before the search, so a failed search leaves an empty list and not the previous
    // names.
    names = Qnd_StringArray();
    Qnd_StringArray paths;
    if (!ObjectExportFindFiles(getDstvPointsFolder(), "*.dat", paths))
        return false;
    for (const Qnd_String& path : paths) {
        Qnd_String name;
        getFileName(path, name);
        removeExtension(name);
        names.append(name);
    }
    return true;
}

// The result is the first line of the file, which setStandardDstvPointsFile writes with ".dat".
// readFromFile adds that ending itself, so it has to be removed before the name is passed on. An
// unreadable or empty file gives an empty string.
Qnd_String DlgDstvPoints::getStandardDstvPointsFile() const {
    Qnd_StringArray lines;
    if (!ObjectExportReadFile(getDstvPointsFolder() + kStandardFile, lines) || lines.isEmpty())
        return Qnd_String();
    return lines[0];
}

bool DlgDstvPoints::setStandardDstvPointsFile(const Qnd_String& name) const {
    Qnd_String file = name;
    // The ending is removed and added again, so that "Plates" and "Plates.dat" are both stored as
    // Plates.dat.
    removeExtension(file);
    file += ".dat";
    Qnd_StringArray lines;
    lines.append(file);
    ObjectExportCreateDirectory(getDstvPointsFolder());
    return ObjectExportWriteFile(getDstvPointsFolder() + kStandardFile, lines);
}

// The caller's points are emptied first and filled only after the last line has been read, so a
// failure leaves no partial list. A file without lines counts as a valid empty list, while a wrong
// header is an error.
bool DlgDstvPoints::readFromFile(const Qnd_String& name,
                                 Qnd_Array<Qnd_DstvPointInfo>& points) const {
    points.setLogicalLength(0);
    Qnd_StringArray lines;
    if (!ObjectExportReadFile(getDstvPointsFolder() + name + ".dat", lines))
        return false;
    if (lines.isEmpty())
        return true;
    if (lines[0] != kHeader)
        return false;
    Qnd_Array<Qnd_DstvPointInfo> read;
    for (int i = 1; i < lines.length(); ++i) {
        Qnd_DstvPointInfo point;
        if (!readPoint(lines[i].str(), point))
            return false;
        read.append(point);
    }
    points = read;
    return true;
}

// An empty array still writes the header, and such a file reads back as a list without points.
bool DlgDstvPoints::writeToFile(const Qnd_String& name,
                                const Qnd_Array<Qnd_DstvPointInfo>& points) const {
    Qnd_StringArray lines;
    lines.append(kHeader);
    for (int i = 0; i < points.length(); ++i)
        lines.append(writePoint(points[i]));
    ObjectExportCreateDirectory(getDstvPointsFolder());
    return ObjectExportWriteFile(getDstvPointsFolder() + name + ".dat", lines);
}
