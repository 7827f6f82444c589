// The size-and-headers dialog through the scripted user on dialog resource 176.
#include "grid/dlg_size_headers.h"

#include "grid/qnd_spread.h"
#include "grid_test_support.h"
#include "res/dlg_size_headers_res.h"
#include "spread/grid_driver.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

using grid_test::cellData;

// A grid of 2 columns and 3 rows whose names are in the header cells: row 0 holds the column names
// and column 0 the row names.
class DlgSizeHeadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid_test::registerGridDialogs();
        ASSERT_TRUE(grid_test::createGrid(grid, parent.wnd, 1196));
        grid.SetMaxCols(2);
        grid.SetMaxRows(3);
        // Column 0 is the header column and row 0 the header row, so these sizes have to appear in
        // the dialog as header width 60 and header height 22.
        grid.SetColWidthInPixels(0, 60);
        grid.SetRowHeightInPixels(0, 22);
        grid.SetData(1, 0, "Bolt");
        grid.SetData(2, 0, "Length");
        grid.SetData(0, 1, "a");
        grid.SetData(0, 2, "b");
        grid.SetData(0, 3, "c");
        grid.setModified(false);
    }
    grid_test::ParentWindow parent;
    Qnd_Spread grid;
};

TEST_F(DlgSizeHeadersTest, MoreRowsKeepTheNamesTypedSoFar) {
    win::ScriptedUser user;
    // The script is queued before editGridSize, because that call returns only when the dialog has
    // closed.
    user.onModal(IDD_DLG_SIZE_HEADERS, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(IDC_SIZE_COLUMNS), "2");
        EXPECT_EQ(d.text(IDC_SIZE_ROWS), "3");
        EXPECT_EQ(d.text(IDC_SIZE_HEADER_HEIGHT), "22");
        EXPECT_EQ(d.text(IDC_SIZE_HEADER_WIDTH), "60");
        EXPECT_EQ(d.text(IDC_SIZE_ROWS_LABEL), "Rows:");
        // The dialog edits the names in two small grids. Row names stand below each other in
        // column 1, so row 3 is at (1, 3), and column names stand side by side in row 1, so column
        // 2 is at (2, 1).
        HWND rows = d.item(IDC_SIZE_ROW_NAMES);
        HWND columns = d.item(IDC_SIZE_COLUMN_NAMES);
        EXPECT_EQ(cellData(columns, 2, 1), "Length");
        spread::GridDriver(rows).type(1, 3, "third");

        d.type(IDC_SIZE_ROWS, "5");
        // The new count reaches the preview while it is typed, without OK. A failing ASSERT leaves
        // only this script, not the test around it.
        ASSERT_EQ(SSGetMaxRows(rows), 5);
        EXPECT_EQ(cellData(rows, 1, 1), "a");
        EXPECT_EQ(cellData(rows, 1, 3), "third");
        EXPECT_EQ(cellData(rows, 1, 4), "");
        EXPECT_EQ(cellData(rows, 1, 5), "");
        spread::GridDriver(rows).type(1, 5, "fifth");
        d.type(IDC_SIZE_ROWS, "2");
        d.type(IDC_SIZE_ROWS, "5");
        EXPECT_EQ(cellData(rows, 1, 5), "fifth") << "a smaller count only hides names";

        d.type(IDC_SIZE_HEADER_WIDTH, "80");
        int width = 0;
        // The names grid shows row headers in its own column 1, so that column takes the header
        // width as it is typed.
        SSGetColWidthInPixels(rows, 1, &width);
        EXPECT_EQ(width, 80);
        d.click(IDOK);
        EXPECT_FALSE(d.isOpen());
    });
    // OK carries the names from the previews into the header cells. Row 4, which was never named,
    // gets an empty header and not its number.
    EXPECT_TRUE(editGridSize(&grid));
    EXPECT_EQ(grid.GetMaxRows(), 5);
    EXPECT_EQ(grid.GetMaxCols(), 2);
    EXPECT_EQ(cellData(grid.m_hWnd, 0, 3), "third");
    EXPECT_EQ(cellData(grid.m_hWnd, 0, 4), "");
    EXPECT_EQ(cellData(grid.m_hWnd, 0, 5), "fifth");
    EXPECT_EQ(cellData(grid.m_hWnd, 1, 0), "Bolt");
    int width = 0;
    grid.GetColWidthInPixels(0, &width);
    EXPECT_EQ(width, 80);
    EXPECT_TRUE(grid.isModified());
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(DlgSizeHeadersTest, CountsThatAreNoPositiveNumbersWithinTheLimitsAreRefused) {
    // Zero, a negative number, letters, a digit followed by a letter, nothing, a number above the
    // column limit, and one too large for a 32-bit integer.
    const char* bad[] = {"0", "-2", "abc", "3x", "", "100001", "99999999999"};
    win::ScriptedUser user;
    user.onModal(IDD_DLG_SIZE_HEADERS, [&](win::ModalDriver& d) {
        HWND columns = d.item(IDC_SIZE_COLUMN_NAMES);
        for (const char* text : bad) {
            d.type(IDC_SIZE_COLUMNS, text);
            EXPECT_EQ(SSGetMaxCols(columns), 2) << text << ": the preview keeps the last count";
            d.click(IDOK);
            EXPECT_TRUE(d.isOpen()) << text;
            // OK keeps the dialog open and puts the focus on the field that has to be corrected.
            EXPECT_EQ(d.focusId(), (int)IDC_SIZE_COLUMNS) << text;
        }
        // The columns must be valid now, or OK would stop at them and the row count would not be
        // shown to be refused by itself.
        d.type(IDC_SIZE_COLUMNS, "4");
        d.type(IDC_SIZE_ROWS, "1000001");
        d.click(IDOK);
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(d.focusId(), (int)IDC_SIZE_ROWS);
        // Blanks around a number are accepted, unlike other characters.
        d.type(IDC_SIZE_ROWS, " 3 ");
        d.click(IDOK);
        EXPECT_FALSE(d.isOpen());
    });
    EXPECT_TRUE(editGridSize(&grid));
    EXPECT_EQ(grid.GetMaxCols(), 4);
    EXPECT_EQ(grid.GetMaxRows(), 3);
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(DlgSizeHeadersTest, CancelLeavesTheGridAsItWas) {
    win::ScriptedUser user;
    user.onModal(IDD_DLG_SIZE_HEADERS, [](win::ModalDriver& d) {
        d.type(IDC_SIZE_COLUMNS, "6");
        // Column 5 exists in the preview only because the count was raised to 6 just before.
        spread::GridDriver(d.item(IDC_SIZE_COLUMN_NAMES)).type(5, 1, "Mass");
        d.type(IDC_SIZE_HEADER_HEIGHT, "40");
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(editGridSize(&grid));
    EXPECT_EQ(grid.GetMaxCols(), 2);
    EXPECT_EQ(cellData(grid.m_hWnd, 2, 0), "Length");
    int height = 0;
    grid.GetRowHeightInPixels(0, &height);
    EXPECT_EQ(height, 22);
    EXPECT_FALSE(grid.isModified());
    // Without a grid the call returns false and no dialog opens, as no script is left to answer
    // one.
    EXPECT_FALSE(editGridSize(nullptr));
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
