/*
 * Keeps section tables in memory and answers queries for a section's names, values and columns.
 * The constructor adds a few built-in tables; loadTables then adds the tables of a folder,
 * replacing those with the same key. The section queries all find their row through findSection,
 * which matches the first field of a row. One shared manager serves the free functions at the end.
 */
#include "core/section_tables.h"

#include "acad/command_line.h"
#include "core/macro_langs.h"
#include "core/name_parts.h"
#include "core/object_export_file.h"
#include "core/record_file.h"

namespace {

Qnd_StringArray texts(std::initializer_list<const char*> items) {
    Qnd_StringArray array;
    for (const char* item : items)
        array.append(item);
    return array;
}

// A few sections with their main dimensions in mm, enough for connections to be worked
// out before the library's own tables are read.
void addBuiltInTables(Qnd_SectionTableManager& manager) {
    const Qnd_StringArray columns = texts({"Name", "h", "b", "tw", "tf", "r", "G"});
    AcArray<Qnd_StringArray> ipe;
    ipe.append(texts({"IPE100", "100", "55", "4.1", "5.7", "7", "8.1"}));
    ipe.append(texts({"IPE200", "200", "100", "5.6", "8.5", "12", "22.4"}));
    ipe.append(texts({"IPE300", "300", "150", "7.1", "10.7", "15", "42.2"}));
    // The key has the form that loadTables makes from a file name, so a file IPE.pr in the loaded
    // folder replaces this table instead of standing beside it.
    manager.addSectionTable("IPE.pr", "I", columns, ipe);
    AcArray<Qnd_StringArray> hea;
    hea.append(texts({"HEA200", "190", "200", "6.5", "10", "18", "42.3"}));
    hea.append(texts({"HEA300", "290", "300", "8.5", "14", "27", "88.3"}));
    manager.addSectionTable("HEA.pr", "I", columns, hea);
}

} // namespace

Qnd_SectionTableManager::Qnd_SectionTableManager() {
    addBuiltInTables(*this);
}

bool Qnd_SectionTableManager::hasTable(const Qnd_String& name, int& position) const {
    // The name may come with or without its extension: both IPE and IPE.pr look for the key
    // IPE.pr. The position is written only when a table is found.
    const Qnd_String withExtension = sectionTableKey(name);
    for (int i = 0; i < mTables.length(); ++i) {
        if (mTables[i].key.equal(withExtension, false)) {
            position = i;
            return true;
        }
    }
    return false;
}

Acad::ErrorStatus Qnd_SectionTableManager::removeTable(int position) {
    if (position < 0 || position >= mTables.length())
        return Acad::eInvalidInput;
    mTables.removeAt(position);
    return Acad::eOk;
}

Acad::ErrorStatus Qnd_SectionTableManager::addSectionTable(const Qnd_String& key,
                                                           const Qnd_String& type,
                                                           const Qnd_StringArray& columns,
                                                           const AcArray<Qnd_StringArray>& rows) {
    int held = 0;
    if (key.isEmpty() || hasTable(key, held) || columns.isEmpty())
        return Acad::eInvalidInput;
    // A row may be shorter than the heading, and getSectionValue reads its absent fields as empty.
    // A longer row has fields without a column and rejects the whole table.
    for (const Qnd_StringArray& row : rows) {
        if (row.length() > columns.length())
            return Acad::eInvalidInput;
    }
    Qnd_SectionTable table;
    table.key = key;
    table.type = type;
    table.columns = columns;
    table.rows = rows;
    mTables.append(table);
    return Acad::eOk;
}

Acad::ErrorStatus
Qnd_SectionTableManager::replaceSectionTable(const Qnd_String& key, const Qnd_String& type,
                                             const Qnd_StringArray& columns,
                                             const AcArray<Qnd_StringArray>& rows) {
    int held = 0;
    const bool replacing = hasTable(key, held);
    // addSectionTable refuses a key that is already held, so the old table must go first. The copy
    // lets a failed replacement put it back at its old position. A successful one goes to the end,
    // which also changes the order in which findSection searches.
    const Qnd_SectionTable previous = replacing ? mTables[held] : Qnd_SectionTable();
    if (replacing)
        mTables.removeAt(held);
    const Acad::ErrorStatus status = addSectionTable(key, type, columns, rows);
    if (status != Acad::eOk && replacing)
        mTables.insertAt(held, previous);
    return status;
}

Acad::ErrorStatus Qnd_SectionTableManager::loadTables(const Qnd_String& folder) {
    Qnd_StringArray paths;
    // Only a failed file search makes the whole call fail. A file that cannot be used is reported
    // and skipped, and any table already held under its key stays.
    if (!ObjectExportFindFiles(folder, "*.pr", paths))
        return Acad::eInvalidInput;
    for (const Qnd_String& path : paths) {
        Qnd_String name;
        Qnd_Array<Qnd_StringArray> records;
        AcArray<Qnd_StringArray> rows;
        // The first record holds the section type, the second the column names, and the rows start
        // at the third, so two records are the least a table needs.
        const bool read = readFile(path, name, records) && records.length() >= 2;
        for (int r = 2; r < records.length(); ++r)
            rows.append(withoutFlagField(records[r]));
        // The test of read must come first: records[0] and records[1] are touched only once both
        // are known to exist.
        if (!read || replaceSectionTable(
                         sectionTableKey(name),
                         sectionTableType(records[0].isEmpty() ? Qnd_String() : records[0][0]),
                         withoutFlagField(records[1]), rows) != Acad::eOk)
            acutPrintf("*Error* Section table %s could not be read.\n", path.c_str());
    }
    return Acad::eOk;
}

namespace {

bool findRow(const Qnd_SectionTable& table, const Qnd_String& systemName, int& row) {
    for (int r = 0; r < table.rows.length(); ++r) {
        const Qnd_StringArray& fields = table.rows[r];
        // A row without fields has no name to compare and is passed over.
        if (!fields.isEmpty() && fields[0].equal(systemName, false)) {
            row = r;
            return true;
        }
    }
    return false;
}

} // namespace

// Accepts a section with its table in front, such as IPE-IPE200, or the row name alone. The table
// output may be set even when the search fails, so both outputs count only when the result is
// true.
bool Qnd_SectionTableManager::findSection(const Qnd_String& section, int& table, int& row) const {
    if (section.isEmpty())
        return false;
    const Qnd_String tableName = getSubstrBefore(section, "-");
    if (tableName.length() < section.length() && hasTable(tableName, table)) {
        Qnd_String systemName;
        // For IPE-IPE200 the table name is 3 long, so the row name starts at 4 and takes 10 - 3 -
        // 1 = 6 characters: IPE200.
        section.getSubStringAt(tableName.length() + 1, section.length() - tableName.length() - 1,
                               systemName);
        if (!systemName.isEmpty() && findRow(mTables[table], systemName, row))
            return true;
    }
    // The whole text is tried in each table next, so a row name with a hyphen of its own is still
    // found. If several tables have the name, the earliest one wins.
    for (int t = 0; t < mTables.length(); ++t) {
        if (findRow(mTables[t], section, row)) {
            table = t;
            return true;
        }
    }
    return false;
}

Acad::ErrorStatus Qnd_SectionTableManager::getSystemName(const Qnd_String& section,
                                                         Qnd_String& systemName) const {
    int t = 0;
    int r = 0;
    if (!findSection(section, t, r))
        return Acad::eInvalidInput;
    // The name comes back as the table spells it, without a table name in front.
    systemName = mTables[t].rows[r][0];
    return Acad::eOk;
}

Acad::ErrorStatus Qnd_SectionTableManager::getSectionValue(const Qnd_String& section, int column,
                                                           Qnd_String& text) const {
    int t = 0;
    int r = 0;
    if (!findSection(section, t, r) || column < 0 || column >= mTables[t].columns.length())
        return Acad::eInvalidInput;
    const Qnd_StringArray& fields = mTables[t].rows[r];
    // Columns count from 0, the name being column 0: in the built-in tables, column 2 of IPE200 is
    // its b, 100. A column that exists in the heading but not in this row gives empty text and
    // still eOk.
    text = column < fields.length() ? fields[column] : Qnd_String();
    return Acad::eOk;
}

Acad::ErrorStatus Qnd_SectionTableManager::getSectionColumnNames(const Qnd_String& section,
                                                                 Qnd_StringArray& names) const {
    int t = 0;
    int r = 0;
    if (!findSection(section, t, r))
        return Acad::eInvalidInput;
    names = mTables[t].columns;
    return Acad::eOk;
}

Acad::ErrorStatus Qnd_SectionTableManager::getUserName(const Qnd_String& section,
                                                       Qnd_String& userName) const {
    int t = 0;
    int r = 0;
    int column = 0;
    // The user name stands in the column headed with the current language. The checks run in this
    // order because column is valid only after find succeeds, and a short row may end before it.
    if (!findSection(section, t, r) ||
        !mTables[t].columns.find(gMacroLangs.GetCurLanguage(), column, false) ||
        column >= mTables[t].rows[r].length() || mTables[t].rows[r][column].isEmpty())
        return Acad::eInvalidInput;
    userName = mTables[t].rows[r][column];
    return Acad::eOk;
}

Qnd_SectionTableManager& sectionTableManager() {
    // Built on the first call, so the initializers of other static objects can already use the
    // manager, whichever source file is initialized first.
    static Qnd_SectionTableManager manager;
    return manager;
}

Qnd_SectionTableManager& gSectionTables = sectionTableManager();

Qnd_String sectionTableKey(const Qnd_String& tableName) {
    return tableName.endsWith(".pr", false) ? tableName : tableName + ".pr";
}

Qnd_String sectionTableType(const Qnd_String& sectionType) {
    return sectionType.hasSubString(".", true) ? Qnd_String("Prof\\") + sectionType : sectionType;
}

Qnd_StringArray withoutFlagField(const Qnd_StringArray& fields) {
    Qnd_StringArray kept = fields;
    // Drops the second field, so (Name, x, h) becomes (Name, h); a single field is kept.
    // loadTables applies this to headings and rows alike, which keeps values under their columns.
    if (kept.length() > 1)
        kept.removeAt(1);
    return kept;
}

Qnd_String sectionTableName(const Qnd_SectionTable& table) {
    Qnd_String name = table.key;
    // Undoes sectionTableKey: the extension is three characters long, so IPE.pr gives IPE.
    if (name.endsWith(".pr", false))
        name.removeAt(name.length() - 3, 3);
    return name;
}

Acad::ErrorStatus getSectionValue(const Qnd_String& section, int column, Qnd_String& text) {
    return sectionTableManager().getSectionValue(section, column, text);
}

Acad::ErrorStatus getSectionColumnNames(const Qnd_String& section, Qnd_StringArray& names) {
    return sectionTableManager().getSectionColumnNames(section, names);
}

Acad::ErrorStatus getSystemName(const Qnd_String& section, Qnd_String& systemName) {
    return sectionTableManager().getSystemName(section, systemName);
}
