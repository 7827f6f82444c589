#pragma once
// A macro of the drawing: the database object (Qnd_DbMacro) that holds the macro's
// model (Qnd_Macro: its modules and general variables) and the ids of its base
// profiles. Module and general-variable names are matched ignoring case.
#include "acad/ac_array.h"
#include "acad/db_object.h"
#include "acad/error_status.h"
#include "core/macro_module.h"
#include "core/macro_settings_data.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

#include <memory>
#include <optional>
#include <vector>

// The macro dialog's tab of a module group: its caption and its designer template (a
// name below the template root, without extension; empty: the tab has none).
class Qnd_MacroGroupTab {
public:
    Qnd_MacroGroupTab();
    Qnd_MacroGroupTab(const Qnd_MacroGroupTab& other);
    Qnd_MacroGroupTab& operator=(const Qnd_MacroGroupTab& other);
    virtual ~Qnd_MacroGroupTab();

    bool operator==(const Qnd_MacroGroupTab& other) const = default;

    Qnd_String group;
    Qnd_String label; // empty: the tab is captioned with the group name
    Qnd_String templateName;
};

class Qnd_Macro {
public:
    Qnd_Macro();
    Qnd_Macro(const Qnd_Macro& other);
    Qnd_Macro& operator=(const Qnd_Macro& other);
    virtual ~Qnd_Macro();

    // Takes the module over; false (the module deleted) for null or a name that the
    // macro has already.
    bool addModule(Qnd_Module* module);
    int moduleCount() const { return static_cast<int>(mModules.size()); }
    Qnd_Module* moduleAt(int index) { return mModules[static_cast<std::size_t>(index)].get(); }
    const Qnd_Module* moduleAt(int index) const {
        return mModules[static_cast<std::size_t>(index)].get();
    }
    // Null when the macro has no module of that name.
    Qnd_Module* findModuleWrite(const Qnd_String& name);
    const Qnd_Module* findModule(const Qnd_String& name) const;
    // In the macro's order.
    void getModuleNames(Qnd_StringArray& names) const;

    // In the order they were added.
    void getGeneralVariables(Qnd_StringArray& names) const;
    bool hasGeneralVariable(const Qnd_String& name) const;
    // 0 for a name the macro lacks.
    double generalVariableValue(const Qnd_String& name) const;
    // Changes an existing general variable; false when the macro has none of that name.
    bool setGeneralVariable(const Qnd_String& name, double value);
    // Adds a general variable, or changes it when it exists.
    void addGeneralVariable(const Qnd_String& name, double value);

    bool operator==(const Qnd_Macro& other) const;

    // The tab record of a group (ignoring case); null when the group has none.
    const Qnd_MacroGroupTab* findGroupTab(const Qnd_String& group) const;
    // Sets the record of a group, adding it on first use.
    void setGroupTab(const Qnd_MacroGroupTab& tab);

    Qnd_String name;
    // The groups whose tab has a caption or template of its own.
    Qnd_Array<Qnd_MacroGroupTab> groupTabs;

private:
    int findGeneralVariable(const Qnd_String& name) const;

    std::vector<std::unique_ptr<Qnd_Module>> mModules;
    Qnd_StringArray mGenVarNames;
    std::vector<double> mGenVarValues;
};

class Qnd_DbMacro : public AcDbCopyable<Qnd_DbMacro> {
public:
    // Null unless the object is open for read, or for write respectively.
    const Qnd_Macro* macro() const { return isReadEnabled() ? &mMacro : nullptr; }
    Qnd_Macro* macroWrite() { return isWriteEnabled() ? &mMacro : nullptr; }

    // The ids of the base profiles, in index order.
    const AcArray<AcDbObjectId>& mapBaseProfIds() const { return mBaseProfIds; }
    // False (unchanged) unless the object is open for write.
    bool setBaseProfIds(const AcArray<AcDbObjectId>& ids);

    // The macro's settings; null while none are stored or the object is not open.
    const MacroSettingsData* settings() const {
        return isReadEnabled() && mSettings ? &*mSettings : nullptr;
    }
    // False (unchanged) unless the object is open for write.
    bool setSettings(const MacroSettingsData& settings);

private:
    Qnd_Macro mMacro;
    AcArray<AcDbObjectId> mBaseProfIds;
    std::optional<MacroSettingsData> mSettings;
};

// The id of base profile index of the macro; eInvalidInput outside its base profiles.
Acad::ErrorStatus getBaseProf(const Qnd_DbMacro* dbMacro, int index, AcDbObjectId& id);
