// The variables page: rows added and left empty, and the types of new rows.
#include "macrodef/dlg_constr_vars_page.h"

#include "macrodef/dlg_edit_constraints.h"
#include "module/macrodef/definition_editor_support.h"
#include "res/dlg_edit_constraints_res.h"
#include "spread/grid_driver.h"
#include "spread/ss.h"

#include <gtest/gtest.h>

namespace {

using macrodef_test::cell;
using macrodef_test::editorOf;

class DlgConstrVarsPageTest : public macrodef_test::EditorTest {};

// Starts with two variables. A row added with row 1 selected goes in below it as row 2, pushing
// the old second variable to row 3.
TEST_F(DlgConstrVarsPageTest, AnAddedRowTakesItsCellTypesAtOnceAndAnEmptyOneIsNoVariable) {
    runModal([&](win::ModalDriver& d) {
        d.select(IDC_EDIT_CONSTR_TABS, 2);
        HWND vars = d.item(IDC_CONSTR_VARS_GRID);
        spread::GridDriver grid(vars);
        grid.click(1, 1);
        d.click(IDC_CONSTR_VARS_ADD);
        ASSERT_EQ(SSGetMaxRows(vars), 3);
        // The new row needs its cell types before anything is typed: a combo box in column 3 for
        // the variable's type and a plain edit cell in column 2 for its value.
        SSCELLTYPE type;
        ASSERT_TRUE(SSGetCellType(vars, 3, 2, &type));
        EXPECT_EQ(type.Type, SS_TYPE_COMBOBOX);
        ASSERT_TRUE(SSGetCellType(vars, 2, 2, &type));
        EXPECT_EQ(type.Type, SS_TYPE_EDIT);
        grid.type(1, 2, "H");
        grid.type(2, 2, "7");
        // The entry index is stored as the type number, so choosing 4 here gives variableTypes[1]
        // == 4 in the drawing.
        grid.choose(3, 2, 4);
        d.click(IDC_CONSTR_VARS_ADD); // left empty
        EXPECT_EQ(SSGetMaxRows(vars), 4);
        // Bringing the tab to the front again stores and refills it.
        d.select(IDC_EDIT_CONSTR_TABS, 0);
        d.select(IDC_EDIT_CONSTR_TABS, 2);
        // The row without a name is dropped when the page is stored, which takes the count from 4
        // back to 3.
        EXPECT_EQ(SSGetMaxRows(vars), 3);
        EXPECT_EQ(cell(d, IDC_CONSTR_VARS_GRID, 1, 2), "H");
        EXPECT_EQ(cell(d, IDC_CONSTR_VARS_DIMS_GRID, 2, 1), "100");
        d.click(IDOK);
    });
    const Qnd_Macro after = macroReadBack();
    const Qnd_Module& p = plate(after);
    // H sits between the two old variables. The former second one is now at index 2 and still
    // holds 0.125 exactly, so its value moved along with its row.
    ASSERT_EQ(p.variables.length(), 3);
    EXPECT_EQ(p.variables[1].name, "H");
    EXPECT_EQ(p.variables[1].value, 7.0);
    EXPECT_EQ(p.definition.variableTypes[1], 4);
    EXPECT_EQ(p.variables[2].value, 0.125);
    EXPECT_EQ(p.definition.dimensionNames[0], "D1") << "dimension values are not written";
}

} // namespace
