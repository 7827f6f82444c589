#include "core/section_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(SectionTables, AnswersFromTheBuiltInTable) {
    Qnd_String text;
    EXPECT_EQ(getSectionValue("ipe200", 1, text), Acad::eOk);
    EXPECT_EQ(text, Qnd_String("200"));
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
    EXPECT_EQ(manager.addSectionTable("Long.pr", "I", columns, rows), Acad::eInvalidInput);

    Qnd_String text = "stale";
    EXPECT_EQ(manager.getSectionValue("IPE200", 1, text), Acad::eOk);
    EXPECT_EQ(text, Qnd_String(""));
    EXPECT_EQ(manager.removeTable(manager.tableCount()), Acad::eInvalidInput);
}

} // namespace
