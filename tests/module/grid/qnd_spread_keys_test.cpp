// Keys in a grid: Tab leaves it forwards at its last free cell and Shift+Tab
// backwards at its first, locked cells and spans counted out; F3 opens the find
// dialog and then searches; F8 switches option 13.
#include "grid/qnd_spread.h"

#include "grid/dlg_find_replace.h"
#include "grid_host_support.h"
#include "res/dlg_find_replace_res.h"

#include <gtest/gtest.h>

namespace gridtest {
namespace {

using QndSpreadKeysTest = GridHostTest;

TEST_F(QndSpreadKeysTest, TabLeavesTheGridOnlyAtItsEdgeCells) {
    const struct {
        const char* what;
        int col, row;
        bool shift;
        int code;
        int focus; // the control with the focus afterwards; 0: the key goes on as usual
    } cases[] = {
        {"Tab on the last free cell", 2, 3, false, kSpreadTabForward, kEditId},
        {"Shift+Tab on the first free cell", 2, 1, true, kSpreadTabBackward, kButtonId},
        {"Tab elsewhere", 2, 2, false, kSpreadTabStay, 0},
        {"Shift+Tab elsewhere", 3, 2, true, kSpreadTabStay, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialog = std::make_unique<GridHostDialog>();
        open(3, 3);
        grid().lockColumn(1);       // column 1 is never free
        grid().SetLock(3, 3, TRUE); // nor the last cell
        grid().SetActiveCell(c.col, c.row);
        grid().SetFocus();
        driver().key(VK_TAB, c.shift);
        ASSERT_EQ(dialog->tabCodes.size(), 1u);
        EXPECT_EQ(dialog->tabCodes[0], c.code);
        if (c.focus) {
            EXPECT_EQ(focusId(), c.focus);
        }
        dialog->DestroyWindow();
    }
}

// Outside edit mode Tab goes from free cell to free cell and leaves the grid only at
// its exit cells, whether the dialog asks the grid itself or leaves the key to the
// dialog manager.
TEST_F(QndSpreadKeysTest, TabMovesWithinTheGridAndLeavesItAtTheExitCells) {
    const struct {
        const char* what;
        int col, row;
        bool shift;
        int focus; // the control with the focus afterwards
        int to;    // column * 10 + row of the active cell afterwards
    } cases[] = {
        {"Tab from a middle cell", 2, 2, false, kPlaceholderId, 32},
        {"Tab at the end of a row", 3, 1, false, kPlaceholderId, 22},
        {"Shift+Tab from a middle cell", 2, 2, true, kPlaceholderId, 31},
        {"Tab on the last free cell", 2, 3, false, kEditId, 23},
        {"Shift+Tab on the first free cell", 2, 1, true, kButtonId, 21},
    };
    for (bool asks : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (asks ? ", dialog asks" : ", dialog manager"));
            dialog = std::make_unique<GridHostDialog>();
            dialog->asksGridOnTab = asks;
            open(3, 3);
            grid().lockColumn(1);
            grid().SetLock(3, 3, TRUE);
            grid().SetActiveCell(c.col, c.row);
            grid().SetFocus();
            driver().key(VK_TAB, c.shift);
            EXPECT_EQ(focusId(), c.focus);
            SS_COORD col = 0, row = 0;
            grid().GetActiveCell(&col, &row);
            EXPECT_EQ(col * 10 + row, c.to);
            dialog->DestroyWindow();
        }
    }
}

TEST_F(QndSpreadKeysTest, OtherKeysAndUnfocusedGridsGiveNoExit) {
    open(2, 2);
    grid().SetActiveCell(2, 2);
    int code = -1;
    grid().SetFocus();
    EXPECT_FALSE(grid().checkTabExit(VK_RETURN, code));
    EXPECT_EQ(code, kSpreadTabNotHere);
    dialog->GetDlgItem(kEditId)->SetFocus();
    EXPECT_FALSE(grid().checkTabExit(VK_TAB, code)) << "the focus is not in the grid";
    grid().SetFocus();
    grid().hide();
    EXPECT_FALSE(grid().checkTabExit(VK_TAB, code)) << "a hidden grid";
}

TEST_F(QndSpreadKeysTest, FreeCellsSkipLockedCellsAndSpansWithALockedAnchor) {
    open(3, 3);
    grid().lockColumn(1);
    grid().AddCellSpan(2, 1, 2, 1);
    grid().SetLock(2, 1, TRUE);     // the span's anchor: its other cell is not free either
    grid().AddCellSpan(2, 3, 2, 1); // an unlocked anchor: the last walk meets (3, 3)
    int col = 0, row = 0;
    ASSERT_TRUE(grid().getFirstFreeCell(col, row));
    EXPECT_EQ(std::pair(col, row), std::pair(2, 2));
    ASSERT_TRUE(grid().getLastFreeCell(col, row));
    EXPECT_EQ(std::pair(col, row), std::pair(2, 3)) << "the anchor's column";
    ASSERT_TRUE(grid().activateEdgeCell(false));
    SS_COORD c = 0, r = 0;
    grid().GetActiveCell(&c, &r);
    EXPECT_EQ(std::pair(int(c), int(r)), std::pair(2, 3));

    grid().SetLockRange(1, 1, 3, 3, TRUE);
    EXPECT_FALSE(grid().getFirstFreeCell(col, row));
    EXPECT_FALSE(grid().activateEdgeCell(true));
}

TEST_F(QndSpreadKeysTest, F8SwitchesOption13) {
    open(2, 2);
    grid().setDefaultLook(0);
    ASSERT_FALSE(grid().getF8Option());
    grid().SetFocus();
    driver().key(VK_F8);
    EXPECT_TRUE(grid().getF8Option());
    driver().key(VK_F8);
    EXPECT_FALSE(grid().getF8Option());
}

} // namespace
} // namespace gridtest

namespace gridtest {
namespace {

// The first F3 only opens the grid's find dialog; once the user has typed what to
// find, the next F3 in the grid shows the next occurrence.
TEST_F(QndSpreadKeysTest, F3OpensTheFindDialogFirstAndSearchesNext) {
    open(3, 3);
    grid().SetData(2, 3, "IPE 200");
    grid().SetActiveCell(1, 1);
    grid().SetFocus();
    driver().key(VK_F3);
    DlgFindReplace* find = findReplaceOf(grid());
    ASSERT_NE(find, nullptr);
    SS_COORD c = 0, r = 0;
    grid().GetActiveCell(&c, &r);
    EXPECT_EQ(std::pair(int(c), int(r)), std::pair(1, 1)) << "nothing searched yet";
    EXPECT_FALSE(grid().GetEditMode());

    win::ModalDriver(*user, find->m_hWnd, IDD_DLG_FIND_REPLACE).type(IDC_FIND_TEXT, "ipe");
    grid().SetFocus();
    driver().key(VK_F3);
    grid().GetActiveCell(&c, &r);
    EXPECT_EQ(std::pair(int(c), int(r)), std::pair(2, 3));
    int start = 0, end = 0;
    ASSERT_TRUE(grid().getEditSelection(start, end));
    EXPECT_EQ(std::pair(start, end), std::pair(0, 3));

    HWND findWindow = find->m_hWnd;
    dialog->DestroyWindow();
    EXPECT_FALSE(IsWindow(findWindow)) << "the find dialog ends with its grid";
}

} // namespace
} // namespace gridtest
