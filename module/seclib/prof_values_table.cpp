/*
 * Holds one table of sections in memory and moves it between its file, a grid and the section
 * table manager. In the file the section type and the column names precede the sections; reading
 * splits them off from rows and writing puts them back in front. The fields of a row are found by
 * position: system name, flag, languages, then dimension values. Where the values begin follows
 * from getNrLanguages, so columnNames must be filled before names or values are set. Listing,
 * counting and showing the sections share one reading of the flag in isInactiveFlag.
 */
#include "seclib/prof_values_table.h"

#include "core/macro_langs.h"
#include "core/name_parts.h"
#include "core/qnd_settings.h"
#include "core/record_file.h"
#include "core/section_tables.h"
#include "core/unused_name.h"
#include "grid/qnd_spread.h"
#include "grid/spread_redraw_guard.h"

#include <cstdlib>

namespace {

constexpr int kFlagField = 1;
// The dimension values begin at this field plus the number of languages: at field 6 with four
// languages, at field 7 with five.
constexpr int kFirstLanguageField = 2;

// A name that already carries the ending is taken as it is, so "HEA" and "HEA.pr" lead to the same
// file.
Qnd_String tablePath(const Qnd_String& name) {
    Qnd_String path = Qnd_ProfValuesTable::getProfFolder() + name;
    if (!name.endsWith(".pr", false))
        path += ".pr";
    return path;
}

// The shortest text that reads back as the same number: a value written after an edit
// keeps the precision it came with ("4.15" stays "4.15", "200" stays "200").
Qnd_String valueText(double value) {
    // Decimals are added one at a time until the text reads back equal: 4.15 fails with none and
    // with one, and stops at two.
    for (int decimals = 0; decimals < 16; ++decimals) {
        Qnd_String text(value, decimals, false);
        if (std::strtod(text.c_str(), nullptr) == value)
            return text;
    }
    return Qnd_String(value, 17, false);
}

// Only "0" switches a section off; an empty flag or another text leaves it active.
bool isInactiveFlag(const Qnd_String& flag) {
    return flag.equal("0", false);
}

} // namespace

Qnd_ProfValuesTable::Qnd_ProfValuesTable() = default;

Qnd_ProfValuesTable::Qnd_ProfValuesTable(const Qnd_ProfValuesTable& other) {
    *this = other;
}

// The copy constructor goes through this operator too, so a new member has to be added here or
// copies will lack it.
Qnd_ProfValuesTable& Qnd_ProfValuesTable::operator=(const Qnd_ProfValuesTable& other) {
    tableName = other.tableName;
    sectionType = other.sectionType;
    columnNames = other.columnNames;
    rows = other.rows;
    return *this;
}

Qnd_ProfValuesTable::~Qnd_ProfValuesTable() = default;

Qnd_String Qnd_ProfValuesTable::getProfFolder() {
    return gSettings.libDir() + "prof\\";
}

bool Qnd_ProfValuesTable::readFromFile(const Qnd_String& name) {
    if (!readFile(tablePath(name), tableName, rows))
        return false;
    if (rows.length() >= 2) {
        // An empty first record is a table without type, not one of the type read before.
        sectionType = rows[0].isEmpty() ? Qnd_String() : rows[0][0];
        columnNames = rows[1];
        // Removing the type record moves the column names to index 0, so the same call again
        // removes them: a file of 5 records leaves 3 rows.
        rows.removeAt(0);
        rows.removeAt(0);
    }
    return true;
}

bool Qnd_ProfValuesTable::writeToFile(const Qnd_String& name) const {
    // The leading records go into a copy, as rows holds sections only. Both are inserted at index
    // 0, so the type must go in last to end up first.
    Qnd_Array<Qnd_StringArray> records = rows;
    records.insertAt(0, columnNames);
    Qnd_StringArray type;
    type.append(sectionType);
    records.insertAt(0, type);
    return writeFile(tablePath(name), records);
}

int Qnd_ProfValuesTable::getNrLanguages() const {
    // Index 6 is the place of a fifth language, after the system name, the flag and four
    // languages. The length test keeps narrower tables from being read past their end.
    return columnNames.length() > 6 && columnNames[6].equal("Korean", false) ? 5 : 4;
}

int Qnd_ProfValuesTable::getColumnIdx(const Qnd_String& name) const {
    int index = -1;
    return columnNames.find(name, index, false) ? index : -1;
}

bool Qnd_ProfValuesTable::getColumn(Qnd_StringArray& out, const int& col) const {
    if (rows.length() == 0 || col < 0 || col >= rows[0].length())
        return false;
    out.setLogicalLength(0);
    // Short rows give an empty text instead of being skipped, so that out[r] belongs to rows[r].
    // getFlaggedNames and getfilteredIdx rely on this when they use a row number in the flag
    // column.
    for (int r = 0; r < rows.length(); ++r)
        out.append(col < rows[r].length() ? rows[r][col] : Qnd_String());
    return true;
}

bool Qnd_ProfValuesTable::getColumn(Qnd_StringArray& out, const Qnd_String& name) const {
    const int col = getColumnIdx(name);
    return col >= 0 && getColumn(out, col);
}

bool Qnd_ProfValuesTable::getRow(Qnd_StringArray& out, const int& row) const {
    if (!hasRow(row))
        return false;
    out = rows[row];
    return true;
}

bool Qnd_ProfValuesTable::deleteRow(const int& row) {
    if (!hasRow(row))
        return false;
    rows.removeAt(row);
    return true;
}

bool Qnd_ProfValuesTable::insertRow(const int& row) {
    const int languageCol = getColumnIdx(gMacroLangs.GetCurLanguage());
    Qnd_StringArray copy;
    // Row -1 has no source to copy, so the blank row gets its fields here, one per column name.
    copy.setLogicalLength(columnNames.length());
    if (hasRow(row))
        copy = rows[row];
    const bool hasLanguage = languageCol >= 0 && languageCol < copy.length();

    // The table name stays the prefix when the display name is empty or starts with a digit. From
    // "HEA 200" the prefix is "HEA ", and a new system name "201" makes the copy "HEA 201".
    Qnd_String prefix = tableName;
    if (hasLanguage) {
        const Qnd_String& name = copy[languageCol];
        const int digits = findFirstNumbers(name);
        Qnd_String beforeDigits = name;
        if (digits >= 0)
            name.getSubStringAt(0, digits, beforeDigits);
        if (!beforeDigits.isEmpty())
            prefix = beforeDigits;
    }
    const bool hasSysName = copy.length() > 0;
    // A blank row, or a source without a system name, starts the search for a free name at "1".
    const Qnd_String base = hasSysName && !copy[0].isEmpty() ? copy[0] : Qnd_String("1");
    const Qnd_String sysName = findUnusedSysName(base);
    if (hasSysName)
        copy[0] = sysName;
    if (hasLanguage)
        copy[languageCol] = prefix + sysName;

    // Up to here only the local copy has been touched, so refusing leaves the table as it was. In
    // a table of 5 rows, row may run from -1 to 3; a table without rows takes nothing.
    if (!hasRow(row + 1))
        return false;
    rows.insertAt(row + 1, copy);
    return true;
}

Acad::ErrorStatus Qnd_ProfValuesTable::insertRow(const int& row, const Qnd_String& sysName,
                                                 const Qnd_String& userName) {
    // The names given belong to the copy: the source keeps its own.
    const int copy = row + 1;
    if (!insertRow(row))
        return Acad::eInvalidInput;
    if (setSysName(copy, sysName) != Acad::eOk || setUserNames(copy, userName) != Acad::eOk) {
        rows.removeAt(copy); // a copy too short for the names is not kept
        return Acad::eInvalidInput;
    }
    return Acad::eOk;
}

Acad::ErrorStatus Qnd_ProfValuesTable::setSysName(const int& row, const Qnd_String& name) {
    if (!hasRow(row) || rows[row].isEmpty())
        return Acad::eInvalidInput;
    rows[row][0] = name;
    return Acad::eOk;
}

Acad::ErrorStatus Qnd_ProfValuesTable::setUserNames(const int& row, const Qnd_String& name) {
    const int languages = getNrLanguages();
    // With four languages the row needs at least 6 fields. Checking before the loop means a short
    // row is refused whole and not half renamed.
    if (!hasRow(row) || rows[row].length() < kFirstLanguageField + languages)
        return Acad::eInvalidInput;
    for (int k = 0; k < languages; ++k)
        rows[row][kFirstLanguageField + k] = name;
    return Acad::eOk;
}

Acad::ErrorStatus Qnd_ProfValuesTable::setValues(const int& row, const AcArray<double>& values) {
    const int firstValue = kFirstLanguageField + getNrLanguages();
    // The number of values must match exactly: a row of 11 fields with four languages takes 5. A
    // row shorter than its name fields gives a negative number here, which no array length equals.
    if (!hasRow(row) || values.length() != rows[row].length() - firstValue)
        return Acad::eInvalidInput;
    for (int k = 0; k < values.length(); ++k)
        rows[row][firstValue + k] = valueText(values[k]);
    return Acad::eOk;
}

void Qnd_ProfValuesTable::getFlaggedNames(Qnd_StringArray& out, bool activeOnly) const {
    // The list is emptied before the columns are read, so a table without rows, or whose first row
    // has no flag field, yields an empty list.
    out.setLogicalLength(0);
    Qnd_StringArray sysNames;
    Qnd_StringArray flags;
    if (!getColumn(sysNames, 0) || !getColumn(flags, kFlagField))
        return;
    for (int r = 0; r < sysNames.length(); ++r) {
        if (!activeOnly || !isInactiveFlag(flags[r]))
            out.append(tableName + "-" + sysNames[r]);
    }
}

void Qnd_ProfValuesTable::getSysNames(Qnd_StringArray& out) const {
    getFlaggedNames(out, false);
}

void Qnd_ProfValuesTable::getFilteredSysNames(Qnd_StringArray& out) const {
    getFlaggedNames(out, true);
}

Qnd_String Qnd_ProfValuesTable::findUnusedSysName(const Qnd_String& base) const {
    Qnd_StringArray sysNames;
    // On failure getColumn leaves sysNames empty, which stands for no names in use.
    getColumn(sysNames, 0);
    return findNonExistingString(sysNames, base);
}

bool Qnd_ProfValuesTable::findSysName(const Qnd_String& name, int& row) const {
    Qnd_StringArray sysNames;
    return getColumn(sysNames, 0) && sysNames.find(name, row, false);
}

int Qnd_ProfValuesTable::getfilteredIdx(const int& row) const {
    Qnd_StringArray flags;
    if (!hasRow(row) || !getColumn(flags, kFlagField))
        return -1;
    // Counted by the rule of getFilteredSysNames, so that the position found here is
    // that section's entry in a list of the active sections.
    int position = row;
    // With the flags "1", "0", "1", row 2 loses one place and gets position 1. The row's own flag
    // is not looked at, so an inactive row gets the position of the next active one.
    for (int r = 0; r < row; ++r) {
        if (isInactiveFlag(flags[r]))
            --position;
    }
    return position;
}

void Qnd_ProfValuesTable::removeInactiveEntries() {
    // r advances only past a row that is kept, because a removal moves the following row into the
    // same place.
    for (int r = 0; r < rows.length();) {
        if (rows[r].length() > kFlagField && rows[r][kFlagField].equal("0", true))
            rows.removeAt(r);
        else
            ++r;
    }
}

bool Qnd_ProfValuesTable::getFromSS(Qnd_Spread& grid) {
    if (grid.getMaxRows() <= 0 || grid.getMaxCols() <= 0)
        return false;
    // The section type is not read from the grid, so a caller filling a fresh table has to set
    // sectionType itself.
    grid.getColumnHeaders(columnNames);
    grid.getCellText(SS_HEADER, 1, tableName, kSpreadValue);
    // The flag column comes back as the values of its check boxes, "1" or "0".
    grid.getRows(rows);
    return true;
}

bool Qnd_ProfValuesTable::setToSS(Qnd_Spread& grid) const {
    SpreadRedrawGuard redrawOff(&grid);
    grid.setMaxRows(0, false);
    grid.setMaxCols(0, false);
    if (rows.length() == 0)
        return false;
    grid.setMaxRows(rows.length(), false);
    grid.setMaxCols(columnNames.length(), false);
    // The grid counts rows and columns from 1: field 1 is column 2, and rows[0] goes to grid row
    // 1.
    grid.setCheckBoxColumn(kFlagField + 1, false, false);
    grid.setColumnHeaders(columnNames);
    // Each row header repeats the table name, and getFromSS takes it back from the header of row
    // 1.
    Qnd_StringArray rowHeaders;
    for (int row = 0; row < rows.length(); ++row) {
        rowHeaders.append(tableName);
        // The check box can only say ticked or not: it shows the table's own reading
        // of the flag, so that a section active by another text (or by none) is read
        // back active and not turned off by the box's "0".
        Qnd_StringArray shown = rows[row];
        // The flag is judged before the row is lengthened, so a row without a flag field counts as
        // active and shows a ticked box.
        const bool inactive = shown.length() > kFlagField && isInactiveFlag(shown[kFlagField]);
        if (shown.length() <= kFlagField)
            shown.setLogicalLength(kFlagField + 1);
        shown[kFlagField] = inactive ? "0" : "1";
        grid.setRowTexts(row + 1, shown);
    }
    grid.setRowHeaders(rowHeaders);
    grid.fitAllToText();
    // Cleared after the grid has been filled, so that the filling does not pass for an edit.
    grid.setModified(false);
    return true;
}

Acad::ErrorStatus Qnd_ProfValuesTable::setToGlobals(Qnd_SectionTableManager* manager) const {
    if (!manager)
        return Acad::eInvalidInput;
    // The flag field is dropped from the rows and from the column names alike; dropping it from
    // one alone would shift the values against their names.
    AcArray<Qnd_StringArray> kept;
    for (int r = 0; r < rows.length(); ++r)
        kept.append(withoutFlagField(rows[r]));
    // A table the manager refuses must not cost it the one it holds.
    return manager->replaceSectionTable(sectionTableKey(tableName), sectionTableType(sectionType),
                                        withoutFlagField(columnNames), kept);
}
