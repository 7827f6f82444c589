/*
 * Reads and writes the values of a standard's variables in a drawing macro, one path serving both
 * directions by the flag reading. TsSSMapping enters through getSetMacroVar, which either follows
 * the variable's binding to a TsObjectMap or, in module-group mode, tries the variable's name on
 * the modules of the group. Both ways end in the same helpers for constraints, cuts, bolts,
 * patterns and owned members. Values travel as text, and a property that cannot be reached gives
 * eInvalidInput.
 */
#include "standards/macro_property_access.h"

#include "core/db_pattern.h"
#include "core/db_profile.h"
#include "core/section_tables.h"
#include "standards/dlg_standards_data.h"
#include "standards/object_map.h"
#include "standards/property_kind.h"
#include "standards/ss_mapping.h"

namespace {

// The tab of a module in the macro data: named after its group, or after the module
// when it has no group.
MacroTabData* findModuleTab(MacroData* macroData, const Qnd_Module* module) {
    int index = 0;
    // Null macro data or a null module gives no tab, so the callers need to test only the tab.
    if (!macroData || !module || !macroData->findTab(module->moduleGroup(), index))
        return nullptr;
    return macroData->getTab(index);
}

Acad::ErrorStatus getSetConstraintVar(MacroTabData* tab, Qnd_Module* module, const Qnd_String& name,
                                      bool reading, Qnd_String& value) {
    if (!reading) {
        // A variable given a value is fixed at it.
        bool isFixed = false;
        bool isFree = true;
        // The button is clicked only when the variable is not already fixed. When the tab knows no
        // status for the name, the click is left out and the value is still written.
        if (tab->getFlexFixBtnStatus(name, isFixed, isFree) && !(isFixed && !isFree))
            tab->flexFixBtnClicked(name, false);
    }
    return getSetConstrVarValue(module, name, value, reading) == Acad::eOk ? Acad::eOk
                                                                           : Acad::eInvalidInput;
}

Acad::ErrorStatus getSetCutVar(Qnd_Module* module, const Qnd_String& cutName, TsCutOffsetType type,
                               bool reading, Qnd_String& value) {
    Qnd_CutConstraint* cut = nullptr;
    if (getCutConstraint(module, cutName, cut) != Acad::eOk)
        return Acad::eInvalidInput;
    // The text is parsed in both directions, but when reading the number is only a starting value
    // for getSetCutValue to replace.
    double number = value.toDouble();
    if (getSetCutValue(module, cut, type, number, reading) != Acad::eOk)
        return Acad::eInvalidInput;
    // The caller's text changes only after the cut was read, so a failure leaves it as it was. The
    // number is given with 7 decimals.
    if (reading)
        value = Qnd_String(number, 7, false);
    return Acad::eOk;
}

Acad::ErrorStatus getSetBoltText(MacroTabData* tab, bool diameter, bool reading,
                                 Qnd_String& value) {
    MacroBoltData* bolt = tab->getBoltData();
    if (!bolt)
        return Acad::eInvalidInput;
    // A reference into the bolt data, so the assignment below changes the tab itself. The text is
    // stored as it comes, without conversion to a number.
    Qnd_String& text = diameter ? bolt->diameter : bolt->holeTolerance;
    if (reading)
        value = text;
    else
        text = value;
    return Acad::eOk;
}

// The reversed start of a pattern as the text "1" (reversed) or "0", read and written
// alike, so that a value read and written back leaves the pattern as it was.
Acad::ErrorStatus getSetReverseStart(Qnd_Module* module, const Qnd_String& patternName,
                                     bool firstDirection, bool reading, Qnd_String& value,
                                     AcTransaction* transaction) {
    // The type must be checked before the static_cast below, which would be undefined for a module
    // of another type.
    if (!module || module->type() != kQndBoltModuleType)
        return Acad::eInvalidInput;
    auto* bolt = static_cast<Qnd_BoltModule*>(module);
    AcDbObjectId id;
    if (findPattern(bolt, patternName, id, transaction) != Acad::eOk)
        return Acad::eInvalidInput;
    // When writing, any text other than "1" means not reversed.
    bool flag = value.equal("1", false);
    if (getSetBoltPatternReverses(bolt, id, firstDirection, reading, flag, transaction) !=
        Acad::eOk)
        return Acad::eInvalidInput;
    if (reading)
        value = flag ? "1" : "0";
    return Acad::eOk;
}

Acad::ErrorStatus getSetOwnedMemberVar(MacroTabData* tab, const Qnd_String& member,
                                       Qnd_String& value, bool reading) {
    MacroProfData props;
    // The properties are fetched for writing too: only the section name is replaced below, and the
    // others go back as they were.
    if (!tab || !tab->getMergedPropsOfGroup(member, props))
        return Acad::eInvalidInput;
    if (reading) {
        value = props.sectionName;
        return Acad::eOk;
    }
    props.sectionName = value;
    return tab->setMergedPropsOfGroup(member, props) ? Acad::eOk : Acad::eInvalidInput;
}

// "Prof" and a base profile index; with a column, "Prof" index ";" column.
bool parseProfProperty(const Qnd_String& property, bool withColumn, int& profile, int& column) {
    // With a column, "Prof2;5" gives profile 2 and column 5; without one, "Prof2" gives profile 2
    // and leaves column as the caller set it. The results count only when true is returned, since
    // column may be set before the index is refused.
    if (!property.startsWith("Prof", false))
        return false;
    Qnd_String rest;
    property.getSubStringAt(4, property.length() - 4, rest);
    Qnd_String index = rest;
    Qnd_String columnText;
    if (withColumn) {
        const int semicolon = rest.findFirstFrom(";", 0, true);
        if (semicolon < 0)
            return false;
        rest.getSubStringAt(0, semicolon, index);
        rest.getSubStringAt(semicolon + 1, rest.length() - semicolon - 1, columnText);
        if (!isNumber(columnText))
            return false;
        column = columnText.toInt();
    }
    // Without this check a property such as "ProfA" would still be turned into some index by
    // toInt.
    if (!isNumber(index))
        return false;
    profile = index.toInt();
    return true;
}

// The part of a name before its last ".".
Qnd_String prefixOf(const Qnd_String& name) {
    Qnd_String prefix;
    // "A.B.Cut" gives "A.B". A name without a dot, or with its only dot at the start, gives the
    // empty text.
    const int dot = name.findLast('.');
    if (dot > 0)
        name.getSubStringAt(0, dot, prefix);
    return prefix;
}

// The position in this table is the TsCutOffsetType value, as the loop in getSetGroupModuleVar
// casts the index. The order must follow that enum, and a new type needs its suffix here, or the
// last entry would be a null pointer.
const char* const kCutSuffixes[kCutOffsetTypeCount] = {
    ".Cut",        ".CutPoly",  ".CutLength", ".CutCenter", ".CutInside",
    ".CutOutside", ".Chamfer1", ".Chamfer2",  ".CutRadius",
};

} // namespace

// Finds a property by the variable's name alone: a suffix picks the property, and the part before
// the last dot names the cut, pattern, profile or member. The variable's type matters as well,
// because most suffixes are looked at only for numeric or only for text variables.
Acad::ErrorStatus getSetGroupModuleVar(const Qnd_String& variable, const TsValueType& type,
                                       Qnd_Macro* macro, Qnd_Module* module, MacroData* macroData,
                                       Qnd_String& value, bool reading,
                                       AcTransaction* transaction) {
    MacroTabData* tab = findModuleTab(macroData, module);
    if (!macro || !tab)
        return Acad::eInvalidInput;
    const bool numeric = isNumericValueType(type);
    const Qnd_String prefix = prefixOf(variable);
    auto endsWith = [&](const char* suffix) { return variable.endsWith(suffix, false); };

    // "gen.Width" stands for the macro's general variable "gen_Width", whichever module is being
    // asked. One that does not exist is refused rather than created, and reading gives 4 decimals.
    if (numeric && variable.startsWith("gen.", false)) {
        Qnd_String name = "gen_";
        Qnd_String rest;
        variable.getSubStringAt(4, variable.length() - 4, rest);
        name += rest;
        if (!macro->hasGeneralVariable(name))
            return Acad::eInvalidInput;
        if (reading)
            value = Qnd_String(macro->generalVariableValue(name), 4, false);
        else
            macro->setGeneralVariable(name, value.toDouble());
        return Acad::eOk;
    }
    // Names and materials can only be read. A write, or a prefix that names no profile, falls
    // through to the text branch near the end and is refused there.
    if (!numeric && reading && (endsWith(".Name") || endsWith(".Material"))) {
        AcDbObjectId profile;
        if (getNamedPrpl(module, prefix, profile) == Acad::eOk) {
            Acad::ErrorStatus es = endsWith(".Name") ? getSectionName(profile, value, transaction)
                                                     : getMaterial(profile, value, transaction);
            return es == Acad::eOk ? Acad::eOk : Acad::eInvalidInput;
        }
    }
    if (numeric) {
        // For "Plate.CutLength" the match is at t = 2, with "Plate" as the name of the cut. Each
        // suffix starts with its own dot, so a name matches one at most and the order of the table
        // does not affect the search.
        for (int t = 0; t < kCutOffsetTypeCount; ++t) {
            if (endsWith(kCutSuffixes[t]))
                return getSetCutVar(module, prefix, static_cast<TsCutOffsetType>(t), reading,
                                    value);
        }
        // The prefix plays no part here: the tab has one set of bolt data, so "A.Diameter" and
        // "B.Diameter" reach the same text.
        if (endsWith(".Diameter") || endsWith(".HoleOffset"))
            return getSetBoltText(tab, endsWith(".Diameter"), reading, value);
    }
    // Tested outside the numeric branches, so a text variable can hold the number of bolts too.
    if (endsWith(".NrBolts1") || endsWith(".NrBolts2"))
        return getSetNrBolts(tab, prefix, value, reading, endsWith(".NrBolts1"));
    if (numeric && (endsWith(".ReverseStart1") || endsWith(".ReverseStart2")))
        return getSetReverseStart(module, prefix, endsWith(".ReverseStart1"), reading, value,
                                  transaction);
    // The owned member's section is the last property left for a text variable; another text name
    // ends here.
    if (!numeric)
        return endsWith(".MemberName") ? getSetOwnedMemberVar(tab, prefix, value, reading)
                                       : Acad::eInvalidInput;
    // What no suffix claimed is taken as a constraint variable under its full name, dots included.
    // This must stay last, or it would catch the names meant for the tests above.
    return getSetConstraintVar(tab, module, variable, reading, value);
}

Acad::ErrorStatus TsObjectMap::getMacroVarValue(Qnd_DbMacro* dbMacro, MacroData* macroData,
                                                Qnd_String& value, AcTransaction* transaction) {
    return getSetMacroVarValue(dbMacro, macroData, value, true, transaction);
}

Acad::ErrorStatus TsObjectMap::setMacroVarValue(Qnd_DbMacro* dbMacro, MacroData* macroData,
                                                Qnd_String& value, AcTransaction* transaction) {
    return getSetMacroVarValue(dbMacro, macroData, value, false, transaction);
}

// Resolves one binding. Kinds that belong to modules are passed to each module of the group
// objectName; general variables and base profiles are handled here on the macro itself.
Acad::ErrorStatus TsObjectMap::getSetMacroVarValue(Qnd_DbMacro* dbMacro, MacroData* macroData,
                                                   Qnd_String& value, bool reading,
                                                   AcTransaction* transaction) {
    Qnd_Macro* macro = dbMacro ? dbMacro->macroWrite() : nullptr;
    Qnd_StringArray names;
    // Macro-level kinds pass through this lookup as well, so it has to succeed for them even
    // though they do not use the names.
    if (!macro || getModNamesOfGroup(macro, objectName, names) != Acad::eOk)
        return Acad::eInvalidInput;
    if (!isMacroLevelKind(kind)) {
        bool anyModule = false;
        for (int i = 0; i < names.length(); ++i) {
            // The call stands left of the || so that it runs for every module; with the operands
            // swapped, the first success would skip the rest. A write thus reaches all modules
            // that have the property, and a read ends with the value of the last one that
            // answered.
            anyModule = getSetModuleVarValue(macro, macroData, names[i], i, value, reading,
                                             transaction) == Acad::eOk ||
                        anyModule;
        }
        // A property that no module of the group has is not there to read or write.
        return anyModule ? Acad::eOk : Acad::eInvalidInput;
    }
    // A general variable must already exist in the macro, for writing as for reading; it is read
    // with 8 decimals.
    if (kind == kPropGenVar) {
        if (!macro->hasGeneralVariable(propertyName))
            return Acad::eInvalidInput;
        if (reading)
            value = Qnd_String(macro->generalVariableValue(propertyName), 8, false);
        else
            macro->setGeneralVariable(propertyName, value.toDouble());
        return Acad::eOk;
    }
    if (kind != kPropPrPlName && kind != kPropPrPlMaterial && kind != kPropMemberSectionSize)
        return Acad::eInvalidInput;
    int index = 0;
    int column = 0;
    AcDbObjectId profile;
    Qnd_String section;
    // The three remaining kinds are read-only. Parsing comes before getBaseProf because it
    // supplies the index. Only the section size needs a column: "Prof1;3" means column 3 for the
    // section of base profile 1.
    if (!reading ||
        !parseProfProperty(propertyName, kind == kPropMemberSectionSize, index, column) ||
        getBaseProf(dbMacro, index, profile) != Acad::eOk)
        return Acad::eInvalidInput;
    if (kind == kPropPrPlMaterial)
        return getMaterial(profile, value, transaction) == Acad::eOk ? Acad::eOk
                                                                     : Acad::eInvalidInput;
    // Both remaining kinds need the section name: one returns it, the other uses it to look up the
    // column's value.
    if (getSectionName(profile, section, transaction) != Acad::eOk)
        return Acad::eInvalidInput;
    if (kind == kPropPrPlName) {
        value = section;
        return Acad::eOk;
    }
    return getSectionValue(section, column, value) == Acad::eOk ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus TsObjectMap::getSetModuleVarValue(Qnd_Macro* macro, MacroData* macroData,
                                                    const Qnd_String& moduleName, int index,
                                                    Qnd_String& value, bool reading,
                                                    AcTransaction* transaction) {
    Qnd_Module* module = nullptr;
    // The test for null macro data and the kind comes before openModule, so a macro-level kind is
    // refused without opening a module.
    if (!macro || !macroData || isMacroLevelKind(kind) ||
        openModule(macro, moduleName, module, index) != Acad::eOk)
        return Acad::eInvalidInput;
    const bool reverseKind = kind == kPropPatternReverseStart1 || kind == kPropPatternReverseStart2;
    MacroTabData* tab = findModuleTab(macroData, module);
    if (!tab)
        return Acad::eInvalidInput;
    if (kind == kPropDistance)
        return getSetConstraintVar(tab, module, propertyName, reading, value);
    // The subtraction turns the kind into a cut type: kPropCutOffset gives 0 and the kind after it
    // 1. The cut kinds must therefore be consecutive and in the order of TsCutOffsetType.
    if (isCutKind(kind))
        return getSetCutVar(module, propertyName,
                            static_cast<TsCutOffsetType>(kind - kPropCutOffset), reading, value);
    // Bolt texts belong to the tab, so propertyName is not used for them.
    if (kind == kPropBoltsDiameter || kind == kPropBoltsHoleOffset)
        return getSetBoltText(tab, kind == kPropBoltsDiameter, reading, value);
    if (reverseKind)
        return getSetReverseStart(module, propertyName, kind == kPropPatternReverseStart1, reading,
                                  value, transaction);
    if (kind == kPropPatternNrBolts1 || kind == kPropPatternNrBolts2)
        return getSetNrBolts(tab, propertyName, value, reading, kind == kPropPatternNrBolts1) ==
                       Acad::eOk
                   ? Acad::eOk
                   : Acad::eInvalidInput;
    if (kind == kPropOwnedMemberName)
        return getSetOwnedMemberVar(tab, propertyName, value, reading);
    return Acad::eInvalidInput;
}

namespace {

// Reads (or writes) through the record: by name in the modules of the record's group in
// module-group mode, else through the variable's binding.
Acad::ErrorStatus getSetMacroVar(const TsSSMapping& mapping, const Qnd_String& variable,
                                 const TsValueType& type, Qnd_String& value,
                                 TsDlgStandardsData& data, bool reading) {
    if (!data.dbMacro)
        return Acad::eInvalidInput;
    if (mapping.mode != TsSSMapping::kModuleGroup) {
        int index = 0;
        if (mapping.findSSVar(variable, type, index) != Acad::eOk)
            return Acad::eInvalidInput;
        // A copy is taken because the mapping is const here while the get and set methods of the
        // map are not.
        TsObjectMap map = mapping.mappedObjects()[index];
        return reading
                   ? map.getMacroVarValue(data.dbMacro, data.macroData, value, data.transaction)
                   : map.setMacroVarValue(data.dbMacro, data.macroData, value, data.transaction);
    }
    Qnd_Macro* macro = data.dbMacro->macroWrite();
    Qnd_StringArray names;
    if (getModNamesOfGroup(macro, data.moduleGroup, names) != Acad::eOk)
        return Acad::eInvalidInput;
    bool anyModule = false;
    for (const Qnd_String& name : names) {
        Qnd_Module* module = macro->findModuleWrite(name);
        // A module that cannot be found is passed over, and the others can still answer.
        if (!module)
            continue;
        // The loop stops at the first answer only when reading. A write goes on, so each module of
        // the group that has the variable gets the value; one success is enough for eOk.
        if (getSetGroupModuleVar(variable, type, macro, module, data.macroData, value, reading,
                                 data.transaction) == Acad::eOk) {
            anyModule = true;
            if (reading)
                break; // the first module that has the variable answers
        }
    }
    return anyModule ? Acad::eOk : Acad::eInvalidInput;
}

} // namespace

// Reading and writing differ only in the flag, so a change to how getSetMacroVar finds a variable
// affects both.
Acad::ErrorStatus TsSSMapping::getMacroVarValue(const Qnd_String& variable, const TsValueType& type,
                                                Qnd_String& value, TsDlgStandardsData& data) {
    return getSetMacroVar(*this, variable, type, value, data, true);
}

Acad::ErrorStatus TsSSMapping::setMacroVarValue(const Qnd_String& variable, const TsValueType& type,
                                                Qnd_String& value, TsDlgStandardsData& data) {
    return getSetMacroVar(*this, variable, type, value, data, false);
}
