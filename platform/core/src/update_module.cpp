/*
 * Writes the values of one dialog tab into the matching modules of the macros in data, within one
 * transaction. UpdateModule finds the tab, has ModuleUpdate check the chosen values, then opens
 * each macro for writing and applies the tab to the modules whose group matches the tab's name.
 * The first failure stops both loops and aborts the transaction. The kinds and cell indexes passed
 * in limit what is checked and written, and values marked as mixed leave the module's own in
 * place.
 */
#include "core/update_module.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/db_pattern.h"
#include "core/db_profile.h"
#include "core/drawing_macro.h"
#include "core/macro_mixed_marker.h"
#include "core/prof_placement_update.h"
#include "macro_lookup.h"
#include "open_as.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// Counts the updates that reached the end of their transaction; refused and aborted ones do not
// change it.
int gUpdateCount = 0;

// The whole text as a finite number; blanks around it are allowed.
bool readNumber(const Qnd_String& text, double& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    // strtod sets errno when a number is out of range but does not reset it, so a value left by an
    // earlier call would get a good number refused.
    errno = 0;
    value = std::strtod(start, &end);
    if (end == start || errno == ERANGE || !std::isfinite(value))
        return false;
    // strtod skips leading blanks itself, so only trailing ones are left to skip. Whatever remains
    // after them refuses the text: "12 " is read as 12, "12 mm" is not a number.
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == 0;
}

bool readBoltCount(const Qnd_String& text, int& count) {
    double value = 0.0;
    // Whole numbers are accepted in any notation strtod knows, so 4.0 and 1e2 give 4 and 100,
    // while 2.5 and 0 are refused. The range is tested before the cast, which keeps the value
    // within an int, and count is left alone on failure.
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

// A text the macros of a group differ in keeps each module's own.
void takeText(const Qnd_String& value, Qnd_String& target) {
    if (!isMacroMixedMarker(value))
        target = value;
}

// Only an off or on state is written: an undetermined one (or a box that is not
// available, -1) keeps the module's own.
void takeState(int value, int& target) {
    if (value == 0 || value == 1)
        target = value;
}

void applyBoltSettings(const MacroBoltData& tab, Qnd_BoltSettings& settings) {
    takeText(tab.assembly, settings.assembly);
    takeText(tab.penetrationLength, settings.penetrationLength);
    takeText(tab.addedLength, settings.addedLength);
    takeState(tab.shopBolted, settings.shopBolted);
    takeState(tab.countersunk, settings.countersunk);
    takeState(tab.flipOrientation, settings.flipOrientation);
    takeState(tab.tapped, settings.tapped);
    takeState(tab.nut1, settings.nut1);
    takeState(tab.nut2, settings.nut2);
    takeState(tab.washer1, settings.washer1);
    takeState(tab.washer2, settings.washer2);
    takeState(tab.washers, settings.washers);
    // Zero is a real count and is taken; only a negative one keeps the module's own.
    if (tab.optionCount >= 0)
        settings.optionCount = tab.optionCount;
    takeState(tab.option, settings.option);
    // The lists become the tab's, entry by entry; what an entry's macros differ in is
    // kept from the module's entry at that place.
    Qnd_Array<MacroSlottedHole> slots;
    for (int i = 0; i < tab.slottedHoles.length(); ++i) {
        const MacroSlottedHole& from = tab.slottedHoles[i];
        // Where the module has no entry at this place, a default one is the base, and undetermined
        // values keep its defaults. The new list gets the tab's length, so further entries of the
        // module drop out.
        MacroSlottedHole slot =
            i < settings.slottedHoles.length() ? settings.slottedHoles[i] : MacroSlottedHole();
        takeState(from.active, slot.active);
        if (!from.kindMixed)
            slot.kind = from.kind;
        takeText(from.extraValue, slot.extraValue);
        takeText(from.length, slot.length);
        takeText(from.radius, slot.radius);
        takeText(from.angle, slot.angle);
        slots.append(slot);
    }
    // Assigned only now, because the loop still reads the module's old entries as the base for the
    // new ones.
    settings.slottedHoles = slots;
    Qnd_Array<MacroHoleColumn> columns;
    for (int i = 0; i < tab.holeColumns.length(); ++i) {
        MacroHoleColumn column =
            i < settings.holeColumns.length() ? settings.holeColumns[i] : MacroHoleColumn();
        if (!tab.holeColumns[i].activeMixed)
            column.active = tab.holeColumns[i].active;
        takeText(tab.holeColumns[i].value, column.value);
        columns.append(column);
    }
    settings.holeColumns = columns;
}

// The rows become the tab's; a row the patterns differ in keeps the pattern's own
// (and is left out where the pattern has no row at that place).
void applyRows(const Qnd_StringArray& from, Qnd_StringArray& to) {
    Qnd_StringArray rows;
    for (int i = 0; i < from.length(); ++i) {
        // Tab rows A, mixed, mixed over pattern rows X, Y give A, Y: the second keeps Y and the
        // third has nothing to keep.
        if (!isMacroMixedMarker(from[i]))
            rows.append(from[i]);
        else if (i < to.length())
            rows.append(to[i]);
    }
    to = rows;
}

void applyDirection(const MacroPatternDirection& from, MacroPatternDirection& to) {
    // Positive states are brought down to 1 first, since takeState would ignore a 2. Zero and
    // negative states pass unchanged, so a negative one still keeps the pattern's own.
    takeState(from.switchState > 0 ? 1 : from.switchState, to.switchState);
    takeText(from.text1, to.text1);
    applyRows(from.rows, to.rows);
    takeText(from.text2, to.text2);
    if (from.choice >= 0)
        to.choice = from.choice;
    if (!from.flagMixed)
        takeState(from.flag, to.flag);
}

// The properties the pattern dialog edits; none for a pattern without that dialog.
void applyPatternProperties(const MacroPatternProps& props, Qnd_Pattern& pattern) {
    if (props.hasProperties <= 0)
        return;
    applyDirection(props.firstDirection, pattern.direction1);
    // With 1 only the first direction is written and direction2 stays as it is; from 2 up both
    // are.
    if (props.hasProperties >= 2)
        applyDirection(props.secondDirection, pattern.direction2);
    takeState(props.option1 > 0 ? 1 : props.option1, pattern.option1);
    takeState(props.option2 > 0 ? 1 : props.option2, pattern.option2);
    takeState(props.option3 > 0 ? 1 : props.option3, pattern.option3);
    takeState(props.option4 > 0 ? 1 : props.option4, pattern.option4);
}

void applyArray(const DynArrayData& from, DynArrayData& to) {
    to.name = from.name;
    takeText(from.templateName, to.templateName);
    // A type outside 0 to 3 keeps the array's own.
    if (from.arrayType >= 0 && from.arrayType <= 3)
        to.arrayType = from.arrayType;
    takeText(from.value18, to.value18);
    takeText(from.value19, to.value19);
    takeText(from.value20, to.value20);
    takeText(from.value21, to.value21);
    takeText(from.value22, to.value22);
    takeText(from.secondDimName, to.secondDimName);
    takeText(from.thirdDimName, to.thirdDimName);
    takeState(from.option, to.option);
    takeText(from.valueE, to.valueE);
    takeText(from.valueF, to.valueF);
    takeState(from.alternate, to.alternate);
    takeText(from.skipCount, to.skipCount);
    Qnd_Array<EntryProps> entries;
    for (int i = 0; i < from.entries.length(); ++i) {
        // The base is the array's own entry at this place, or a default one past its end. A mixed
        // choice or value keeps what the base has, while enabled and action have no mixed form
        // here and are taken as they are.
        EntryProps entry = i < to.entries.length() ? to.entries[i] : EntryProps();
        if (from.entries[i].choice != kEntryChoiceMixed)
            entry.choice = from.entries[i].choice;
        entry.enabled = from.entries[i].enabled;
        takeText(from.entries[i].value, entry.value);
        entry.action = from.entries[i].action;
        entry.clearDlgReferences();
        entries.append(entry);
    }
    to.entries = entries;
    to.clearDlgReferences();
}

// One update: every value checked before anything is written, so that a refused value
// leaves the drawing as it was even before the transaction is aborted.
class ModuleUpdate {
public:
    // Only references are stored, so the tab and both lists must outlive this object. UpdateModule
    // keeps them unchanged until the last module is done.
    ModuleUpdate(const MacroTabData& tab, const AcArray<int>& kinds, const AcArray<int>& cells)
        : mTab(tab), mKinds(kinds), mCells(cells) {}

    // Looks only at the listed cells and the requested kinds, so a bad value elsewhere in the tab
    // does not stop the update. Mixed values pass because they are not going to be written. An
    // index outside the cells is skipped here and in apply alike, not treated as an error.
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
                // An empty value is refused here, unlike an empty count, which is let through
                // below.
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
                // applyProfiles leaves out mixed names only, so an empty one would reach the
                // profile if it were not stopped here.
                if (mTab.profData[i].sectionName.isEmpty())
                    return false;
            }
        }
        return true;
    }

    // Writes the requested parts of the tab into one module. False means a pattern or profile
    // could not be opened; by then earlier parts may already be written, so the caller has to
    // abort the transaction.
    bool apply(Qnd_Module& module, AcTransaction* tr) const {
        for (int index : mCells) {
            if (index < 0 || index >= mTab.cells.length())
                continue;
            const MacroCell& cell = mTab.cells[index];
            Qnd_ConstrVariable* variable = module.findVariable(cell.name);
            double value = 0.0;
            // The number is tested again because valuesAcceptable checks only cells of kind
            // kNumber. A cell of another kind whose text is no number leaves the variable as it
            // was, and so does a name the module does not know.
            if (variable && !isMacroMixedMarker(cell.value) && readNumber(cell.value, value))
                variable->value = value;
        }
        if (has(mKinds, kMacroItemFlexFix))
            applyFlexFix(module);
        // The cast gives null for other module types, so bolt parts are passed over there without
        // counting as a failure. The profile cast below works the same way.
        auto* bolt = dynamic_cast<Qnd_BoltModule*>(&module);
        if (bolt && has(mKinds, kMacroItemBoltData) && mTab.getBoltData()) {
            if (!isMacroMixedMarker(mTab.boltData.diameter))
                bolt->diameter = mTab.boltData.diameter;
            if (!isMacroMixedMarker(mTab.boltData.holeTolerance))
                bolt->holeTolerance = mTab.boltData.holeTolerance;
            applyBoltSettings(mTab.boltData, bolt->settings);
        }
        if (bolt && has(mKinds, kMacroItemPattern) && !applyPatterns(*bolt, tr))
            return false;
        auto* prof = dynamic_cast<Qnd_ProfModule*>(&module);
        if (prof && has(mKinds, kMacroItemProfData) && !applyProfiles(*prof, tr))
            return false;
        if (prof && has(mKinds, kMacroItemSegmentedProf))
            prof->segmentedProfs = mTab.segmentedProfs;
        if (has(mKinds, kMacroItemArray))
            applyArrays(module);
        // An empty name keeps the module's own block, so a block name can be replaced here but not
        // cleared.
        if (has(mKinds, kMacroItemBlock) && !mTab.blockName.isEmpty() &&
            !isMacroMixedMarker(mTab.blockName))
            module.blockName = mTab.blockName;
        return true;
    }

private:
    // Each array of the tab goes into the module's array of that name, which the module
    // gains when it has none.
    void applyArrays(Qnd_Module& module) const {
        for (int i = 0; i < mTab.arrays.length(); ++i) {
            const DynArrayData& from = mTab.arrays[i];
            int found = 0;
            if (!findItemByName(module.arrays, from.name, found)) {
                module.arrays.append(DynArrayData());
                // The new array sits at the end. applyArray then fills it like an existing one,
                // and whatever is mixed in the tab keeps the defaults.
                found = module.arrays.length() - 1;
            }
            applyArray(from, module.arrays[found]);
        }
    }

    void applyFlexFix(Qnd_Module& module) const {
        for (int v = 0; v < module.variables.length(); ++v) {
            Qnd_ConstrVariable& variable = module.variables[v];
            int g = 0;
            int e = 0;
            // The order of the tests matters: g is valid only after the group was found, and e
            // only after the entry was found in that group. A variable without a group, or one the
            // tab does not list, is skipped.
            if (variable.flexFixGroup.isEmpty() ||
                !mTab.findFlexFixGroup(variable.flexFixGroup, g) ||
                !mTab.flexFixGroups[g].findEntry(variable.name, e))
                continue;
            const int state = mTab.flexFixGroups[g].entries[e].state;
            // A state that is neither free nor fixed leaves the variable's own.
            if (state == Qnd_ConstrVariable::kFree || state == Qnd_ConstrVariable::kFixed)
                variable.flexFixState = state;
        }
    }

    bool applyPatterns(Qnd_BoltModule& bolt, AcTransaction* tr) const {
        for (AcDbObjectId id : bolt.patternIds) {
            const Qnd_DbPattern* read = openAs<Qnd_DbPattern>(tr, id, AcDb::kForRead);
            int index = 0;
            // A pattern that cannot be opened fails the whole update, whereas one the tab does not
            // list is merely skipped.
            if (!read)
                return false;
            if (!mTab.findPatternWithName(read->name(), index))
                continue;
            const MacroPatternProps& props = mTab.patterns[index];
            int first = 0;
            int second = 0;
            // Mixed texts passed valuesAcceptable without being read as numbers, so the result is
            // needed here: a text that gives no count keeps the pattern's own. The second count
            // also needs a pattern that has a second direction.
            const bool takeFirst = readBoltCount(props.value, first);
            const bool takeSecond = read->pattern()->hasSecondDirection && props.hasCount() &&
                                    readBoltCount(props.count, second);
            // The changes go into a copy first. Comparing it with the original shows whether
            // anything differs, so a pattern that stays the same is never opened for writing.
            Qnd_Pattern changed = *read->pattern();
            if (takeFirst)
                changed.nrBolts1 = first;
            if (takeSecond)
                changed.nrBolts2 = second;
            applyPatternProperties(props, changed);
            if (changed == *read->pattern())
                continue;
            Qnd_DbPattern* write = openAs<Qnd_DbPattern>(tr, id, AcDb::kForWrite);
            if (!write)
                return false;
            *write->patternWrite() = changed;
        }
        return true;
    }

    bool applyProfiles(Qnd_ProfModule& prof, AcTransaction* tr) const {
        for (int i = 0; i < prof.placements.length(); ++i) {
            int index = 0;
            // The tab's data is found by profile id, not by position, and profiles it does not
            // list stay untouched.
            if (!mTab.getProfDataIndx(prof.placements[i].profileId, index))
                continue;
            auto* profile =
                openAs<Qnd_DbProfile>(tr, prof.placements[i].profileId, AcDb::kForWrite);
            if (!profile)
                return false;
            if (!isMacroMixedMarker(mTab.profData[index].sectionName))
                profile->sectionName = mTab.profData[index].sectionName;
            // The placement is handed over even when the section name is mixed, as the two are
            // independent. Unlike patterns, a listed profile is opened for writing without a
            // comparison.
            writeProfPlacement(mTab.profData[index], profile->placement);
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
    // Checked before the transaction starts, so a refusal here has nothing to abort.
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
        // Several modules of one macro may belong to the tab's group, and each gets the same
        // values. A macro with no such module is no failure, but one that cannot be opened for
        // writing is.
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
