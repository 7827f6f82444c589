#include "core/merged_macro_data.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/drawing_macro.h"
#include "core/drawing_macro_data.h"
#include "core/macro_filters.h"
#include "core/macro_mixed_marker.h"

namespace {

constexpr int kMixedFlexFixState = 2;

void mergeText(Qnd_String& into, const Qnd_String& other) {
    if (into != other)
        into = macroMixedMarker();
}

void mergeCells(MacroTabData& into, const MacroTabData& other) {
    for (int i = 0; i < other.cells.length(); ++i) {
        const MacroCell& cell = other.cells[i];
        int index = 0;
        if (!into.findCellWithName(cell.name, index)) {
            into.cells.append(cell);
            continue;
        }
        mergeText(into.cells[index].value, cell.value);
        into.cells[index].readOnly = into.cells[index].readOnly || cell.readOnly;
    }
}

void mergePatterns(MacroTabData& into, const MacroTabData& other) {
    for (int i = 0; i < other.patterns.length(); ++i) {
        const MacroPatternProps& pattern = other.patterns[i];
        int index = 0;
        if (!into.findPatternWithName(pattern.name, index)) {
            into.patterns.append(pattern);
            continue;
        }
        mergeText(into.patterns[index].value, pattern.value);
        mergeText(into.patterns[index].count, pattern.count);
    }
}

void mergeFlexFix(MacroTabData& into, const MacroTabData& other) {
    for (int g = 0; g < other.flexFixGroups.length(); ++g) {
        const MacroFlexFixGroup& group = other.flexFixGroups[g];
        int index = 0;
        if (!into.findFlexFixGroup(group.name, index)) {
            into.flexFixGroups.append(group);
            continue;
        }
        MacroFlexFixGroup& target = into.flexFixGroups[index];
        for (int e = 0; e < group.entries.length(); ++e) {
            int entry = 0;
            if (!target.findEntry(group.entries[e].name, entry))
                target.entries.append(group.entries[e]);
            else if (target.entries[entry].state != group.entries[e].state)
                target.entries[entry].state = kMixedFlexFixState;
        }
    }
}

void mergeTab(MacroTabData& into, const MacroTabData& other) {
    mergeCells(into, other);
    mergePatterns(into, other);
    if (into.getBoltData() && other.getBoltData()) {
        mergeText(into.boltData.diameter, other.boltData.diameter);
        mergeText(into.boltData.holeTolerance, other.boltData.holeTolerance);
    }
    for (int i = 0; i < other.profData.length(); ++i)
        into.profData.append(other.profData[i]);
    if (into.segmentedProfs.length() == 0)
        into.segmentedProfs = other.segmentedProfs;
    mergeFlexFix(into, other);
}

} // namespace

void mergeMacroTabs(Qnd_Array<MacroTabData>& into, const Qnd_Array<MacroTabData>& other) {
    for (int i = 0; i < other.length(); ++i) {
        int index = 0;
        bool found = false;
        for (int k = 0; !found && k < into.length(); ++k) {
            if (into[k].name.equal(other[i].name, false)) {
                index = k;
                found = true;
            }
        }
        if (found)
            mergeTab(into[index], other[i]);
        else
            into.append(other[i]);
    }
}

bool readMergedMacroTabs(const AcArray<AcDbObjectId>& ids, Qnd_Array<MacroTabData>& tabs,
                         Qnd_StringArray& names) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database || ids.isEmpty())
        return false;
    AcDbTransactionManager* manager = database->transactionManager();
    AcTransaction* tr = manager->startTransaction();
    Qnd_Array<MacroTabData> merged;
    Qnd_StringArray read;
    bool ok = true;
    for (int i = 0; ok && i < ids.length(); ++i) {
        AcDbObject* object = nullptr;
        const auto* dbMacro = tr->getObject(object, ids[i], AcDb::kForRead) == Acad::eOk
                                  ? dynamic_cast<const Qnd_DbMacro*>(object)
                                  : nullptr;
        MacroData one;
        ok = dbMacro && getMacroData(dbMacro, one, tr) == Acad::eOk;
        if (!ok)
            break;
        if (i == 0)
            merged = one.tabs;
        else
            mergeMacroTabs(merged, one.tabs);
        read.append(dbMacro->macro()->name);
    }
    manager->endTransaction();
    if (!ok)
        return false;
    tabs = merged;
    names = read;
    return true;
}

bool editMacros(MacroData& data, const AcArray<AcDbObjectId>& ids) {
    Qnd_Array<MacroTabData> tabs;
    Qnd_StringArray names;
    if (!readMergedMacroTabs(ids, tabs, names))
        return false;
    data.tabs = tabs;
    data.macroIds = ids;
    data.filterMacroIds = ids;
    data.macroNames = names;
    fillMacroFilterItems(data, names);
    data.firstFilterIndex = data.groupNames.length();
    data.secondFilterIndex = ids.length();
    return true;
}
