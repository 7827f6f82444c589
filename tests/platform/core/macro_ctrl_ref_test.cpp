/*
 * Checks the integer that refers to either a control or a grid row: a positive value is a control
 * id, a negative value is a row counted from 1, and 0 refers to nothing.
 */
#include "core/macro_ctrl_ref.h"

#include <gtest/gtest.h>

namespace {

TEST(MacroCtrlRef, WhereAReferencePoints) {
    const struct {
        int ref;
        bool control;
        bool gridRow;
        int controlId;
        int row;
    } cases[] = {{33000, true, false, 33000, 0},
                 {1, true, false, 1, 0},
                 {0, false, false, 0, 0},
                 {-1, false, true, 0, 1},
                 {-7, false, true, 0, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(MacroCtrlRef::isControl(c.ref), c.control) << c.ref;
        EXPECT_EQ(MacroCtrlRef::isGridRow(c.ref), c.gridRow) << c.ref;
        EXPECT_EQ(MacroCtrlRef::isShown(c.ref), c.control || c.gridRow) << c.ref;
        EXPECT_EQ(MacroCtrlRef::controlId(c.ref), c.controlId) << c.ref;
        EXPECT_EQ(MacroCtrlRef::gridRow(c.ref), c.row) << c.ref;
    }
}

TEST(MacroCtrlRef, MadeFromControlsAndRows) {
    const struct {
        int value;
        int fromControl;
        int fromRow;
    } cases[] = {{33005, 33005, -33005}, {1, 1, -1}, {0, 0, 0}, {-3, 0, 0}};
    // Both makers turn negative input into 0, the value that refers to nothing. If fromGridRow(-3)
    // simply negated its argument, it would give 3, which reads as control 3.
    for (const auto& c : cases) {
        EXPECT_EQ(MacroCtrlRef::fromControl(c.value), c.fromControl) << c.value;
        EXPECT_EQ(MacroCtrlRef::fromGridRow(c.value), c.fromRow) << c.value;
    }
    // Row 12 is held as -12, and gridRow negates it again.
    EXPECT_EQ(MacroCtrlRef::gridRow(MacroCtrlRef::fromGridRow(12)), 12);
    EXPECT_EQ(MacroCtrlRef::controlId(MacroCtrlRef::fromControl(33099)), 33099);
}

} // namespace
