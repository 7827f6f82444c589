/*
 * Works the grid window as a user or calling code would, and checks the notifications, their order
 * and the cells afterwards. A test builds a TestGrid, or a dialog that holds a grid, acts through
 * spread::GridDriver or the SS* functions, and compares log() with the expected entries. The log
 * keeps growing, so a test clears it before a step whose entries it wants alone. Active cells are
 * often compared as column * 10 + row, which is unambiguous because these grids have fewer than
 * ten rows.
 */
#include "spread/grid_driver.h"
#include "spread/ss.h"
#include "ss_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/afxwin.h"
#include "win/clipboard.h"
#include "win/global_memory.h"
#include "win/message_loop.h"
#include "win/resources.h"
#include "win/scripted_user.h"

namespace {

using sstest::log;
using sstest::TestGrid;
using Log = std::vector<std::string>;

std::string className(HWND h) {
    char name[64] = {};
    GetClassName(h, name, sizeof name);
    return name;
}

TEST(SsWindowTest, TypingIntoACellRaisesTheNotificationsInOrder) {
    win::ScriptedUser user;
    TestGrid g;
    SSSetEditEnterAction(g.grid, SS_ENTERACTION_NEXTROW);
    SSSetBool(g.grid, SSB_AUTOCALC, TRUE);
    // B3 is column 2, row 3, the cell typed into below, so typing 21 there must make this cell 42.
    SSSetFormula(g.grid, 4, 4, "B3*2", TRUE);
    spread::GridDriver d(g.grid);
    d.type(2, 3, "21");
    // The focus arrives while 1,1 is still active, and the move is logged before the click that
    // caused it. Each of the two typed characters gives one "edit". Enter (key 13) stores the text
    // before edit mode ends, and only then does the active cell move down.
    EXPECT_EQ(log(), (Log{"setfocus 1,1", "leave 1,1>2,3", "click 2,3", "editon 2,3", "edit 2,3",
                          "edit 2,3", "key 13", "data 2,3", "editoff 2,3", "leave 2,3>2,4"}));
    EXPECT_EQ(g.data(2, 3), "21");
    EXPECT_EQ(g.value(4, 4), "42"); // the edit recomputed its dependent
    EXPECT_TRUE(SSGetBool(g.grid, SSB_CHANGEMADE));
    SS_COORD c = 0, r = 0;
    EXPECT_TRUE(SSGetActiveCell(g.grid, &c, &r));
    EXPECT_EQ(c * 10 + r, 24);
    EXPECT_FALSE(SSGetCellSendingMsg(g.grid, &c, &r)); // no notification running
    EXPECT_TRUE(user.unexpected().empty());

    // Enter action 0 stays in the cell; an unchanged text gives no data change.
    SSSetEditEnterAction(g.grid, SS_ENTERACTION_NONE);
    // Typing 21 set this flag; it is reset so that the check below speaks for the second edit
    // alone.
    SSSetBool(g.grid, SSB_CHANGEMADE, FALSE);
    log().clear();
    d.key(VK_F2);
    d.key(VK_RETURN);
    EXPECT_EQ(log(), (Log{"key 113", "editon 2,4", "key 13", "editoff 2,4"}));
    EXPECT_FALSE(SSGetBool(g.grid, SSB_CHANGEMADE));
}

TEST(SsWindowTest, EditModeOwnsAnEditorWithATextSelection) {
    // The inner block ends the first TestGrid while its editor is still open, so the count shows
    // that the editor goes with the grid.
    size_t windows = win::liveWindowCount();
    {
        TestGrid g;
        SSSetEditMode(g.grid, TRUE);
        EXPECT_EQ(win::liveWindowCount(), windows + 3); // parent, grid, editor
    }
    EXPECT_EQ(win::liveWindowCount(), windows);
    TestGrid g;
    SSSetData(g.grid, 2, 2, "Beam");
    SSSetActiveCell(g.grid, 2, 2);
    EXPECT_FALSE(SSGetEditMode(g.grid));
    int start = -1, end = -1;
    // There is a text selection only in edit mode.
    EXPECT_FALSE(SSGetSel(g.grid, &start, &end));
    EXPECT_TRUE(SSSetEditMode(g.grid, TRUE));
    EXPECT_TRUE(SSGetEditMode(g.grid));
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(className(GetFocus()).rfind("SPR32", 0), 0u);
    EXPECT_EQ(GetParent(GetFocus()), g.grid);
    EXPECT_TRUE(SSSetSel(g.grid, 0, 2));
    EXPECT_TRUE(SSGetSel(g.grid, &start, &end));
    EXPECT_EQ(start * 10 + end, 2);
    spread::GridDriver d(g.grid);
    // The selection from 0 to 2 covers "Be", so typing "Cl" over it turns "Beam" into "Clam".
    // Ending edit mode from code stores the text, as Enter does, and hands the focus back to the
    // grid.
    d.typeChars("Cl");
    EXPECT_TRUE(SSSetEditMode(g.grid, FALSE));
    EXPECT_EQ(g.data(2, 2), "Clam");
    EXPECT_EQ(GetFocus(), g.grid);

    // Escape drops the edit.
    SSSetEditMode(g.grid, TRUE);
    d.typeChars("X");
    d.key(VK_ESCAPE);
    EXPECT_FALSE(SSGetEditMode(g.grid));
    EXPECT_EQ(g.data(2, 2), "Clam");

    // Edit mode follows the cell code makes active, so a found text can be selected.
    SSSetData(g.grid, 3, 4, "Plate 10");
    SSSetEditMode(g.grid, TRUE);
    EXPECT_TRUE(SSSetActiveCell(g.grid, 3, 4));
    EXPECT_TRUE(SSGetEditMode(g.grid));
    // Offsets 6 to 8 cover the "10" of "Plate 10"; the end is exclusive.
    EXPECT_TRUE(SSSetSel(g.grid, 6, 8));
    d.typeChars("12");
    // Tab takes the edit and moves on.
    d.key(VK_TAB);
    EXPECT_FALSE(SSGetEditMode(g.grid));
    EXPECT_EQ(g.data(3, 4), "Plate 12");
    SS_COORD c = 0, r = 0;
    SSGetActiveCell(g.grid, &c, &r);
    EXPECT_EQ(c * 10 + r, 44);
    // The active cell is 4,4, so cutting the grid to two rows pulls it up to 4,2.
    SSSetMaxRows(g.grid, 2);
    SSGetActiveCell(g.grid, &c, &r);
    EXPECT_EQ(c * 10 + r, 42);
    SSSetMaxRows(g.grid, 0);
    EXPECT_FALSE(SSGetActiveCell(g.grid, &c, &r)); // an empty grid has none
}

// Outside edit mode Tab walks the reachable cells in reading order, and the grid asks
// for the key only while it has one to go to, so that a dialog then moves the focus on.
TEST(SsWindowTest, TabWalksTheUnlockedCellsAndIsWantedOnlyWhileOneLiesAhead) {
    win::ScriptedUser user;
    TestGrid g(3, 3);
    SSSetLockRange(g.grid, 1, 1, 1, 3, TRUE); // column 1 is out of reach
    SSSetLock(g.grid, 3, 3, TRUE);
    SSAddCellSpan(g.grid, 2, 2, 2, 1); // (3, 2) is covered: reached as (2, 2)
    spread::GridDriver d(g.grid);
    // With column 1 and 3,3 locked and 3,2 covered, the reachable cells are 2,1, 3,1, 2,2 and 2,3,
    // in that order. Tab from 3,1 therefore skips 1,2 and lands on 2,2. At either end of the list
    // the active cell stays where it is and the key is not wanted.
    const struct {
        int col, row;
        bool shift;
        int to; // column * 10 + row afterwards
        bool wanted;
    } cases[] = {
        {2, 1, false, 31, true}, {3, 1, false, 22, true},
        {2, 2, false, 23, true}, {2, 3, false, 23, false}, // the last reachable cell
        {2, 3, true, 22, true},  {2, 2, true, 31, true},
        {2, 1, true, 21, false}, {3, 3, true, 23, true}, // from a locked cell too
    };
    SetFocus(g.grid);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col * 10 + c.row);
        // Each case sets its own start, so none depends on where the one before ended.
        SSSetActiveCell(g.grid, c.col, c.row);
        // WM_GETDLGCODE carries the key but not the direction, so Shift has to be down in the key
        // state while the grid is asked.
        win::setKeyState(VK_SHIFT, c.shift); // as a dialog asks while Shift is held
        const LRESULT code = SendMessage(g.grid, WM_GETDLGCODE, VK_TAB, 0);
        win::setKeyState(VK_SHIFT, false);
        EXPECT_EQ((code & DLGC_WANTTAB) != 0, c.wanted);
        d.key(VK_TAB, c.shift);
        SS_COORD col = 0, row = 0;
        SSGetActiveCell(g.grid, &col, &row);
        EXPECT_EQ(col * 10 + row, c.to);
    }
    EXPECT_TRUE(user.unexpected().empty());
}

TEST(SsWindowTest, LockedAndReadOnlyCellsRefuseTyping) {
    struct Case {
        const char* what;
        bool lock;
        WORD mode;
    };
    // Either condition alone must refuse: a locked cell in normal mode, and an unlocked one in a
    // read-only grid.
    for (const Case& c :
         {Case{"locked", true, SS_OPMODE_NORMAL}, Case{"read-only", false, SS_OPMODE_READONLY}}) {
        SCOPED_TRACE(c.what);
        win::ScriptedUser user;
        TestGrid g;
        SSSetData(g.grid, 2, 2, "old");
        SSSetLock(g.grid, 2, 2, c.lock);
        SSSetOperationMode(g.grid, c.mode);
        SSSetLockColor(g.grid, 0xE6E6E6, 0x8000000B);
        spread::GridDriver d(g.grid);
        d.type(2, 2, "new");
        EXPECT_EQ(g.data(2, 2), "old");
        EXPECT_FALSE(SSGetEditMode(g.grid));
        // The refused typing leaves one entry here; a ScriptedUser for each pass keeps the two
        // counts apart.
        EXPECT_EQ(user.unexpected().size(), 1u);
        EXPECT_FALSE(SSSetEditMode(g.grid, TRUE));
        d.key(VK_DELETE);
        EXPECT_EQ(g.data(2, 2), "old");
        EXPECT_FALSE(SSGetBool(g.grid, SSB_CHANGEMADE));
    }
    // Read-only: a click selects the row.
    TestGrid g(4, 4);
    SSSetOperationMode(g.grid, SS_OPMODE_READONLY);
    spread::GridDriver(g.grid).click(3, 2);
    SSCELLCOORD ul, lr;
    EXPECT_TRUE(SSGetSelectBlock(g.grid, &ul, &lr));
    // The click was on 3,2, yet the block runs from column 1 to 4 of row 2.
    EXPECT_EQ((std::vector<int>{ul.Col, ul.Row, lr.Col, lr.Row}), (std::vector<int>{1, 2, 4, 2}));
}

// Sees the grid's WM_COMMAND notifications first, as a class serving the grid would.
class CommandWatcher : public CWnd {
public:
    // FALSE leaves the command unhandled, so it still reaches the parent: each "own" entry is
    // followed by its "cmd" entry.
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        log().push_back("own " + std::to_string(HIWORD(wParam)));
        return FALSE;
    }
};

TEST(SsWindowTest, CheckBoxesButtonsAndCombosRespondToTheUser) {
    TestGrid g;
    CommandWatcher watcher;
    ASSERT_TRUE(watcher.SubclassWindow(g.grid));
    SSCELLTYPE check, button, combo;
    SSSetTypeCheckBox(g.grid, &check, 768, "", nullptr, 6, nullptr, 6, nullptr, 6, nullptr, 6,
                      nullptr, 0, nullptr, 0);
    SSSetTypeButton(g.grid, &button, 0, "Go", nullptr, 0, nullptr, 0, 0, 1, nullptr);
    SSSetTypeComboBox(g.grid, &combo, 0x100000, "Fix\tFlex\tFree");
    SSSetCellTypeRange(g.grid, 1, 1, 1, 3, &check);
    SSSetCellType(g.grid, 2, 1, &button);
    SSSetCellType(g.grid, 3, 1, &combo);
    SSSetData(g.grid, 1, 2, "0");
    SSSetLock(g.grid, 1, 3, TRUE);
    SSSetActiveCell(g.grid, 1, 1);
    spread::GridDriver d(g.grid);

    d.click(1, 2);
    // The command goes out before the data change. Turning the box on sends 59; the space key
    // below turns it off and sends 60.
    EXPECT_EQ(log(), (Log{"setfocus 1,1", "leave 1,1>1,2", "click 1,2", "button 1,2", "own 59",
                          "cmd 59", "data 1,2"}));
    EXPECT_EQ(g.value(1, 2), "1");
    log().clear();
    d.key(VK_SPACE);
    EXPECT_EQ(log(), (Log{"key 32", "button 1,2", "own 60", "cmd 60", "data 1,2"}));
    EXPECT_EQ(g.value(1, 2), "0");
    EXPECT_TRUE(SSGetBool(g.grid, SSB_CHANGEMADE));

    log().clear();
    d.click(1, 3); // locked: no toggle
    EXPECT_EQ(log(), (Log{"leave 1,2>1,3", "click 1,3"}));
    // Nothing was stored in 1,3; a check box without data reads as "0".
    EXPECT_EQ(g.value(1, 3), "0");

    log().clear();
    d.click(2, 1);
    // A push button holds no value to change, so no "data" entry follows.
    EXPECT_EQ(log(), (Log{"leave 1,3>2,1", "click 2,1", "button 2,1", "own 59", "cmd 59"}));

    log().clear();
    d.choose(3, 1, 1);
    EXPECT_EQ(log(), (Log{"leave 2,1>3,1", "click 3,1", "combo 3,1", "data 3,1", "closeup 3,1"}));
    // For a combo the value is the index, counted from 0, and the data is the text: 1 is "Flex" of
    // Fix, Flex, Free.
    EXPECT_EQ(g.value(3, 1), "1");
    EXPECT_EQ(g.data(3, 1), "Flex");
    // The watcher is declared after g and so is destroyed before it; it must let go of the window
    // while both still exist.
    watcher.UnsubclassWindow();
}

TEST(SsWindowTest, HeaderClicksRightClicksAndDoubleClicks) {
    TestGrid g;
    spread::GridDriver d(g.grid);
    d.rightClick(3, 2);
    d.click(3, 0);
    d.click(0, 4);
    // There is no "leave": right clicks and header clicks keep 1,1 active, and the double click
    // below still leaves from there.
    EXPECT_EQ(log(), (Log{"setfocus 1,1", "rclick 3,2", "click 3,0", "click 0,4"}));
    log().clear();
    d.doubleClick(2, 2);
    EXPECT_EQ(log(), (Log{"leave 1,1>2,2", "click 2,2", "dblclk 2,2", "editon 2,2"}));
    EXPECT_TRUE(SSGetEditMode(g.grid));
    log().clear();
    SetFocus(g.parent); // leaving the grid ends the edit
    EXPECT_FALSE(SSGetEditMode(g.grid));
    // The edit ends before the loss of focus is reported, and with nothing typed there is no
    // "data" entry.
    EXPECT_EQ(log(), (Log{"editoff 2,2", "killfocus 2,2"}));
}

TEST(SsWindowTest, ClipboardCopyAndPasteRoundTrip) {
    TestGrid g(6, 6);
    SSSetData(g.grid, 1, 1, "a");
    SSSetData(g.grid, 2, 1, "b\xB0");
    SSSetData(g.grid, 1, 2, "");
    SSSetData(g.grid, 2, 2, "d");
    SSCELLCOORD ul{1, 1}, lr{2, 2};
    EXPECT_TRUE(SSSetSelectBlock(g.grid, &ul, &lr));
    EXPECT_TRUE(SSClipboardCopy(g.grid));
    // Tabs separate the cells and every row ends in CR LF, the last one too. The empty 1,2 still
    // gives its tab, which keeps "d" in the second column.
    EXPECT_EQ(win::clipboardText(), "a\tb\xB0\r\n\td\r\n");

    SSSetActiveCell(g.grid, 4, 4);
    SSSetLock(g.grid, 5, 5, TRUE);
    // Counted before the paste, so that the check below shows it left no global memory block
    // behind.
    size_t blocks = win::globalMemoryCount();
    EXPECT_TRUE(SSClipboardPaste(g.grid));
    EXPECT_EQ(g.data(4, 4), "a");
    EXPECT_EQ(g.data(5, 4), "b\xB0");
    EXPECT_EQ(g.data(5, 5), ""); // locked: skipped
    // Four cells were pasted but two are logged: 5,5 is locked, and an empty text put into the
    // empty 4,5 changes nothing. The changes made by SSSetData above are not logged either.
    EXPECT_EQ(log(), (Log{"data 4,4", "data 5,4"}));
    EXPECT_TRUE(SSGetBool(g.grid, SSB_CHANGEMADE));
    EXPECT_EQ(win::globalMemoryCount(), blocks);

    // Ctrl+V by the user; what lies past the grid is dropped.
    spread::GridDriver d(g.grid);
    d.click(6, 6);
    // From 6,6 the "y" would fall in column 7 and the "z" in row 7; the grid does not grow to take
    // them.
    d.paste("x\ty\r\nz\r\n");
    EXPECT_EQ(g.data(6, 6), "x");
    EXPECT_EQ(SSGetMaxCols(g.grid), 6);
    EXPECT_EQ(SSGetMaxRows(g.grid), 6);
    // Ctrl+C copies the active cell.
    d.key('C', false, true);
    EXPECT_EQ(win::clipboardText(), "x\r\n");

    // A row selected from its header cell copies its cells.
    SSCELLCOORD rowStart{SS_HEADER, 4}, rowEnd{6, 4};
    EXPECT_TRUE(SSSetSelectBlock(g.grid, &rowStart, &rowEnd));
    EXPECT_TRUE(SSClipboardCopy(g.grid));
    // Row 4 holds the earlier paste in columns 4 and 5. Six columns give five tabs, so the header
    // cell adds no field of its own.
    EXPECT_EQ(win::clipboardText(), "\t\t\ta\tb\xB0\t\r\n");
}

TEST(SsWindowTest, GridDestroyedByItsParentInANotificationIsSafe) {
    TestGrid g;
    // The grid disappears inside its own notification, so the code that sent it returns into a
    // window that no longer exists. The hook is set after g is built because the constructor
    // clears it.
    sstest::onNotification() = [&](UINT message) {
        if (message == SSM_DATACHANGE)
            DestroyWindow(g.grid);
    };
    spread::GridDriver d(g.grid);
    d.type(2, 2, "gone");
    EXPECT_FALSE(IsWindow(g.grid));
    // Calls on the dead handle give 0 or FALSE.
    EXPECT_EQ(SSGetDataLen(g.grid, 2, 2), 0);
    EXPECT_FALSE(SSSetData(g.grid, 1, 1, "x"));

    // The same from calls made by code that notify: a paste, an edit taken.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        TestGrid other;
        sstest::onNotification() = [&](UINT message) {
            if (message == SSM_DATACHANGE)
                DestroyWindow(other.grid);
        };
        // Four cells are offered, but the log must end with "data 1,1": the paste stops once its
        // first change has destroyed the grid.
        win::setClipboardText("a\tb\r\nc\td\r\n");
        if (way == 0) {
            // The paste is the left operand and runs first; with the window gone, either of its
            // results passes.
            EXPECT_FALSE(SSClipboardPaste(other.grid) && IsWindow(other.grid));
        } else {
            SSSetEditMode(other.grid, TRUE);
            spread::GridDriver(other.grid).typeChars("z");
            // Moving the active cell takes the edit of 1,1, so the data change, and with it the
            // destruction, happens inside this call.
            SSSetActiveCell(other.grid, 2, 2);
        }
        EXPECT_FALSE(IsWindow(other.grid));
        // A grid that had the focus (it took it for the edit) hears of its loss
        // before it ends.
        Log tail = way == 0 ? Log{"data 1,1"} : Log{"data 1,1", "killfocus 1,1"};
        // Without this check a shorter log would put the start of the range below before begin().
        ASSERT_GE(log().size(), tail.size());
        EXPECT_EQ(Log(log().end() - static_cast<std::ptrdiff_t>(tail.size()), log().end()), tail);
    }
}

// The id ties together the registered template, the script for the modal dialog and the CDialog.
constexpr UINT kGridDialog = 9302;

TEST(SsWindowTest, DialogTemplateCanHoldAGrid) {
    win::DialogTemplate t;
    t.id = kGridDialog;
    t.cx = 200, t.cy = 120;
    t.style = WS_POPUP | WS_CAPTION;
    t.items.push_back(
        {500, "fpSpread70", "", 7, 7, 150, 80, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0});
    t.items.push_back(
        {IDOK, "Button", "OK", 160, 7, 30, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0});
    win::registerDialogTemplate(nullptr, t);
    win::ScriptedUser user;
    std::string typed;
    // The script runs inside DoModal while the dialog is open, so it must be set up beforehand and
    // has to close the dialog itself. This grid's parent is the dialog, not the logging window, so
    // log() plays no part here.
    user.onModal(kGridDialog, [&](win::ModalDriver& m) {
        HWND grid = m.item(500);
        ASSERT_TRUE(grid);
        EXPECT_EQ(className(grid), "fpSpread70");
        SSSetMaxCols(grid, 3);
        SSSetMaxRows(grid, 3);
        spread::GridDriver d(grid);
        d.type(1, 1, "in a dialog"); // Enter ends the edit, not the dialog
        EXPECT_TRUE(m.isOpen());
        char buf[32] = {};
        SSGetData(grid, 1, 1, buf);
        // Copied out because the grid is gone once DoModal returns; the check on it also shows
        // that the script ran to this point.
        typed = buf;
        m.click(IDOK);
    });
    CDialog dlg(kGridDialog);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(typed, "in a dialog");
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
