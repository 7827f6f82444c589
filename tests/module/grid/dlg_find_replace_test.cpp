// The modeless find and replace dialog of a grid, driven by the scripted user.
#include "grid/dlg_find_replace.h"

#include "grid/qnd_spread.h"
#include "grid_test_support.h"
#include "res/dlg_find_replace_res.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

using grid_test::cellData;

// The grid holds "beam" four times in three cells and in three spellings, so one search text can
// check case handling, two hits within one cell and the step to the next cell. The expected
// positions in all the tests come from this layout.
class DlgFindReplaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid_test::registerGridDialogs();
        ASSERT_TRUE(grid_test::createGrid(grid, parent.wnd, 1196));
        grid.SetMaxCols(3);
        grid.SetMaxRows(3);
        const char* texts[3][3] = {
            {"HEA Beam", "", "plate"}, {"", "beam and BEAM", ""}, {"column", "", "end beam"}};
        // SetData takes the column before the row and counts both from 1, while the array is
        // indexed row first from 0: texts[0][2], "plate", lands in column 3, row 1.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                grid.SetData(c + 1, r + 1, texts[r][c]);
        grid.SetActiveCell(1, 1);
        // Cleared after the filling, so that isModified later speaks of the dialog's replacements
        // alone.
        grid.setModified(false);
    }
    // Runs before the members are destroyed, so a dialog that a test left open goes while its grid
    // still exists.
    void TearDown() override { destroyFindReplace(grid); }

    // The dialog opened as the first F3 opens it, and its driver.
    win::ModalDriver open(win::ScriptedUser& user) {
        // These are EXPECT checks because an ASSERT can only leave a function that returns
        // nothing. Without a dialog the driver gets a null handle and the failure is already
        // recorded.
        EXPECT_TRUE(showFindReplace(grid, false));
        DlgFindReplace* dialog = findReplaceOf(grid);
        EXPECT_TRUE(dialog);
        return win::ModalDriver(user, dialog ? dialog->m_hWnd : nullptr, IDD_DLG_FIND_REPLACE);
    }
    // The active cell and the selected text of its edit: "c,r:text".
    std::string shown() {
        int column = 0, row = 0, start = 0, end = 0;
        grid.getActiveCell(column, row);
        Qnd_String value, part;
        // No selection is written as "-", which keeps "nothing shown yet" apart from an empty
        // selected text.
        if (!grid.getEditSelection(start, end))
            return std::to_string(column) + "," + std::to_string(row) + ":-";
        grid.getCellText(column, row, value, kSpreadValue);
        // The call wants a length, so the end is exclusive: "Beam" in "HEA Beam" runs from 4 to 8,
        // which gives 4 characters.
        value.getSubStringAt(start, end - start, part);
        return std::to_string(column) + "," + std::to_string(row) + ":" + part.str();
    }

    grid_test::ParentWindow parent;
    Qnd_Spread grid;
};

TEST_F(DlgFindReplaceTest, FindNextWalksTheOccurrencesAndAsksAtTheEnd) {
    win::ScriptedUser user;
    win::ModalDriver d = open(user);
    EXPECT_EQ(shown(), "1,1:-") << "opening searches nothing";
    // The open dialog holds option 13 on. Its earlier state has to come back on closing, which the
    // last test checks.
    EXPECT_TRUE(grid.GetBool(13));
    CString caption;
    d.dialog()->GetWindowText(caption);
    EXPECT_EQ(caption, "Find and replace");

    d.type(IDC_FIND_TEXT, "beam");
    // The lower-case search text also finds "Beam" and "BEAM", and cell 2,2 is visited twice
    // because each occurrence is a stop of its own.
    const char* walk[] = {"1,1:Beam", "2,2:beam", "2,2:BEAM", "3,3:beam"};
    for (const char* expected : walk) {
        d.click(IDOK);
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_TRUE(user.messageBoxes().empty());

    // The answer is queued before the click, because the message box opens and has to be answered
    // while the click is still being handled.
    user.answerMessageBox(IDYES); // go on from the start
    d.click(IDOK);
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    EXPECT_EQ(user.messageBoxes()[0].text,
              "The end of the sheet has been reached.\nContinue from the beginning?\n");
    EXPECT_EQ(user.messageBoxes()[0].caption, "Find");
    EXPECT_EQ(user.messageBoxes()[0].buttons, (UINT)MB_YESNO);
    EXPECT_EQ(user.messageBoxes()[0].icon, (UINT)MB_ICONQUESTION);
    EXPECT_EQ(shown(), "1,1:Beam");

    d.type(IDC_FIND_TEXT, "girder");
    // One key press brings two boxes here: the question at the end of the sheet, answered Yes,
    // then the report that nothing was found. With the earlier box that makes 3, so the report is
    // at index 2.
    user.answerMessageBox(IDYES);
    d.key(VK_F3);
    ASSERT_EQ(user.messageBoxes().size(), 3u);
    EXPECT_EQ(user.messageBoxes()[2].text, "The text was not found.");
    user.answerMessageBox(IDNO);
    d.click(IDOK);
    EXPECT_EQ(user.messageBoxes().size(), 4u) << "No ends the search";
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(DlgFindReplaceTest, ReplaceChangesTheOccurrenceShownThenShowsTheNext) {
    win::ScriptedUser user;
    win::ModalDriver d = open(user);
    d.type(IDC_FIND_TEXT, "beam");
    d.type(IDC_REPLACE_TEXT, "girder");
    d.click(IDC_FIND_REPLACE); // nothing shown yet: only shows the first
    EXPECT_EQ(shown(), "1,1:Beam");
    EXPECT_EQ(cellData(grid.m_hWnd, 1, 1), "HEA Beam");
    EXPECT_FALSE(grid.isModified());

    // Now an occurrence is selected, so the same button replaces it and moves on. The flag is set
    // only from this press on.
    d.click(IDC_FIND_REPLACE);
    EXPECT_EQ(cellData(grid.m_hWnd, 1, 1), "HEA girder");
    EXPECT_EQ(cellData(grid.m_hWnd, 2, 2), "beam and BEAM") << "the next one is only shown";
    EXPECT_EQ(shown(), "2,2:beam");
    EXPECT_TRUE(grid.isModified());

    // F5 does the work of the replace button. Only the selected "beam" changes and "BEAM" in the
    // same cell becomes the next one shown.
    d.key(VK_F5);
    EXPECT_EQ(cellData(grid.m_hWnd, 2, 2), "girder and BEAM");
    EXPECT_EQ(shown(), "2,2:BEAM");
    EXPECT_TRUE(user.messageBoxes().empty());
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(DlgFindReplaceTest, ReplaceAllCountsTheCellsAndAnEmptySearchDoesNothing) {
    win::ScriptedUser user;
    win::ModalDriver d = open(user);
    d.click(IDOK);
    d.click(IDC_FIND_REPLACE);
    d.click(IDC_FIND_REPLACE_ALL);
    EXPECT_TRUE(user.messageBoxes().empty()) << "no search text, nothing to do";
    EXPECT_EQ(cellData(grid.m_hWnd, 1, 1), "HEA Beam");
    EXPECT_FALSE(grid.isModified());

    // The upper-case text has to match "Beam" and "beam" as well. Four occurrences are replaced,
    // but the message counts cells: 2,2 holds two of them and counts once, which gives 3.
    d.type(IDC_FIND_TEXT, "BEAM");
    d.type(IDC_REPLACE_TEXT, "I");
    d.click(IDC_FIND_REPLACE_ALL);
    EXPECT_EQ(cellData(grid.m_hWnd, 1, 1), "HEA I");
    EXPECT_EQ(cellData(grid.m_hWnd, 2, 2), "I and I");
    EXPECT_EQ(cellData(grid.m_hWnd, 3, 3), "end I");
    EXPECT_EQ(cellData(grid.m_hWnd, 3, 1), "plate");
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    EXPECT_EQ(user.messageBoxes()[0].text, "Replaced in 3 cells.");
    EXPECT_EQ(user.messageBoxes()[0].caption, "Replace all");
    EXPECT_TRUE(grid.isModified());
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(DlgFindReplaceTest, ClosingGivesTheGridItsOptionBack) {
    // Closed with its button while option 13 was off, with the caption's close box
    // while it was on.
    for (bool wasOn : {false, true}) {
        grid.SetBool(13, wasOn);
        win::ScriptedUser user;
        win::ModalDriver d = open(user);
        HWND dialog = d.hwnd();
        // The second creation is refused while the first dialog is open, and the first stays
        // usable for the closing below.
        EXPECT_FALSE(createFindReplace(grid)) << "one dialog per grid";
        if (wasOn)
            d.close();
        else
            d.click(IDCANCEL);
        EXPECT_FALSE(IsWindow(dialog));
        EXPECT_EQ(findReplaceOf(grid), nullptr);
        // GetBool gives a BOOL, so it is compared with FALSE before it is matched with the bool
        // the loop started from.
        EXPECT_EQ(grid.GetBool(13) != FALSE, wasOn);
        // The dialog is already gone, so there is nothing left to destroy and the call reports
        // false.
        EXPECT_FALSE(destroyFindReplace(grid));
        EXPECT_TRUE(user.unexpected().empty());
    }
}

} // namespace
