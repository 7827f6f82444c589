#pragma once
// All bindings of one standard for one macro. In module-group mode no bindings are kept:
// variables are looked up by their names in the modules of the record's module group.
// In mapping-file mode the bindings come from the line of a key in the mapping file
// beside the standard (standards/mapping_file.h).
#include "acad/ac_array.h"
#include "acad/error_status.h"
#include "acad/transaction.h"
#include "core/drawing_macro.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "standards/object_map.h"
#include "standards/ts_export.h"
#include "standards/value_type.h"

class TsDlgStandardsData;

class QND_EXPORT TsSSMapping {
public:
    enum Mode { kNoMapping = 0, kModuleGroup = 1, kMappingFile = 2 };

    TsSSMapping();
    TsSSMapping(const TsSSMapping& other);
    TsSSMapping& operator=(const TsSSMapping& other);
    virtual ~TsSSMapping();

    const Qnd_Array<TsObjectMap>& mappedObjects() const { return mMaps; }
    Qnd_Array<TsObjectMap>& mappedObjectsWrite() { return mMaps; }

    // The first binding of the variable (ignoring case) whose property type suits the
    // variable's type (both numeric, or both String).
    Acad::ErrorStatus findSSVar(const Qnd_String& variable, const TsValueType& type,
                                int& index) const;
    // The first binding of the same property (TsObjectMap::isCompatible).
    Acad::ErrorStatus findCompatible(const TsObjectMap& map, int& index) const;
    // missing: how many of this mapping's bindings the other lacks; always eOk.
    Acad::ErrorStatus isCompatible(const TsSSMapping& other, int& missing) const;
    // True when the other mapping binds every variable of this one to the same property;
    // bindings that only the other has do not count.
    bool isEqual(const TsSSMapping& other) const;
    // The indexes of the bindings whose property suits a variable of the type (numeric
    // kinds for Int and Double, String kinds for String). The flag has no effect.
    Acad::ErrorStatus getValidVars(const bool& flag, const TsValueType& type,
                                   AcArray<int>& indices) const;
    // Regroups indexes by the sortKey of their bindings, in the order of the order list;
    // each group starts with -1, and keys not in the list join the last group.
    // eInvalidInput, the list left empty, for an empty order list.
    Acad::ErrorStatus sortValidVars(AcArray<int>& indices, const AcArray<int>& order) const;

    // Module-group mode; eInvalidInput for an empty group.
    Acad::ErrorStatus initFromModuleGroup(Qnd_String group);
    // Mapping-file mode with the bindings of the record's key; the record must have a
    // macro and no module group.
    Acad::ErrorStatus initFromMacro(TsDlgStandardsData& data);

    // The mapping file (standards/mapping_file.cpp).
    Acad::ErrorStatus getMappingFromFile(Qnd_String standard, const Qnd_String& key);
    Acad::ErrorStatus setMappingToFile(Qnd_String standard, Qnd_String& key);
    // Empties the maps, then reads the bindings of one "key=pairs" line; a pair that
    // does not read is dropped. eInvalidInput only for a line without "=".
    Acad::ErrorStatus initMappingFromLine(const Qnd_String& line);
    bool hasSameMapping(const Qnd_String& standard, Qnd_String& key) const;

    // The macro property access (standards/macro_property_access.cpp).
    // Appends a candidate binding for every property of the macro that can be bound.
    Acad::ErrorStatus initAllVarsFromMacro(Qnd_DbMacro* dbMacro, AcTransaction* transaction);
    Acad::ErrorStatus getMacroVarValue(const Qnd_String& variable, const TsValueType& type,
                                       Qnd_String& value, TsDlgStandardsData& data);
    Acad::ErrorStatus setMacroVarValue(const Qnd_String& variable, const TsValueType& type,
                                       Qnd_String& value, TsDlgStandardsData& data);

    int mode = kNoMapping;

private:
    Acad::ErrorStatus addAllVariables(const Qnd_Module* module, Qnd_String& group);
    Acad::ErrorStatus addAllCuts(const Qnd_Module* module, Qnd_String& group);
    Acad::ErrorStatus addAllPatterns(const Qnd_Module* module, Qnd_String& group,
                                     AcTransaction* transaction);
    Acad::ErrorStatus addAllProfPlacements(const Qnd_Module* module, Qnd_String& group,
                                           AcTransaction* transaction);
    Acad::ErrorStatus addAllBaseProfs(const Qnd_DbMacro* dbMacro, AcTransaction* transaction);
    Acad::ErrorStatus addAllGenVars(const Qnd_Macro* macro);
    // Appends one candidate.
    void addCandidate(const Qnd_String& object, int kind, const Qnd_String& property, int sortKey,
                      const Qnd_String& caption = Qnd_String());

    Qnd_Array<TsObjectMap> mMaps;
};
