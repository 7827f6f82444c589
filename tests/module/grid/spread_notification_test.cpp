// What a parent hears from its grid: a typed edit reaches it as the change
// notification with the cell, and leaves the grid marked modified.
#include "grid/spread_notification.h"

#include "grid_host_support.h"

#include <gtest/gtest.h>

namespace gridtest {
namespace {

using SpreadNotificationTest = GridHostTest;

TEST_F(SpreadNotificationTest, ATypedEditTellsTheParentTheCellAndMarksTheGridModified) {
    open(3, 4);
    EXPECT_FALSE(grid().isModified());
    driver().type(2, 3, "HEA 200");
    EXPECT_EQ(text(2, 3), "HEA 200");
    std::vector<std::string> expected{"data 2,3 grid 1000 sending 2,3"};
    EXPECT_EQ(dialog->log, expected);
    EXPECT_TRUE(grid().isModified());

    dialog->log.clear();
    grid().setModified(false);
    driver().type(2, 3, "HEA 200"); // the same text again: nothing changed
    EXPECT_TRUE(dialog->log.empty());
    EXPECT_FALSE(grid().isModified());
}

TEST(SpreadNotificationRecordTest, ReadsTheCellsOfTheRecordAndNothingFromNone) {
    SSNOTIFY sent;
    sent.Col = 4;
    sent.Row = 7;
    sent.NewCol = 5;
    sent.NewRow = 8;
    SpreadNotification n = spreadNotification(reinterpret_cast<LPARAM>(&sent));
    EXPECT_EQ(n.col, 4);
    EXPECT_EQ(n.row, 7);
    EXPECT_EQ(n.newCol, 5);
    EXPECT_EQ(n.newRow, 8);
    SpreadNotification none = spreadNotification(0);
    EXPECT_EQ(none.col, 0);
    EXPECT_EQ(none.row, 0);
    EXPECT_EQ(spreadGridId(MAKEWPARAM(1441, 0)), 1441);
}

} // namespace
} // namespace gridtest
