/*
 * Turns the modules of a macro into dialog tabs and writes edited tabs back. Both directions use
 * groupsOf to gather the modules that share a group name, and one group makes one tab. On reading,
 * the first module of a group fills the tab and later ones are merged in or add what is missing;
 * for several macros the resulting tabs are merged once more. On writing, tabs, patterns, profiles
 * and flex/fix entries are found again by name or id, and whatever has no match keeps its value.
 * Patterns and profiles are opened through the caller's transaction.
 */
#include "core/drawing_macro_data.h"

#include "core/db_pattern.h"
#include "core/db_profile.h"
#include "core/macro_tab_merge.h"
#include "core/merged_macro_data.h"
#include "core/prof_placement_update.h"
#include "core/qnd_settings.h"
#include "open_as.h"

#include <cstdlib>

namespace {

// The modules of each group, groups in the order of their first module.
struct Group {
    // Spelled as the group's first module has it; later modules that compare equal join without
    // changing it.
    Qnd_String name;
    AcArray<int> modules; // indexes into the macro
};

// Modules of groups A, B, A give A with indexes 0 and 2, then B with index 1. A group is created
// just before its first index is appended, so its list is not empty, and getMacroData relies on
// that when it reads modules[0].
AcArray<Group> groupsOf(const Qnd_Macro& macro) {
    AcArray<Group> groups;
    for (int i = 0; i < macro.moduleCount(); ++i) {
        const Qnd_String& name = macro.moduleAt(i)->moduleGroup();
        int g = 0;
        while (g < groups.length() && !groups[g].name.equal(name, false))
            ++g;
        if (g == groups.length()) {
            groups.append(Group());
            groups[g].name = name;
        }
        groups[g].modules.append(i);
    }
    return groups;
}

// Collects a variable's state under its flex/fix group, creating the group and the entry when
// first met. States 0 and 1 from two modules become 2, and a third module with 0 or 1 leaves it at
// 2, because it differs from 2 as well.
void addFlexFix(MacroTabData& tab, const Qnd_ConstrVariable& variable) {
    if (variable.flexFixGroup.isEmpty())
        return;
    int g = 0;
    if (!tab.findFlexFixGroup(variable.flexFixGroup, g)) {
        MacroFlexFixGroup group;
        group.name = variable.flexFixGroup;
        tab.flexFixGroups.append(group);
        // The group was appended last, so this is its index; the failed search gave none to use.
        g = tab.flexFixGroups.length() - 1;
    }
    MacroFlexFixGroup& group = tab.flexFixGroups[g];
    int e = 0;
    if (group.findEntry(variable.name, e)) {
        if (group.entries[e].state != variable.flexFixState)
            group.entries[e].state = 2; // the modules differ
        return;
    }
    MacroFlexFixEntry entry;
    entry.name = variable.name;
    entry.state = variable.flexFixState;
    group.entries.append(entry);
}

// A number cell for each variable that the dialog shows, once per name; read-only
// unless the variable is editable.
void addCells(MacroTabData& tab, const Qnd_Module& module) {
    for (int v = 0; v < module.variables.length(); ++v) {
        const Qnd_ConstrVariable& variable = module.variables[v];
        int index = 0;
        // A hidden variable does not claim its name. If the first module hides it and the second
        // shows it, the cell takes its value and read-only state from the second; after that,
        // further modules with the name are skipped.
        if (!variable.shown || tab.findCellWithName(variable.name, index))
            continue;
        MacroCell cell;
        cell.kind = MacroCell::kNumber;
        cell.name = variable.name;
        cell.readOnly = !variable.editable;
        cell.value = Qnd_String(variable.value, 8, false);
        tab.cells.append(cell);
    }
}

// The caption and template of a group's tab, where the macro names them.
void setTabLook(MacroTabData& tab, const Qnd_Macro& macro) {
    // The lookup goes by tab.name, so the caller must set that first. The label set beforehand
    // stays where the macro gives none.
    const Qnd_MacroGroupTab* look = macro.findGroupTab(tab.name);
    if (!look)
        return;
    if (!look->label.isEmpty())
        tab.label = look->label;
    if (!look->templateName.isEmpty()) {
        tab.templateName =
            gSettings.libDir() + "Dialog Templates\\Dialog Design\\" + look->templateName;
        // Both "Bolts" and "Bolts.txt" as a template name end up as Bolts.txt in the Dialog Design
        // folder.
        if (!tab.templateName.endsWith(".txt", false))
            tab.templateName += ".txt";
    }
}

// Reads the patterns of one bolt module into the tab, one entry per pattern name. It returns false
// as soon as a pattern cannot be opened; entries added before that stay in the tab, which
// getMacroData then drops.
bool addPatterns(MacroTabData& tab, const Qnd_BoltModule& bolt, AcTransaction* tr) {
    for (AcDbObjectId id : bolt.patternIds) {
        const Qnd_DbPattern* dbPattern = openAs<Qnd_DbPattern>(tr, id, AcDb::kForRead);
        if (!dbPattern)
            return false;
        const Qnd_Pattern& pattern = *dbPattern->pattern();
        MacroPatternProps props;
        props.name = dbPattern->name();
        // The counts are held as text for editing, and putPatterns parses them back through
        // boltCount. The second count is filled in just for a pattern that has a second direction.
        props.value = Qnd_String(pattern.nrBolts1);
        if (pattern.hasSecondDirection)
            props.count = Qnd_String(pattern.nrBolts2);
        // Every pattern of the drawing has its properties dialog, for the directions it
        // has.
        props.hasProperties = pattern.hasSecondDirection ? 2 : 1;
        props.firstDirection = pattern.direction1;
        props.secondDirection = pattern.direction2;
        props.option1 = pattern.option1;
        props.option2 = pattern.option2;
        props.option3 = pattern.option3;
        props.option4 = pattern.option4;
        int index = 0;
        // The numbers of bolts stay the first module's, as the standards read them; the
        // properties show where the group's patterns differ.
        if (tab.findPatternWithName(dbPattern->name(), index))
            mergePatternProperties(tab.patterns[index], props);
        else
            tab.patterns.append(props);
    }
    return true;
}

// The bolt settings of a bolt module as the tab holds them.
void takeBoltSettings(const Qnd_BoltSettings& settings, MacroBoltData& bolt) {
    bolt.assembly = settings.assembly;
    bolt.penetrationLength = settings.penetrationLength;
    bolt.addedLength = settings.addedLength;
    bolt.shopBolted = settings.shopBolted;
    bolt.countersunk = settings.countersunk;
    bolt.flipOrientation = settings.flipOrientation;
    bolt.tapped = settings.tapped;
    bolt.nut1 = settings.nut1;
    bolt.nut2 = settings.nut2;
    bolt.washer1 = settings.washer1;
    bolt.washer2 = settings.washer2;
    bolt.washers = settings.washers;
    bolt.optionCount = settings.optionCount;
    bolt.option = settings.option;
    bolt.slottedHoles = settings.slottedHoles;
    bolt.holeColumns = settings.holeColumns;
}

// The settings of the group's next bolt module: the first one's are taken, later ones
// merged into them.
void addBoltSettings(MacroTabData& tab, const Qnd_BoltSettings& settings, bool first) {
    // The first settings are copied, not merged, because the tab's initial values belong to no
    // module and must not count as a differing one.
    if (first) {
        takeBoltSettings(settings, tab.boltData);
        return;
    }
    // The later settings go through the same copying first, so that the merge compares two
    // structures filled in the same way.
    MacroBoltData other;
    takeBoltSettings(settings, other);
    mergeBoltSettings(tab.boltData, other);
}

// The arrays and the block of the group's next module.
void addArraysAndBlock(MacroTabData& tab, const Qnd_Module& module, bool first) {
    // Here the first module is the group's first of whatever type, while addBoltSettings counts
    // from the first bolt module. The two can differ in a mixed group.
    if (first) {
        tab.arrays = module.arrays;
        tab.blockName = module.blockName;
        tab.hasBlock = !module.blockName.isEmpty();
        return;
    }
    mergeArrays(tab.arrays, module.arrays);
    mergeBlock(tab, module.blockName);
}

// Placements are appended without a search for duplicates. The member name comes from the macro,
// while the section and position come from the profile in the drawing.
bool addPlacements(MacroTabData& tab, const Qnd_ProfModule& prof, AcTransaction* tr) {
    for (int i = 0; i < prof.placements.length(); ++i) {
        const Qnd_DbProfile* profile =
            openAs<Qnd_DbProfile>(tr, prof.placements[i].profileId, AcDb::kForRead);
        if (!profile)
            return false;
        MacroProfData data;
        data.profileId = prof.placements[i].profileId;
        data.groupName = prof.placements[i].memberName;
        data.sectionName = profile->sectionName;
        readProfPlacement(profile->placement, data);
        tab.profData.append(data);
    }
    // The first profile module with a non-empty list supplies the segmented profiles; later
    // modules do not add to it.
    if (tab.segmentedProfs.length() == 0)
        tab.segmentedProfs = prof.segmentedProfs;
    return true;
}

// A number of bolts as a pattern holds it; false for text that is no whole number above 0.
bool boltCount(const Qnd_String& text, int& count) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    // Parsing must reach the end of the text, so "12" gives 12 while "12a", "0" and "100001" are
    // refused. The upper limit also catches numbers too large for strtol, which returns the
    // largest long for them, and keeps the cast to int in range.
    if (text.isEmpty() || *end != 0 || n < 1 || n > 100000)
        return false;
    count = static_cast<int>(n);
    return true;
}

// Writes the tab's bolt counts into the module's patterns. Patterns of the same name share one tab
// entry, so they all receive the same counts.
bool putPatterns(const MacroTabData& tab, const Qnd_BoltModule& bolt, AcTransaction* tr) {
    for (AcDbObjectId id : bolt.patternIds) {
        Qnd_DbPattern* dbPattern = openAs<Qnd_DbPattern>(tr, id, AcDb::kForRead);
        int index = 0;
        if (!dbPattern)
            return false;
        if (!tab.findPatternWithName(dbPattern->name(), index))
            continue;
        const MacroPatternProps& props = tab.patterns[index];
        int first = 0;
        int second = 0;
        const bool hasSecond = dbPattern->pattern()->hasSecondDirection;
        // Both texts are checked before the pattern is opened for writing, so a bad second count
        // does not leave a changed first one. Without a second direction its text is not looked
        // at.
        if (!boltCount(props.value, first) || (hasSecond && !boltCount(props.count, second)))
            return false;
        Qnd_DbPattern* writable = openAs<Qnd_DbPattern>(tr, id, AcDb::kForWrite);
        if (!writable)
            return false;
        writable->patternWrite()->nrBolts1 = first;
        if (hasSecond)
            writable->patternWrite()->nrBolts2 = second;
    }
    return true;
}

bool putPlacements(const MacroTabData& tab, const Qnd_ProfModule& prof, AcTransaction* tr) {
    for (int i = 0; i < prof.placements.length(); ++i) {
        int index = 0;
        // Matching goes by profile id and not by position, so a profile that the tab does not list
        // stays as it is.
        if (!tab.getProfDataIndx(prof.placements[i].profileId, index))
            continue;
        Qnd_DbProfile* profile =
            openAs<Qnd_DbProfile>(tr, prof.placements[i].profileId, AcDb::kForWrite);
        if (!profile)
            return false;
        profile->sectionName = tab.profData[index].sectionName;
        writeProfPlacement(tab.profData[index], profile->placement);
    }
    return true;
}

} // namespace

Acad::ErrorStatus getMacroData(const Qnd_DbMacro* dbMacro, MacroData& data,
                               AcTransaction* transaction) {
    const Qnd_Macro* macro = dbMacro ? dbMacro->macro() : nullptr;
    if (!macro || !transaction)
        return Acad::eInvalidInput;
    // Tabs are built in a local array and handed over at the end, so a failure halfway leaves the
    // caller's data unchanged.
    Qnd_Array<MacroTabData> tabs;
    for (const Group& group : groupsOf(*macro)) {
        MacroTabData tab;
        tab.name = group.name;
        tab.label = group.name;
        // The first module alone decides the kind of the tab, even if later modules of the group
        // have another type.
        const int type = macro->moduleAt(group.modules[0])->type();
        tab.kind = type == kQndBoltModuleType   ? MacroTabData::kBolt
                   : type == kQndProfModuleType ? MacroTabData::kProfile
                                                : MacroTabData::kGeneral;
        setTabLook(tab, *macro);
        // Tells whether a bolt module has been taken yet. It need not be the group's first module,
        // so the module index cannot serve for this.
        bool boltTexts = false;
        for (int m : group.modules) {
            const Qnd_Module& module = *macro->moduleAt(m);
            addCells(tab, module);
            for (int v = 0; v < module.variables.length(); ++v)
                addFlexFix(tab, module.variables[v]);
            addArraysAndBlock(tab, module, m == group.modules[0]);
            if (const auto* bolt = dynamic_cast<const Qnd_BoltModule*>(&module)) {
                addBoltSettings(tab, bolt->settings, !boltTexts);
                if (!boltTexts) {
                    tab.boltData.diameter = bolt->diameter;
                    tab.boltData.holeTolerance = bolt->holeTolerance;
                    boltTexts = true;
                }
                if (!addPatterns(tab, *bolt, transaction))
                    return Acad::eInvalidInput;
            }
            const auto* prof = dynamic_cast<const Qnd_ProfModule*>(&module);
            if (prof && !addPlacements(tab, *prof, transaction))
                return Acad::eInvalidInput;
        }
        tabs.append(tab);
    }
    data.tabs = tabs;
    return Acad::eOk;
}

Acad::ErrorStatus getMacroData(const AcArray<AcDbObjectId>& macroIds, MacroData& data,
                               AcTransaction* transaction) {
    if (!transaction || macroIds.length() == 0)
        return Acad::eInvalidInput;
    Qnd_Array<MacroTabData> tabs;
    Qnd_StringArray names;
    for (int i = 0; i < macroIds.length(); ++i) {
        const auto* dbMacro = openAs<Qnd_DbMacro>(transaction, macroIds[i], AcDb::kForRead);
        // Each macro is read into its own data before merging. One that cannot be opened or read
        // fails the whole call, and data is still untouched then.
        MacroData one;
        if (!dbMacro || getMacroData(dbMacro, one, transaction) != Acad::eOk)
            return Acad::eInvalidInput;
        // Appended once per macro in the order of the ids, so names and ids keep matching indexes.
        names.append(dbMacro->macro()->name);
        mergeMacroTabs(tabs, one.tabs);
    }
    data.tabs = tabs;
    data.macroIds = macroIds;
    data.macroNames = names;
    return Acad::eOk;
}

// Writes back flex/fix states, bolt diameter and hole tolerance, bolt counts, profile sections and
// placements. Changes go straight into the macro and the opened objects, so an error from a later
// module comes after earlier ones have been written, and nothing is rolled back here.
Acad::ErrorStatus setMacroData(Qnd_DbMacro* dbMacro, const MacroData& data,
                               AcTransaction* transaction) {
    Qnd_Macro* macro = dbMacro ? dbMacro->macroWrite() : nullptr;
    if (!macro || !transaction)
        return Acad::eInvalidInput;
    for (const Group& group : groupsOf(*macro)) {
        int t = 0;
        if (!data.findTab(group.name, t))
            continue;
        const MacroTabData& tab = *data.getTab(t);
        for (int m : group.modules) {
            Qnd_Module& module = *macro->moduleAt(m);
            for (int v = 0; v < module.variables.length(); ++v) {
                Qnd_ConstrVariable& variable = module.variables[v];
                int g = 0;
                int e = 0;
                // The order of these tests matters: g must be a found group before it indexes
                // flexFixGroups, and e is set by the last search.
                if (variable.flexFixGroup.isEmpty() ||
                    !tab.findFlexFixGroup(variable.flexFixGroup, g) ||
                    !tab.flexFixGroups[g].findEntry(variable.name, e))
                    continue;
                const int state = tab.flexFixGroups[g].entries[e].state;
                // A merged state of 2 marks modules that differ, so it is not copied, and each
                // module then keeps its own state.
                if (state == Qnd_ConstrVariable::kFree || state == Qnd_ConstrVariable::kFixed)
                    variable.flexFixState = state;
            }
            if (auto* bolt = dynamic_cast<Qnd_BoltModule*>(&module)) {
                if (tab.getBoltData()) {
                    bolt->diameter = tab.boltData.diameter;
                    bolt->holeTolerance = tab.boltData.holeTolerance;
                }
                if (!putPatterns(tab, *bolt, transaction))
                    return Acad::eInvalidInput;
            }
            auto* prof = dynamic_cast<Qnd_ProfModule*>(&module);
            if (prof && !putPlacements(tab, *prof, transaction))
                return Acad::eInvalidInput;
        }
    }
    return Acad::eOk;
}
