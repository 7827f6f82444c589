// The array dialog: its controls by array type, the entries grid and what OK and
// Cancel give back, run through the launcher and from a tab page's grid button.
#include "macro/dlg_array.h"
#include "macro/tab_page_array.h"
#include "macro_page_support.h"
#include "res/dlg_array_res.h"
#include "spread/grid_driver.h"

namespace macrotest {
namespace {

// Entries 0 and 1 get choice 0, the last gets 2, and the values come out as 100, 200 and 300, so a
// test that changes one entry can tell it from its neighbours.
DynArrayData sampleArray(int type) {
    DynArrayData a;
    a.name = "Stiffeners";
    a.arrayType = type;
    a.value18 = "3";
    a.value20 = "150";
    a.value19 = "L";
    a.secondDimName = "W";
    for (int i = 0; i < 3; ++i) {
        EntryProps e;
        e.choice = i == 2 ? 2 : 0;
        e.enabled = true;
        e.value = Qnd_String(100 * (i + 1));
        a.entries.append(e);
    }
    return a;
}

class DlgArrayTest : public MacroPageTest {
protected:
    // No test here adds an id, so the dialog and getValidDimNames both run without any macro.
    AcArray<AcDbObjectId> ids;
};

TEST_F(DlgArrayTest, TypeOneShowsTheSingleValueAndHidesTheEntries) {
    DynArrayData array = sampleArray(2);
    user->onModal(IDD_DLG_ARRAY, [](win::ModalDriver& d) {
        for (int id : {1347, 1351, 1196, 1089, 1349})
            EXPECT_TRUE(d.visible(id)) << id;
        EXPECT_FALSE(d.visible(1011));
        // The combo starts on type 2. Entry 1 swaps the entry controls for the single value box
        // 1011, and entry 2 below swaps them back.
        d.select(1005, 1);
        for (int id : {1347, 1351, 1196, 1089, 1349, 1129, 1131})
            EXPECT_FALSE(d.visible(id)) << id;
        EXPECT_TRUE(d.visible(1011));
        EXPECT_TRUE(d.visible(1134));
        d.type(1011, "175");
        d.select(1005, 2);
        EXPECT_TRUE(d.visible(1347));
        EXPECT_TRUE(d.visible(1196));
        d.click(IDOK);
    });
    ASSERT_TRUE(StartArrayDlg(array, ids, "General"));
    EXPECT_EQ(array.arrayType, 2);
    // The single value was read while the type was 1.
    EXPECT_EQ(array.value20.str(), "175");
    // Hiding the entries while the type was 1 must not drop them: three went in and three come
    // out.
    EXPECT_EQ(array.entries.length(), 3);
}

TEST_F(DlgArrayTest, AnUncheckedEntryLocksItsValueAndReadsBackOff) {
    DynArrayData array = sampleArray(2);
    user->onModal(IDD_DLG_ARRAY, [&](win::ModalDriver& d) {
        auto* dialog = dynamic_cast<DlgArray*>(d.dialog());
        ASSERT_TRUE(dialog);
        Qnd_Spread& grid = dialog->getGrid();
        // Cells are addressed by column, then row, and row n shows entries[n - 1]. So (3, 2) is
        // the value cell of entries[1], and the click on (2, 2) below clears that entry's check
        // box.
        EXPECT_FALSE(grid.GetLock(3, 2));
        spread::GridDriver g(grid.m_hWnd);
        g.click(2, 2);
        EXPECT_TRUE(grid.GetLock(3, 2));
        EXPECT_FALSE(grid.GetLock(3, 1));
        // The entry action asked for the active row is kept through OK.
        g.click(3, 3);
        // The click on (3, 3) made row 3 the active one, so the action asked for here lands in
        // entries[2] and the other entries stay without one.
        d.click(1089);
        d.click(IDOK);
    });
    ASSERT_TRUE(StartArrayDlg(array, ids, "General"));
    ASSERT_EQ(array.entries.length(), 3);
    EXPECT_TRUE(array.entries[0].enabled);
    EXPECT_FALSE(array.entries[1].enabled);
    // Unchecking only switches the entry off. Its value, 200, is locked but still comes back.
    EXPECT_EQ(array.entries[1].value.str(), "200");
    EXPECT_EQ(array.entries[2].choice, 2); // the mixed choice stays
    EXPECT_EQ(array.entries[2].action, static_cast<TsEntryAction>(1));
    EXPECT_EQ(array.entries[0].action, kEntryActionNone);
}

TEST_F(DlgArrayTest, CancelAndEscapeLeaveTheArrayAsItWas) {
    for (bool escape : {false, true}) {
        DynArrayData array = sampleArray(-1);
        const DynArrayData before = array;
        user->onModal(IDD_DLG_ARRAY, [&](win::ModalDriver& d) {
            // Type -1 is shown as combo entry 4, so the entry index is not always the type number.
            EXPECT_EQ(::SendMessage(d.item(1005), CB_GETCURSEL, 0, 0), 4);
            // Something has to be edited first, or the comparison with the copy would hold even if
            // leaving the dialog wrote its controls back.
            d.type(1002, "9");
            if (escape)
                d.key(VK_ESCAPE);
            else
                d.click(IDCANCEL);
        });
        EXPECT_FALSE(StartArrayDlg(array, ids, "General"));
        EXPECT_TRUE(array == before);
    }
}

TEST_F(DlgArrayTest, GridButtonOfAnArrayRowOpensTheDialogAndCancelChangesNothing) {
    MacroTabData t;
    t.name = "General";
    t.arrays.append(sampleArray(2));
    Qnd_Array<MacroTabData> tabs;
    tabs.append(t);
    open(tabs);
    fill();
    // The array is looked up by this button number, so the test stops here if the first array was
    // given another one.
    ASSERT_EQ(tab().arrays[0].buttonControl, -1);
    // The call returns false both after a cancel and when no array matches, so only this flag
    // shows that the dialog really opened.
    bool opened = false;
    user->onModal(IDD_DLG_ARRAY, [&](win::ModalDriver& d) {
        opened = true;
        d.click(IDCANCEL);
    });
    const MacroTabData before = tab();
    EXPECT_FALSE(openArrayDialogForButton(&page(), &tab(), -1));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(tab() == before);
    EXPECT_EQ(host->refreshes, 0);
    // No array has that button: no dialog.
    EXPECT_FALSE(openArrayDialogForButton(&page(), &tab(), -2));
}

TEST_F(DlgArrayTest, DimensionNamesNeedOneDimensionOfAKnownTypeAndMacros) {
    Qnd_StringArray names;
    // The old name shows that a refused request also empties the list and does not leave the last
    // result in it.
    names.append("stale");
    struct Case {
        int type;
        bool first, second, third;
    };
    // The first three cases have one dimension but another type, the next two have type 2 with two
    // dimensions or none. The last, type 2 with one dimension, is refused only because ids is
    // empty.
    for (const Case& c :
         {Case{1, true, false, false}, Case{4, true, false, false}, Case{-1, false, true, false},
          Case{2, true, true, false}, Case{2, false, false, false}, Case{2, true, false, false}}) {
        EXPECT_FALSE(DynArrayData::getValidDimNames(ids, "General", c.type, c.first, c.second,
                                                    c.third, names))
            << c.type;
        EXPECT_TRUE(names.isEmpty());
    }
}

} // namespace
} // namespace macrotest
