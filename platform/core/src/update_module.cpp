#include "core/update_module.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/db_pattern.h"
#include "core/db_profile.h"
#include "core/drawing_macro.h"
#include "core/macro_mixed_marker.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

int gUpdateCount = 0;

// The whole text as a finite number; blanks around it are allowed.
bool readNumber(const Qnd_String& text, double& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    value = std::strtod(start, &end);
    if (end == start || errno == ERANGE || !std::isfinite(value))
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == 0;
}

bool readBoltCount(const Qnd_String& text, int& count) {
    double value = 0.0;
    if (!readNumber(text, value) || value < 1 || value > 100000 || value != std::floor(value))
        return false;
    count = static_cast<int>(value);
    return true;
}

bool has(const AcArray<int>& kinds, int kind) {
    for (int k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

template <typename T> T* openAs(AcTransaction* tr, AcDbObjectId id, AcDb::OpenMode mode) {
    AcDbObject* object = nullptr;
    if (tr->getObject(object, id, mode) != Acad::eOk)
        return nullptr;
    return dynamic_cast<T*>(object);
}

// One update: every value checked before anything is written, so that a refused value
// leaves the drawing as it was even before the transaction is aborted.
class ModuleUpdate {
public:
    ModuleUpdate(const MacroTabData& tab, const AcArray<int>& kinds, const AcArray<int>& cells)
        : mTab(tab), mKinds(kinds), mCells(cells) {}

    bool valuesAcceptable() const {
        for (int index : mCells) {
            if (index < 0 || index >= mTab.cells.length())
                continue;
            const MacroCell& cell = mTab.cells[index];
            double value = 0.0;
            if (cell.kind == MacroCell::kNumber && !isMacroMixedMarker(cell.value) &&
                !readNumber(cell.value, value))
                return false;
        }
        if (has(mKinds, kMacroItemPattern)) {
            for (int i = 0; i < mTab.patterns.length(); ++i) {
                const MacroPatternProps& p = mTab.patterns[i];
                int count = 0;
                if (!isMacroMixedMarker(p.value) && !readBoltCount(p.value, count))
                    return false;
                // A count text that is no number would read as "no count" and be lost.
                if (!p.count.isEmpty() && !isMacroMixedMarker(p.count) &&
                    !readBoltCount(p.count, count))
                    return false;
            }
        }
        if (has(mKinds, kMacroItemProfData)) {
            for (int i = 0; i < mTab.profData.length(); ++i) {
                if (mTab.profData[i].sectionName.isEmpty())
                    return false;
            }
        }
        return true;
    }

    bool apply(Qnd_Module& module, AcTransaction* tr) const {
        for (int index : mCells) {
            if (index < 0 || index >= mTab.cells.length())
                continue;
            const MacroCell& cell = mTab.cells[index];
            Qnd_ConstrVariable* variable = module.findVariable(cell.name);
            double value = 0.0;
            if (variable && !isMacroMixedMarker(cell.value) && readNumber(cell.value, value))
                variable->value = value;
        }
        if (has(mKinds, kMacroItemFlexFix))
            applyFlexFix(module);
        auto* bolt = dynamic_cast<Qnd_BoltModule*>(&module);
        if (bolt && has(mKinds, kMacroItemBoltData) && mTab.getBoltData()) {
            if (!isMacroMixedMarker(mTab.boltData.diameter))
                bolt->diameter = mTab.boltData.diameter;
            if (!isMacroMixedMarker(mTab.boltData.holeTolerance))
                bolt->holeTolerance = mTab.boltData.holeTolerance;
        }
        if (bolt && has(mKinds, kMacroItemPattern) && !applyPatterns(*bolt, tr))
            return false;
        auto* prof = dynamic_cast<Qnd_ProfModule*>(&module);
        if (prof && has(mKinds, kMacroItemProfData) && !applyProfiles(*prof, tr))
            return false;
        return true;
    }

private:
    void applyFlexFix(Qnd_Module& module) const {
        for (int v = 0; v < module.variables.length(); ++v) {
            Qnd_ConstrVariable& variable = module.variables[v];
            int g = 0;
            int e = 0;
            if (variable.flexFixGroup.isEmpty() ||
                !mTab.findFlexFixGroup(variable.flexFixGroup, g) ||
                !mTab.flexFixGroups[g].findEntry(variable.name, e))
                continue;
            const int state = mTab.flexFixGroups[g].entries[e].state;
            if (state == Qnd_ConstrVariable::kFree || state == Qnd_ConstrVariable::kFixed)
                variable.flexFixState = state;
        }
    }

    bool applyPatterns(Qnd_BoltModule& bolt, AcTransaction* tr) const {
        for (AcDbObjectId id : bolt.patternIds) {
            const Qnd_DbPattern* read = openAs<Qnd_DbPattern>(tr, id, AcDb::kForRead);
            int index = 0;
            if (!read)
                return false;
            if (!mTab.findPatternWithName(read->name(), index))
                continue;
            const MacroPatternProps& props = mTab.patterns[index];
            int first = 0;
            int second = 0;
            const bool takeFirst = readBoltCount(props.value, first);
            const bool takeSecond = read->pattern()->hasSecondDirection && props.hasCount() &&
                                    readBoltCount(props.count, second);
            if (!takeFirst && !takeSecond)
                continue;
            Qnd_DbPattern* write = openAs<Qnd_DbPattern>(tr, id, AcDb::kForWrite);
            if (!write)
                return false;
            if (takeFirst)
                write->patternWrite()->nrBolts1 = first;
            if (takeSecond)
                write->patternWrite()->nrBolts2 = second;
        }
        return true;
    }

    bool applyProfiles(Qnd_ProfModule& prof, AcTransaction* tr) const {
        for (int i = 0; i < prof.placements.length(); ++i) {
            int index = 0;
            if (!mTab.getProfDataIndx(prof.placements[i].profileId, index) ||
                isMacroMixedMarker(mTab.profData[index].sectionName))
                continue;
            auto* profile =
                openAs<Qnd_DbProfile>(tr, prof.placements[i].profileId, AcDb::kForWrite);
            if (!profile)
                return false;
            profile->sectionName = mTab.profData[index].sectionName;
        }
        return true;
    }

    const MacroTabData& mTab;
    const AcArray<int>& mKinds;
    const AcArray<int>& mCells;
};

} // namespace

bool UpdateModule(const Qnd_String& tabName, MacroData& data, const AcArray<int>& kinds,
                  const AcArray<int>& cellIndexes) {
    int t = 0;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!data.findTab(tabName, t) || !database)
        return false;
    const MacroTabData& tab = *data.getTab(t);
    ModuleUpdate update(tab, kinds, cellIndexes);
    if (!update.valuesAcceptable())
        return false;
    AcDbTransactionManager* manager = database->transactionManager();
    AcTransaction* tr = manager->startTransaction();
    bool ok = true;
    for (int m = 0; ok && m < data.macroIds.length(); ++m) {
        auto* dbMacro = openAs<Qnd_DbMacro>(tr, data.macroIds[m], AcDb::kForWrite);
        Qnd_Macro* macro = dbMacro ? dbMacro->macroWrite() : nullptr;
        if (!macro) {
            ok = false;
            break;
        }
        for (int i = 0; ok && i < macro->moduleCount(); ++i) {
            Qnd_Module& module = *macro->moduleAt(i);
            if (module.moduleGroup().equal(tab.name, false))
                ok = update.apply(module, tr);
        }
    }
    if (!ok) {
        manager->abortTransaction();
        return false;
    }
    manager->endTransaction();
    ++gUpdateCount;
    return true;
}

int updateModuleCount() {
    return gUpdateCount;
}
