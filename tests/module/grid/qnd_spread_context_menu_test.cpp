// The grid's context menu as the user meets it: a right click shows the entries of
// the kinds given, and the chosen entry acts on the selection.
#include "grid/qnd_spread.h"

#include "grid_host_support.h"
#include "win/clipboard.h"
#include "win/menu.h"

#include <gtest/gtest.h>

namespace gridtest {
namespace {

using QndSpreadContextMenuTest = GridHostTest;

// The order of the list is the order of the menu entries, and their command ids follow from it.
AcArray<int> kinds(std::initializer_list<int> list) {
    AcArray<int> out;
    for (int k : list)
        out.append(k);
    return out;
}

TEST_F(QndSpreadContextMenuTest, EntriesFollowTheKindsAndPasteSendsItsId) {
    open(3, 3);
    // Ids are handed out from 32811 upwards to the entries that can be chosen. The separator uses
    // none up, so Paste gets 32812 here, the same id that deletes a row in the next test.
    grid().setContextMenu(kinds({kSpreadMenuCopy, kSpreadMenuSeparator, kSpreadMenuPaste, 42}));
    win::setClipboardText("Bolt");
    grid().SetActiveCell(2, 2);
    // The answer is queued before the click because the menu opens and is answered inside
    // rightClick.
    user->answerPopupMenu(32812);
    driver().rightClick(2, 2);
    ASSERT_EQ(user->popupMenus().size(), 1u);
    const win::PopupMenuRequest& menu = user->popupMenus()[0];
    EXPECT_EQ(menu.owner, grid().m_hWnd);
    std::vector<std::pair<UINT, std::string>> items{{32811, "Copy"}, {32812, "Paste"}};
    EXPECT_EQ(menu.items, items) << "the unknown kind 42 gives no entry";
    EXPECT_EQ(GetMenuItemCount(menu.menu), 3) << "copy, separator, paste";
    EXPECT_EQ(text(2, 2), "Bolt");
    EXPECT_TRUE(grid().isModified());
}

TEST_F(QndSpreadContextMenuTest, RowsAreInsertedAndDeletedFromTheMenu) {
    open(2, 3);
    grid().setContextMenu(kinds({kSpreadMenuInsertRow, kSpreadMenuDeleteRow}));
    // Only row 2 becomes numeric, so a number cell in the new row 2 must have got its type from
    // the row it pushed down.
    grid().setNumberCells(1, 2, 2, 2, 0, false);
    for (int r = 1; r <= 3; ++r)
        grid().SetData(1, r, std::to_string(r * 10).c_str());

    driver().click(1, 2);
    user->answerPopupMenu(32811); // insert row
    driver().rightClick(1, 2);
    EXPECT_EQ(grid().getMaxRows(), 4);
    EXPECT_EQ(text(1, 2), "");
    EXPECT_EQ(grid().getCellType(1, 2), SS_TYPE_NUMBER) << "the format of the row pushed down";
    EXPECT_EQ(text(1, 3), "20");

    // Column 1 now reads 10, empty, 20, 30; deleting row 3 removes the 20 and moves the 30 up.
    driver().click(1, 3);
    user->answerPopupMenu(32812); // delete row
    driver().rightClick(1, 3);
    EXPECT_EQ(grid().getMaxRows(), 3);
    EXPECT_EQ(text(1, 3), "30");

    // A whole column selected names no row: nothing is inserted or deleted.
    ASSERT_TRUE(grid().setSelection(1, -1, 1, -1));
    user->answerPopupMenu(32812);
    driver().rightClick(1, 1);
    user->answerPopupMenu(32811);
    driver().rightClick(1, 1);
    EXPECT_EQ(grid().getMaxRows(), 3);
    EXPECT_EQ(text(1, 1), "10");
    // Two menus acted and two did nothing, but all four were shown: the entries stay available and
    // the command itself checks for a row.
    EXPECT_EQ(user->popupMenus().size(), 4u);
}

TEST_F(QndSpreadContextMenuTest, NoMenuWithoutKindsOrAfterItWasDeleted) {
    open(2, 2);
    // Three ways to have no menu: no kinds set yet, an empty list, and a menu deleted after it was
    // set.
    driver().rightClick(1, 1);
    grid().setContextMenu(AcArray<int>());
    driver().rightClick(1, 1);
    grid().setContextMenu(kinds({kSpreadMenuCopy}));
    grid().deleteContextMenu();
    driver().rightClick(1, 1);
    EXPECT_TRUE(user->popupMenus().empty());
}

} // namespace
} // namespace gridtest
