// Check-box cells: the module's pictures, reading a box, ticking the selection, and
// the link that locks a row's target cell while its box is off, kept up as the user
// toggles with the mouse (code 59) or the space key (code 60).
#include "grid/qnd_spread.h"

#include "grid_host_support.h"

#include <gtest/gtest.h>

namespace gridtest {
namespace {

using QndSpreadCheckBoxTest = GridHostTest;

TEST_F(QndSpreadCheckBoxTest, ToggledBoxesRelockTheirTargetsAndTellTheParent) {
    open(3, 5);
    ASSERT_TRUE(grid().setCheckBoxColumn(1, true, false));
    for (int r = 1; r <= 5; ++r)
        grid().setCheck(1, r, true);
    ASSERT_TRUE(grid().linkCheckColumn(1, 3));
    EXPECT_FALSE(grid().GetLock(3, 5));

    driver().click(1, 5); // unticks row 5
    EXPECT_EQ(text(1, 5), "0");
    EXPECT_TRUE(grid().GetLock(3, 5)) << "the target of an unticked box is locked";
    EXPECT_FALSE(grid().GetLock(3, 4));
    SS_COORD c = 0, r = 0;
    grid().GetActiveCell(&c, &r);
    EXPECT_EQ(c, 3) << "the target cell becomes active";
    EXPECT_EQ(r, 5);
    std::vector<std::string> clicked{"button 1,5 grid 1000 sending 1,5", "cmd 59",
                                     "data 1,5 grid 1000 sending 1,5"};
    EXPECT_EQ(dialog->log, clicked);
    EXPECT_TRUE(grid().isModified());

    // The grid takes the space key off its boxes when it is created; a dialog that
    // wants it gives it back.
    dialog->log.clear();
    grid().SetActionKey(SS_ACTION_TOGGLE, FALSE, FALSE, VK_SPACE);
    grid().SetActiveCell(1, 5);
    driver().key(VK_SPACE);
    EXPECT_EQ(text(1, 5), "1");
    EXPECT_FALSE(grid().GetLock(3, 5)) << "ticked again: unlocked";
    grid().GetActiveCell(&c, &r);
    EXPECT_EQ(c, 3);
    std::vector<std::string> spaced{"button 1,5 grid 1000 sending 1,5", "cmd 60",
                                    "data 1,5 grid 1000 sending 1,5"};
    EXPECT_EQ(dialog->log, spaced);
}

TEST_F(QndSpreadCheckBoxTest, BoxesShowTheModulesPicturesAndReadOnlyOneOrZero) {
    open(3, 3);
    ASSERT_TRUE(grid().setCheckBoxCell(1, 1, false));
    SSCELLTYPE type;
    ASSERT_TRUE(grid().GetCellType(1, 1, &type));
    EXPECT_EQ(type.Type, SS_TYPE_CHECKBOX);
    EXPECT_EQ(type.Style, 768);

    const struct {
        const char* text;
        bool read, on;
    } cases[] = {{"1", true, true}, {"0", true, false}, {"yes", false, false}, {"", false, false}};
    grid().setEditCell(2, 1);
    for (const auto& c : cases) {
        grid().SetData(2, 1, c.text);
        bool on = false;
        EXPECT_EQ(grid().getCheck(2, 1, on), c.read) << c.text;
        EXPECT_EQ(on, c.on) << c.text;
        grid().setCheck(3, 1, true);
        EXPECT_EQ(grid().applyCheckLock(2, 3, 1), c.read) << c.text;
    }
    EXPECT_FALSE(grid().linkCheckColumn(1, 4)) << "the target lies outside the grid";

    // Labels in the even columns, each after the box of its state where one is given.
    Qnd_StringArray labels;
    labels.append("Holes");
    labels.append("Welds");
    dialog->DestroyWindow();
    dialog = std::make_unique<GridHostDialog>();
    open(4, 3);
    ASSERT_TRUE(grid().setCheckBoxRow(labels, std::vector<bool>{true}, 3));
    EXPECT_EQ(text(2, 3), "Holes");
    EXPECT_EQ(text(4, 3), "Welds");
    EXPECT_EQ(grid().getCellType(1, 3), SS_TYPE_CHECKBOX);
    EXPECT_EQ(text(1, 3), "1");
    EXPECT_NE(grid().getCellType(3, 3), SS_TYPE_CHECKBOX) << "no state, no box";
}

TEST_F(QndSpreadCheckBoxTest, TheSelectionsBoxesAreTickedAndOtherCellsLeftAlone) {
    const struct {
        const char* what;
        int c1, r1, c2, r2;
        const char* ticked; // rows x columns 1..3 of rows 1..3, "1" ticked
    } cases[] = {
        {"a block", 1, 1, 2, 2, "11-|11-|00-"},
        {"a whole row", -1, 2, -1, 2, "00-|11-|00-"},
        {"a whole column", 2, -1, 2, -1, "01-|01-|01-"},
    };
    open(3, 3);
    grid().setCheckBoxCell(1, 1, false);
    grid().setCheckBoxCell(2, 1, false);
    for (int r = 1; r <= 3; ++r) {
        grid().setCheckBoxCell(1, r, false);
        grid().setCheckBoxCell(2, r, false);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int r = 1; r <= 3; ++r) {
            grid().setCheck(1, r, false);
            grid().setCheck(2, r, false);
            grid().SetData(3, r, "-");
        }
        grid().setModified(false);
        ASSERT_TRUE(grid().setSelection(c.c1, c.r1, c.c2, c.r2));
        ASSERT_TRUE(grid().setCheckInSelection(true));
        std::string seen;
        for (int r = 1; r <= 3; ++r) {
            if (r > 1)
                seen += "|";
            for (int col = 1; col <= 3; ++col)
                seen += text(col, r);
        }
        EXPECT_EQ(seen, c.ticked);
        EXPECT_TRUE(grid().isModified());
    }
}

} // namespace
} // namespace gridtest
