// Ending the single modeless definition editor.
#include <gtest/gtest.h>

#include "acad/command_line.h"
#include "macrodef/dlg_edit_constraints.h"
#include "macrodef/dlg_edit_constraints_launchers.h"
#include "module/macrodef/definition_editor_support.h"

namespace {

// Needs no fixture: with no editor there is neither a module nor a drawing to touch. The posted
// prompts and the command line are shared by all tests, so both are cleared before counting.
TEST(DlgEditConstraintsLaunchersTest, EndingWithNoEditorOpenDoesNothing) {
    acad::clearPosted();
    acad::clearCommandLine();
    EndDlgEditConstraints();
    EXPECT_EQ(acad::postedPromptCount(), 0);
    EXPECT_EQ(acad::commandLine(), "");
}

class DlgEditConstraintsEndTest : public macrodef_test::EditorTest {};

TEST_F(DlgEditConstraintsEndTest, AnOpenEditorIsDestroyedDeletedAndForgotten) {
    ASSERT_TRUE(StartDlgEditConstraints(record));
    // The handle is taken now because the global pointer is null after the end, and the test still
    // has to ask whether the window is gone.
    HWND window = gEditConstraintsDlg->GetSafeHwnd();
    acad::clearPosted();
    acad::clearCommandLine();

    EndDlgEditConstraints();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(gEditConstraintsDlg, nullptr);
    // Ending an open editor posts one prompt, against none when no editor is open. Nothing is
    // written to the command line directly.
    EXPECT_EQ(acad::postedPromptCount(), 1);
    EXPECT_EQ(acad::commandLine(), "");
}

} // namespace
