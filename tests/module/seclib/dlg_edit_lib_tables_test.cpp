// The value-table page driven as a person uses it, in a temporary library: choosing
// tables, typing into the grid, answering the save question, setting the section type,
// creating, renaming and deleting tables.
#include "seclib/dlg_edit_lib_tables.h"

#include "core/dial_string.h"
#include "dlg_edit_lib_support.h"
#include "module/grid/grid_test_support.h"
#include "res/dlg_edit_lib_res.h"
#include "res/dlg_size_headers_res.h"
#include "res/dlg_text_input_res.h"
#include "seclib/section_types.h"
#include "spread/grid_driver.h"
#include "spread/ss.h"
#include "win/tab_control.h"

#include <filesystem>
#include <functional>

namespace {

using namespace seclib_test;

// Six fixed columns come before the sizes, so in a row h is index 6 and b is index 7.
const Texts kColumns = {"SysName", "I/O", "English", "German", "French", "Dutch", "h", "b"};

class DlgEditLibTablesTest : public EditLibTest {
protected:
    void SetUp() override {
        EditLibTest::SetUp();
        writeTable("HEA", "1", kColumns,
                   {{"100", "1", "HEA100", "HEA100", "HEA100", "HEA100", "96", "100"},
                    {"200", "1", "HEA200", "HEA200", "HEA200", "HEA200", "190", "200"}});
        writeTable("IPE", "1", kColumns,
                   {{"80", "1", "IPE80", "IPE80", "IPE80", "IPE80", "80", "46"}});
    }
    // Opens the editor on "HEA-200", types a new English name into that row, then
    // chooses IPE and answers the save question.
    void editThenChooseIpe(int answer, std::function<void(win::ModalDriver&)> check) {
        DlgEditLibData data;
        run(data, "HEA-200", [&](win::ModalDriver& d) {
            win::ModalDriver page = tablesPage(d);
            spread::GridDriver grid(page.item(IDC_EDIT_LIB_TABLES_GRID));
            // Grid cells are given as column, row and count from 1, so (3, 2) is the English name
            // in the second row. In the table file that is rows[1][2].
            grid.type(3, 2, "HEA 200 edited");
            // The answer has to be queued first: choosing another table raises the save question
            // inside the select call.
            user.answerMessageBox(answer);
            page.select(IDC_EDIT_LIB_TABLES_LIST, "IPE");
            check(page);
            // Cancel closes the editor without writing an edit that is still in the grid, so the
            // file shows only what the save question decided.
            d.click(IDCANCEL);
        });
    }
};

TEST_F(DlgEditLibTablesTest, OpensOnTheStartSectionsRow) {
    DlgEditLibData data;
    // The start text is a table name, a dash and a system name. The table is found ignoring case,
    // so "hea-200" opens HEA with its second row selected.
    EXPECT_FALSE(run(data, "hea-200", [](win::ModalDriver& d) {
        // Tab 2 is the page of value tables and tab 0 the page of groups.
        EXPECT_EQ(SendMessage(d.item(IDC_EDIT_LIB_TAB), TCM_GETCURSEL, 0, 0), 2);
        win::ModalDriver page = tablesPage(d);
        EXPECT_TRUE(page.visible(IDC_EDIT_LIB_TABLES_LIST));
        EXPECT_EQ(page.text(IDC_EDIT_LIB_TABLES_LIST), "HEA");
        EXPECT_EQ(page.text(IDC_EDIT_LIB_TABLES_TYPE), getSectionTypeTag(1).str());
        int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        editor(d).tablesPage().grid().getSelection(c1, r1, c2, r2);
        EXPECT_EQ(r1, 2);
        EXPECT_EQ(r2, 2);
        d.click(IDCANCEL);
    }));
    // A start text of no listed table opens the first one; none opens the groups.
    run(data, "XYZ-1", [](win::ModalDriver& d) {
        EXPECT_EQ(tablesPage(d).text(IDC_EDIT_LIB_TABLES_LIST), "HEA");
        d.click(IDCANCEL);
    });
    run(data, "", [](win::ModalDriver& d) {
        EXPECT_EQ(SendMessage(d.item(IDC_EDIT_LIB_TAB), TCM_GETCURSEL, 0, 0), 0);
        EXPECT_FALSE(tablesPage(d).visible(IDC_EDIT_LIB_TABLES_LIST));
        d.click(IDCANCEL);
    });
}

TEST_F(DlgEditLibTablesTest, YesSavesTheEditBeforeTheOtherTableLoads) {
    editThenChooseIpe(IDYES, [](win::ModalDriver& page) {
        EXPECT_EQ(page.text(IDC_EDIT_LIB_TABLES_LIST), "IPE");
    });
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    EXPECT_EQ(user.messageBoxes()[0].text,
              std::string(dialString(785)) + " <HEA> " + dialString(786));
    EXPECT_EQ(user.messageBoxes()[0].buttons, UINT(MB_YESNOCANCEL));
    // Read back from the file: only the edited name may differ. The sizes, the section type and
    // the headings must come through the rewrite unchanged.
    const Qnd_ProfValuesTable hea = readTable("HEA");
    ASSERT_EQ(hea.rows.length(), 2);
    EXPECT_EQ(hea.rows[1][2].str(), "HEA 200 edited");
    EXPECT_EQ(hea.rows[1][6].str(), "190");
    EXPECT_EQ(hea.sectionType.str(), "1");
    EXPECT_EQ(texts(hea.columnNames), kColumns);
}

TEST_F(DlgEditLibTablesTest, CancelKeepsTheEditInTheGridAndNoDropsIt) {
    // Cancel also undoes the choice in the list: it shows HEA again, matching the grid, which
    // still holds the edit.
    editThenChooseIpe(IDCANCEL, [](win::ModalDriver& page) {
        EXPECT_EQ(page.text(IDC_EDIT_LIB_TABLES_LIST), "HEA");
        EXPECT_EQ(grid_test::cellData(page.item(IDC_EDIT_LIB_TABLES_GRID), 3, 2), "HEA 200 edited");
    });
    EXPECT_EQ(readTable("HEA").rows[1][2].str(), "HEA200");

    // The first run wrote nothing, so this one starts again from the original HEA file. With No,
    // the edit is dropped and IPE's only row is loaded.
    editThenChooseIpe(IDNO, [](win::ModalDriver& page) {
        EXPECT_EQ(page.text(IDC_EDIT_LIB_TABLES_LIST), "IPE");
        EXPECT_EQ(grid_test::cellData(page.item(IDC_EDIT_LIB_TABLES_GRID), 3, 1), "IPE80");
    });
    EXPECT_EQ(readTable("HEA").rows[1][2].str(), "HEA200");
}

// A table may have a fifth language column, Korean, which moves the sizes one column to the right.
struct TypeColumnsCase {
    bool korean;
    int columns;
};

TEST_F(DlgEditLibTablesTest, AShorterTypeOffersToCutTheSurplusColumns) {
    // Type 8 has two sizes. After the cut, 6 fixed columns + 2 give 8, and with Korean 7 + 2 give
    // 9.
    for (const TypeColumnsCase c : {TypeColumnsCase{false, 8}, TypeColumnsCase{true, 9}}) {
        SCOPED_TRACE(c.korean);
        Texts columns = {"SysName", "I/O", "English", "German", "French", "Dutch"};
        if (c.korean)
            columns.push_back("Korean");
        // Fills up to 14 columns with names made from the index, "d6" or "d7" up to "d13", so
        // there are always more than type 8 needs.
        while (columns.size() < 14)
            columns.push_back("d" + std::to_string(columns.size()));
        writeTable("WIDE", "1", columns, {Texts(14, "1")});
        DlgEditLibData data;
        run(data, "WIDE-1", [&](win::ModalDriver& d) {
            win::ModalDriver page = tablesPage(d);
            // Answers the offer to cut the surplus columns. The second Yes, queued further down,
            // is for the save question that OK raises.
            user.answerMessageBox(IDYES);
            page.select(IDC_EDIT_LIB_TABLES_TYPE, getSectionTypeTag(8).c_str());
            HWND grid = page.item(IDC_EDIT_LIB_TABLES_GRID);
            EXPECT_EQ(SSGetMaxCols(grid), c.columns);
            // The two remaining size columns are headed by the type's own captions and no longer
            // by the names from the file.
            EXPECT_EQ(grid_test::cellData(grid, c.columns - 1, SS_HEADER), dialString(737));
            EXPECT_EQ(grid_test::cellData(grid, c.columns, SS_HEADER), dialString(744));
            user.answerMessageBox(IDYES);
            d.click(IDOK);
        });
        ASSERT_FALSE(user.messageBoxes().empty());
        EXPECT_EQ(user.messageBoxes().back().caption, dialString(784));
        const Qnd_ProfValuesTable wide = readTable("WIDE");
        EXPECT_EQ(wide.sectionType.str(), "8");
        EXPECT_EQ(wide.columnNames.length(), c.columns);
        EXPECT_EQ(wide.rows[0].length(), c.columns);
    }
}

} // namespace

namespace {

using namespace seclib_test;

// Adds nothing to the fixture; it groups the tests about table files under a suite name of their
// own, with the same HEA and IPE tables.
class DlgEditLibTableFilesTest : public DlgEditLibTablesTest {};

TEST_F(DlgEditLibTableFilesTest, AnUnreadableTableIsNeverWrittenOver) {
    DlgEditLibData data;
    run(data, "HEA-100", [&](win::ModalDriver& d) {
        win::ModalDriver page = tablesPage(d);
        // The listed table's file goes away before it is chosen.
        std::filesystem::remove(library.path("prof/IPE.pr"));
        page.select(IDC_EDIT_LIB_TABLES_LIST, "IPE");
        EXPECT_EQ(page.text(IDC_EDIT_LIB_TABLES_LIST), "IPE");
        // The list moves on to the chosen name, but the grid has no rows and no type is shown,
        // because nothing could be read.
        EXPECT_EQ(SSGetMaxRows(page.item(IDC_EDIT_LIB_TABLES_GRID)), 0);
        EXPECT_EQ(page.text(IDC_EDIT_LIB_TABLES_TYPE), "");
        // Choosing a type counts as an edit, so OK asks whether to save. Even after Yes no file
        // may appear: writing this empty grid would replace a table whose contents were never
        // loaded.
        page.select(IDC_EDIT_LIB_TABLES_TYPE, getSectionTypeTag(8).c_str());
        user.answerMessageBox(IDYES);
        d.click(IDOK);
        EXPECT_FALSE(d.isOpen());
    });
    EXPECT_EQ(user.messageBoxes().size(), 1u); // the save question, answered Yes
    EXPECT_FALSE(std::filesystem::exists(library.path("prof/IPE.pr")));
}

TEST_F(DlgEditLibTableFilesTest, ATypeOfNoEntryShowsNoneAndIsKept) {
    // No entry in the type list stands for 99, so the box is empty. Saving has to write the type
    // that was read and not the empty selection, or the table would lose it.
    writeTable("ODD", "99", kColumns, {{"1", "1", "a1", "a1", "a1", "a1", "1", "2"}});
    DlgEditLibData data;
    run(data, "ODD-1", [&](win::ModalDriver& d) {
        win::ModalDriver page = tablesPage(d);
        EXPECT_EQ(page.text(IDC_EDIT_LIB_TABLES_TYPE), "");
        // An edit elsewhere is needed, because the type is only at risk when the table is written
        // again.
        spread::GridDriver(page.item(IDC_EDIT_LIB_TABLES_GRID)).type(3, 1, "changed");
        user.answerMessageBox(IDYES);
        d.click(IDOK);
    });
    const Qnd_ProfValuesTable odd = readTable("ODD");
    EXPECT_EQ(odd.sectionType.str(), "99");
    EXPECT_EQ(odd.rows[0][2].str(), "changed");
}

TEST_F(DlgEditLibTableFilesTest, AFailedWriteKeepsTheEditorOpen) {
    DlgEditLibData data;
    run(data, "HEA-100", [&](win::ModalDriver& d) {
        win::ModalDriver page = tablesPage(d);
        spread::GridDriver(page.item(IDC_EDIT_LIB_TABLES_GRID)).type(3, 1, "changed");
        // The table's file cannot be replaced: a folder stands in its way.
        std::filesystem::remove(library.path("prof/HEA.pr"));
        std::filesystem::create_directories(library.path("prof/HEA.pr"));
        // Two boxes follow one click on OK: the save question, answered Yes, and then the message
        // that names the file that could not be written.
        user.answerMessageBox(IDYES);
        user.answerMessageBox(IDOK);
        d.click(IDOK);
        // The edit exists only in the grid at this point, so closing now would lose it.
        EXPECT_TRUE(d.isOpen());
        ASSERT_EQ(user.messageBoxes().size(), 2u);
        EXPECT_NE(user.messageBoxes()[1].text.find("HEA.pr"), std::string::npos);
        EXPECT_EQ(grid_test::cellData(page.item(IDC_EDIT_LIB_TABLES_GRID), 3, 1), "changed");
        // Answering No gives the edit up, and that is what finally lets the editor close.
        user.answerMessageBox(IDNO);
        d.click(IDOK);
        EXPECT_FALSE(d.isOpen());
    });
}

TEST_F(DlgEditLibTableFilesTest, NewTableWrittenOnlyWhenSaved) {
    // Takes the default name for new tables beforehand, so the new one has to move on to the
    // suffix "_1".
    writeTable(dialString(779), "1", kColumns, {{"1", "1", "a", "a", "a", "a", "1", "2"}});
    const std::string freeName = std::string(dialString(779)) + "_1";
    DlgEditLibData data;
    run(data, "HEA-100", [&](win::ModalDriver& d) {
        win::ModalDriver page = tablesPage(d);
        page.click(IDC_EDIT_LIB_TABLES_NEW);
        EXPECT_EQ(page.text(IDC_EDIT_LIB_TABLES_LIST), freeName);
        HWND grid = page.item(IDC_EDIT_LIB_TABLES_GRID);
        // System name and flag, then five languages, then two sizes: 9 columns. The headings of
        // the sizes are numbered, so column 9 ends in "2".
        EXPECT_EQ(SSGetMaxCols(grid), 2 + 5 + 2);
        EXPECT_EQ(grid_test::cellData(grid, 9, SS_HEADER), std::string(dialString(86)) + "2");
        // Until the table is saved it exists only in the list and the grid, so leaving the editor
        // without saving leaves no file behind.
        EXPECT_FALSE(std::filesystem::exists(library.path("prof/" + freeName + ".pr")));
        user.answerMessageBox(IDYES);
        d.click(IDOK);
    });
    const Qnd_ProfValuesTable made = readTable(freeName);
    EXPECT_EQ(made.sectionType.str(), "1"); // the type shown when it was made
    ASSERT_EQ(made.rows.length(), 1);
    // A new table starts with one row, which is active and has sizes of 0; its names are left
    // empty.
    EXPECT_EQ(texts(made.rows[0]), (Texts{"", "1", "", "", "", "", "", "0", "0"}));
}

TEST_F(DlgEditLibTableFilesTest, DeletingTheLastTableLeavesNoneCurrent) {
    // The fixture writes HEA and IPE. Removing IPE before the editor opens leaves HEA as the only
    // table in the list.
    std::filesystem::remove(library.path("prof/IPE.pr"));
    DlgEditLibData data;
    run(data, "HEA-100", [&](win::ModalDriver& d) {
        win::ModalDriver page = tablesPage(d);
        user.answerMessageBox(IDYES);
        page.click(IDC_EDIT_LIB_TABLES_DELETE);
        // -1 stands for no current table. The grid is emptied with it and Delete is disabled,
        // while New stays enabled, so the user can start again.
        EXPECT_EQ(editor(d).tablesPage().currentTable(), -1);
        EXPECT_EQ(SSGetMaxRows(page.item(IDC_EDIT_LIB_TABLES_GRID)), 0);
        EXPECT_FALSE(page.enabled(IDC_EDIT_LIB_TABLES_DELETE));
        EXPECT_TRUE(page.enabled(IDC_EDIT_LIB_TABLES_NEW));
        d.click(IDOK); // nothing is left to save
        EXPECT_FALSE(d.isOpen());
    });
    EXPECT_FALSE(std::filesystem::exists(library.path("prof/HEA.pr")));
    // The only box is the question before deleting; closing asks nothing, since there is no table
    // left to save.
    EXPECT_EQ(user.messageBoxes().size(), 1u);
}

struct RenameCase {
    const char* name;
    bool renamed;
};

TEST_F(DlgEditLibTableFilesTest, RenameWritesTheNewFileAndRefusesBadNames) {
    // "ipe" is refused because IPE exists and names are compared ignoring case. The names with
    // "..\", "sub/" or "C:" would lead out of the prof folder. HEB has to stay last: it takes
    // HEA.pr away, and each pass starts on "HEA-100".
    const RenameCase cases[] = {
        {"ipe", false},      {"", false},       {"..\\HEA2", false},
        {"sub/HEA2", false}, {"C:HEA2", false}, {"hea", false /* same name: nothing happens */},
        {"HEB", true},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The file's text is kept so that a refused name can be shown to leave the contents
        // untouched, not merely the file in place.
        const std::string before = library.read("prof/HEA.pr");
        DlgEditLibData data;
        user.onModal(IDD_DLG_TEXT_INPUT, [&](win::ModalDriver& input) {
            input.type(IDC_TEXT_INPUT_VALUE, c.name);
            input.click(IDOK);
            if (input.isOpen()) // an empty name keeps the prompt open
                input.click(IDCANCEL);
        });
        run(data, "HEA-100", [&](win::ModalDriver& d) {
            win::ModalDriver page = tablesPage(d);
            page.click(IDC_EDIT_LIB_TABLES_RENAME);
            EXPECT_EQ(page.text(IDC_EDIT_LIB_TABLES_LIST), c.renamed ? c.name : "HEA");
            // A rename takes effect on the disk at once: the editor is left with Cancel, and
            // HEB.pr is still there afterwards.
            d.click(IDCANCEL);
        });
        EXPECT_EQ(std::filesystem::exists(library.path("prof/HEB.pr")), c.renamed);
        EXPECT_EQ(std::filesystem::exists(library.path("prof/HEA.pr")), !c.renamed);
        if (!c.renamed) {
            EXPECT_EQ(library.read("prof/HEA.pr"), before);
        }
    }
    const Qnd_ProfValuesTable heb = readTable("HEB");
    EXPECT_EQ(heb.rows.length(), 2);
    EXPECT_EQ(heb.tableName.str(), "HEB");
}

} // namespace

namespace {

using namespace seclib_test;

class DlgEditLibTableColumnsTest : public DlgEditLibTablesTest {};

TEST_F(DlgEditLibTableColumnsTest, ADrawingTypeNamesNoColumnsAndAsksNothing) {
    // An empty file is enough here: a drawing in the prof folder is offered as a section type
    // under its file name.
    library.write("prof/Gusset.dwg", "");
    DlgEditLibData data;
    run(data, "HEA-100", [&](win::ModalDriver& d) {
        win::ModalDriver page = tablesPage(d);
        page.select(IDC_EDIT_LIB_TABLES_TYPE, "Gusset.dwg");
        HWND grid = page.item(IDC_EDIT_LIB_TABLES_GRID);
        // A drawing type brings no size captions, so there is nothing to match the columns
        // against. The 8 columns stay, and the first size keeps its heading "h" from the file.
        EXPECT_EQ(SSGetMaxCols(grid), 8);
        EXPECT_EQ(grid_test::cellData(grid, 7, SS_HEADER), "h");
        EXPECT_TRUE(user.messageBoxes().empty());
        // Queued only after the check that no box has appeared, so this Yes can only answer the
        // save question raised by OK.
        user.answerMessageBox(IDYES);
        d.click(IDOK);
    });
    EXPECT_EQ(readTable("HEA").sectionType.str(), "Gusset.dwg");
}

TEST_F(DlgEditLibTableColumnsTest, AfterTheSizeDialogEveryRowIsHeadedByTheTable) {
    DlgEditLibData data;
    user.onModal(IDD_DLG_SIZE_HEADERS, [](win::ModalDriver& size) {
        // Asks for 4 rows where HEA has 2, and for 6 columns, which leaves just the fixed ones and
        // drops both sizes.
        size.type(IDC_SIZE_ROWS, "4");
        size.type(IDC_SIZE_COLUMNS, "6");
        size.click(IDOK);
    });
    run(data, "HEA-100", [&](win::ModalDriver& d) {
        win::ModalDriver page = tablesPage(d);
        page.click(IDC_EDIT_LIB_TABLES_SIZE);
        HWND grid = page.item(IDC_EDIT_LIB_TABLES_GRID);
        ASSERT_EQ(SSGetMaxRows(grid), 4);
        // Rows 3 and 4 are new and had no heading before, so the loop covers them as well as the
        // two rows that were loaded.
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(grid_test::cellData(grid, SS_HEADER, row), "HEA") << row;
        // The type's columns come back without a question.
        EXPECT_EQ(SSGetMaxCols(grid), 6 + int(getSectionDimCaptions(1).length()));
        // Column 7 is the first one after the six fixed columns, so it carries the first size
        // caption of type 1 and no longer the "h" from the file.
        EXPECT_EQ(grid_test::cellData(grid, 7, SS_HEADER), dialString(736));
        EXPECT_TRUE(user.messageBoxes().empty());
        // The new size counts as an edit, so OK asks; No closes the editor without saving the
        // changed grid.
        user.answerMessageBox(IDNO);
        d.click(IDOK);
    });
}

} // namespace
