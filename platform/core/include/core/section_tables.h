#pragma once
// The section tables of the library: one table per section type, each with its column
// names and one row per section whose first field is the section's system name. The
// global manager starts with a small built-in table of common sections; the library's
// "prof\" tables replace or join it once they are handed over (addSectionTable).
// Section names are matched ignoring case.
#include "acad/ac_array.h"
#include "acad/error_status.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

class Qnd_SectionTable {
public:
    Qnd_String key;  // the table file's name with ".pr"
    Qnd_String type; // the section type
    Qnd_StringArray columns;
    AcArray<Qnd_StringArray> rows;
};

class Qnd_SectionTableManager {
public:
    // The built-in table only.
    Qnd_SectionTableManager();

    int tableCount() const { return mTables.length(); }
    const Qnd_SectionTable& table(int position) const { return mTables[position]; }
    // The table whose key is name, with or without ".pr"; false when there is none.
    bool hasTable(const Qnd_String& name, int& position) const;
    Acad::ErrorStatus removeTable(int position);
    // eInvalidInput for an empty key, a key held already, no columns, or a row with more
    // fields than there are columns.
    Acad::ErrorStatus addSectionTable(const Qnd_String& key, const Qnd_String& type,
                                      const Qnd_StringArray& columns,
                                      const AcArray<Qnd_StringArray>& rows);

    // The system name of a section as its table writes it; eInvalidInput when no table
    // has it.
    Acad::ErrorStatus getSystemName(const Qnd_String& section, Qnd_String& systemName) const;
    // Field column (from 0) of the section's row; a field the row lacks is empty.
    Acad::ErrorStatus getSectionValue(const Qnd_String& section, int column,
                                      Qnd_String& text) const;
    Acad::ErrorStatus getSectionColumnNames(const Qnd_String& section,
                                            Qnd_StringArray& names) const;

private:
    bool findSection(const Qnd_String& section, int& table, int& row) const;

    AcArray<Qnd_SectionTable> mTables;
};

Qnd_SectionTableManager& sectionTableManager();

// The global manager's answers.
Acad::ErrorStatus getSectionValue(const Qnd_String& section, int column, Qnd_String& text);
Acad::ErrorStatus getSectionColumnNames(const Qnd_String& section, Qnd_StringArray& names);
Acad::ErrorStatus getSystemName(const Qnd_String& section, Qnd_String& systemName);
