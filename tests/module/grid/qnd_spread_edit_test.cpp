// Row and column editing: where a row may be inserted, what an inserted row takes
// from its neighbour, naming a new column through the text prompt (and cancelling
// it), deleting, moving, and the changes-made flag that saving clears.
#include "grid/qnd_spread.h"

#include "grid/sheet_setup.h"
#include "grid_host_support.h"
#include "res/dlg_text_input_res.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace gridtest {
namespace {

using QndSpreadEditTest = GridHostTest;

// Column 1 as text "r1".."rN" per row; the row texts joined with "|".
std::string column1(Qnd_Spread& grid) {
    // An empty cell still adds its separator, so the position of a new row can be read off:
    // "|a|b|c" has it first, "a|b|c|" last.
    std::string out;
    for (int r = 1; r <= grid.getMaxRows(); ++r) {
        Qnd_String t;
        grid.getCellText(1, r, t, kSpreadText);
        // The brackets are needed because + binds tighter than ?:, and without them the text would
        // be added to the "" branch only.
        out += (r > 1 ? "|" : "") + t.str();
    }
    return out;
}

TEST_F(QndSpreadEditTest, RowsAreInsertedInsideTheGridOrRightAfterIt) {
    // With three rows the valid places are 1 to 4. The refused calls must leave both the rows and
    // the flag untouched.
    const struct {
        int row;
        bool inserted;
        const char* rows;
    } cases[] = {
        {1, true, "|a|b|c"},  {3, true, "a|b||c"},
        {4, true, "a|b|c|"}, // the row count + 1 appends
        {5, false, "a|b|c"},  {0, false, "a|b|c"},
        {-1, false, "a|b|c"}, // a whole column selected gives no row to insert at
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Each case gets its own dialog and grid, since a row inserted by one case would shift the
        // rows of the next.
        dialog = std::make_unique<GridHostDialog>();
        open(2, 3);
        for (int r = 1; r <= 3; ++r)
            grid().SetData(1, r, std::string(1, char('a' + r - 1)).c_str());
        EXPECT_EQ(grid().insertRow(c.row, false, false), c.inserted);
        EXPECT_EQ(column1(grid()), c.rows);
        // The SetData calls above do not count as changes: in the refused cases the flag is still
        // off after them.
        EXPECT_EQ(grid().isModified(), c.inserted);
        dialog->DestroyWindow();
    }
}

TEST_F(QndSpreadEditTest, AnInsertedRowTakesTheFormatOfTheRowItPushedDownButNotItsTexts) {
    open(3, 3);
    // Two decimals are set on row 2 alone, which is why the 12.5 written below reads back as
    // "12.50" once the row has moved to 3.
    grid().setNumberCells(1, 2, 3, 2, 2, false);
    grid().SetData(1, 2, "12.5");
    grid().SetData(SS_HEADER, 2, "Second");
    grid().SetLock(3, 2, TRUE);
    ASSERT_TRUE(grid().insertRow(2, false, true));
    EXPECT_EQ(grid().getMaxRows(), 4);
    EXPECT_EQ(grid().getCellType(1, 2), SS_TYPE_NUMBER);
    EXPECT_TRUE(grid().GetLock(3, 2));
    EXPECT_EQ(text(1, 2), "");
    EXPECT_EQ(text(SS_HEADER, 2), "");
    EXPECT_EQ(text(1, 3), "12.50") << "the pushed row keeps its texts";
    EXPECT_EQ(text(SS_HEADER, 3), "Second");
}

TEST_F(QndSpreadEditTest, ANewColumnIsNamedThroughThePromptEvenWhenItIsCancelled) {
    open(2, 2);
    grid().SetData(1, SS_HEADER, "A");
    grid().SetData(2, SS_HEADER, "B");
    // The script has to be registered before insertColumn, because the prompt is modal and runs to
    // its end inside that call. The checks in the lambda run only if the prompt opens; the
    // pendingScripts check at the end of the test makes sure that it did.
    user->onModal(IDD_DLG_TEXT_INPUT, [](win::ModalDriver& d) {
        CString caption;
        d.dialog()->GetWindowText(caption);
        EXPECT_EQ(caption, "Header name");
        EXPECT_EQ(d.text(IDC_TEXT_INPUT_PROMPT), "Name of the new column:");
        EXPECT_EQ(d.text(IDC_TEXT_INPUT_VALUE), "New");
        EXPECT_EQ(d.text(IDOK), "Ok");
        d.type(IDC_TEXT_INPUT_VALUE, "Weight");
        d.click(IDOK);
    });
    ASSERT_TRUE(grid().insertColumn(2, true, true));
    EXPECT_EQ(grid().getMaxCols(), 3);
    EXPECT_EQ(text(2, SS_HEADER), "Weight");
    EXPECT_EQ(text(3, SS_HEADER), "B");

    // Cleared so that the flag checked below can only come from the cancelled insertion.
    grid().setModified(false);
    // Cancel does not call the insertion off: the column is added, insertColumn returns true, and
    // the untouched default "New" becomes the header.
    user->onModal(IDD_DLG_TEXT_INPUT, [](win::ModalDriver& d) { d.click(IDCANCEL); });
    EXPECT_TRUE(grid().insertColumn(1, true, false));
    EXPECT_EQ(grid().getMaxCols(), 4);
    EXPECT_EQ(text(1, SS_HEADER), "New") << "named with the text in the field";
    EXPECT_EQ(text(2, SS_HEADER), "A");
    EXPECT_TRUE(grid().isModified());
    EXPECT_EQ(user->pendingScripts(), 0u);
}

TEST_F(QndSpreadEditTest, ACancelledPromptStillInsertsAndNamesTheRow) {
    open(2, 2);
    grid().SetData(SS_HEADER, 1, "First");
    user->onModal(IDD_DLG_TEXT_INPUT, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(IDC_TEXT_INPUT_PROMPT), "Name of the new row:");
        d.click(IDCANCEL);
    });
    ASSERT_TRUE(grid().insertRow(1, true, false));
    EXPECT_EQ(grid().getMaxRows(), 3);
    EXPECT_EQ(text(SS_HEADER, 1), "New");
    EXPECT_EQ(text(SS_HEADER, 2), "First");
    // No script left over means the row prompt really appeared and its text was checked.
    EXPECT_EQ(user->pendingScripts(), 0u);
}

TEST_F(QndSpreadEditTest, DeletingAndMovingRows) {
    open(2, 4);
    for (int r = 1; r <= 4; ++r)
        grid().SetData(1, r, std::string(1, char('a' + r - 1)).c_str());
    // Neither -1, the row of a whole-column selection, nor a row past the last one deletes
    // anything.
    EXPECT_FALSE(grid().deleteRow(-1));
    EXPECT_FALSE(grid().deleteRow(5));
    ASSERT_TRUE(grid().deleteRow(2));
    EXPECT_EQ(column1(grid()), "a|c|d");

    // Column 2 is active so that the checks below can tell whether a move keeps the column while
    // the row changes. Two moves take "a" down: a|c|d, c|a|d, c|d|a.
    grid().SetActiveCell(2, 1);
    ASSERT_TRUE(grid().moveSelectedRowDown());
    EXPECT_EQ(column1(grid()), "c|a|d");
    EXPECT_EQ(grid().getSelectedRow(), 2) << "the moved row stays selected";
    EXPECT_EQ(grid().getSelectedCol(), 2);
    ASSERT_TRUE(grid().moveSelectedRowDown());
    EXPECT_FALSE(grid().moveSelectedRowDown()) << "the last row goes nowhere";
    EXPECT_EQ(column1(grid()), "c|d|a");
    grid().SetActiveCell(1, 1);
    EXPECT_FALSE(grid().moveSelectedRowUp());

    // The return value is the number of the new row, 4 after the three that were left.
    EXPECT_EQ(grid().appendRow(true), 4);
    EXPECT_EQ(column1(grid()), "c|d|a|") << "an appended row starts empty";

    // Row 1 is selected, so the new row becomes row 2 and d moves from 2 to 3.
    grid().selectRow(1);
    ASSERT_TRUE(grid().insertRowAfterSelection(false));
    EXPECT_EQ(column1(grid()), "c||d|a|");
    grid().setSelection(1, -1, 1, -1);
    EXPECT_FALSE(grid().insertRowAfterSelection(false)) << "a whole column is no row";
    EXPECT_FALSE(grid().deleteSelectedRow());
    EXPECT_EQ(grid().getMaxRows(), 5);
}

TEST_F(QndSpreadEditTest, SavingClearsTheChangesMadeThatEditsSet) {
    open(2, 2);
    // Typed through the driver, as a user would do it, because a SetData from code leaves the flag
    // off.
    driver().type(1, 1, "Plate");
    ASSERT_TRUE(grid().isModified());

    // The process id in the name keeps test runs that share the temporary folder from overwriting
    // each other's file.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("qnd_spread_save_" + std::to_string(::getpid()) + ".tss");
    ASSERT_TRUE(saveSheet(&grid(), file.string().c_str()));
    EXPECT_FALSE(grid().isModified());

    grid().appendRow(false);
    EXPECT_TRUE(grid().isModified()) << "a row edit is a change again";
    ASSERT_TRUE(grid().LoadFromFile(file.string().c_str()));
    EXPECT_EQ(text(1, 1), "Plate");
    std::filesystem::remove(file);
}

} // namespace
} // namespace gridtest
