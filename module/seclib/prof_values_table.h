#pragma once
// Qnd_ProfValuesTable: one section value table of the steel-section library, the
// sections of one section type, one row per section. Each table is a ".pr" record file
// in the library folder's "prof\" folder (core/record_file.h):
//
//   record 0   the section type: a type code 1 to 24 as decimal text, or the ".dwg"
//              template drawing of a section shape of the user's own
//   record 1   the column names
//   record 2.. one row per section
//
// A row holds texts: field 0 ("SysName") the section's system name, field 1 ("I/O")
// its active flag ("0" inactive), fields 2 to 1+L its display name in each of the L
// languages (getNrLanguages), then its dimension values. Outside the table a section is
// named by the table name, "-" and its system name ("IPE-200").
//
// Indexes are 0-based rows and fields. Operations report failure by false or
// Acad::eInvalidInput and then change nothing.
#include "acad/ac_array.h"
#include "acad/error_status.h"
#include "core/qnd_array.h"
#include "core/qnd_string_array.h"
#include "frame/export.h"

class Qnd_SectionTableManager;
class Qnd_Spread;

class QND_EXPORT Qnd_ProfValuesTable {
public:
    Qnd_ProfValuesTable();
    Qnd_ProfValuesTable(const Qnd_ProfValuesTable& other);
    Qnd_ProfValuesTable& operator=(const Qnd_ProfValuesTable& other);
    virtual ~Qnd_ProfValuesTable();

    // The library folder followed by "prof\".
    static Qnd_String getProfFolder();

    // The table file of that name in the "prof\" folder (".pr" added unless the name
    // ends with it). A file of fewer than two records leaves the section type and the
    // column names as they were and takes its records as rows. False when the file
    // cannot be read.
    bool readFromFile(const Qnd_String& name);
    bool writeToFile(const Qnd_String& name) const;

    // 5 when the seventh column is named "Korean" (the fifth language), else 4.
    int getNrLanguages() const;
    // The column's position, ignoring case; -1 when there is none.
    int getColumnIdx(const Qnd_String& name) const;
    // Field col of every row (empty for a row too short). False when the table has no
    // rows or col is no field of the first row.
    bool getColumn(Qnd_StringArray& out, const int& col) const;
    bool getColumn(Qnd_StringArray& out, const Qnd_String& name) const;
    bool getRow(Qnd_StringArray& out, const int& row) const;
    bool deleteRow(const int& row);
    // Inserts after row a copy of it under a new system name (findUnusedSysName of its
    // own), its display name in the current language the source's text before its
    // first digits (the table name when that is empty) followed by the new system name.
    // Row -1 inserts a blank row at the top. False, nothing inserted, when row + 1 is
    // no position inside the table: the last row has no copy.
    bool insertRow(const int& row);
    // insertRow(row), then the copy gets sysName and userName in every language; a copy
    // too short to take them is removed again.
    Acad::ErrorStatus insertRow(const int& row, const Qnd_String& sysName,
                                const Qnd_String& userName);
    Acad::ErrorStatus setSysName(const int& row, const Qnd_String& name);
    // Every language field of the row becomes name.
    Acad::ErrorStatus setUserNames(const int& row, const Qnd_String& name);
    // The row's dimension values, one per field after the language fields, each written
    // with as many decimals as it needs to read back as the same number.
    Acad::ErrorStatus setValues(const int& row, const AcArray<double>& values);

    // The full names of all rows, or of the active rows (flag other than "0").
    void getSysNames(Qnd_StringArray& out) const;
    void getFilteredSysNames(Qnd_StringArray& out) const;
    // A system name made from base that no row uses.
    Qnd_String findUnusedSysName(const Qnd_String& base) const;
    // The row whose system name is name, ignoring case.
    bool findSysName(const Qnd_String& name, int& row) const;
    // The row's position among the active rows, the position getFilteredSysNames gives
    // it; -1 for a row outside the table.
    int getfilteredIdx(const int& row) const;
    // Removes every row of two fields or more whose flag is "0".
    void removeInactiveEntries();

    // The table from a grid: the column headers, the table name from the header of row
    // 1, the cell values of every row. False (table unchanged) for a grid without rows
    // or columns.
    bool getFromSS(Qnd_Spread& grid);
    // Shows the table in a grid: a row per section under the table name, a column per
    // column name, the flag column as check boxes (ticked for every section that is not
    // inactive, so that reading the grid back keeps each section's state), sizes fitted
    // to the texts, no change marked. False, the grid emptied, for a table without rows.
    bool setToSS(Qnd_Spread& grid) const;
    // Hands the table to the section tables in place of the one held under its name
    // (see core/section_tables.h for the form it takes there); the manager's result,
    // eInvalidInput for a null manager. A table the manager refuses leaves the one it
    // holds in place.
    Acad::ErrorStatus setToGlobals(Qnd_SectionTableManager* manager) const;

    Qnd_String tableName;
    Qnd_String sectionType;
    Qnd_StringArray columnNames;
    Qnd_Array<Qnd_StringArray> rows;

private:
    bool hasRow(int row) const { return row >= 0 && row < rows.length(); }
    void getFlaggedNames(Qnd_StringArray& out, bool activeOnly) const;
};
