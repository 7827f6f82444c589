#pragma once
// SectionType: one section type of the library as the product lists it: whether it is
// offered, its image, the group it belongs to, its value table and its name in each
// library language (column order of MacroLangs::GetAllLanguages). A plain value.
#include "core/qnd_string_array.h"

class SectionType {
public:
    SectionType() = default;
    SectionType(const SectionType& other) = default;
    SectionType& operator=(const SectionType& other) = default;
    virtual ~SectionType() = default;

    // The name in the user-interface language; the first name when there is none for
    // it, the table name when the type has no names at all.
    Qnd_String getName() const;

    bool enabled = true;
    Qnd_String image;
    long groupId = -1;
    Qnd_String tableName;
    Qnd_StringArray names;
};

// The position of the user-interface language among the library languages.
int currentLanguageIndex();
