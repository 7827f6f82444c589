/*
 * Checks how Tab carries the focus around a macro tab page and how each tab's focus is remembered.
 * Zone 1 is the template, 2 the grid and 3 the fixed controls. tabInFixedControls() reports
 * through its code whether the focus moved or must leave the zone, and moveFocusToZone() turns
 * that code and the zone being left into the next zone that can take the focus. The page has to be
 * open and filled first. The host's focus list saves and restores positions under the tab's name.
 */
#include "macro/focus_zones.h"

#include "macro/macro_tab_focus.h"
#include "macro/tab_page_layout.h"
#include "macro_page_support.h"
#include "win/message_loop.h"

namespace macrotest {
namespace {

// Exit code 2 steps forward and 3 steps back, wrapping at the ends: 3 goes on to 1, and 1 goes
// back to 3. Codes 0 and 1 keep a valid zone. A zone out of range is replaced: 7 with code 0 gives
// 1, -1 with code 1 gives 3.
TEST(NextFocusZoneTest, ForwardsAndBackwardsWrap) {
    struct Case {
        int exitCode, zone, next;
    };
    const Case cases[] = {{2, 1, 2}, {2, 2, 3}, {2, 3, 1}, {3, 3, 2}, {3, 2, 1},
                          {3, 1, 3}, {0, 2, 2}, {1, 3, 3}, {0, 7, 1}, {1, -1, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(nextFocusZone(c.exitCode, c.zone), c.next) << c.exitCode << " " << c.zone;
}

class FocusZonesTest : public MacroPageTest {
protected:
    // A tab with one editable cell and one pattern value in the template and one cell
    // in the grid.
    void openPage() {
        MacroTabData t;
        t.name = "Plates";
        MacroCell width;
        width.kind = MacroCell::kNumber;
        width.name = "Width";
        width.value = "120";
        t.cells.append(width);
        // Depth has no control in the template below, so it is the cell left for the grid.
        MacroCell depth = width;
        depth.name = "Depth";
        t.cells.append(depth);
        MacroPatternProps row;
        row.name = "Row";
        row.value = "123456";
        t.patterns.append(row);
        t.templateName = writeTemplate(
            "Focus", {templateControl(QndCtrlValueEdit, "Width", 0.1, 0.1, 0.3, 0.2),
                      templateControl(QndCtrlPatternValue, "Row", 0.4, 0.1, 0.6, 0.2)});
        Qnd_Array<MacroTabData> tabs;
        tabs.append(t);
        open(tabs);
        fill();
    }
    // Reads the host's copy of the tab, not the local one in openPage(), so the page must be open
    // and filled first.
    int widthId() { return tab().cells[0].controlRef; }
    int rowId() { return tab().patterns[0].valueControl; }
};

TEST_F(FocusZonesTest, TabFromTheLastFixedControlReachesTheFirstTemplateControl) {
    openPage();
    ASSERT_TRUE(focusCtrlSelectAll(&page(), kFixedLast));
    int code = -1;
    ASSERT_TRUE(tabInFixedControls(&page(), page().fixedIds, code));
    EXPECT_EQ(code, QndTabPastLast);
    ASSERT_TRUE(moveFocusToZone(&page(), &page().templ, &page().grid, page().fixedIds, code, 3));
    EXPECT_EQ(getFocusedCtrlId(&page()), widthId());

    // Backwards from the first template control: the last fixed control.
    ASSERT_TRUE(moveFocusToZone(&page(), &page().templ, &page().grid, page().fixedIds,
                                QndTabBeforeFirst, 1));
    EXPECT_EQ(getFocusedCtrlId(&page()), kFixedLast);
    // And with the fixed controls hidden: the grid.
    page().GetDlgItem(kFixedFirst)->ShowWindow(SW_HIDE);
    // Hiding kFixedFirst alone is enough for zone 3 to be passed over, although kFixedLast stays
    // visible. Going back from 1, the search skips 3 and ends at 2, the grid.
    ASSERT_TRUE(moveFocusToZone(&page(), &page().templ, &page().grid, page().fixedIds,
                                QndTabBeforeFirst, 1));
    EXPECT_TRUE(page().grid.focusIsGrid());
}

TEST_F(FocusZonesTest, ShiftTabInsideTheFixedControlsMovesBack) {
    openPage();
    focusCtrlSelectAll(&page(), kFixedLast);
    int code = -1;
    // tabInFixedControls() takes no direction argument; the held Shift key is what turns it
    // backwards. The fixture does not release the key, so the test does so at its end.
    win::setKeyState(VK_SHIFT, true);
    EXPECT_TRUE(tabInFixedControls(&page(), page().fixedIds, code));
    EXPECT_EQ(code, QndTabMoved);
    EXPECT_EQ(getFocusedCtrlId(&page()), kFixedFirst);
    EXPECT_TRUE(tabInFixedControls(&page(), page().fixedIds, code));
    EXPECT_EQ(code, QndTabBeforeFirst);
    win::setKeyState(VK_SHIFT, false);
}

// An empty tab leaves zones 1 and 2 nothing to focus, so leaving 3 forwards comes round to 3 again
// and enters it at its first control.
TEST_F(FocusZonesTest, WithoutTemplateAndGridTabWrapsToTheFirstFixedControl) {
    MacroTabData t;
    Qnd_Array<MacroTabData> tabs;
    tabs.append(t);
    open(tabs);
    fill();
    focusCtrlSelectAll(&page(), kFixedLast);
    int code = -1;
    ASSERT_TRUE(tabInFixedControls(&page(), page().fixedIds, code));
    ASSERT_TRUE(moveFocusToZone(&page(), &page().templ, &page().grid, page().fixedIds, code, 3));
    EXPECT_EQ(getFocusedCtrlId(&page()), kFixedFirst);
}

TEST_F(FocusZonesTest, NoZoneTakesTheFocus) {
    MacroTabData t;
    Qnd_Array<MacroTabData> tabs;
    tabs.append(t);
    open(tabs);
    fill(); // no template, no rows: the grid is hidden
    page().GetDlgItem(kFixedFirst)->ShowWindow(SW_HIDE);
    focusCtrlSelectAll(&page(), kComboId);
    EXPECT_FALSE(
        moveFocusToZone(&page(), &page().templ, &page().grid, page().fixedIds, QndTabPastLast, 3));
    // Asks for the raw window id, because getFocusedCtrlId() reports this combo as 1316 instead of
    // 1001.
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kComboId);
}

TEST_F(FocusZonesTest, AComboBoxWithTheEditIdCountsAsTheRotationCombo) {
    openPage();
    focusCtrlSelectAll(&page(), kComboId);
    EXPECT_EQ(getFocusedCtrlId(&page()), 1316);
    focusCtrlSelectAll(&page(), kFixedFirst);
    EXPECT_EQ(getFocusedCtrlId(&page()), kFixedFirst);
}

// Selecting 2 to 4 of "123456" marks "34". The save for Bolts holds a different selection of the
// same edit, so getting 2 and 4 back proves that entries are kept apart by name, and that case
// does not matter in the lookup.
TEST_F(FocusZonesTest, ASelectionInAPatternEditComesBackAfterSwitchingTabs) {
    openPage();
    CWnd* edit = page().GetDlgItem(rowId());
    ASSERT_TRUE(edit);
    edit->SetFocus();
    edit->SendMessage(EM_SETSEL, 2, 4);
    host->focus.save(&page(), "Plates", &page().grid, &page().templ);
    // The other tab's page takes the focus and changes the selection.
    focusCtrlSelectAll(&page(), rowId());
    host->focus.save(&page(), "Bolts", &page().grid, &page().templ);
    ASSERT_TRUE(host->focus.restore(&page(), "PLATES", &page().grid, &page().templ));
    DWORD start = 0, end = 0;
    edit->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 4u);
    int index = -1;
    EXPECT_TRUE(host->focus.find("plates", index));
    EXPECT_EQ(host->focus.length(), 2);
    EXPECT_FALSE(host->focus.restore(&page(), "Profiles", &page().grid, &page().templ));
}

TEST_F(FocusZonesTest, AGridCellAndAFixedControlAreRestored) {
    openPage();
    ASSERT_TRUE(page().grid.activateEdgeCell(true));
    page().grid.setSelection(3, 1, 3, 1);
    host->focus.save(&page(), "Plates", &page().grid, &page().templ);
    EXPECT_EQ(host->focus[0].zone, MacroTabFocus::kGridCell);
    focusCtrlSelectAll(&page(), kFixedFirst);
    host->focus.restore(&page(), "Plates", &page().grid, &page().templ);
    EXPECT_TRUE(page().grid.focusIsGrid());
    EXPECT_EQ(page().grid.getSelectedCol(), 3);
    EXPECT_EQ(page().grid.getSelectedRow(), 1);

    focusCtrlSelectAll(&page(), kFixedLast);
    // Saving under a name already in the list replaces its entry; otherwise the grid cell saved
    // above would come back.
    host->focus.save(&page(), "Plates", &page().grid, &page().templ);
    focusCtrlSelectAll(&page(), kFixedFirst);
    host->focus.restore(&page(), "Plates", &page().grid, &page().templ);
    EXPECT_EQ(getFocusedCtrlId(&page()), kFixedLast);
}

// A sub-dialog over the host (the bolt dialog) uses ids the page uses as well.
TEST_F(FocusZonesTest, AFocusInASubDialogIsNoneOfThePage) {
    openPage();
    focusCtrlSelectAll(&page(), kFixedLast);
    host->focus.save(&page(), "Plates", &page().grid, &page().templ);
    // Only registers the script; it runs inside DoModal() below.
    user->onModal(kPageId, [&](win::ModalDriver& d) {
        ::SetFocus(d.item(kFixedFirst));
        // The sub-dialog is built from the page's own template, so the ids match and only the
        // parent window tells the two apart. 0 means that no control of the page has the focus.
        EXPECT_EQ(getFocusedCtrlId(&page()), 0);
        // A refresh from inside the sub-dialog restores nothing behind it.
        EXPECT_FALSE(host->focus[0].restore(&page(), &page().grid, &page().templ));
        EXPECT_EQ(d.focusId(), kFixedFirst);
        MacroTabFocus inside;
        inside.save(&page(), &page().grid, &page().templ);
        EXPECT_EQ(inside.zone, MacroTabFocus::kNone);
        d.close();
    });
    CDialog sub(kPageId);
    // A child template shown as a modal dialog stands in for the sub-dialog.
    sub.DoModal();
}

} // namespace
} // namespace macrotest
