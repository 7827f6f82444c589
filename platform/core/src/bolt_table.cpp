/*
 * Answers which bolt assemblies and diameters BoltTable.txt in the library folder offers. The
 * queries parse the file afresh through readBoltTable, which turns its lines into assemblies with
 * ascending, distinct diameters, and then hand out names or diameters as text. When the file
 * cannot be read the table is empty, so the caller gets an empty list and the command line shows a
 * message.
 */
#include "core/bolt_table.h"

#include "acad/command_line.h"
#include "core/macro_data.h"
#include "core/macro_mixed_marker.h"
#include "core/object_export_file.h"
#include "core/qnd_settings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

struct BoltAssembly {
    Qnd_String name;
    std::vector<double> diameters;
};

// The end also loses "\r", so a line from a file with Windows line ends leaves no carriage return
// on its last diameter. Text of spaces and tabs alone gives an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The table as the file holds it now; the file is small and read on every request, so
// that an edited table shows at the next page.
std::vector<BoltAssembly> readBoltTable() {
    std::vector<BoltAssembly> table;
    const Qnd_String path = gSettings.libDir() + "BoltTable.txt";
    Qnd_StringArray lines;
    if (!ObjectExportReadFile(path, lines)) {
        acutPrintf("\nThe bolt table %s cannot be read.", path.c_str());
        return table;
    }
    for (int i = 0; i < lines.length(); ++i) {
        const std::string line = lines[i].str();
        // The first '=' splits name from diameters; a line without one, or with nothing before it,
        // is passed over.
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        BoltAssembly assembly;
        assembly.name = trimmed(line.substr(0, equals));
        if (assembly.name.isEmpty())
            continue;
        std::string rest = line.substr(equals + 1);
        std::size_t start = 0;
        // "20; 16;20" gives the pieces 20, 16 and 20, which the sort and unique below turn into 16
        // and 20. The last piece sets end to rest.size(), so start lands one past it and the loop
        // ends.
        while (start <= rest.size()) {
            auto end = rest.find(';', start);
            if (end == std::string::npos)
                end = rest.size();
            const Qnd_String item(trimmed(rest.substr(start, end - start)));
            if (item.isNumber() && item.toDouble() > 0)
                assembly.diameters.push_back(item.toDouble());
            start = end + 1;
        }
        std::sort(assembly.diameters.begin(), assembly.diameters.end());
        // std::unique drops equal neighbours only, which is why the sort has to come first.
        assembly.diameters.erase(std::unique(assembly.diameters.begin(), assembly.diameters.end()),
                                 assembly.diameters.end());
        // An assembly without a usable diameter stays in the table, so its name is still listed.
        table.push_back(std::move(assembly));
    }
    if (table.empty())
        acutPrintf("\nThe bolt table %s holds no assembly.", path.c_str());
    return table;
}

void toTexts(const std::vector<double>& values, Qnd_StringArray& texts) {
    texts.setLogicalLength(0);
    for (double value : values)
        texts.append(shortestNumberText(value));
}

} // namespace

Qnd_String shortestNumberText(double value) {
    return Qnd_String(value, 6, false);
}

void GetAssemblies(Qnd_StringArray& assemblies) {
    assemblies.setLogicalLength(0);
    for (const BoltAssembly& assembly : readBoltTable())
        assemblies.append(assembly.name);
}

void GetDiameters(const Qnd_String& assembly, Qnd_StringArray& diameters) {
    diameters.setLogicalLength(0);
    for (const BoltAssembly& entry : readBoltTable()) {
        // The first entry of that name wins when the file holds several; GetMergedDiameters joins
        // them all instead.
        if (entry.name.equal(assembly, false)) {
            toTexts(entry.diameters, diameters);
            return;
        }
    }
}

void GetMergedDiameters(const MacroData* data, const Qnd_String& tabName,
                        Qnd_StringArray& diameters) {
    diameters.setLogicalLength(0);
    int index = 0;
    if (!data || !data->findTab(tabName, index))
        return;
    const Qnd_String& assembly = data->getTab(index)->boltData.assembly;
    const std::vector<BoltAssembly> table = readBoltTable();
    std::vector<double> merged;
    // An empty name or the mixed marker stands for no single assembly, so the diameters of the
    // whole table are offered.
    const bool all = assembly.isEmpty() || isMacroMixedMarker(assembly);
    for (const BoltAssembly& entry : table) {
        if (all || entry.name.equal(assembly, false))
            merged.insert(merged.end(), entry.diameters.begin(), entry.diameters.end());
    }
    // Each entry is sorted by itself, but the joined list is not: 16, 20 and 12, 20 must become
    // 12, 16, 20.
    std::sort(merged.begin(), merged.end());
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    toTexts(merged, diameters);
}
