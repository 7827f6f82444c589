#pragma once
// The binding of one spreadsheet variable to one property of a macro: which module group
// owns the property (empty for the properties of the macro itself), the property, its
// kind, and the variable. In the mapping file a binding is the variable and an object
// objectText: the object name, the byte 0x95, the kind's keyword, a blank and the
// property name.
#include "acad/error_status.h"
#include "acad/transaction.h"
#include "core/drawing_macro.h"
#include "core/macro_data.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "standards/ts_export.h"

constexpr char kObjectSpecSeparator = '\x95';

class QND_EXPORT TsObjectMap {
public:
    TsObjectMap();
    TsObjectMap(const TsObjectMap& other);
    TsObjectMap& operator=(const TsObjectMap& other);
    virtual ~TsObjectMap();

    // Fills the binding from a variable name and an object objectText (variable
    // first). eInvalidInput for a objectText without 0x95 or without a known
    // keyword; fields read before the fault stay set.
    Acad::ErrorStatus getMappingFromStrs(const Qnd_String& variable, const Qnd_String& objectText);
    // The object objectText and the variable (objectText first); eInvalidInput,
    // the variable untouched, for a kind without keyword.
    Acad::ErrorStatus setMappingToStrs(Qnd_String& objectText, Qnd_String& variable) const;
    // eOk when both name the same property: object and property names equal ignoring
    // case, kinds equal. The variable does not count.
    Acad::ErrorStatus isCompatible(const TsObjectMap& other) const;
    // The binding of the variable cellName from parallel lists of variables and
    // objectTexts (the name found ignoring case).
    Acad::ErrorStatus mapFromArrays(const Qnd_StringArray& variables,
                                    const Qnd_StringArray& objectTexts, const Qnd_String& cellName);

    // The property's value as text, read from or written into the macro. A property of
    // a module group is read from every module of the group that has it, the last one
    // giving the value, and written into all of them; eInvalidInput when no module of the
    // group has it.
    Acad::ErrorStatus getMacroVarValue(Qnd_DbMacro* dbMacro, MacroData* macroData,
                                       Qnd_String& value, AcTransaction* transaction);
    Acad::ErrorStatus setMacroVarValue(Qnd_DbMacro* dbMacro, MacroData* macroData,
                                       Qnd_String& value, AcTransaction* transaction);

    Qnd_String objectName;
    Qnd_String propertyName;
    Qnd_String sheetVariable;
    int kind = 0;       // TsPropertyKind
    int sortKey = 3;    // group of a listed candidate, 0 to 3; never stored
    Qnd_String caption; // extra text of a listed candidate; never stored

private:
    Acad::ErrorStatus getSetMacroVarValue(Qnd_DbMacro* dbMacro, MacroData* macroData,
                                          Qnd_String& value, bool reading,
                                          AcTransaction* transaction);
    Acad::ErrorStatus getSetModuleVarValue(Qnd_Macro* macro, MacroData* macroData,
                                           const Qnd_String& moduleName, int index,
                                           Qnd_String& value, bool reading,
                                           AcTransaction* transaction);
};
