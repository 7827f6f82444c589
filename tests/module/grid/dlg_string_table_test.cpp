// The string table through the scripted user on dialog resource 208.
#include "grid/dlg_string_table.h"

#include "grid_test_support.h"
#include "res/dlg_string_table_res.h"
#include "spread/grid_driver.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

using grid_test::cellData;

// Builds a row or a list of headers from literals, so that the calls below can be read like the
// table they describe.
Qnd_StringArray strings(std::initializer_list<const char*> items) {
    Qnd_StringArray out;
    for (const char* item : items)
        out.append(item);
    return out;
}

// Stacks such rows into the table form that startGridDialog takes and changes.
Qnd_Array<Qnd_StringArray> table(std::initializer_list<Qnd_StringArray> rows) {
    Qnd_Array<Qnd_StringArray> out;
    for (const auto& row : rows)
        out.append(row);
    return out;
}

// Turns a table into one string, so that a single comparison covers the number of rows, the number
// of cells and their texts. Cells are joined with "|" and every row ends with a line break:
// "M12|45\nM16|55\n".
std::string listing(const Qnd_Array<Qnd_StringArray>& rows) {
    std::string out;
    for (int i = 0; i < rows.length(); ++i) {
        for (int j = 0; j < rows[i].length(); ++j)
            out += (j ? "|" : "") + rows[i][j].str();
        out += "\n";
    }
    return out;
}

class DlgStringTableTest : public ::testing::Test {
protected:
    void SetUp() override { grid_test::registerGridDialogs(); }
};

// Both cases make the same edits and differ only in the closing button, so the result shows that
// the rows are written back on OK and stay untouched on Cancel.
TEST_F(DlgStringTableTest, ShowsTheRowsAndGivesBackWhatTheUserEdited) {
    const struct {
        const char* what;
        int closeWith;
        bool result;
        const char* rows;
    } cases[] = {
        {"OK", IDOK, true, "M12|45\nM16|55\nM20|70\n"},
        {"Cancel", IDCANCEL, false, "M12|40\nM16|55\n"},
    };
    for (const auto& c : cases) {
        win::ScriptedUser user;
        // Everything is captured by reference, which works because the script runs inside
        // startGridDialog while the loop variable is still alive.
        user.onModal(IDD_DLG_STRING_TABLE, [&](win::ModalDriver& d) {
            CString caption;
            d.dialog()->GetWindowText(caption);
            EXPECT_EQ(caption, "Bolts") << c.what;
            EXPECT_EQ(d.text(IDC_STRING_TABLE_ADD), "Add");
            EXPECT_EQ(d.text(IDC_STRING_TABLE_REMOVE), "Remove");
            EXPECT_EQ(d.text(IDOK), "OK");
            HWND grid = d.item(IDC_STRING_TABLE_GRID);
            ASSERT_TRUE(grid);
            EXPECT_EQ(SSGetMaxCols(grid), 2);
            EXPECT_EQ(SSGetMaxRows(grid), 2);
            EXPECT_EQ(cellData(grid, 1, SS_HEADER), "Bolt");
            EXPECT_EQ(cellData(grid, 2, SS_HEADER), "Length");
            EXPECT_EQ(cellData(grid, 2, 2), "55");

            spread::GridDriver cells(grid);
            cells.type(2, 1, "45");
            // The click makes row 2 active. Add puts the new row after it, so the new row is
            // number 3, where M20 and 70 are typed.
            cells.click(1, 2);
            d.click(IDC_STRING_TABLE_ADD); // below the active row
            EXPECT_EQ(SSGetMaxRows(grid), 3);
            cells.type(1, 3, "M20");
            cells.type(2, 3, "70");
            d.click(c.closeWith);
            EXPECT_FALSE(d.isOpen());
        });
        Qnd_Array<Qnd_StringArray> rows = table({strings({"M12", "40"}), strings({"M16", "55"})});
        // The empty array means no row headers, and true allows the editing that the Add and
        // Remove buttons serve.
        EXPECT_EQ(startGridDialog(strings({"Bolt", "Length"}), Qnd_StringArray(), rows, true, "",
                                  "Bolts"),
                  c.result)
            << c.what;
        EXPECT_EQ(listing(rows), c.rows) << c.what;
        EXPECT_TRUE(user.unexpected().empty()) << c.what;
    }
}

TEST_F(DlgStringTableTest, RowHeadersCountAsAColumnOfTheWidth) {
    for (bool withRowHeaders : {false, true}) {
        win::ScriptedUser user;
        user.onModal(IDD_DLG_STRING_TABLE, [&](win::ModalDriver& d) {
            HWND grid = d.item(IDC_STRING_TABLE_GRID);
            // The header column is switched on only when row headers are passed.
            EXPECT_EQ(SSGetBool(grid, 4) != FALSE, withRowHeaders);
            int header = 0, first = 0, second = 0;
            SSGetColWidthInPixels(grid, 0, &header);
            SSGetColWidthInPixels(grid, 1, &first);
            SSGetColWidthInPixels(grid, 2, &second);
            // The data columns share the width equally in both runs: two shares without row
            // headers, three with them.
            EXPECT_EQ(first, second);
            if (withRowHeaders) {
                EXPECT_EQ(header, first) << "the header column takes an even share";
                EXPECT_EQ(cellData(grid, SS_HEADER, 2), "Second");
            }
            // With editing switched off, the two buttons are hidden and the rows come back as they
            // were given.
            EXPECT_FALSE(d.visible(IDC_STRING_TABLE_ADD));
            EXPECT_FALSE(d.visible(IDC_STRING_TABLE_REMOVE));
            d.click(IDOK);
        });
        Qnd_Array<Qnd_StringArray> rows = table({strings({"a", "b"}), strings({"c", "d"})});
        EXPECT_TRUE(startGridDialog(
            strings({"X", "Y"}), withRowHeaders ? strings({"First", "Second"}) : Qnd_StringArray(),
            rows, false, "DLG_TEST_TABLE", "T"));
        EXPECT_EQ(listing(rows), "a|b\nc|d\n");
        EXPECT_TRUE(user.unexpected().empty());
    }
}

TEST_F(DlgStringTableTest, RemoveTakesTheActiveRowAndNoHeadersShowNothing) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_STRING_TABLE, [&](win::ModalDriver& d) {
        spread::GridDriver cells(d.item(IDC_STRING_TABLE_GRID));
        // Row 2 is active, so the first Remove leaves "1" and "3". The next two empty the table
        // and the fourth finds no row.
        cells.click(1, 2);
        d.click(IDC_STRING_TABLE_REMOVE);
        d.click(IDC_STRING_TABLE_REMOVE);
        d.click(IDC_STRING_TABLE_REMOVE);
        d.click(IDC_STRING_TABLE_REMOVE); // nothing left to remove
        d.click(IDC_STRING_TABLE_ADD);    // the first row of an empty table
        cells.type(1, 1, "new");
        d.click(IDOK);
    });
    Qnd_Array<Qnd_StringArray> rows = table({strings({"1"}), strings({"2"}), strings({"3"})});
    EXPECT_TRUE(startGridDialog(strings({"N"}), Qnd_StringArray(), rows, true, "", "T"));
    // The row added to the empty table is the only one handed back, so none of the removed rows
    // return.
    EXPECT_EQ(listing(rows), "new\n");

    // Row headers alone are not enough: the call returns false at once and leaves the rows as they
    // were.
    EXPECT_FALSE(startGridDialog(Qnd_StringArray(), strings({"r"}), rows, true, "", "T"));
    EXPECT_EQ(listing(rows), "new\n");
    EXPECT_EQ(user.modalDialogs().size(), 1u) << "no dialog without column headers";
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
