// Selection and search in a grid: the active cell, selected rows, finding whole or
// partial values, and selecting and replacing found text in a cell.
#include "grid/qnd_spread.h"

#include "grid_host_support.h"

#include <gtest/gtest.h>

namespace gridtest {
namespace {

using QndSpreadSelectionTest = GridHostTest;

TEST_F(QndSpreadSelectionTest, SelectionFallsBackToTheActiveCell) {
    open(4, 4);
    grid().SetActiveCell(3, 2);
    int c1, r1, c2, r2;
    // With no block selected, the active cell counts as a block of one cell, with equal corners.
    ASSERT_TRUE(grid().getSelection(c1, r1, c2, r2));
    EXPECT_EQ((std::vector<int>{c1, r1, c2, r2}), (std::vector<int>{3, 2, 3, 2}));
    ASSERT_TRUE(grid().selectRow(4));
    EXPECT_EQ(grid().getSelectedRow(), 4);
    EXPECT_EQ(grid().getSelectedCol(), -1) << "the whole row";
    ASSERT_TRUE(grid().setSelection(2, 1, 3, 3));
    grid().getSelection(c1, r1, c2, r2);
    EXPECT_EQ((std::vector<int>{c1, r1, c2, r2}), (std::vector<int>{2, 1, 3, 3}));
}

TEST_F(QndSpreadSelectionTest, FindsWholeOrPartialValuesFromTheStartCellOn) {
    open(3, 3);
    const char* cells[3][3] = {{"HEA 200", "IPE", ""}, {"", "hea 200", "x"}, {"UPN", "", "HEA"}};
    // The table is indexed row first and from 0, the grid column first and from 1.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            grid().SetData(c, r, cells[r - 1][c - 1]);
    // The search runs to the end of the start row, then through the following rows from column 1,
    // ignoring case. From (2, 1) "hea 200" passes "IPE" and two empty cells and hits (2, 2), not
    // the match behind it at (1, 1). As a whole value "HEA" skips both "HEA 200" cells and is
    // found at (3, 3).
    const struct {
        const char* text;
        bool part;
        int startCol, startRow;
        bool found;
        int col, row;
    } cases[] = {
        {"hea 200", false, 1, 1, true, 1, 1},
        {"hea 200", false, 2, 1, true, 2, 2}, // on from the start column, then whole rows
        {"HEA", false, 1, 1, true, 3, 3},
        {"EA", true, 2, 2, true, 2, 2},
        {"EA", true, 3, 2, true, 3, 3},
        {"HEB", true, 1, 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.part ? " part" : " whole"));
        int col = 0, row = 0;
        EXPECT_EQ(grid().find(c.text, c.part, c.startCol, c.startRow, col, row), c.found);
        if (c.found) {
            EXPECT_EQ(col, c.col);
            EXPECT_EQ(row, c.row);
        }
    }
    int col = 0;
    EXPECT_FALSE(grid().findInRow("UPN", false, 4, 1, col)) << "no such row";
}

TEST_F(QndSpreadSelectionTest, FoundTextIsSelectedInTheEditedCellAndReplaced) {
    open(3, 3);
    grid().SetData(2, 3, "IPE 200 / IPE 300");
    // Positions count from 0. The first "IPE" starts at 0, before the start position 1, so the one
    // at 10 is taken; the end, 13, lies just after its last letter.
    ASSERT_TRUE(grid().selectFoundText("ipe", 2, 3, 1));
    EXPECT_TRUE(grid().GetEditMode());
    SS_COORD c = 0, r = 0;
    grid().GetActiveCell(&c, &r);
    EXPECT_EQ(std::pair(int(c), int(r)), std::pair(2, 3));
    int start = 0, end = 0;
    ASSERT_TRUE(grid().getEditSelection(start, end));
    EXPECT_EQ(std::pair(start, end), std::pair(10, 13)) << "the second one, from position 1";
    // A selection inside the cell exists only during editing, so leaving edit mode makes the query
    // fail.
    grid().SetEditMode(FALSE);
    EXPECT_FALSE(grid().getEditSelection(start, end));
    EXPECT_FALSE(grid().selectFoundText("HEA", 2, 3, 0));

    // One call replaces every occurrence and ignores case in the search text.
    ASSERT_TRUE(grid().replaceInCell(2, 3, "ipe", "HEA"));
    EXPECT_EQ(text(2, 3), "HEA 200 / HEA 300");
}

} // namespace
} // namespace gridtest
