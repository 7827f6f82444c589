// The tool palette and the choice of another macro in the drawing.
#include "macrodef/dlg_constr_tools_page.h"

#include "core/qnd_settings.h"
#include "macrodef/dlg_edit_constraints.h"
#include "module/grid/grid_test_support.h"
#include "module/macrodef/definition_editor_support.h"
#include "res/dlg_edit_constraints_res.h"
#include "spread/ss.h"

#include <gtest/gtest.h>

namespace {

using macrodef_test::editorOf;

class DlgConstrToolsPageTest : public macrodef_test::EditorTest {};

// The first run has the pictures of the installation, the second has none. A tool's command must
// not depend on its bitmap, so the second run clicks a tool and looks for the module it adds.
TEST_F(DlgConstrToolsPageTest, TwelveToolsShowTheirPicturesAndAMissingOneStillWorks) {
    runModal([&](win::ModalDriver& d) {
        d.select(IDC_EDIT_CONSTR_TABS, 3);
        // These two ids lie within the palette's range but carry no tool, so their buttons are
        // hidden.
        EXPECT_FALSE(d.visible(1027));
        EXPECT_FALSE(d.visible(1034));
        EXPECT_TRUE(d.visible(1037));
        const DlgConstrToolsPage& page = editorOf(d).toolsPage();
        EXPECT_NE(page.tool(0).state().bitmapIn, nullptr) << "Parallel.bmp of the installation";
        EXPECT_EQ(page.tool(0).state().align, CButtonST::ST_ALIGN_VERT);
        d.click(IDOK);
    });
    // An installation without the pictures: the buttons still run their commands.
    grid_test::TempFolder empty("");
    // The empty folder stays in place for this whole run, as the buttons look for their pictures
    // when the editor opens.
    runModal([&](win::ModalDriver& d) {
        d.select(IDC_EDIT_CONSTR_TABS, 3);
        EXPECT_EQ(editorOf(d).toolsPage().tool(10).state().bitmapIn, nullptr);
        d.click(1035);
        // The new module's name in the combo shows that the command ran.
        EXPECT_EQ(d.text(IDC_EDIT_CONSTR_MODULES), "Module1");
        d.click(IDOK);
    });
}

// Picks are answered in the order they are queued: first a cancelled one, then object 20. The
// macro changes only on the second, and the record, the module combo and the constraint grid all
// follow it.
TEST_F(DlgConstrToolsPageTest, AnotherMacroPickedInTheDrawingFillsTheEditorWithoutStoringFirst) {
    win::PickAnswer cancelled;
    user.answerPick(cancelled);
    win::PickAnswer cleat;
    cleat.ok = true;
    cleat.object = 20;
    user.answerPick(cleat);
    runModal([&](win::ModalDriver& d) {
        // This value is left unstored on purpose. Switching to another macro must drop it, not
        // write it to the old macro or the new one.
        d.type(IDC_CONSTR_LIST_VALUE, "55");
        d.click(IDC_EDIT_CONSTR_SELECT_MACRO);
        EXPECT_EQ(d.text(IDC_EDIT_CONSTR_MODULES), "Plate") << "a cancelled pick changes nothing";
        d.click(IDC_EDIT_CONSTR_SELECT_MACRO);
        EXPECT_EQ(d.text(IDC_EDIT_CONSTR_MODULES), "Angle");
        EXPECT_EQ(editorOf(d).record().macroId.asOldId(), 20);
        EXPECT_EQ(SSGetMaxRows(d.item(IDC_CONSTR_LIST_GRID)), 0);
        d.click(IDOK);
    });
    // macro() still reads the first macro, id 10, and not the one picked.
    EXPECT_EQ(constraint(macro(), 1).value, "25") << "the pages were not written back first";
}

} // namespace
