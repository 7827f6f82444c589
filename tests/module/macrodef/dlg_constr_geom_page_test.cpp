// The geometry page in the editor on the fixture drawing: flexibility and check-box
// changes, typed name tags across the refills they cause, and the highlight.
#include "macrodef/dlg_constr_geom_page.h"

#include "acad/editor_view.h"
#include "macrodef/dlg_edit_constraints.h"
#include "module/macrodef/definition_editor_support.h"
#include "res/dlg_edit_constraints_res.h"
#include "spread/grid_driver.h"
#include "spread/ss.h"
#include "win/messages.h"

#include <gtest/gtest.h>

namespace {

using macrodef_test::cell;
using macrodef_test::editorOf;

class DlgConstrGeomPageTest : public macrodef_test::EditorTest {
protected:
    static spread::GridDriver grid(win::ModalDriver& d) {
        return spread::GridDriver(d.item(IDC_CONSTR_GEOM_GRID));
    }
    // Geometry is indexed from 0 while grid rows count from 1, so grid row 2 is object 1 here.
    const Qnd_DefGeometry& object(const Qnd_Macro& m, int index) {
        return plate(m).definition.geometry[static_cast<std::size_t>(index)];
    }
};

// Changing a flexibility refills the grid. The tag "rim" is typed just before that, so it would be
// lost if the page did not take it over first. OK then stores everything, and the checks run on
// the drawing as read back from its text.
TEST_F(DlgConstrGeomPageTest, FlexibilityAndCheckBoxGoToTheDrawingAndTypedTagsSurvive) {
    runModal([&](win::ModalDriver& d) {
        d.select(IDC_EDIT_CONSTR_TABS, 1);
        EXPECT_EQ(SSGetMaxCols(d.item(IDC_CONSTR_GEOM_GRID)), 5);
        EXPECT_EQ(cell(d, IDC_CONSTR_GEOM_GRID, 3, 1), "edge");
        grid(d).type(3, 2, "rim");
        // Entries count from 0, so index 2 is the third entry, and it reaches the drawing as
        // flexibility 2.
        grid(d).choose(4, 1, 2); // the third entry
        EXPECT_EQ(cell(d, IDC_CONSTR_GEOM_GRID, 3, 2), "rim") << "kept across the refill";
        grid(d).click(5, 1); // 0 becomes 1
        grid(d).click(5, 3); // stored as 5: cannot change
        d.click(IDOK);
    });
    const Qnd_Macro after = macroReadBack();
    EXPECT_EQ(object(after, 0).flexibility, 2) << "entry 3 passes 3";
    EXPECT_EQ(object(after, 0).constrained, 1);
    EXPECT_EQ(object(after, 1).nameTag, "rim");
    // The click changed the 0 of the first object to 1, but a stored 5 is neither 0 nor 1 and must
    // come through unaltered.
    EXPECT_EQ(object(after, 2).constrained, 5);
    EXPECT_EQ(object(after, 0).nameTag, "edge");
}

TEST_F(DlgConstrGeomPageTest, ARowSelectionHighlightsItsObjectAndLeavingTheTabEndsIt) {
    // Old id 2 is the object in grid row 2, which is the row clicked below.
    AcDbObjectId second;
    second.setFromOldId(2);
    runModal([&](win::ModalDriver& d) {
        d.select(IDC_EDIT_CONSTR_TABS, 1);
        grid(d).click(1, 2);
        EXPECT_TRUE(acad::isHighlighted(second));
        // The page counts rows from 0 and the grid from 1 below its header, so clicked row 2 is
        // highlighted row 1.
        EXPECT_EQ(editorOf(d).geomPage().highlightedRow(), 1);
        // Escape is ignored while the selection guard runs.
        d.key(VK_ESCAPE);
        EXPECT_TRUE(d.isOpen());
        // The highlight lives in the drawing view, not in the grid, so it has to be taken off when
        // the page goes to the back.
        d.select(IDC_EDIT_CONSTR_TABS, 2);
        EXPECT_FALSE(acad::isHighlighted(second));
        d.select(IDC_EDIT_CONSTR_TABS, 1);
        // The guard lasts one second from the row selection. Moving the clock by 1001 ms gets past
        // it, and the same Escape that was ignored above now ends the editor.
        d.advance(1001);
        d.key(VK_ESCAPE);
        EXPECT_FALSE(d.isOpen());
    });
}

} // namespace
