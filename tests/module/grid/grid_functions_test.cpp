/*
 * Exercises the free functions that set up, format, edit and read a TSpread, with each test making
 * its own grid window. A test calls the function and then reads the outcome back by another route:
 * cell types from GetCellType, fonts through the grid driver, text through getCellStr. getCellStr
 * is itself checked in the last table of cases, so a fault there can upset the other text checks
 * too. The row tests share a fixture whose first column is labelled by row, so an inserted or
 * deleted row shows as a shift in that list.
 */
#include "grid/grid_functions.h"

#include "grid/qnd_spread.h"
#include "grid_window_support.h"
#include "spread/cell_type.h"
#include "spread/grid_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

grid_test::CellFont fontAt(TSpread& grid, int column, int row) {
    return grid_test::cellFont(grid.m_hWnd, column, row);
}

// The result flag of getCellStr is dropped here, so an empty cell and a cell past the grid both
// come back as "".
std::string data(TSpread& grid, int column, int row) {
    CString text;
    getCellStr(&grid, column, row, text, kSpreadText);
    return text.str();
}

// expectedRows stands apart from rows because the two can differ: a read-only grid asked for 0
// rows ends up with 1.
struct ParameterGridCase {
    int columns, rows;
    bool editable;
    int expectedRows;
};

TEST(GridFunctionsTest, SetsUpAParameterGrid) {
    const ParameterGridCase cases[] = {
        {3, 0, false, 1}, // a selection grid keeps one row to show
        {3, 4, true, 4},
    };
    for (const ParameterGridCase& c : cases) {
        SCOPED_TRACE(c.editable ? "editable" : "read-only");
        // The window starts with 7 columns and 9 rows, more than either case asks for, so the
        // counts checked below must have been set by the call.
        TestGridWindow w(300, 200, 7, 9);
        TSpread& grid = w.grid;
        // The text and the two flags are the opposite of what the call must leave behind, so those
        // checks cannot pass merely on how a new grid starts out.
        grid.SetData(1, 1, "left over");
        grid.SetBool(SSB_HEADERCOLCOUNTED, TRUE);
        grid.SetBool(SSB_AUTOCALC, TRUE);

        setupParameterGrid(&grid, c.columns, c.rows, c.editable);

        EXPECT_EQ(grid.GetMaxCols(), c.columns);
        EXPECT_EQ(grid.GetMaxRows(), c.expectedRows);
        EXPECT_EQ(data(grid, 1, 1), ""); // the grid was reset first
        EXPECT_FALSE(grid.GetBool(SSB_HEADERCOLCOUNTED));
        EXPECT_FALSE(grid.GetBool(SSB_AUTOCALC));
        EXPECT_TRUE(grid.GetBool(SSB_REDRAW));
        SSCELLTYPE type;
        // The far corner is read, 3,1 in the first case and 3,4 in the second, because a range
        // that stopped one column or row short would miss it.
        ASSERT_TRUE(grid.GetCellType(c.columns, c.expectedRows, &type));
        EXPECT_EQ(type.Type, SS_TYPE_EDIT);
        EXPECT_EQ(type.Style, 4);
        // The cast gives null for another kind of cell type, and the assertion then ends the test
        // before maxLength is called through it.
        auto edit = std::dynamic_pointer_cast<const spread::EditCellType>(type.type);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->maxLength(), 100);
        EXPECT_EQ(fontAt(grid, 0, SS_HEADER), (grid_test::CellFont{"Tahoma", 15, true}));
        EXPECT_EQ(fontAt(grid, c.columns, SS_HEADER), (grid_test::CellFont{"Tahoma", 15, true}));
        EXPECT_EQ(fontAt(grid, c.columns, c.expectedRows),
                  (grid_test::CellFont{"Tahoma", 15, false}));
        WORD tipStatus = 0;
        LOGFONT tipFont{};
        grid.GetTextTip(&tipStatus, nullptr, &tipFont, nullptr, nullptr);
        EXPECT_EQ(tipStatus, 1);
        EXPECT_STREQ(tipFont.lfFaceName, "Tahoma");
        // Counting starts at 0 so that the row header column is held to the same width as the data
        // columns.
        for (int col = 0; col <= c.columns; ++col)
            EXPECT_EQ(w.width(col), 100) << "column " << col;

        // A read-only grid takes no typing; an editable one takes it and Enter moves on.
        spread::GridDriver(grid.m_hWnd).type(1, 1, "typed");
        EXPECT_EQ(data(grid, 1, 1), c.editable ? "typed" : "");
        SS_COORD col = 0, row = 0;
        grid.GetActiveCell(&col, &row);
        EXPECT_EQ(row, c.editable ? 2 : 1);
    }
}

TEST(GridFunctionsTest, CellFontWithAndWithoutTextTips) {
    TestGridWindow w(300, 200, 3, 3);
    TSpread& grid = w.grid;
    LOGFONT none{};
    // Known tip settings, with two unlike colours, let the later reads tell which of them
    // setCellFont changed.
    grid.SetTextTip(0, 500, &none, 0x123456, 0x654321);

    // The range ends at 2,2 and the last flag asks for no tips. Cell 2,2 must take the new font,
    // while 3,3 just outside must keep Arial 10.
    setCellFont(&grid, 1, 1, 2, 2, {"Arial", 13, true, false});
    EXPECT_EQ(fontAt(grid, 2, 2), (grid_test::CellFont{"Arial", 13, true}));
    EXPECT_EQ(fontAt(grid, 3, 3), (grid_test::CellFont{"Arial", 10, false}));
    // Starting at 9 makes the 0 expected below proof that GetTextTip wrote the status.
    WORD status = 9;
    LONG delay = 0;
    LOGFONT font{};
    COLORREF back = 0, fore = 0;
    grid.GetTextTip(&status, &delay, &font, &back, &fore);
    EXPECT_EQ(status, 0); // no tips asked: untouched
    EXPECT_EQ(delay, 500);

    // With tips asked for, the tip takes the same font as the cell, its status goes from 0 to 1
    // and its delay from 500 to 0.
    setCellFont(&grid, 3, 3, 3, 3, {"Tahoma", 15, false, true});
    EXPECT_EQ(fontAt(grid, 3, 3), (grid_test::CellFont{"Tahoma", 15, false}));
    grid.GetTextTip(&status, &delay, &font, &back, &fore);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(delay, 0);
    EXPECT_STREQ(font.lfFaceName, "Tahoma");
    EXPECT_EQ(font.lfHeight, 15);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(back, 0x123456u); // the colours stay
    EXPECT_EQ(fore, 0x654321u);
}

TEST(GridFunctionsTest, EditAndComboCellRanges) {
    TestGridWindow w(300, 200, 4, 4);
    TSpread& grid = w.grid;
    // Columns 1 to 3 each get a type over all four rows and column 4 gets none, so reading row 4
    // checks the end of each range and column 4 checks that nothing spilled over.
    setEditCellRange(&grid, 1, 1, 1, 4);
    Qnd_StringArray items;
    items.append("a").append("b").append("c");
    setComboCellRange(&grid, 2, 1, 2, 4, items, false);
    setComboCellRange(&grid, 3, 1, 3, 4, items, true);

    SSCELLTYPE type;
    ASSERT_TRUE(grid.GetCellType(1, 4, &type));
    EXPECT_EQ(type.Type, SS_TYPE_EDIT);
    EXPECT_EQ(type.Style, 0x400000);
    // The two combo calls differ in their last argument, so column 2 must not be editable and
    // column 3 must be.
    for (int col : {2, 3}) {
        ASSERT_TRUE(grid.GetCellType(col, 4, &type));
        EXPECT_EQ(type.Type, SS_TYPE_COMBOBOX);
        auto combo = std::dynamic_pointer_cast<const spread::ComboBoxCellType>(type.type);
        ASSERT_TRUE(combo);
        EXPECT_EQ(combo->items(), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(combo->editable(), col == 3);
    }
    ASSERT_TRUE(grid.GetCellType(4, 4, &type));
    EXPECT_NE(type.Type, SS_TYPE_COMBOBOX);
}

// The typed-block functions that the grid window builds on say whether the type took.
TEST(GridFunctionsTest, EditAndComboCellTypesReportWhetherTheyTook) {
    TestGridWindow w(300, 200, 4, 4);
    TSpread& grid = w.grid;
    Qnd_StringArray items;
    items.append("a").append("b");
    // The typed-block functions take the style from the caller, and the cell must report the same
    // value back.
    EXPECT_TRUE(setEditCellType(&grid, 1, 1, 1, 4, 0x110000, 200));
    EXPECT_TRUE(setComboCellType(&grid, 2, 1, 2, 4, items, 0x100002));
    SSCELLTYPE type;
    ASSERT_TRUE(grid.GetCellType(1, 4, &type));
    EXPECT_EQ(type.Style, 0x110000);
    ASSERT_TRUE(grid.GetCellType(2, 4, &type));
    EXPECT_EQ(type.Style, 0x100002);

    // Rows 1 to 4 of this range exist and row 5 does not; a range that is partly inside the grid
    // is refused as well.
    EXPECT_FALSE(setEditCellType(&grid, 1, 1, 1, 5, 0, 10)) << "past the last row";
    EXPECT_FALSE(setComboCellType(&grid, 5, 1, 5, 1, items, 0)) << "past the last column";
    EXPECT_FALSE(setEditCellType(nullptr, 1, 1, 1, 1, 0, 10));
    EXPECT_FALSE(setComboCellType(nullptr, 1, 1, 1, 1, items, 0));
}

class ActiveRowTest : public ::testing::Test {
protected:
    // Rows 1 to 3 of the first column become "r1" to "r3". The grid already exists here, as w is
    // built with the fixture object.
    void SetUp() override {
        for (int row = 1; row <= 3; ++row)
            w.grid.SetData(1, row, ("r" + std::to_string(row)).c_str());
    }
    // The list is as long as the grid's current row count, so one comparison checks the number of
    // rows as well as their order.
    std::vector<std::string> column1() {
        std::vector<std::string> out;
        for (int row = 1; row <= w.grid.GetMaxRows(); ++row)
            out.push_back(data(w.grid, 1, row));
        return out;
    }
    std::pair<int, int> active() {
        SS_COORD col = 0, row = 0;
        w.grid.GetActiveCell(&col, &row);
        return {col, row};
    }
    TestGridWindow w{300, 200, 2, 3};
};

TEST_F(ActiveRowTest, InsertsAnEmptyRowBelowTheActiveCell) {
    // The new row becomes row 3, "r3" moves down to row 4, and the active cell goes from 2,2 to
    // 2,3 in the same column. The focus is put on the parent first, so that finding it on the grid
    // afterwards shows the function moved it.
    w.grid.SetActiveCell(2, 2);
    ::SetFocus(w.parent.wnd.m_hWnd);
    EXPECT_TRUE(insertRowBelowActive(&w.grid));
    EXPECT_EQ(column1(), (std::vector<std::string>{"r1", "r2", "", "r3"}));
    EXPECT_EQ(active(), std::make_pair(2, 3));
    EXPECT_EQ(::GetFocus(), w.grid.m_hWnd);
    // Column 0 is included because the header cell of the new row must get the font too.
    for (int col : {0, 1, 2})
        EXPECT_EQ(fontAt(w.grid, col, 3), (grid_test::CellFont{"Tahoma", 15, false}));

    // Row 4 of 4 is active, so the new row is added at the end as row 5 and becomes active.
    w.grid.SetActiveCell(1, 4); // below the last row
    EXPECT_TRUE(insertRowBelowActive(&w.grid));
    EXPECT_EQ(column1(), (std::vector<std::string>{"r1", "r2", "", "r3", ""}));
    EXPECT_EQ(active(), std::make_pair(1, 5));
}

TEST_F(ActiveRowTest, DeletesTheActiveRow) {
    // Deleting row 2 of 3 pulls "r3" up into its place, so the active cell stays at 2,2 but now
    // lies in another row. The parent has the focus beforehand for the same reason as in the
    // insert test.
    w.grid.SetActiveCell(2, 2);
    ::SetFocus(w.parent.wnd.m_hWnd);
    EXPECT_TRUE(deleteActiveRow(&w.grid));
    EXPECT_EQ(column1(), (std::vector<std::string>{"r1", "r3"}));
    EXPECT_EQ(active(), std::make_pair(2, 2));
    EXPECT_EQ(::GetFocus(), w.grid.m_hWnd);

    // The last row: the new last row becomes active, never a row the grid lacks.
    EXPECT_TRUE(deleteActiveRow(&w.grid));
    EXPECT_EQ(column1(), (std::vector<std::string>{"r1"}));
    EXPECT_EQ(active(), std::make_pair(2, 1));
    // Deleting the only row brings the count to 0. A further call must report false and leave the
    // count there.
    EXPECT_TRUE(deleteActiveRow(&w.grid));
    EXPECT_EQ(w.grid.GetMaxRows(), 0);
    EXPECT_FALSE(deleteActiveRow(&w.grid)); // nothing left to delete
    EXPECT_EQ(w.grid.GetMaxRows(), 0);

    EXPECT_FALSE(deleteActiveRow(nullptr));
    EXPECT_FALSE(insertRowBelowActive(nullptr));
}

struct CellTextCase {
    const char* name;
    int column, row, kind;
    bool expected;
    const char* text;
};

TEST(GridFunctionsTest, ReadsACellAsText) {
    TestGridWindow w(300, 200, 3, 3);
    TSpread& grid = w.grid;
    grid.SetData(1, 1, "Beam");
    // One cell serves two kinds of reading: the formula kind gives the source "1+2", the value
    // kind its result "3".
    grid.SetFormula(2, 1, "1+2", TRUE);
    grid.SetCellTag(0, 0, "settings");
    grid.SetCellTag(3, 3, "tagged");
    const CellTextCase cases[] = {
        {"text", 1, 1, kSpreadText, true, "Beam"},
        {"formula", 2, 1, kSpreadFormula, true, "1+2"},
        {"computed value", 2, 1, kSpreadValue, true, "3"},
        {"tag of the corner cell", 0, 0, kSpreadTag, true, "settings"},
        {"tag of a cell", 3, 3, kSpreadTag, true, "tagged"},
        {"an empty cell gives nothing", 3, 2, kSpreadText, false, ""},
        {"a cell without formula", 1, 1, kSpreadFormula, false, ""},
        {"an unknown kind reads nothing", 1, 1, 4, false, ""},
        {"a cell past the grid", 9, 9, kSpreadText, false, ""},
    };
    for (const CellTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both outputs start as "stale", so a failed read must also empty the text and not just
        // return false.
        Qnd_String text = "stale";
        EXPECT_EQ(getGridCellText(&grid, c.column, c.row, text, c.kind), c.expected);
        EXPECT_STREQ(text.c_str(), c.text);
        CString str = "stale";
        EXPECT_EQ(getCellStr(&grid, c.column, c.row, str, c.kind), c.expected);
        EXPECT_STREQ(str, c.text);
    }
    Qnd_String text = "stale";
    EXPECT_FALSE(getGridCellText(nullptr, 1, 1, text, kSpreadText));
    EXPECT_STREQ(text.c_str(), "");
}

} // namespace
