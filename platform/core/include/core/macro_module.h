#pragma once
// The modules of a macro: a plain module with its constraint variables and cuts, a bolt
// module that also holds bolt patterns (objects of the drawing, by id) and its bolt
// settings, and a profile module that places profiles under member names. A module
// belongs to a group by its group name; one without group name is a group of its own,
// named by the module's name. The type code tells the kinds apart.
#include "acad/ac_array.h"
#include "acad/error_status.h"
#include "acad/object_id.h"
#include "core/constr_variable.h"
#include "core/cut_constraint.h"
#include "core/macro_array_data.h"
#include "core/macro_bolt_data.h"
#include "core/macro_items.h"
#include "core/module_definition.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

constexpr int kQndModuleType = 231;
constexpr int kQndBoltModuleType = 232;
constexpr int kQndProfModuleType = 233;

class Qnd_Module {
public:
    Qnd_Module();
    Qnd_Module(const Qnd_Module& other);
    Qnd_Module& operator=(const Qnd_Module& other);
    virtual ~Qnd_Module();

    virtual int type() const { return kQndModuleType; }
    // A copy of the same kind.
    virtual Qnd_Module* clone() const { return new Qnd_Module(*this); }
    virtual bool equals(const Qnd_Module& other) const;

    const Qnd_String& name() const { return mName; }
    const Qnd_String& groupName() const { return mGroupName; }
    void setName(const Qnd_String& name) { mName = name; }
    void setGroupName(const Qnd_String& group) { mGroupName = group; }
    // The group name, or the module's name when it has none.
    const Qnd_String& moduleGroup() const { return mGroupName.isEmpty() ? mName : mGroupName; }

    // The variable of that name, ignoring case; null when there is none.
    Qnd_ConstrVariable* findVariable(const Qnd_String& name);
    const Qnd_ConstrVariable* findVariable(const Qnd_String& name) const;

    Qnd_Array<Qnd_ConstrVariable> variables;
    Qnd_Array<Qnd_CutConstraint> cuts;
    // What the definition editor edits.
    Qnd_ModuleDefinition definition;
    // The dynamic arrays of the module's group, as the macro dialog edits them; control
    // references are never stored.
    Qnd_Array<DynArrayData> arrays;
    // The block drawing of the module's group (a name without folder and extension);
    // empty: none.
    Qnd_String blockName;

private:
    Qnd_String mName;
    Qnd_String mGroupName;
};

// The bolt settings of a bolt module beyond its diameter and hole tolerance: the
// assembly, the two lengths, the three-state options (0 off, 1 on), nuts and washers
// (-1: not available), the extra option, the slotted holes and the hole columns.
class Qnd_BoltSettings {
public:
    Qnd_BoltSettings();
    Qnd_BoltSettings(const Qnd_BoltSettings& other);
    Qnd_BoltSettings& operator=(const Qnd_BoltSettings& other);
    virtual ~Qnd_BoltSettings();

    bool operator==(const Qnd_BoltSettings& other) const;
    // True while nothing differs from a new module's settings.
    bool isDefault() const { return *this == Qnd_BoltSettings(); }

    Qnd_String assembly;
    Qnd_String penetrationLength;
    Qnd_String addedLength;
    int shopBolted = 0;
    int countersunk = 0;
    int flipOrientation = 0;
    int tapped = 0;
    int nut1 = 0;
    int nut2 = 0;
    int washer1 = 0;
    int washer2 = 0;
    int washers = 0;
    int optionCount = 0;
    int option = 0;
    Qnd_Array<MacroSlottedHole> slottedHoles;
    Qnd_Array<MacroHoleColumn> holeColumns;
};

class Qnd_BoltModule : public Qnd_Module {
public:
    int type() const override { return kQndBoltModuleType; }
    Qnd_Module* clone() const override { return new Qnd_BoltModule(*this); }
    bool equals(const Qnd_Module& other) const override;

    void getPatternIds(AcArray<AcDbObjectId>& ids) const { ids = patternIds; }

    AcArray<AcDbObjectId> patternIds; // the module's pattern objects
    Qnd_String diameter;
    Qnd_String holeTolerance;
    Qnd_BoltSettings settings;
};

// A profile placed by a profile module: the member name it goes by and the profile
// object of the drawing.
class Qnd_ProfPlacement {
public:
    Qnd_ProfPlacement();
    Qnd_ProfPlacement(const Qnd_ProfPlacement& other);
    Qnd_ProfPlacement& operator=(const Qnd_ProfPlacement& other);
    virtual ~Qnd_ProfPlacement();

    bool operator==(const Qnd_ProfPlacement& other) const = default;

    Qnd_String memberName; // may be empty
    AcDbObjectId profileId;
};

class Qnd_ProfModule : public Qnd_Module {
public:
    int type() const override { return kQndProfModuleType; }
    Qnd_Module* clone() const override { return new Qnd_ProfModule(*this); }
    bool equals(const Qnd_Module& other) const override;

    const Qnd_Array<Qnd_ProfPlacement>& profArray() const { return placements; }

    Qnd_Array<Qnd_ProfPlacement> placements;
    // The profiles that follow a polyline in segments, as the macro dialog edits them.
    Qnd_Array<MacroProfSegmentedData> segmentedProfs;
};

class Qnd_Macro;

// The names of the modules of a group, in the macro's order: modules whose group name
// is the group, or without group name whose own name is, ignoring case. The empty group
// gives the empty list. eInvalidInput for no macro or a group no module belongs to.
Acad::ErrorStatus getModNamesOfGroup(const Qnd_Macro* macro, const Qnd_String& group,
                                     Qnd_StringArray& names);
// The module of that name (ignoring case), which is the one at index within its group;
// eInvalidInput when there is none or the index does not fit.
Acad::ErrorStatus openModule(Qnd_Macro* macro, const Qnd_String& name, Qnd_Module*& module,
                             int index);
// A constraint variable as text (8 decimals, trailing zeros removed); writing takes the
// leading number of the text.
Acad::ErrorStatus getSetConstrVarValue(Qnd_Module* module, const Qnd_String& name,
                                       Qnd_String& value, bool reading);
// The variables the macro's dialog knows, with their shown and editable flags (0 or 1;
// ints, since an array of bools cannot hand out references).
Acad::ErrorStatus getDialogVariables(const Qnd_Module* module, Qnd_StringArray& names,
                                     AcArray<int>& shown, AcArray<int>& editable);
// The profile object of the placement with that member name (ignoring case) in a
// profile module.
Acad::ErrorStatus getNamedPrpl(Qnd_Module* module, const Qnd_String& memberName,
                               AcDbObjectId& profileId);
