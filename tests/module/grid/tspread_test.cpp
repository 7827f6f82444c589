/*
 * Checks the grid window class against the spreadsheet library beneath it. One test creates the
 * window and inspects it as a child of its parent, the next sends values through the members and
 * compares what comes back, and the last calls members while there is no window.
 */
#include "grid/tspread.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives a grid the real window it needs as parent. Tests declare it before the grid, so it is
// destroyed after it.
struct Parent {
    CWnd wnd;
    Parent() {
        wnd.CreateEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr);
    }
};

TEST(TSpreadTest, CreatesTheGridWindowAsAChild) {
    Parent parent;
    TSpread grid;
    EXPECT_STREQ(grid.GetRuntimeClass()->m_lpszClassName, "TSpread");
    EXPECT_TRUE(grid.IsKindOf(RUNTIME_CLASS(CWnd)));
    ASSERT_TRUE(grid.Create(0x50000000, CRect(10, 20, 310, 220), &parent.wnd, 1196));
    char cls[32] = {};
    ::GetClassName(grid.m_hWnd, cls, sizeof cls);
    EXPECT_STREQ(cls, "fpSpread70");
    EXPECT_EQ(grid.GetDlgCtrlID(), 1196);
    EXPECT_EQ(::GetParent(grid.m_hWnd), parent.wnd.m_hWnd);
    EXPECT_EQ(grid.GetWindowTextLength(), 0);
    RECT rc;
    EXPECT_TRUE(grid.GetClientRect(&rc)); // the library's client rectangle
    // The width is 310 - 10 and the height 220 - 20; the position in the parent does not count.
    EXPECT_EQ(rc.right, 300);
    EXPECT_EQ(rc.bottom, 200);
    EXPECT_NE(grid.GetSuperWndProcAddr(), nullptr);
    EXPECT_NE(*grid.GetSuperWndProcAddr(), nullptr); // the class's own procedure, kept
}

// Members pass their arguments through and hand back the library's results.
TEST(TSpreadTest, MembersForwardToTheLibrary) {
    Parent parent;
    TSpread grid;
    ASSERT_TRUE(grid.Create(0x50000000, CRect(0, 0, 300, 200), &parent.wnd, 100));
    EXPECT_TRUE(grid.SetMaxCols(4));
    EXPECT_TRUE(grid.SetMaxRows(3));
    EXPECT_EQ(grid.GetMaxCols(), SSGetMaxCols(grid.m_hWnd));
    EXPECT_EQ(grid.GetMaxRows(), 3);
    // Row -32767 and row 0 both address the column header, so text set through one is read through
    // the other. The result 6 is the length of "Header".
    EXPECT_TRUE(grid.SetData(2, -32767, "Header"));
    char buf[32] = {};
    EXPECT_EQ(grid.GetData(2, 0, buf), 6);
    EXPECT_STREQ(buf, "Header");
    EXPECT_TRUE(grid.SetCellTag(-32767, -32767, "corner"));
    // With no buffer given, the call still returns the tag's length.
    EXPECT_EQ(grid.GetCellTag(0, 0, nullptr), 6);
    EXPECT_TRUE(grid.SetFormula(1, 1, "2*21", TRUE));
    // The formula's result is 42, so two characters.
    EXPECT_EQ(grid.GetValueLen(1, 1), 2);
    EXPECT_TRUE(grid.SetBool(7, TRUE));
    EXPECT_TRUE(grid.GetBool(7));
    SSCELLTYPE ct;
    EXPECT_EQ(grid.SetTypeCheckBox(&ct, 768, "", nullptr, 6, nullptr, 6, nullptr, 6, nullptr, 6,
                                   nullptr, 0, nullptr, 0),
              &ct);
    EXPECT_TRUE(grid.SetCellType(3, 2, &ct));
    SSCELLTYPE read;
    EXPECT_TRUE(grid.GetCellType(3, 2, &read));
    EXPECT_EQ(read.Type, 12);
    // Row 9 lies beyond the three rows, and the library's refusal is handed on.
    EXPECT_FALSE(grid.DelRow(9));
}

// Covers a grid never created and one already destroyed: calls return 0 or FALSE in both states.
TEST(TSpreadTest, MembersOfAGridWithoutWindowDoNothing) {
    TSpread never;
    EXPECT_EQ(never.GetMaxRows(), 0);
    EXPECT_FALSE(never.SetData(1, 1, "x"));
    EXPECT_EQ(never.GetCellTag(0, 0, nullptr), 0);

    Parent parent;
    TSpread gone;
    ASSERT_TRUE(gone.Create(0x50000000, CRect(0, 0, 100, 100), &parent.wnd, 7));
    gone.DestroyWindow();
    EXPECT_FALSE(gone.SetMaxRows(5));
    EXPECT_FALSE(gone.GetBool(30));
}

} // namespace
