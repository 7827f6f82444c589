#pragma once
// The record of one standards evaluation: what is evaluated for which macro, and the
// drawing objects it works on. Plain value: copies share the pointed-to drawing objects,
// which belong to the caller.
#include "acad/error_status.h"
#include "acad/transaction.h"
#include "core/drawing_macro.h"
#include "core/macro_data.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "standards/ts_export.h"
#include "standards/var_cells.h"

class QND_EXPORT TsDlgStandardsData {
public:
    TsDlgStandardsData();
    TsDlgStandardsData(const TsDlgStandardsData& other);
    TsDlgStandardsData& operator=(const TsDlgStandardsData& other);
    virtual ~TsDlgStandardsData();

    // Sets up a macro call; a key "Module.<group>" (ignoring case) names the module
    // group whose variables are taken by name. eInvalidInput, nothing changed, for a
    // null macro or macro data.
    Acad::ErrorStatus initialize(Qnd_DbMacro* macro, const Qnd_String& standard,
                                 const Qnd_String& key, MacroData* data);
    // The macro's general variables become the names and values that the standard's
    // cells have replaced (numbers with up to 6 decimals).
    void takeGeneralVariables(const Qnd_Macro& macro);

    int mode = 0;    // 0 macro call, 1 child call
    Qnd_String file; // a path that exists, or a name in the standards folder
    Qnd_DbMacro* dbMacro = nullptr;
    Qnd_String mappingKey;  // a mapping line's key, or "Module." and a group name
    Qnd_String moduleGroup; // the group of module-group mode; empty otherwise
    AcTransaction* transaction = nullptr;
    MacroData* macroData = nullptr;
    Qnd_StringArray genVarNames;
    Qnd_StringArray genVarValues;
    // A child call's arguments on entry and results on return; after a macro call the
    // sheet's variable cells with their final values.
    TsVarCells varCells;
};
