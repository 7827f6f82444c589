/*
 * Compares, searches and edits the module records of a macro. The equals of a derived kind starts
 * from the base comparison and adds its own fields. The free functions sit on top: they accept a
 * null macro or module, answer with an error status and hand results back through reference
 * parameters. getModNamesOfGroup lists a group in the macro's module order, and openModule relies
 * on that order to check a position.
 */
#include "core/macro_module.h"

#include "core/drawing_macro.h"
#include "core/macro_items.h"

Qnd_Module::Qnd_Module() = default;
Qnd_Module::Qnd_Module(const Qnd_Module& other) = default;
Qnd_Module& Qnd_Module::operator=(const Qnd_Module& other) = default;
Qnd_Module::~Qnd_Module() = default;

// The type comes first in the chain, so modules of different kinds are unequal even when all the
// shared fields agree.
bool Qnd_Module::equals(const Qnd_Module& other) const {
    return type() == other.type() && mName == other.mName && mGroupName == other.mGroupName &&
           macroItemsEqual(variables, other.variables) && macroItemsEqual(cuts, other.cuts) &&
           definition == other.definition && macroItemsEqual(arrays, other.arrays) &&
           blockName == other.blockName;
}

// The result points into variables, so it holds only while that array is neither resized nor
// destroyed. Of two names that differ only in case, the first is found.
Qnd_ConstrVariable* Qnd_Module::findVariable(const Qnd_String& name) {
    for (int i = 0; i < variables.length(); ++i) {
        if (variables[i].name.equal(name, false))
            return &variables[i];
    }
    return nullptr;
}

const Qnd_ConstrVariable* Qnd_Module::findVariable(const Qnd_String& name) const {
    // The cast only reuses the search above, which changes nothing, and the result goes out const
    // again.
    return const_cast<Qnd_Module*>(this)->findVariable(name);
}

Qnd_BoltSettings::Qnd_BoltSettings() = default;
Qnd_BoltSettings::Qnd_BoltSettings(const Qnd_BoltSettings& other) = default;
Qnd_BoltSettings& Qnd_BoltSettings::operator=(const Qnd_BoltSettings& other) = default;
Qnd_BoltSettings::~Qnd_BoltSettings() = default;

bool Qnd_BoltSettings::operator==(const Qnd_BoltSettings& other) const {
    return assembly == other.assembly && penetrationLength == other.penetrationLength &&
           addedLength == other.addedLength && shopBolted == other.shopBolted &&
           countersunk == other.countersunk && flipOrientation == other.flipOrientation &&
           tapped == other.tapped && nut1 == other.nut1 && nut2 == other.nut2 &&
           washer1 == other.washer1 && washer2 == other.washer2 && washers == other.washers &&
           optionCount == other.optionCount && option == other.option &&
           macroItemsEqual(slottedHoles, other.slottedHoles) &&
           macroItemsEqual(holeColumns, other.holeColumns);
}

// The cast gives null for another kind of module, and the && then stops before bolt is read.
bool Qnd_BoltModule::equals(const Qnd_Module& other) const {
    const auto* bolt = dynamic_cast<const Qnd_BoltModule*>(&other);
    return bolt && Qnd_Module::equals(other) && patternIds == bolt->patternIds &&
           diameter == bolt->diameter && holeTolerance == bolt->holeTolerance &&
           settings == bolt->settings;
}

Qnd_ProfPlacement::Qnd_ProfPlacement() = default;
Qnd_ProfPlacement::Qnd_ProfPlacement(const Qnd_ProfPlacement& other) = default;
Qnd_ProfPlacement& Qnd_ProfPlacement::operator=(const Qnd_ProfPlacement& other) = default;
Qnd_ProfPlacement::~Qnd_ProfPlacement() = default;

bool Qnd_ProfModule::equals(const Qnd_Module& other) const {
    const auto* prof = dynamic_cast<const Qnd_ProfModule*>(&other);
    return prof && Qnd_Module::equals(other) && macroItemsEqual(placements, prof->placements);
}

// An unknown group is an error, but an empty group name gives eOk with an empty list. names is
// emptied before the checks, so old entries do not survive a failure.
Acad::ErrorStatus getModNamesOfGroup(const Qnd_Macro* macro, const Qnd_String& group,
                                     Qnd_StringArray& names) {
    names.setLogicalLength(0);
    if (!macro)
        return Acad::eInvalidInput;
    if (group.isEmpty())
        return Acad::eOk;
    for (int i = 0; i < macro->moduleCount(); ++i) {
        const Qnd_Module* module = macro->moduleAt(i);
        if (module->moduleGroup().equal(group, false))
            names.append(module->name());
    }
    return names.isEmpty() ? Acad::eInvalidInput : Acad::eOk;
}

// index is the place of the module within its group, not within the macro: with modules A, B and C
// where only A and C share a group, C opens with index 1 and index 2 is refused. A module without
// a group is refused for any index, since its name list comes back empty. module is set only on
// success.
Acad::ErrorStatus openModule(Qnd_Macro* macro, const Qnd_String& name, Qnd_Module*& module,
                             int index) {
    Qnd_Module* found = macro ? macro->findModuleWrite(name) : nullptr;
    Qnd_StringArray names;
    if (!found || getModNamesOfGroup(macro, found->moduleGroup(), names) != Acad::eOk ||
        index < 0 || index >= names.length() || !names[index].equal(found->name(), false))
        return Acad::eInvalidInput;
    module = found;
    return Acad::eOk;
}

// Serves both directions: reading turns the stored number into text, otherwise value is parsed and
// written into the module itself. An unknown variable leaves both sides as they were.
Acad::ErrorStatus getSetConstrVarValue(Qnd_Module* module, const Qnd_String& name,
                                       Qnd_String& value, bool reading) {
    Qnd_ConstrVariable* variable = module ? module->findVariable(name) : nullptr;
    if (!variable)
        return Acad::eInvalidInput;
    if (reading)
        value = Qnd_String(variable->value, 8, false);
    else
        variable->value = value.toDouble();
    return Acad::eOk;
}

// The three lists run parallel, so position i in each speaks of the same variable. With a null
// module they keep what they held.
Acad::ErrorStatus getDialogVariables(const Qnd_Module* module, Qnd_StringArray& names,
                                     AcArray<int>& shown, AcArray<int>& editable) {
    if (!module)
        return Acad::eInvalidInput;
    names.setLogicalLength(0);
    shown.setLogicalLength(0);
    editable.setLogicalLength(0);
    for (int i = 0; i < module->variables.length(); ++i) {
        names.append(module->variables[i].name);
        shown.append(module->variables[i].shown ? 1 : 0);
        editable.append(module->variables[i].editable ? 1 : 0);
    }
    return Acad::eOk;
}

// A null module and a module of another kind both end in a null cast, so one test covers them. The
// first placement with the name wins, and profileId is untouched when none has it.
Acad::ErrorStatus getNamedPrpl(Qnd_Module* module, const Qnd_String& memberName,
                               AcDbObjectId& profileId) {
    auto* prof = dynamic_cast<Qnd_ProfModule*>(module);
    if (!prof || memberName.isEmpty())
        return Acad::eInvalidInput;
    for (int i = 0; i < prof->placements.length(); ++i) {
        if (prof->placements[i].memberName.equal(memberName, false)) {
            profileId = prof->placements[i].profileId;
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}
