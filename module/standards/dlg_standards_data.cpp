/*
 * Fills the record of one evaluation; taking the general variables replaces names and values
 * together, so that index i means the same variable in both arrays.
 */
#include "standards/dlg_standards_data.h"

TsDlgStandardsData::TsDlgStandardsData() = default;
TsDlgStandardsData::TsDlgStandardsData(const TsDlgStandardsData& other) = default;
TsDlgStandardsData& TsDlgStandardsData::operator=(const TsDlgStandardsData& other) = default;
TsDlgStandardsData::~TsDlgStandardsData() = default;

Acad::ErrorStatus TsDlgStandardsData::initialize(Qnd_DbMacro* macro, const Qnd_String& standard,
                                                 const Qnd_String& key, MacroData* data) {
    if (!macro || !data)
        return Acad::eInvalidInput;
    moduleGroup.setEmpty();
    // "Module.Bolts" gives the group "Bolts", 7 being the length of "Module."; for another key the
    // group stays empty as cleared above.
    if (key.startsWith("Module.", false))
        key.getSubStringAt(7, key.length() - 7, moduleGroup);
    mode = 0;
    file = standard;
    mappingKey = key;
    dbMacro = macro;
    macroData = data;
    return Acad::eOk;
}

void TsDlgStandardsData::takeGeneralVariables(const Qnd_Macro& macro) {
    macro.getGeneralVariables(genVarNames);
    genVarValues.setLogicalLength(0);
    for (const Qnd_String& name : genVarNames)
        genVarValues.append(Qnd_String(macro.generalVariableValue(name), 6, false));
}
