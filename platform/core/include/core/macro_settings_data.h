#pragma once
// MacroSettingsData: the settings of one macro that its settings dialog edits. The
// filters say where the macro applies (the axis angle, the section angle, the path
// distance and the section size of the members it connects); every filter array of one
// kind runs parallel to the names of that kind. Options, values, the spreadsheet
// mapping and the module images complete the record. A macro has no settings until
// they are first stored; the drawing file keeps them as an optional field of the macro.
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "core/tab_mapping_data.h"

class MacroSettingsFilterPart {
public:
    virtual ~MacroSettingsFilterPart() = default;

    bool axisFiltersOn = false;
    bool sizeFiltersOn = false;
    AcArray<bool> axisActive;
    Qnd_StringArray axisNames;
    // 0 for the first of the two choices, 1 for the second.
    AcArray<int> axisMode;
    AcArray<double> axisValue1;
    AcArray<double> axisValue2;
    AcArray<bool> sectionAngleActive;
    Qnd_StringArray sectionAngleNames;
    // Per filter its value pairs, flat: first, second, first, ...
    Qnd_Array<AcArray<double>> sectionAnglePairs;
    AcArray<bool> pathActive;
    Qnd_StringArray pathNames;
    AcArray<double> pathValue1;
    AcArray<double> pathValue2;
    AcArray<bool> sizeActive;
    Qnd_StringArray sizeNames;
    AcArray<double> sizeValue1;
    AcArray<double> sizeValue2;
    AcArray<double> sizeValue3;
    AcArray<double> sizeValue4;
};

class MacroSettingsOptionsPart {
public:
    virtual ~MacroSettingsOptionsPart() = default;

    int firstChoice = 0;
    int secondChoice = 0;
    int numberChoice = 0;
    Qnd_StringArray settingNames;
    // No more entries than settingNames.
    AcArray<double> settingValues;
};

class MacroSettingsValuesPart {
public:
    virtual ~MacroSettingsValuesPart() = default;

    Qnd_String firstText;
    Qnd_String secondText;
    Qnd_StringArray valueKeys;
    Qnd_StringArray valueEntries;
    // 0 for none, n for position n (1 to the number of keys).
    AcArray<int> valuePositions;
};

class MacroSettingsData {
public:
    MacroSettingsData() = default;
    MacroSettingsData(const MacroSettingsData& other) = default;
    MacroSettingsData& operator=(const MacroSettingsData& other) = default;
    virtual ~MacroSettingsData() = default;

    // Empty when the record's parallel arrays agree, modes are 0 or 1 and positions are
    // not negative; else what is wrong, naming the array.
    Qnd_String check() const;

    MacroSettingsFilterPart filterPart;
    MacroSettingsOptionsPart optionsPart;
    MacroSettingsValuesPart valuesPart;
    TabMappingData mappingPart;
    bool mappingChanged = false;
    Qnd_StringArray imageEntries;
    Qnd_Array<Qnd_StringArray> imageLists;
    Qnd_StringArray imageTemplates;
};

// The macro's stored settings into the record (its mapping part's module names are the
// macro's module groups). False when there is no such macro in the working drawing or
// it has no settings yet; the record then holds the module groups only.
bool GetMacroSettings(AcDbObjectId macroId, MacroSettingsData& settings);
// Stores the record as the macro's settings; false (nothing stored) for no such macro
// or a record that fails its check.
bool SetMacroSettings(AcDbObjectId macroId, const MacroSettingsData& settings);
