/*
 * Tests adding, finding and removing commands on the stack that acedRegCmds points to. That stack
 * is shared, so the test clears the record of removals first and takes its own groups out by the
 * end.
 */
#include "acad/command_stack.h"

#include <gtest/gtest.h>

namespace {

void doNothing() {}

TEST(CommandStack, RemoveGroupTakesOnlyThatGroupAndIsRecorded) {
    AcEdCommandStack* stack = acedRegCmds;
    ASSERT_NE(stack, nullptr);
    stack->clearRemovedGroups();
    EXPECT_EQ(stack->addCommand("QUENDEL_SS", "SSEDIT", "SSEDIT", ACRX_CMD_MODAL, doNothing),
              Acad::eOk);
    // Group and command names are compared without regard to case, so this counts as a duplicate.
    EXPECT_EQ(stack->addCommand("quendel_ss", "ssedit", "x", ACRX_CMD_MODAL, doNothing),
              Acad::eDuplicateKey);
    EXPECT_EQ(stack->addCommand("OTHER", "KEEP", "KEEP", ACRX_CMD_MODAL, doNothing), Acad::eOk);
    EXPECT_EQ(stack->addCommand("OTHER", "", "", ACRX_CMD_MODAL, doNothing), Acad::eInvalidInput);

    EXPECT_EQ(stack->removeGroup("QUENDEL_SS"), Acad::eOk);
    EXPECT_EQ(stack->lookupCmd("ssedit"), nullptr);
    EXPECT_EQ(stack->lookupCmd("keep"), &doNothing);
    EXPECT_EQ(stack->removeGroup("QUENDEL_SS"), Acad::eKeyNotFound);
    // The second removal failed but is recorded as well.
    EXPECT_EQ(stack->removedGroups(), (std::vector<std::string>{"QUENDEL_SS", "QUENDEL_SS"}));
    EXPECT_EQ(stack->removeGroup("OTHER"), Acad::eOk);
    EXPECT_EQ(acrxSysRegistry()->at("NoSuchService"), nullptr);
}

} // namespace
