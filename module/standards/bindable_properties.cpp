// The listing of every property of a macro that a spreadsheet variable can be bound to:
// the candidates that the mapping page offers, each with a sort key that puts the
// properties a user most likely wants first.
#include "core/db_pattern.h"
#include "core/db_profile.h"
#include "core/section_tables.h"
#include "standards/property_kind.h"
#include "standards/ss_mapping.h"

// Rows are appended as they come, with no search for an equal one, so mMaps keeps the order of the
// calls.
void TsSSMapping::addCandidate(const Qnd_String& object, int kind, const Qnd_String& property,
                               int sortKey, const Qnd_String& caption) {
    TsObjectMap map;
    map.objectName = object;
    map.kind = kind;
    map.propertyName = property;
    map.sortKey = sortKey;
    map.caption = caption;
    mMaps.append(map);
}

// A module's rows carry its group as object name; the base profiles and general variables leave
// that name empty. The results of the passes are not tested: addAllPatterns and
// addAllProfPlacements answer eInvalidInput for a module of another type, which here only means
// that it has nothing to list.
Acad::ErrorStatus TsSSMapping::initAllVarsFromMacro(Qnd_DbMacro* dbMacro,
                                                    AcTransaction* transaction) {
    const Qnd_Macro* macro = dbMacro ? dbMacro->macro() : nullptr;
    // Covers a null dbMacro as well as one without a macro; addAllBaseProfs and addAllGenVars use
    // their pointers unchecked and rely on this.
    if (!macro)
        return Acad::eInvalidInput;
    Qnd_StringArray names;
    macro->getModuleNames(names);
    for (const Qnd_String& name : names) {
        const Qnd_Module* module = macro->findModule(name);
        if (!module)
            continue;
        Qnd_String group = module->moduleGroup();
        addAllVariables(module, group);
        addAllCuts(module, group);
        addAllPatterns(module, group, transaction);
        addAllProfPlacements(module, group, transaction);
    }
    addAllBaseProfs(dbMacro, transaction);
    addAllGenVars(macro);
    return Acad::eOk;
}

Acad::ErrorStatus TsSSMapping::addAllVariables(const Qnd_Module* module, Qnd_String& group) {
    Qnd_StringArray names;
    AcArray<int> shown;
    AcArray<int> editable;
    if (!module || getDialogVariables(module, names, shown, editable) != Acad::eOk)
        return Acad::eInvalidInput;
    // The key counts 2 for a variable not shown and 1 for one not editable: shown and editable
    // gives 0, shown only 1, editable only 2, neither 3. The loop runs by names alone, so
    // getDialogVariables must fill all three arrays to the same length.
    for (int i = 0; i < names.length(); ++i)
        addCandidate(group, kPropDistance, names[i], (shown[i] ? 0 : 2) + (editable[i] ? 0 : 1));
    return Acad::eOk;
}

Acad::ErrorStatus TsSSMapping::addAllCuts(const Qnd_Module* module, Qnd_String& group) {
    Qnd_StringArray names;
    AcArray<int> cutTypes;
    if (!module || getCutConstraints(module, names, cutTypes) != Acad::eOk)
        return Acad::eInvalidInput;
    for (int i = 0; i < names.length() && i < cutTypes.length(); ++i) {
        AcArray<TsCutOffsetType> offsets;
        if (getCutOffsets(cutTypes[i], offsets) != Acad::eOk)
            continue;
        // The offset's enumerator value is added to kPropCutOffset, so an offset of value 2 gets
        // the kind kPropCutOffset + 2. Renumbering TsCutOffsetType therefore changes the kinds,
        // and no other kind may fall in the range it covers.
        for (TsCutOffsetType offset : offsets)
            addCandidate(group, kPropCutOffset + static_cast<int>(offset), names[i], 0);
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsSSMapping::addAllPatterns(const Qnd_Module* module, Qnd_String& group,
                                              AcTransaction* transaction) {
    if (!module || module->type() != kQndBoltModuleType)
        return Acad::eInvalidInput;
    const auto* bolt = static_cast<const Qnd_BoltModule*>(module);
    // These two rows concern the module as a whole, hence the empty property name; the rows below
    // carry their pattern's name.
    addCandidate(group, kPropBoltsDiameter, Qnd_String(), 0);
    addCandidate(group, kPropBoltsHoleOffset, Qnd_String(), 0);
    AcArray<AcDbObjectId> ids;
    bolt->getPatternIds(ids);
    for (AcDbObjectId id : ids) {
        const Qnd_DbPattern* pattern = nullptr;
        if (getPattern(id, bolt, pattern, transaction) != Acad::eOk)
            continue;
        addCandidate(group, kPropPatternNrBolts1, pattern->name(), 0);
        addCandidate(group, kPropPatternReverseStart1, pattern->name(), 0);
        // A pattern of this type gets four rows, one of another type two.
        if (pattern->pattern()->type() == kQndPattern2Type) {
            addCandidate(group, kPropPatternNrBolts2, pattern->name(), 0);
            addCandidate(group, kPropPatternReverseStart2, pattern->name(), 0);
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsSSMapping::addAllProfPlacements(const Qnd_Module* module, Qnd_String& group,
                                                    AcTransaction*) {
    if (!module || module->type() != kQndProfModuleType)
        return Acad::eInvalidInput;
    const auto* prof = static_cast<const Qnd_ProfModule*>(module);
    const Qnd_Array<Qnd_ProfPlacement>& placements = prof->profArray();
    for (int i = 0; i < placements.length(); ++i) {
        // A placement without a member name would give a row that names nothing.
        if (!placements[i].memberName.isEmpty())
            addCandidate(group, kPropOwnedMemberName, placements[i].memberName, 0);
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsSSMapping::addAllBaseProfs(const Qnd_DbMacro* dbMacro,
                                               AcTransaction* transaction) {
    const AcArray<AcDbObjectId>& ids = dbMacro->mapBaseProfIds();
    for (int n = 0; n < ids.length(); ++n) {
        // Built from the position in mapBaseProfIds, counted from 0, so the first profile is
        // "Prof0" and reordering the ids makes a name mean another profile.
        const Qnd_String prof = Qnd_String("Prof") + Qnd_String(n);
        addCandidate(Qnd_String(), kPropPrPlName, prof, 0);
        addCandidate(Qnd_String(), kPropPrPlMaterial, prof, 0);
        Qnd_String section;
        Qnd_StringArray columns;
        // The name and material rows are already added, so a profile whose section or columns
        // cannot be read lacks only its size rows.
        if (getSectionName(ids[n], section, transaction) != Acad::eOk ||
            getSectionColumnNames(section, columns) != Acad::eOk)
            continue;
        // The property joins profile and zero-based column: "Prof0;2" is the third column of the
        // first profile. The caption carries the column's name.
        for (int c = 0; c < columns.length(); ++c) {
            addCandidate(Qnd_String(), kPropMemberSectionSize, prof + ";" + Qnd_String(c), 0,
                         columns[c]);
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsSSMapping::addAllGenVars(const Qnd_Macro* macro) {
    Qnd_StringArray names;
    macro->getGeneralVariables(names);
    for (const Qnd_String& name : names)
        addCandidate(Qnd_String(), kPropGenVar, name, 0);
    return Acad::eOk;
}
