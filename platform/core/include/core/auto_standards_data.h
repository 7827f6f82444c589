#pragma once
// TsAutoStandardsData: the general variables of the product, in two groups of parallel
// lists. Drawing variables have a name, a value and a filter; standards variables have
// a name, a value, an override and a filter. A filter lists drawings and folders,
// separated by ";", each relative to the library's "Macros\" folder. Plain value: copied
// into a dialog and back.
#include "core/qnd_string_array.h"

class TsAutoStandardsData {
public:
    TsAutoStandardsData() = default;
    TsAutoStandardsData(const TsAutoStandardsData& other) = default;
    TsAutoStandardsData& operator=(const TsAutoStandardsData& other) = default;
    virtual ~TsAutoStandardsData() = default;

    Qnd_StringArray& dwgGenVars() { return mDwgGenVars; }
    Qnd_StringArray& dwgGenValues() { return mDwgGenValues; }
    Qnd_StringArray& dwgGenFilters() { return mDwgGenFilters; }
    Qnd_StringArray& stdGenVars() { return mStdGenVars; }
    Qnd_StringArray& stdGenValues() { return mStdGenValues; }
    Qnd_StringArray& stdGenOverrides() { return mStdGenOverrides; }
    Qnd_StringArray& stdGenFilters() { return mStdGenFilters; }

private:
    Qnd_StringArray mDwgGenVars;
    Qnd_StringArray mDwgGenValues;
    Qnd_StringArray mDwgGenFilters;
    Qnd_StringArray mStdGenVars;
    Qnd_StringArray mStdGenValues;
    Qnd_StringArray mStdGenOverrides;
    Qnd_StringArray mStdGenFilters;
};
