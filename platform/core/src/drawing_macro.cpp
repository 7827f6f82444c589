/*
 * Keeps a macro's modules, general variables and group tabs, and copies and compares them. The
 * macro owns its modules through unique pointers, so a copy clones them, while the variables and
 * tabs are plainly assigned. Modules, variables and tabs are found by name with a linear search,
 * and the adding methods search first so that a name is not entered twice. Variable names and
 * values sit in two parallel arrays joined by index. The base profile ids of the drawing object
 * are set and read here too.
 */
#include "core/drawing_macro.h"

Qnd_MacroGroupTab::Qnd_MacroGroupTab() = default;
Qnd_MacroGroupTab::Qnd_MacroGroupTab(const Qnd_MacroGroupTab& other) = default;
Qnd_MacroGroupTab& Qnd_MacroGroupTab::operator=(const Qnd_MacroGroupTab& other) = default;
Qnd_MacroGroupTab::~Qnd_MacroGroupTab() = default;

Qnd_Macro::Qnd_Macro() = default;

Qnd_Macro::Qnd_Macro(const Qnd_Macro& other) {
    *this = other;
}

Qnd_Macro& Qnd_Macro::operator=(const Qnd_Macro& other) {
    // Self-assignment has to stop here, because clearing mModules below would destroy the very
    // modules that are about to be cloned.
    if (&other == this)
        return *this;
    name = other.name;
    mModules.clear();
    for (const auto& module : other.mModules)
        mModules.emplace_back(module->clone());
    mGenVarNames = other.mGenVarNames;
    mGenVarValues = other.mGenVarValues;
    groupTabs = other.groupTabs;
    return *this;
}

Qnd_Macro::~Qnd_Macro() = default;

// Ownership passes at once, so a module refused because its name is taken is deleted on return,
// and the caller must not use the pointer after a false result.
bool Qnd_Macro::addModule(Qnd_Module* module) {
    std::unique_ptr<Qnd_Module> owned(module);
    if (!module || findModule(module->name()))
        return false;
    mModules.push_back(std::move(owned));
    return true;
}

Qnd_Module* Qnd_Macro::findModuleWrite(const Qnd_String& moduleName) {
    for (auto& module : mModules) {
        if (module->name().equal(moduleName, false))
            return module.get();
    }
    return nullptr;
}

const Qnd_Module* Qnd_Macro::findModule(const Qnd_String& moduleName) const {
    return const_cast<Qnd_Macro*>(this)->findModuleWrite(moduleName);
}

void Qnd_Macro::getModuleNames(Qnd_StringArray& names) const {
    names.setLogicalLength(0);
    for (const auto& module : mModules)
        names.append(module->name());
}

void Qnd_Macro::getGeneralVariables(Qnd_StringArray& names) const {
    names = mGenVarNames;
}

int Qnd_Macro::findGeneralVariable(const Qnd_String& variable) const {
    int index = -1;
    return mGenVarNames.find(variable, index, false) ? index : -1;
}

bool Qnd_Macro::hasGeneralVariable(const Qnd_String& variable) const {
    return findGeneralVariable(variable) >= 0;
}

// An unknown name gives 0.0, the same as a stored zero; hasGeneralVariable tells the two apart.
double Qnd_Macro::generalVariableValue(const Qnd_String& variable) const {
    int index = findGeneralVariable(variable);
    return index < 0 ? 0.0 : mGenVarValues[static_cast<std::size_t>(index)];
}

bool Qnd_Macro::setGeneralVariable(const Qnd_String& variable, double value) {
    int index = findGeneralVariable(variable);
    if (index < 0)
        return false;
    mGenVarValues[static_cast<std::size_t>(index)] = value;
    return true;
}

void Qnd_Macro::addGeneralVariable(const Qnd_String& variable, double value) {
    if (setGeneralVariable(variable, value))
        return;
    // Both arrays must grow together, since an index found among the names is used unchecked on
    // the values.
    mGenVarNames.append(variable);
    mGenVarValues.push_back(value);
}

namespace {

bool macroGroupTabsEqual(const Qnd_Array<Qnd_MacroGroupTab>& a,
                         const Qnd_Array<Qnd_MacroGroupTab>& b) {
    if (a.length() != b.length())
        return false;
    for (int i = 0; i < a.length(); ++i) {
        if (!(a[i] == b[i]))
            return false;
    }
    return true;
}

} // namespace

const Qnd_MacroGroupTab* Qnd_Macro::findGroupTab(const Qnd_String& group) const {
    for (int i = 0; i < groupTabs.length(); ++i) {
        if (groupTabs[i].group.equal(group, false))
            return &groupTabs[i];
    }
    return nullptr;
}

void Qnd_Macro::setGroupTab(const Qnd_MacroGroupTab& tab) {
    for (int i = 0; i < groupTabs.length(); ++i) {
        if (groupTabs[i].group.equal(tab.group, false)) {
            groupTabs[i] = tab;
            return;
        }
    }
    groupTabs.append(tab);
}

bool Qnd_Macro::operator==(const Qnd_Macro& other) const {
    if (name != other.name || mModules.size() != other.mModules.size() ||
        !(mGenVarNames == other.mGenVarNames) || mGenVarValues != other.mGenVarValues ||
        !macroGroupTabsEqual(groupTabs, other.groupTabs))
        return false;
    // The sizes were matched above, so the index fits both lists. Modules are compared by
    // position, so the same modules in another order make the macros differ.
    for (std::size_t i = 0; i < mModules.size(); ++i) {
        if (!mModules[i]->equals(*other.mModules[i]))
            return false;
    }
    return true;
}

bool Qnd_DbMacro::setBaseProfIds(const AcArray<AcDbObjectId>& ids) {
    if (!isWriteEnabled())
        return false;
    mBaseProfIds = ids;
    return true;
}

Acad::ErrorStatus getBaseProf(const Qnd_DbMacro* dbMacro, int index, AcDbObjectId& id) {
    // Valid indexes run from 0 to one below the number of ids; on an error the caller's id keeps
    // its value.
    if (!dbMacro || index < 0 || index >= dbMacro->mapBaseProfIds().length())
        return Acad::eInvalidInput;
    id = dbMacro->mapBaseProfIds()[index];
    return Acad::eOk;
}
