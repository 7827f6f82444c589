// Ending the single modeless definition editor.
#include <gtest/gtest.h>

#include "acad/command_line.h"
#include "macrodef/dlg_edit_constraints_launchers.h"
#include "win/dialog.h"
#include "win/resources.h"

namespace {

constexpr UINT kEditor = 9631;

TEST(DlgEditConstraintsLaunchersTest, EndingWithNoEditorOpenDoesNothing) {
    acad::clearPosted();
    acad::clearCommandLine();
    EndDlgEditConstraints();
    EXPECT_EQ(acad::postedPromptCount(), 0);
    EXPECT_EQ(acad::commandLine(), "");
}

TEST(DlgEditConstraintsLaunchersTest, AnOpenEditorIsDestroyedDeletedAndForgotten) {
    win::DialogTemplate t;
    t.id = kEditor;
    t.cx = 100;
    t.cy = 60;
    t.style = WS_POPUP | WS_CAPTION;
    win::registerDialogTemplate(nullptr, t);
    auto* editor = new CDialog;
    ASSERT_TRUE(editor->Create(kEditor));
    HWND window = editor->GetSafeHwnd();
    gEditConstraintsDlg = editor;
    acad::clearPosted();
    acad::clearCommandLine();

    EndDlgEditConstraints();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(gEditConstraintsDlg, nullptr);
    EXPECT_EQ(acad::postedPromptCount(), 1);
    EXPECT_EQ(acad::commandLine(), "");
}

} // namespace
