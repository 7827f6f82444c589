#include "seclib/prof_values_table.h"

#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "core/section_tables.h"
#include "frame/module_entry.h"
#include "grid/qnd_spread.h"
#include "temp_library_support.h"
#include "win/module_state.h"
#include "win/resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

Qnd_StringArray texts(std::initializer_list<const char*> items) {
    Qnd_StringArray a;
    for (const char* t : items)
        a.append(t);
    return a;
}

// An I-section table of the library's shape: system name, flag, four languages
// (English first), then h and b.
Qnd_ProfValuesTable ipeTable(std::initializer_list<Qnd_StringArray> rows) {
    Qnd_ProfValuesTable table;
    table.tableName = "IPE";
    table.sectionType = "1";
    table.columnNames = texts({"SysName", "I/O", "English", "German", "French", "Dutch", "h", "b"});
    for (const Qnd_StringArray& row : rows)
        table.rows.append(row);
    return table;
}

Qnd_ProfValuesTable twoRows() {
    return ipeTable({texts({"200", "1", "IPE200", "IPE200", "IPE200", "IPE200", "200", "100"}),
                     texts({"300", "0", "IPE300", "IPE300", "IPE300", "IPE300", "300", "150"})});
}

void expectRows(const Qnd_ProfValuesTable& table, std::initializer_list<Qnd_StringArray> rows) {
    ASSERT_EQ(table.rows.length(), static_cast<int>(rows.size()));
    int i = 0;
    for (const Qnd_StringArray& row : rows) {
        EXPECT_EQ(table.rows[i], row) << "row " << i;
        ++i;
    }
}

TEST(ProfValuesTable, WritesAndReadsBackEveryField) {
    seclib_test::TempLibrary library;
    library.write("prof/keep", ""); // the folder exists
    Qnd_ProfValuesTable table = ipeTable({
        texts({"200", "1", "IPE200", "", "", "", "200", ""}), // trailing empty fields
        texts({}),                                            // an empty row
        texts({""}),                                          // a row of one empty field
        texts({"tab\tline\nback\\", "0"}),
    });
    table.sectionType = "Prof\\Cleat.dwg";
    const Qnd_ProfValuesTable before = table;
    ASSERT_TRUE(table.writeToFile("Test"));
    EXPECT_EQ(table.rows.length(), before.rows.length()); // writing changes nothing

    Qnd_ProfValuesTable back;
    ASSERT_TRUE(back.readFromFile("test.PR"));
    EXPECT_EQ(back.tableName, Qnd_String("Test"));
    EXPECT_EQ(back.sectionType, before.sectionType);
    EXPECT_EQ(back.columnNames, before.columnNames);
    expectRows(back, {before.rows[0], before.rows[1], before.rows[2], before.rows[3]});
}

TEST(ProfValuesTable, AFileOfOneRecordIsARowAndAMissingFileFails) {
    seclib_test::TempLibrary library;
    library.write("prof/One.pr", "only\tone\t\r\n");
    Qnd_ProfValuesTable table = twoRows();
    ASSERT_TRUE(table.readFromFile("One"));
    EXPECT_EQ(table.tableName, Qnd_String("One"));
    EXPECT_EQ(table.sectionType, Qnd_String("1")); // kept
    EXPECT_EQ(table.columnNames.length(), 8);      // kept
    expectRows(table, {texts({"only", "one"})});
    EXPECT_FALSE(table.readFromFile("None"));
    EXPECT_EQ(table.tableName, Qnd_String("One"));
}

// A file of its own records takes nothing of the table read before: an empty first
// record gives no section type, not the type of the other table.
TEST(ProfValuesTable, AFileWithoutSectionTypeKeepsNoneOfTheTableBefore) {
    seclib_test::TempLibrary library;
    const struct {
        const char* bytes;
        const char* type;
        int columns, rows;
    } cases[] = {
        {"\r\nSysName\tI/O\t\r\n200\t1\t\r\n", "", 2, 1},
        {"\t\r\nSysName\t\r\n", "", 1, 0},
        {"Plate.dwg\t\r\n\r\n", "Plate.dwg", 0, 0},
    };
    for (const auto& c : cases) {
        library.write("prof/Odd.pr", c.bytes);
        Qnd_ProfValuesTable table = twoRows();
        ASSERT_TRUE(table.readFromFile("Odd")) << c.bytes;
        EXPECT_EQ(table.sectionType.str(), c.type) << c.bytes;
        EXPECT_EQ(table.columnNames.length(), c.columns) << c.bytes;
        EXPECT_EQ(table.rows.length(), c.rows) << c.bytes;
    }
}

TEST(ProfValuesTable, TheSeventhColumnNamedKoreanMakesAFifthLanguage) {
    const struct {
        std::initializer_list<const char*> columns;
        int languages;
    } cases[] = {
        {{"SysName", "I/O", "English", "German", "French", "Dutch", "korean", "h"}, 5},
        {{"SysName", "I/O", "English", "German", "French", "Dutch", "Korean"}, 5},
        {{"SysName", "I/O", "English", "German", "French", "Dutch"}, 4},
        {{"SysName", "I/O", "Korean", "German", "French", "Dutch", "h"}, 4},
        {{"SysName", "I/O", "English", "German", "French", "Dutch", "h", "Korean"}, 4},
    };
    for (const auto& c : cases) {
        Qnd_ProfValuesTable table;
        table.columnNames = texts(c.columns);
        EXPECT_EQ(table.getNrLanguages(), c.languages) << table.columnNames.length();
    }
}

// Copies of rows: the current language here is English.
TEST(ProfValuesTable, InsertsACopyUnderANewNameAfterItsSource) {
    Qnd_ProfValuesTable table = twoRows();
    table.rows[0][2] = "IPE 200 (A)";
    ASSERT_TRUE(table.insertRow(0));
    Qnd_StringArray source = twoRows().rows[0];
    source[2] = "IPE 200 (A)"; // the source keeps its names
    expectRows(table,
               {source,
                texts({"200_1", "1", "IPE 200_1", "IPE200", "IPE200", "IPE200", "200", "100"}),
                twoRows().rows[1]});

    // A copy of the last row cannot be inserted.
    EXPECT_FALSE(table.insertRow(2));
    EXPECT_EQ(table.rows.length(), 3);

    // Row -1: a blank row at the top, named from "1" after the table.
    ASSERT_TRUE(table.insertRow(-1));
    expectRows(table, {texts({"1", "", "IPE1", "", "", "", "", ""}), table.rows[1], table.rows[2],
                       table.rows[3]});

    // A display name that starts with digits gives the table name as prefix.
    Qnd_ProfValuesTable flats = twoRows();
    flats.tableName = "FL";
    flats.rows[0][2] = "100x10";
    ASSERT_TRUE(flats.insertRow(0));
    EXPECT_EQ(flats.rows[1][2], Qnd_String("FL200_1"));
}

TEST(ProfValuesTable, NamesGivenWithTheInsertionGoToTheCopy) {
    Qnd_ProfValuesTable table = twoRows();
    ASSERT_EQ(table.insertRow(0, "220", "IPE 220"), Acad::eOk);
    expectRows(table,
               {twoRows().rows[0],
                texts({"220", "1", "IPE 220", "IPE 220", "IPE 220", "IPE 220", "200", "100"}),
                twoRows().rows[1]});
    EXPECT_EQ(table.insertRow(2, "x", "x"), Acad::eInvalidInput);
    EXPECT_EQ(table.rows.length(), 3);

    // A source too short for the display names: no copy is left behind.
    table.rows[0].setLogicalLength(4);
    EXPECT_EQ(table.insertRow(0, "x", "x"), Acad::eInvalidInput);
    EXPECT_EQ(table.rows.length(), 3);
}

// A list of the active sections and the position of a section in it follow one rule:
// only the flag "0" makes a section inactive.
TEST(ProfValuesTable, ActiveNamesAndPositionsAgree) {
    Qnd_ProfValuesTable table = ipeTable({
        texts({"100", "1"}), texts({"120", "0"}), texts({"140", ""}), texts({"160", "0"}),
        texts({"180", "0"}), texts({"200", "1"}), texts({"220"}), // a row without flag
    });
    Qnd_StringArray all;
    Qnd_StringArray active;
    table.getSysNames(all);
    table.getFilteredSysNames(active);
    EXPECT_EQ(all.length(), 7);
    EXPECT_EQ(all[1], Qnd_String("IPE-120"));
    EXPECT_EQ(active, texts({"IPE-100", "IPE-140", "IPE-200", "IPE-220"}));
    for (int row = 0; row < table.rows.length(); ++row) {
        const int position = table.getfilteredIdx(row);
        if (table.rows[row].length() > 1 && table.rows[row][1] == Qnd_String("0"))
            continue;
        ASSERT_GE(position, 0) << row;
        ASSERT_LT(position, active.length()) << row;
        EXPECT_EQ(active[position], all[row]) << row;
    }
    EXPECT_EQ(table.getfilteredIdx(-1), -1);
    EXPECT_EQ(table.getfilteredIdx(7), -1);

    // Consecutive inactive rows all go; a row without flag or with an empty one stays.
    table.removeInactiveEntries();
    Qnd_StringArray left;
    table.getSysNames(left);
    EXPECT_EQ(left, active);

    Qnd_ProfValuesTable empty;
    empty.getFilteredSysNames(active);
    EXPECT_TRUE(active.isEmpty());
}

TEST(ProfValuesTable, ColumnsAndSystemNames) {
    Qnd_ProfValuesTable table = twoRows();
    table.rows[1].setLogicalLength(3); // a short row
    Qnd_StringArray column;
    ASSERT_TRUE(table.getColumn(column, "H"));
    EXPECT_EQ(column, texts({"200", ""}));
    EXPECT_FALSE(table.getColumn(column, "t"));
    EXPECT_FALSE(table.getColumn(column, 8));
    EXPECT_FALSE(table.getColumn(column, -1));
    EXPECT_EQ(table.getColumnIdx("english"), 2);

    int row = -1;
    EXPECT_TRUE(table.findSysName("300", row));
    EXPECT_EQ(row, 1);
    EXPECT_FALSE(table.findSysName("400", row));
    EXPECT_EQ(table.findUnusedSysName("300"), Qnd_String("300_1"));
    EXPECT_EQ(table.findUnusedSysName("400"), Qnd_String("400"));
    EXPECT_FALSE(Qnd_ProfValuesTable().findSysName("300", row));
}

// Every row operation refuses a row it cannot work on and then changes nothing.
TEST(ProfValuesTable, RowOperationsRefuseRowsTheyCannotChange) {
    AcArray<double> two;
    two.append(220);
    two.append(110);
    Qnd_StringArray out;
    const struct {
        const char* what;
        std::function<bool(Qnd_ProfValuesTable&)> refused;
    } cases[] = {
        {"getRow -1", [&](Qnd_ProfValuesTable& t) { return !t.getRow(out, -1); }},
        {"getRow 2", [&](Qnd_ProfValuesTable& t) { return !t.getRow(out, 2); }},
        {"deleteRow 2", [](Qnd_ProfValuesTable& t) { return !t.deleteRow(2); }},
        {"setSysName 2", [](Qnd_ProfValuesTable& t) { return t.setSysName(2, "x") != Acad::eOk; }},
        {"setSysName empty row",
         [](Qnd_ProfValuesTable& t) {
             t.rows.append(Qnd_StringArray());
             const bool refused = t.setSysName(2, "x") != Acad::eOk;
             t.rows.removeAt(2);
             return refused;
         }},
        {"setUserNames short row",
         [](Qnd_ProfValuesTable& t) {
             t.rows[1].setLogicalLength(5);
             const bool refused = t.setUserNames(1, "x") != Acad::eOk;
             t.rows[1] = twoRows().rows[1];
             return refused;
         }},
        {"setValues 2", [&](Qnd_ProfValuesTable& t) { return t.setValues(2, two) != Acad::eOk; }},
        {"setValues count",
         [](Qnd_ProfValuesTable& t) { return t.setValues(0, AcArray<double>()) != Acad::eOk; }},
    };
    for (const auto& c : cases) {
        Qnd_ProfValuesTable table = twoRows();
        EXPECT_TRUE(c.refused(table)) << c.what;
        expectRows(table, {twoRows().rows[0], twoRows().rows[1]});
    }
}

TEST(ProfValuesTable, ValuesKeepThePrecisionTheyCameWith) {
    Qnd_ProfValuesTable table = twoRows();
    AcArray<double> values;
    values.append(270);
    values.append(4.15);
    ASSERT_EQ(table.setValues(0, values), Acad::eOk);
    values[0] = 0.125;
    values[1] = -12.5;
    ASSERT_EQ(table.setValues(1, values), Acad::eOk);
    ASSERT_EQ(table.setUserNames(0, "IPE 270"), Acad::eOk);
    ASSERT_EQ(table.setSysName(0, "270"), Acad::eOk);
    expectRows(table,
               {texts({"270", "1", "IPE 270", "IPE 270", "IPE 270", "IPE 270", "270", "4.15"}),
                texts({"300", "0", "IPE300", "IPE300", "IPE300", "IPE300", "0.125", "-12.5"})});
    ASSERT_TRUE(table.deleteRow(0));
    Qnd_StringArray row;
    ASSERT_TRUE(table.getRow(row, 0));
    EXPECT_EQ(row[0], Qnd_String("300"));
}

// What the section tables receive: the key with ".pr", a template drawing under
// "Prof\", the columns and rows without the flag, inactive rows included.
TEST(ProfValuesTable, HandsItselfToTheSectionTablesOnce) {
    Qnd_SectionTableManager manager;
    const int builtIn = manager.tableCount();
    Qnd_ProfValuesTable table = twoRows();
    table.tableName = "Cleats";
    table.sectionType = "Cleat.dwg";
    ASSERT_EQ(table.setToGlobals(&manager), Acad::eOk);
    ASSERT_EQ(table.setToGlobals(&manager), Acad::eOk); // again: in place of the first
    table.tableName = "Cleats.pr";
    table.rows.removeAt(1);
    ASSERT_EQ(table.setToGlobals(&manager), Acad::eOk); // the same table by its file name
    ASSERT_EQ(manager.tableCount(), builtIn + 1);

    int position = -1;
    ASSERT_TRUE(manager.hasTable("Cleats", position));
    const Qnd_SectionTable& held = manager.table(position);
    EXPECT_EQ(held.key, Qnd_String("Cleats.pr"));
    EXPECT_EQ(held.type, Qnd_String("Prof\\Cleat.dwg"));
    EXPECT_EQ(held.columns, texts({"SysName", "English", "German", "French", "Dutch", "h", "b"}));
    ASSERT_EQ(held.rows.length(), 1);
    EXPECT_EQ(held.rows[0], texts({"200", "IPE200", "IPE200", "IPE200", "IPE200", "200", "100"}));

    table = twoRows(); // type code 1 stays as it is; the inactive row is handed on
    ASSERT_EQ(table.setToGlobals(&manager), Acad::eOk);
    ASSERT_TRUE(manager.hasTable("IPE.pr", position));
    EXPECT_EQ(manager.table(position).type, Qnd_String("1"));
    EXPECT_EQ(manager.table(position).rows.length(), 2);
    EXPECT_EQ(table.setToGlobals(nullptr), Acad::eInvalidInput);

    // A table the section tables refuse leaves the one they hold in its place.
    const std::function<void(Qnd_ProfValuesTable&)> refused[] = {
        [](Qnd_ProfValuesTable& t) { t.rows[0].append("extra"); }, // longer than its columns
        [](Qnd_ProfValuesTable& t) { t.columnNames.setLogicalLength(0); },
    };
    for (const auto& spoil : refused) {
        Qnd_ProfValuesTable bad = twoRows();
        bad.rows.removeAt(1);
        spoil(bad);
        EXPECT_EQ(bad.setToGlobals(&manager), Acad::eInvalidInput);
        ASSERT_TRUE(manager.hasTable("IPE", position));
        EXPECT_EQ(manager.table(position).rows.length(), 2);
        EXPECT_EQ(manager.tableCount(), builtIn + 1);
    }
}

// The tables shipped with the sample library: every row as long as the columns, a flag
// of "0" or "1", numbers for every dimension, and accepted by the section tables.
TEST(ProfValuesTable, TheSampleTablesAreWellFormed) {
    std::string previous;
    qnd::nativePath(gSettings.libDir(), previous);
    gSettings.setLibDir(QND_SAMPLES_DIR "/library");
    Qnd_SectionTableManager manager;
    for (const char* name : {"IPE", "HEA", "FL"}) {
        Qnd_ProfValuesTable table;
        ASSERT_TRUE(table.readFromFile(name)) << name;
        EXPECT_TRUE(table.sectionType.isNumber()) << name;
        const int firstValue = 2 + table.getNrLanguages();
        ASSERT_GT(table.columnNames.length(), firstValue) << name;
        ASSERT_GT(table.rows.length(), 0) << name;
        for (int r = 0; r < table.rows.length(); ++r) {
            const Qnd_StringArray& row = table.rows[r];
            ASSERT_EQ(row.length(), table.columnNames.length()) << name << " row " << r;
            EXPECT_TRUE(row[1] == Qnd_String("0") || row[1] == Qnd_String("1")) << name << r;
            for (int v = firstValue; v < row.length(); ++v)
                EXPECT_TRUE(row[v].isNumber()) << name << " row " << r << " field " << v;
        }
        EXPECT_EQ(table.setToGlobals(&manager), Acad::eOk) << name;
    }
    gSettings.setLibDir(previous);
}

// A dialog with a placeholder and the grid over it, as the value-table pages have it;
// the module attached as the loader does, for the grid's check-box pictures.
class ProfValuesTableGridTest : public ::testing::Test {
protected:
    static constexpr UINT kTemplateId = 7411;
    static constexpr int kPlaceholderId = 1000;

    void SetUp() override {
        win::DialogItemTemplate placeholder;
        placeholder.id = kPlaceholderId;
        placeholder.className = "Static";
        placeholder.style = WS_CHILD | WS_VISIBLE;
        placeholder.cx = 300;
        placeholder.cy = 200;
        win::DialogTemplate t;
        t.id = kTemplateId;
        t.cx = 320;
        t.cy = 220;
        t.style = WS_POPUP | WS_CAPTION;
        t.items = {placeholder};
        win::registerDialogTemplate(nullptr, t);
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        host = std::make_unique<Host>();
        ASSERT_TRUE(host->dialog.Create(kTemplateId));
        ASSERT_TRUE(host->grid.createOverCtrl(&host->dialog, kPlaceholderId, true));
    }
    void TearDown() override {
        host->dialog.DestroyWindow();
        host.reset();
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        AfxSetResourceHandle(win::applicationInstance());
    }

    struct Host {
        CDialog dialog;
        Qnd_Spread grid;
    };
    HINSTANCE instance = nullptr;
    std::unique_ptr<Host> host;
};

TEST_F(ProfValuesTableGridTest, ShowsTheTableAndReadsItBack) {
    const Qnd_ProfValuesTable table = twoRows();
    host->grid.SetBool(SSB_CHANGEMADE, TRUE);
    ASSERT_TRUE(table.setToSS(host->grid));
    EXPECT_EQ(host->grid.GetMaxRows(), 2);
    EXPECT_EQ(host->grid.GetMaxCols(), 8);
    EXPECT_FALSE(host->grid.GetBool(SSB_CHANGEMADE));
    EXPECT_TRUE(host->grid.GetBool(SSB_REDRAW));
    SSCELLTYPE type;
    ASSERT_TRUE(host->grid.GetCellType(2, 2, &type));
    EXPECT_EQ(type.Type, SS_TYPE_CHECKBOX);
    char text[32];
    host->grid.GetData(SS_HEADER, 2, text);
    EXPECT_STREQ(text, "IPE");
    host->grid.GetData(7, 0, text);
    EXPECT_STREQ(text, "h");

    host->grid.SetValue(2, 2, "1"); // the user ticks the inactive section
    Qnd_ProfValuesTable back;
    back.sectionType = "1";
    ASSERT_TRUE(back.getFromSS(host->grid));
    EXPECT_EQ(back.tableName, Qnd_String("IPE"));
    EXPECT_EQ(back.columnNames, table.columnNames);
    Qnd_StringArray ticked = table.rows[1];
    ticked[1] = "1";
    expectRows(back, {table.rows[0], ticked});
}

TEST_F(ProfValuesTableGridTest, AnEmptyTableEmptiesTheGridAndAnEmptyGridChangesNoTable) {
    ASSERT_TRUE(twoRows().setToSS(host->grid));
    Qnd_ProfValuesTable empty = ipeTable({});
    EXPECT_FALSE(empty.setToSS(host->grid));
    EXPECT_EQ(host->grid.GetMaxRows(), 0);
    EXPECT_EQ(host->grid.GetMaxCols(), 0);
    EXPECT_TRUE(host->grid.GetBool(SSB_REDRAW));

    Qnd_ProfValuesTable table = twoRows();
    EXPECT_FALSE(table.getFromSS(host->grid));
    expectRows(table, {twoRows().rows[0], twoRows().rows[1]});
}

} // namespace

// The grid shows the flag as a check box: what the table counts as active must come
// back active, whatever text the flag had (or none), and an inactive section inactive,
// so that editing a table in the grid changes no section's state.
TEST_F(ProfValuesTableGridTest, EverySectionKeepsItsStateThroughTheGrid) {
    const struct {
        Qnd_StringArray row;
        const char* flagBack;
    } cases[] = {
        {texts({"100", "1", "A", "", "", "", "1", "2"}), "1"},
        {texts({"120", "0", "B", "", "", "", "1", "2"}), "0"},
        {texts({"140", "", "C", "", "", "", "1", "2"}), "1"},
        {texts({"160", "yes", "D", "", "", "", "1", "2"}), "1"},
        {texts({"180", "0.0", "E", "", "", "", "1", "2"}), "1"},
        {texts({"200"}), "1"}, // a row without a flag
    };
    Qnd_ProfValuesTable table = ipeTable({});
    for (const auto& c : cases)
        table.rows.append(c.row);
    Qnd_StringArray active;
    table.getFilteredSysNames(active);
    ASSERT_TRUE(table.setToSS(host->grid));
    Qnd_ProfValuesTable back;
    ASSERT_TRUE(back.getFromSS(host->grid));
    Qnd_StringArray activeBack;
    back.getFilteredSysNames(activeBack);
    EXPECT_EQ(activeBack, active);
    ASSERT_EQ(back.rows.length(), table.rows.length());
    int r = 0;
    for (const auto& c : cases) {
        Qnd_StringArray want = c.row;
        Qnd_StringArray got = back.rows[r++];
        want.setLogicalLength(table.columnNames.length());
        EXPECT_EQ(got[1].str(), c.flagBack) << want[0].str();
        want.removeAt(1);
        got.removeAt(1);
        EXPECT_EQ(got, want) << want[0].str(); // every other field as it was
    }
}
