#pragma once
// The section tables of the library: one table per section type, each with its column
// names and one row per section whose first field is the section's system name. The
// global manager starts with a small built-in table of common sections; the library's
// "prof\" tables replace or join it once they are handed over (addSectionTable,
// loadTables).
// A section is named by its table and its system name joined by "-" ("IPE-200" is the
// row "200" of the table "IPE.pr"); a name that no table answers so is looked up as a
// bare system name in every table ("IPE200"). Names are matched ignoring case.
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

    // addSectionTable in place of the table held under the same name; when the new one
    // is refused, the one held before stays where it was.
    Acad::ErrorStatus replaceSectionTable(const Qnd_String& key, const Qnd_String& type,
                                          const Qnd_StringArray& columns,
                                          const AcArray<Qnd_StringArray>& rows);

    // Reads every ".pr" table of the folder (records as Qnd_ProfValuesTable writes them:
    // the section type, the column names, then one row per section) and takes each in
    // place of a table held under the same name. A file that cannot be read, or holds
    // no column names, is skipped with a line on the command line. eInvalidInput when
    // the folder cannot be read.
    Acad::ErrorStatus loadTables(const Qnd_String& folder);

    // The system name of a section as its table writes it; eInvalidInput when no table
    // has it.
    Acad::ErrorStatus getSystemName(const Qnd_String& section, Qnd_String& systemName) const;
    // Field column (from 0) of the section's row; a field the row lacks is empty.
    Acad::ErrorStatus getSectionValue(const Qnd_String& section, int column,
                                      Qnd_String& text) const;
    Acad::ErrorStatus getSectionColumnNames(const Qnd_String& section,
                                            Qnd_StringArray& names) const;
    // The section's display name in the user-interface language (the field of the
    // column named by gMacroLangs); eInvalidInput when no table has the section, its
    // table has no column of that language or the name is empty.
    Acad::ErrorStatus getUserName(const Qnd_String& section, Qnd_String& userName) const;

    // The table and row of a section, named as above; false when no table has it.
    bool findSection(const Qnd_String& section, int& table, int& row) const;

private:
    AcArray<Qnd_SectionTable> mTables;
};

Qnd_SectionTableManager& sectionTableManager();
// The product's section tables: the manager above.
extern Qnd_SectionTableManager& gSectionTables;

// How a ".pr" table goes into the section tables: under its name with ".pr" (added
// unless it is there already); a section type naming a template drawing (it holds a
// ".") with "Prof\" in front; the columns and every row without the active flag at
// position 1 (kept when it is the only field).
Qnd_String sectionTableKey(const Qnd_String& tableName);
Qnd_String sectionTableType(const Qnd_String& sectionType);
Qnd_StringArray withoutFlagField(const Qnd_StringArray& fields);
// The table's name without ".pr": the name that its sections' names start with.
Qnd_String sectionTableName(const Qnd_SectionTable& table);

// The global manager's answers.
Acad::ErrorStatus getSectionValue(const Qnd_String& section, int column, Qnd_String& text);
Acad::ErrorStatus getSectionColumnNames(const Qnd_String& section, Qnd_StringArray& names);
Acad::ErrorStatus getSystemName(const Qnd_String& section, Qnd_String& systemName);
