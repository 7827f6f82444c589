// The general-variables dialog driven as a person uses it: typing into its grids,
// adding, removing and moving rows, choosing filters through the file dialog, and
// confirming or cancelling.
#include "standards/dlg_gen_vars.h"

#include "core/button_st.h"
#include "core/qnd_settings.h"
#include "frame/module_entry.h"
#include "module/grid/grid_test_support.h"
#include "res/dlg_gen_vars_res.h"
#include "spread/grid_driver.h"
#include "spread/ss.h"
#include "win/icon.h"
#include "win/module_state.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Builds the list type of the record from literals. {""} gives a list with one empty entry, not an
// empty list, and several tests below depend on that difference.
Qnd_StringArray array(const Texts& texts) {
    Qnd_StringArray out;
    for (const std::string& text : texts)
        out.append(Qnd_String(text));
    return out;
}

// The way back from array(): as plain strings the lists compare whole, so a missing or extra row
// fails a check just as a wrong text does.
Texts texts(const Qnd_StringArray& array) {
    Texts out;
    for (const Qnd_String& text : array)
        out.push_back(text.str());
    return out;
}

// Takes the column before the row, both counted from 1 as the spread control does.
std::string cell(win::ModalDriver& d, UINT grid, int column, int row) {
    return grid_test::cellData(d.item(int(grid)), column, row);
}

// Attaches the module around each test and gives the test a scripted user. gtest makes a new
// fixture object per test, so no answer queued in one test reaches the next.
class DlgGenVarsTest : public ::testing::Test {
protected:
    // The handle has to exist before DllMain receives it as the module's instance. If attaching
    // fails, the ASSERT keeps the test body from running, but TearDown still runs.
    void SetUp() override {
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    }
    // Detaching comes before the handle is freed, because DllMain is still given it. The resource
    // handle then goes back to the application, so that nothing looks for resources in a freed
    // module. front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    void TearDown() override {
        EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().front();
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        AfxSetResourceHandle(win::applicationInstance());
    }
    // Runs the dialog on the record with the script.
    bool run(TsAutoStandardsData& data, win::ModalScript script) {
        // The script has to be registered first: StartDlgGenVars returns after the dialog has
        // closed. For the same reason each script ends with a click on IDOK, which makes run()
        // return true, or IDCANCEL, which makes it return false.
        user.onModal(IDD_DLG_GEN_VARS, std::move(script));
        return StartDlgGenVars(data);
    }

    HINSTANCE instance = nullptr;
    win::ScriptedUser user;
};

// Opens the dialog three times on one record, so each step starts from what the step before it
// stored.
TEST_F(DlgGenVarsTest, DrawingVariableAddedRenamedAndRemoved) {
    TsAutoStandardsData data;
    // A record without variables opens with one row to type into in each grid; the
    // row the user leaves empty is stored as it is.
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        EXPECT_EQ(SSGetMaxRows(d.item(IDC_GEN_VARS_DWG_GRID)), 1);
        EXPECT_EQ(SSGetMaxRows(d.item(IDC_GEN_VARS_STD_GRID)), 1);
        spread::GridDriver grid(d.item(IDC_GEN_VARS_DWG_GRID));
        // In the drawing grid column 1 is the name, column 2 the value and column 3 the filter.
        grid.type(1, 1, "Gap");
        grid.type(2, 1, "12.5");
        d.click(IDOK);
    }));
    // The filter was not typed, yet its list gets an entry too: the lists are parallel, and entry
    // i of each belongs to row i.
    EXPECT_EQ(texts(data.dwgGenVars()), Texts{"Gap"});
    EXPECT_EQ(texts(data.dwgGenValues()), Texts{"12.5"});
    EXPECT_EQ(texts(data.dwgGenFilters()), Texts{""});
    EXPECT_EQ(texts(data.stdGenVars()), Texts{""});
    EXPECT_EQ(texts(data.stdGenOverrides()), Texts{""});

    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        EXPECT_EQ(cell(d, IDC_GEN_VARS_DWG_GRID, 1, 1), "Gap");
        spread::GridDriver(d.item(IDC_GEN_VARS_DWG_GRID)).type(1, 1, "Clearance");
        d.click(IDOK);
    }));
    EXPECT_EQ(texts(data.dwgGenVars()), Texts{"Clearance"});
    EXPECT_EQ(texts(data.dwgGenValues()), Texts{"12.5"});

    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        // The remove button is told no row, so the click first makes row 1 the current one.
        spread::GridDriver(d.item(IDC_GEN_VARS_DWG_GRID)).click(1, 1);
        d.click(IDC_GEN_VARS_DWG_REMOVE);
        // Removing the last row leaves no row at all, not a new empty one. Confirming then stores
        // empty lists, whereas a record that opens empty stores one empty entry per list.
        EXPECT_EQ(SSGetMaxRows(d.item(IDC_GEN_VARS_DWG_GRID)), 0);
        d.click(IDOK);
    }));
    EXPECT_TRUE(data.dwgGenVars().isEmpty());
    EXPECT_TRUE(data.dwgGenValues().isEmpty());
    EXPECT_TRUE(data.dwgGenFilters().isEmpty());
}

// Nothing is validated: the empty row of a record without drawing variables is one
// entry of empty texts in each of the three lists once confirmed.
TEST_F(DlgGenVarsTest, ConfirmingTheEmptyRowStoresEmptyEntries) {
    TsAutoStandardsData data;
    // One standards variable is filled in, so the empty row under test is in the drawing grid
    // alone, and the last check can tell that confirming leaves the other grid's name as it was.
    data.stdGenVars() = array({"A"});
    data.stdGenValues() = array({"1"});
    data.stdGenOverrides() = array({""});
    data.stdGenFilters() = array({""});
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        EXPECT_EQ(SSGetMaxRows(d.item(IDC_GEN_VARS_DWG_GRID)), 1);
        d.click(IDOK);
    }));
    EXPECT_EQ(texts(data.dwgGenVars()), Texts{""});
    EXPECT_EQ(texts(data.dwgGenValues()), Texts{""});
    EXPECT_EQ(texts(data.dwgGenFilters()), Texts{""});
    EXPECT_EQ(texts(data.stdGenVars()), Texts{"A"});
}

// Both grids use the same pair of icons: 257 on the up buttons and 258 on the down buttons.
TEST_F(DlgGenVarsTest, TheMoveButtonsShowTheModulesArrows) {
    TsAutoStandardsData data;
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        const std::pair<UINT, int> buttons[] = {{IDC_GEN_VARS_DWG_UP, 257},
                                                {IDC_GEN_VARS_DWG_DOWN, 258},
                                                {IDC_GEN_VARS_STD_UP, 257},
                                                {IDC_GEN_VARS_STD_DOWN, 258}};
        for (auto [id, icon] : buttons) {
            // The result is null both when no window object is attached to the control and when
            // the object is of another class, so the next check covers both.
            auto* button = dynamic_cast<CButtonST*>(CWnd::FromHandlePermanent(d.item(id)));
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->state().iconIn, icon) << id;
            // The number alone does not prove that an icon was loaded, so the handle must lead to
            // pixels as well.
            EXPECT_NE(win::iconPixels(button->state().iconHandleIn), nullptr) << id;
        }
        d.click(IDOK);
    }));
}

// The texts of a row belong together visibly (A, 1, x, f1 and B, 2, y, f2), so a column left
// behind by a move or an insertion shows up as a mixed row in the final lists.
TEST_F(DlgGenVarsTest, StandardsRowsAddedAndMovedKeepTheirColumnsTogether) {
    TsAutoStandardsData data;
    data.stdGenVars() = array({"A", "B"});
    data.stdGenValues() = array({"1", "2"});
    data.stdGenOverrides() = array({"x", "y"});
    data.stdGenFilters() = array({"f1", "f2"});
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        spread::GridDriver grid(d.item(IDC_GEN_VARS_STD_GRID));
        grid.click(1, 2);
        d.click(IDC_GEN_VARS_STD_UP); // B, A
        // Selects the top row explicitly, so that the place of the insertion does not rest on
        // where the move left the selection.
        grid.click(1, 1);
        d.click(IDC_GEN_VARS_STD_ADD); // an empty row before B
        // The standards grid has the override in column 3, which puts its filter in column 4.
        // Columns 2 and 4 of the new row stay empty and must be stored as empty texts to keep the
        // four lists equally long.
        grid.type(1, 1, "C");
        grid.type(3, 1, "z");
        d.click(IDOK);
    }));
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    EXPECT_EQ(texts(data.stdGenVars()), (Texts{"C", "B", "A"}));
    EXPECT_EQ(texts(data.stdGenValues()), (Texts{"", "2", "1"}));
    EXPECT_EQ(texts(data.stdGenOverrides()), (Texts{"z", "y", "x"}));
    EXPECT_EQ(texts(data.stdGenFilters()), (Texts{"", "f2", "f1"}));
}

// Neighbouring rows with the same name are shown as one merged name cell, but each row keeps its
// own value and its own entry in the name list.
TEST_F(DlgGenVarsTest, EqualNamesShareOneCellAndAreStoredPerRow) {
    TsAutoStandardsData data;
    data.dwgGenVars() = array({"W", "W", "H"});
    data.dwgGenValues() = array({"1", "2", "3"});
    data.dwgGenFilters() = array({"a", "b", "c"});
    ASSERT_TRUE(run(data, [](win::ModalDriver& d) {
        HWND grid = d.item(IDC_GEN_VARS_DWG_GRID);
        SS_COORD col = 0, row = 0, cols = 0, rows = 0;
        // Asks about row 2, which the merged cell covers: the answer is the cell's first row, 1,
        // and its height, 2 rows. H in row 3 is not part of it.
        SSGetCellSpan(grid, 1, 2, &col, &row, &cols, &rows);
        EXPECT_EQ(row, 1);
        EXPECT_EQ(rows, 2);
        d.click(IDOK);
    }));
    EXPECT_EQ(texts(data.dwgGenVars()), (Texts{"W", "W", "H"}));
    EXPECT_EQ(texts(data.dwgGenValues()), (Texts{"1", "2", "3"}));
}

// An edit made in the grid must not reach the record before the dialog is confirmed.
TEST_F(DlgGenVarsTest, CancelLeavesTheRecordAsItWas) {
    TsAutoStandardsData data;
    data.dwgGenVars() = array({"Gap"});
    data.dwgGenValues() = array({"5"});
    data.dwgGenFilters() = array({""});
    EXPECT_FALSE(run(data, [](win::ModalDriver& d) {
        spread::GridDriver(d.item(IDC_GEN_VARS_DWG_GRID)).type(1, 1, "Other");
        d.click(IDCANCEL);
    }));
    EXPECT_EQ(texts(data.dwgGenVars()), Texts{"Gap"});
}

// One choice in the file dialog and the filter text it should lead to.
struct FilterCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    UINT grid;
    // Column of the filter text: 3 in the drawing grid, 4 in the standards grid. The test clicks
    // the cell to the right of it, which opens the file dialog.
    int filterColumn;
    Texts chosen; // relative to the library folder; empty: the dialog is cancelled
    std::string expected;
};

class DlgGenVarsFilterTest : public DlgGenVarsTest,
                             public ::testing::WithParamInterface<FilterCase> {};

// The click on the cell beside the filter opens the file dialog while the script is still running,
// so its answer or cancellation has to be prepared before run().
TEST_P(DlgGenVarsFilterTest, ChosenDrawingsInsideTheMacrosFolderJoinTheFilter) {
    const FilterCase& c = GetParam();
    // Paths are appended to this folder without a separator, here and in the check of the initial
    // path, so it must end in a backslash.
    const Qnd_String library = gSettings.libDir();
    if (c.chosen.empty()) {
        user.cancelFileDialog();
    } else {
        // The answer is a list of full paths, one per line, each ended by a line break.
        std::string answer;
        for (const std::string& path : c.chosen)
            answer += library.str() + path + "\n";
        user.answerFileDialog(answer);
    }
    TsAutoStandardsData data;
    // Both grids get the same name, value and old filter, so one test body serves either grid.
    data.dwgGenVars() = array({"Gap"});
    data.dwgGenValues() = array({"5"});
    data.dwgGenFilters() = array({"Old.dwg"});
    data.stdGenVars() = array({"Gap"});
    data.stdGenValues() = array({"5"});
    data.stdGenOverrides() = array({"1"});
    data.stdGenFilters() = array({"Old.dwg"});
    ASSERT_TRUE(run(data, [&c](win::ModalDriver& d) {
        spread::GridDriver(d.item(int(c.grid))).click(c.filterColumn + 1, 1);
        d.click(IDOK);
    }));
    // A cancelled dialog counts too, so the request can be checked in every case.
    ASSERT_EQ(user.fileDialogs().size(), 1u);
    const win::FileDialogRequest& request = user.fileDialogs()[0];
    EXPECT_EQ(request.extension, "dwg");
    EXPECT_EQ(request.title, "Select the drawings and folders that apply to this general variable");
    EXPECT_EQ(request.initialPath, library.str() + "Macros\\");
    const Qnd_StringArray& filters =
        c.grid == IDC_GEN_VARS_DWG_GRID ? data.dwgGenFilters() : data.stdGenFilters();
    EXPECT_EQ(texts(filters), Texts{c.expected});
}

// Chosen paths lose the library folder and "Macros\" and are added after the old entries with
// semicolons. The first case also shows that the folder name matches in any case ("macros\Bolts\"
// becomes "Bolts\") and that a folder keeps its closing backslash. In the third case A.dwg lies
// outside and is dropped, while B.dwg from the same choice is still added.
INSTANTIATE_TEST_SUITE_P(
    Filters, DlgGenVarsFilterTest,
    ::testing::Values(FilterCase{"two_inside_after_the_old_entries",
                                 IDC_GEN_VARS_DWG_GRID,
                                 3,
                                 {"Macros\\Plates\\End.dwg", "macros\\Bolts\\"},
                                 "Old.dwg;Plates\\End.dwg;Bolts\\"},
                      FilterCase{"outside_the_macros_folder_adds_nothing",
                                 IDC_GEN_VARS_DWG_GRID,
                                 3,
                                 {"Other\\End.dwg"},
                                 "Old.dwg"},
                      FilterCase{"standards_grid_filter_column",
                                 IDC_GEN_VARS_STD_GRID,
                                 4,
                                 {"Other\\A.dwg", "Macros\\B.dwg"},
                                 "Old.dwg;B.dwg"},
                      FilterCase{
                          "cancelled_changes_nothing", IDC_GEN_VARS_STD_GRID, 4, {}, "Old.dwg"}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

// The size set in the first dialog must be that of a second one opened later. The scripts can
// capture the sizes by reference because each ends before its run() returns.
TEST_F(DlgGenVarsTest, SizeIsRememberedUnderItsKey) {
    TsAutoStandardsData data;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(run(data, [&](win::ModalDriver& d) {
        CRect rect;
        GetWindowRect(d.hwnd(), &rect);
        // Measured in the open dialog, so no fixed template size is assumed. The two increments
        // differ, so a change applied to the wrong dimension would not go unnoticed.
        width = rect.Width() + 60;
        height = rect.Height() + 40;
        d.resize(width, height);
        d.click(IDOK);
    }));
    ASSERT_TRUE(run(data, [&](win::ModalDriver& d) {
        CRect rect;
        GetWindowRect(d.hwnd(), &rect);
        EXPECT_EQ(rect.Width(), width);
        EXPECT_EQ(rect.Height(), height);
        d.click(IDOK);
    }));
}

} // namespace
