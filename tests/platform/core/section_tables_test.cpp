/*
 * Checks how section values are found, first through free functions that answer from the built-in
 * tables, then through managers whose tables are removed, added by hand or loaded from a folder.
 * Lookups return an Acad status and put their answer into a text argument. Each manager test
 * builds its own Qnd_SectionTableManager, which starts with the built-in tables. Table keys and
 * section names match without regard to case, and a key may be given with or without ".pr".
 */
#include "core/section_tables.h"

#include "acad/command_line.h"
#include "temp_folder_support.h"

#include <gtest/gtest.h>

namespace {

Qnd_StringArray fields(std::initializer_list<const char*> texts) {
    Qnd_StringArray a;
    for (const char* t : texts)
        a.append(t);
    return a;
}

TEST(SectionTables, AnswersFromTheBuiltInTable) {
    Qnd_String text;
    EXPECT_EQ(getSectionValue("ipe200", 1, text), Acad::eOk);
    EXPECT_EQ(text, Qnd_String("200"));
    // Column 0 is the name as the table spells it. The valid columns are 0 to 6, so 7 is refused
    // like an unknown section.
    EXPECT_EQ(getSectionValue("IPE200", 0, text), Acad::eOk);
    EXPECT_EQ(text, Qnd_String("IPE200"));
    EXPECT_EQ(getSectionValue("IPE200", 7, text), Acad::eInvalidInput);
    EXPECT_EQ(getSectionValue("IPE201", 1, text), Acad::eInvalidInput);
    EXPECT_EQ(getSystemName("hea300", text), Acad::eOk);
    EXPECT_EQ(text, Qnd_String("HEA300"));
    Qnd_StringArray names;
    EXPECT_EQ(getSectionColumnNames("HEA200", names), Acad::eOk);
    EXPECT_EQ(names.length(), 7);
    EXPECT_EQ(names[1], Qnd_String("h"));
}

TEST(SectionTables, TakesTablesHandedOverInPlaceOfItsOwn) {
    Qnd_SectionTableManager manager;
    int position = -1;
    ASSERT_TRUE(manager.hasTable("ipe", position));
    // The built-in table has to go first, because a key that is already held is refused, as the
    // second addSectionTable call below shows with "ipe" against "IPE.pr".
    EXPECT_EQ(manager.removeTable(position), Acad::eOk);
    EXPECT_FALSE(manager.hasTable("IPE.pr", position));

    Qnd_StringArray columns;
    columns.append("Name");
    columns.append("h");
    AcArray<Qnd_StringArray> rows;
    Qnd_StringArray row;
    row.append("IPE200");
    rows.append(row); // a short row: its missing fields are empty
    EXPECT_EQ(manager.addSectionTable("IPE.pr", "I", columns, rows), Acad::eOk);
    EXPECT_EQ(manager.addSectionTable("ipe", "I", columns, rows), Acad::eInvalidInput);
    row.append("200");
    row.append("100");
    rows.append(row);
    // The second row now has three fields for two columns, and one such row refuses the whole
    // table.
    EXPECT_EQ(manager.addSectionTable("Long.pr", "I", columns, rows), Acad::eInvalidInput);

    Qnd_String text = "stale";
    // A field missing from a short row counts as found: the status is eOk and the old text is
    // replaced by an empty one.
    EXPECT_EQ(manager.getSectionValue("IPE200", 1, text), Acad::eOk);
    EXPECT_EQ(text, Qnd_String(""));
    // Positions run from 0 to tableCount() - 1, so the count itself is the first bad one.
    EXPECT_EQ(manager.removeTable(manager.tableCount()), Acad::eInvalidInput);
}

// The library's tables name their sections by table and system name; the display name
// is the column of the user-interface language (English here).
TEST(SectionTables, FindsSectionsByTableAndSystemName) {
    Qnd_SectionTableManager manager;
    AcArray<Qnd_StringArray> rows;
    rows.append(fields({"200", "IPE 200", "IPE 200 de", "200", "100"}));
    rows.append(fields({"300", "", "", "300", "150"}));
    ASSERT_EQ(manager.addSectionTable("IPEA.pr", "1",
                                      fields({"SysName", "English", "German", "h", "b"}), rows),
              Acad::eOk);

    Qnd_String text;
    // The part before the dash picks the table and the part after it the system name in column 0;
    // column 3 is "h". A known table with an unknown or empty system name gives eInvalidInput, as
    // the two later lookups show.
    EXPECT_EQ(manager.getSectionValue("ipea-200", 3, text), Acad::eOk);
    EXPECT_EQ(text, Qnd_String("200"));
    EXPECT_EQ(manager.getSystemName("IPEA-300", text), Acad::eOk);
    EXPECT_EQ(text, Qnd_String("300"));
    EXPECT_EQ(manager.getSectionValue("IPEA-400", 3, text), Acad::eInvalidInput);
    EXPECT_EQ(manager.getSectionValue("IPEA-", 3, text), Acad::eInvalidInput);
    // A bare system name is still found in whichever table has it.
    EXPECT_EQ(manager.getSectionValue("IPE300", 1, text), Acad::eOk);
    EXPECT_EQ(text, Qnd_String("300"));

    EXPECT_EQ(manager.getUserName("IPEA-200", text), Acad::eOk);
    EXPECT_EQ(text, Qnd_String("IPE 200"));
    // Both failing calls must leave the caller's text as it was, which is checked after the second
    // one.
    text = "kept";
    EXPECT_EQ(manager.getUserName("IPEA-300", text), Acad::eInvalidInput); // no name
    EXPECT_EQ(manager.getUserName("IPE200", text), Acad::eInvalidInput);   // no language column
    EXPECT_EQ(text, Qnd_String("kept"));
}

TEST(SectionTables, LoadsTheLibraryTablesInPlaceOfItsOwn) {
    qnd_test::TempFolder tmp;
    // The first line holds the table's type, the second the column names, and the others one
    // section each. The I/O column is taken out of the columns and the rows on loading, so "h"
    // ends up at index 2.
    tmp.write("prof/IPE.pr", "1\t\r\nSysName\tI/O\tEnglish\th\t\r\n200\t1\tIPE200\t200\t\r\n"
                             "80\t0\tIPE80\t80\t\r\n");
    tmp.write("prof/Plate.pr", "Plate.dwg\t\r\nSysName\tI/O\tt\t\r\n10\t1\t10\t\r\n");
    // Refused (a row longer than its columns): the table held before stays.
    tmp.write("prof/HEA.pr", "1\t\r\nSysName\tI/O\t\r\n200\t1\t190\t\r\n");
    tmp.write("prof/Empty.pr", "");

    Qnd_SectionTableManager manager;
    // Cleared so that the messages searched for below can only come from this load.
    acad::clearCommandLine();
    ASSERT_EQ(manager.loadTables(tmp.module("prof\\").c_str()), Acad::eOk);
    // IPE replaced by its file, Plate added, and the built-in HEA kept because its file is
    // refused. The load as a whole still returns eOk; refused files show only on the command line.
    EXPECT_EQ(manager.tableCount(), 3);

    int position = -1;
    ASSERT_TRUE(manager.hasTable("IPE", position));
    const Qnd_SectionTable& ipe = manager.table(position);
    EXPECT_EQ(ipe.key, Qnd_String("IPE.pr"));
    EXPECT_EQ(ipe.columns, fields({"SysName", "English", "h"}));
    ASSERT_EQ(ipe.rows.length(), 2); // inactive sections stay in
    EXPECT_EQ(ipe.rows[1], fields({"80", "IPE80", "80"}));
    ASSERT_TRUE(manager.hasTable("Plate.pr", position));
    // The drawing named in the file's first line comes back with its folder in front.
    EXPECT_EQ(manager.table(position).type, Qnd_String("Prof\\Plate.dwg"));
    Qnd_String text;
    EXPECT_EQ(manager.getSectionValue("HEA300", 1, text), Acad::eOk); // the built-in table
    // The loaded table calls this section "200", so the bare name "IPE200" no longer matches a
    // system name.
    EXPECT_EQ(manager.getSectionValue("IPE200", 1, text), Acad::eInvalidInput);
    EXPECT_NE(acad::commandLine().find("HEA.pr could not be read"), std::string::npos);
    EXPECT_NE(acad::commandLine().find("Empty.pr could not be read"), std::string::npos);

    EXPECT_EQ(manager.loadTables(tmp.module("missing\\").c_str()), Acad::eInvalidInput);
}

} // namespace
