// The definition editor driven end to end on the fixture drawing: commands of the tool
// palette, edits on every page, the module combo, and Escape in a page; the drawing is
// written and read back to see what reached it.
#include "macrodef/dlg_edit_constraints.h"

#include "acad/command_line.h"
#include "acad/editor_view.h"
#include "core/edit_constr_functions.h"
#include "core/macro_items.h"
#include "macrodef/dlg_edit_constraints_launchers.h"
#include "module/macrodef/definition_editor_support.h"
#include "res/dlg_edit_constraints_res.h"
#include "spread/grid_driver.h"
#include "spread/ss.h"
#include "win/messages.h"

#include <gtest/gtest.h>

namespace {

using macrodef_test::cell;
using macrodef_test::editorOf;

class DlgEditConstraintsTest : public macrodef_test::EditorTest {};

// Makes one edit of each kind in a single session, ends it with Escape and compares the drawing,
// read back from its text, with a copy taken before. That copy with just the edited fields
// replaced must equal the result, so an unwanted change anywhere in the module shows up.
TEST_F(DlgEditConstraintsTest, EditsOfEveryPageReachTheDrawingAndNothingElseChanges) {
    const Qnd_Macro before = macro();
    const bool ok = runModal([&](win::ModalDriver& d) {
        EXPECT_EQ(d.text(IDC_EDIT_CONSTR_MODULES), "Plate");
        // The palette's add-module tool: the new module becomes the current one.
        d.select(IDC_EDIT_CONSTR_TABS, 3);
        d.click(1035);
        EXPECT_EQ(d.text(IDC_EDIT_CONSTR_MODULES), "Module1");
        EXPECT_EQ(editorOf(d).selectedTab(), 3);
        // Adding a module made it current, so Plate has to be selected again before its
        // constraints can be edited.
        d.select(IDC_EDIT_CONSTR_MODULES, "Plate");
        EXPECT_EQ(SSGetMaxRows(d.item(IDC_CONSTR_LIST_GRID)), 3);

        // The constraint value, stored when another row is selected.
        d.select(IDC_EDIT_CONSTR_TABS, 0);
        EXPECT_EQ(d.text(IDC_CONSTR_LIST_VALUE), "25");
        d.type(IDC_CONSTR_LIST_VALUE, "30");
        spread::GridDriver(d.item(IDC_CONSTR_LIST_GRID)).click(1, 2);

        // A variable and the equations.
        d.select(IDC_EDIT_CONSTR_TABS, 2);
        // The grid shows 0.125 shortened to 0.12. The row is not edited, and the stored value must
        // not become the shortened one.
        EXPECT_EQ(cell(d, IDC_CONSTR_VARS_GRID, 2, 2), "0.12");
        spread::GridDriver(d.item(IDC_CONSTR_VARS_GRID)).type(2, 1, "120");
        // A carriage return ends an equation and an empty line is skipped, so these four lines
        // give three equations.
        d.type(IDC_CONSTR_VARS_EQUATIONS, "W = d1 * 4\rL = W + t\r\rH = 2");
        // The row click above started the selection guard, so the clock must pass one second or
        // Escape would be ignored.
        d.advance(1001);
        d.key(VK_ESCAPE);
        EXPECT_FALSE(d.isOpen());
    });
    EXPECT_TRUE(ok) << "Escape in a page ends the editor as confirmed";

    const Qnd_Macro after = macroReadBack();
    // Plate and Stiffener keep positions 0 and 1, and the new module is appended at 2.
    ASSERT_EQ(after.moduleCount(), 3);
    EXPECT_EQ(after.moduleAt(2)->name(), "Module1");
    EXPECT_TRUE(after.moduleAt(1)->equals(*before.moduleAt(1)));
    const Qnd_Module& p = plate(after);
    EXPECT_EQ(constraint(after, 1).value, "30");
    ASSERT_EQ(p.variables.length(), 2);
    EXPECT_EQ(p.variables[0].value, 120.0);
    EXPECT_EQ(p.variables[1].value, 0.125) << "a value left as shown keeps its exact value";
    EXPECT_FALSE(p.variables[1].editable);
    EXPECT_EQ(p.variables[1].flexFixGroup, "gaps");
    ASSERT_EQ(p.definition.equations.length(), 3);
    EXPECT_EQ(p.definition.equations[1], "L = W + t");
    EXPECT_EQ(p.definition.equations[2], "H = 2");

    // Everything else as it was.
    Qnd_Module expected = *before.findModule("Plate");
    // The equations are taken over from the result because they were checked above. The other two
    // edits are set by hand.
    expected.variables[0].value = 120.0;
    expected.definition.constraints[0].value = "30";
    expected.definition.equations = p.definition.equations;
    // The parts are compared one by one before the whole, so a failure tells which part differs.
    EXPECT_TRUE(macroItemsEqual(p.variables, expected.variables));
    EXPECT_TRUE(p.definition.geometry == expected.definition.geometry);
    EXPECT_TRUE(p.definition.constraints == expected.definition.constraints);
    EXPECT_TRUE(p.definition.variableTypes == expected.definition.variableTypes);
    EXPECT_TRUE(p.definition == expected.definition);
    EXPECT_TRUE(p.equals(expected));
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.generalVariableValue("gen_Gap"), 5.0);
}

// The comparison goes through the file text, so it also shows that writing and reading the drawing
// alters nothing by itself.
TEST_F(DlgEditConstraintsTest, ClosingWithoutEditsLeavesTheDrawingAsItWas) {
    const Qnd_Macro before = macro();
    EXPECT_FALSE(runModal([](win::ModalDriver& d) { d.close(); }))
        << "the close box ends a modal editor as cancelled";
    EXPECT_TRUE(macroReadBack() == before);
}

TEST_F(DlgEditConstraintsTest, AConstraintCommandPicksItsObjectsAndBringsTheConstraintsTab) {
    win::PickAnswer first, second;
    first.ok = second.ok = true;
    first.object = 2;
    second.object = 3;
    // The first two answers serve the Distance command, which needs two objects. The third,
    // cancelled one is left for the second command.
    user.answerPick(first);
    user.answerPick(second);
    win::PickAnswer cancelled;
    user.answerPick(cancelled);
    runModal([&](win::ModalDriver& d) {
        d.select(IDC_EDIT_CONSTR_TABS, 3);
        d.click(1031); // Distance
        EXPECT_EQ(editorOf(d).selectedTab(), 0);
        EXPECT_EQ(SSGetMaxRows(d.item(IDC_CONSTR_LIST_GRID)), 4);
        // Rows count from 0 in the page, so 3 is the fourth row, where the new constraint was
        // appended.
        EXPECT_EQ(editorOf(d).listPage().selectedRow(), 3) << "the new constraint is current";
        EXPECT_EQ(cell(d, IDC_CONSTR_LIST_GRID, 1, 4), "Distance");
        // A cancelled pick changes nothing and leaves the tab as it is.
        d.select(IDC_EDIT_CONSTR_TABS, 3);
        d.click(1024);
        EXPECT_EQ(editorOf(d).selectedTab(), 3);
        d.click(IDOK);
    });
    const Qnd_Macro after = macro();
    const Qnd_ModuleDefinition& definition = plate(after).definition;
    // Four and not five: the cancelled command added nothing.
    ASSERT_EQ(definition.constraints.size(), 4u);
    EXPECT_EQ(definition.constraints[3].kind, "Distance");
    // Objects are stored in the order they were picked, so the second pick is at index 1.
    EXPECT_EQ(definition.constraints[3].objects[1].asOldId(), 3);
    const std::vector<std::string>& log = acad::editorLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "begin"), log.end());
}

// Both scripts answer the same rename dialog and are used in the order given: the first tries a
// name already taken, the second a free one.
TEST_F(DlgEditConstraintsTest, ModulesAreRenamedAndRemovedThroughTheCombo) {
    user.onModal(8069, [](win::ModalDriver& d) {
        d.type(8003, "Stiffener"); // taken: nothing changes
        d.click(IDOK);
    });
    user.onModal(8069, [](win::ModalDriver& d) {
        d.type(8003, "Base");
        d.click(IDOK);
    });
    runModal([&](win::ModalDriver& d) {
        d.click(IDC_EDIT_CONSTR_RENAME_MODULE);
        EXPECT_EQ(d.text(IDC_EDIT_CONSTR_MODULES), "Plate");
        d.click(IDC_EDIT_CONSTR_RENAME_MODULE);
        EXPECT_EQ(d.text(IDC_EDIT_CONSTR_MODULES), "Base");
        // Removing the last entry selects the one before it.
        d.select(IDC_EDIT_CONSTR_MODULES, "Stiffener");
        d.click(IDC_EDIT_CONSTR_REMOVE_MODULE);
        EXPECT_EQ(d.text(IDC_EDIT_CONSTR_MODULES), "Base");
        // The constraint grid has to follow the combo to the module now selected; its three rows
        // are those of the renamed Plate.
        EXPECT_EQ(SSGetMaxRows(d.item(IDC_CONSTR_LIST_GRID)), 3);
        d.click(IDOK);
    });
    const Qnd_Macro after = macroReadBack();
    ASSERT_EQ(after.moduleCount(), 1);
    EXPECT_EQ(after.moduleAt(0)->name(), "Base");
    EXPECT_EQ(after.moduleAt(0)->definition.constraints.size(), 3u);
}

TEST_F(DlgEditConstraintsTest, ZoomRunsInsideTheEditorBracketWithTheEditorShown) {
    runModal([&](win::ModalDriver& d) {
        // Drops what opening the editor logged, so the only zoom found is the one from the button.
        acad::resetEditorView();
        d.click(IDC_EDIT_CONSTR_ZOOM);
        EXPECT_TRUE(d.visible(IDOK));
        d.click(IDOK);
    });
    const std::vector<std::string> log = acad::editorLog();
    auto zoom = std::find(log.begin(), log.end(), "zoom");
    ASSERT_NE(zoom, log.end());
    // The neighbours are checked, not just the order: nothing may run between begin and zoom, or
    // between zoom and complete.
    EXPECT_EQ(*(zoom - 1), "begin");
    EXPECT_EQ(*(zoom + 1), "complete");
}

// Only one modeless editor exists at a time. A second start reports success but leaves the open
// one with its own record, so its module stays Plate although the other record names Stiffener.
TEST_F(DlgEditConstraintsTest, ModelessEditorKeepsItsRecordAndEndsCleanOnEscapeInAPage) {
    ASSERT_TRUE(StartDlgEditConstraints(record));
    ASSERT_NE(gEditConstraintsDlg, nullptr);
    EditConstrData other = record;
    ASSERT_TRUE(SetCurrentModule(other, "Stiffener"));
    EXPECT_TRUE(StartDlgEditConstraints(other));
    EXPECT_EQ(gEditConstraintsDlg->record().currentModule, "Plate");

    // Escape deletes the editor, so its window handle is fetched while the global pointer still
    // leads to it.
    HWND window = gEditConstraintsDlg->GetSafeHwnd();
    // A modeless start runs no script, so the driver is built by hand on the open window.
    win::ModalDriver d(user, window, IDD_DLG_EDIT_CONSTRAINTS);
    d.type(IDC_CONSTR_LIST_VALUE, "40");
    d.advance(1001);
    // Leaves only prompts posted by the closing to be counted.
    acad::clearPosted();
    d.key(VK_ESCAPE);
    EXPECT_EQ(gEditConstraintsDlg, nullptr);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(acad::postedPromptCount(), 1);
    EXPECT_EQ(constraint(macro(), 1).value, "40") << "the pages are stored as the window goes";
}

// A start that finds an editor in the global pointer keeps that one, so a failed editor left there
// would stand in the way of later starts. The pointer must be null again after the failure.
TEST(DlgEditConstraintsStartTest, AnEditorWhoseWindowCannotBeMadeIsNotKept) {
    // No module attached: the editor's template is nowhere.
    EditConstrData record;
    EXPECT_FALSE(StartDlgEditConstraints(record));
    EXPECT_EQ(gEditConstraintsDlg, nullptr);
}

} // namespace
