#pragma once
// TabMappingData: the spreadsheet mapping of a macro's settings. Per standards
// spreadsheet (named relative to the standards folder, without extension) its target:
// the key of its line in the spreadsheet's mapping file, "Module." followed by a module
// group whose variables are taken by name, or empty for none yet. The record also
// offers the module groups to choose from and points to the macro's bindable
// properties, which belong to whoever fills the record (copies share them).
#include "core/qnd_string_array.h"

class TsSSMapping;

class TabMappingData {
public:
    TabMappingData() = default;
    TabMappingData(const TabMappingData& other) = default;
    TabMappingData& operator=(const TabMappingData& other) = default;
    virtual ~TabMappingData() = default;

    // The target held for the spreadsheet at that position; empty when the position
    // holds another spreadsheet (ignoring case) or lies outside the lists, as a key
    // belongs to one spreadsheet's mapping file only.
    Qnd_String getMapping(const Qnd_String& sheet, int index) const;

    Qnd_StringArray sheetNames;
    Qnd_StringArray targets;
    Qnd_StringArray moduleNames;
    TsSSMapping* candidates = nullptr;
};
