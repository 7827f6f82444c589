// The items of a tab beyond plain cells on a page: patterns, bolt buttons, arrays,
// profile combos and flex/fix buttons, and the room a page keeps for its own controls.
#include "core/macro_mixed_marker.h"
#include "core/offset_type_strings.h"
#include "macro/tab_page_geometry.h"
#include "macro/tab_page_layout.h"
#include "macro/tab_page_values.h"
#include "macro_page_support.h"

namespace macrotest {
namespace {

using TabPageItemsTest = MacroPageTest;

// A template combo by its window, as the user changes its selection.
struct ComboWindow {
    HWND hwnd;
    int GetCurSel() const { return static_cast<int>(::SendMessage(hwnd, CB_GETCURSEL, 0, 0)); }
    // CB_SETCURSEL sends no selection notice to the parent window, so the page does not react by
    // itself. A change reaches the tab only when the test calls readProfControls.
    void SetCurSel(int index) const { ::SendMessage(hwnd, CB_SETCURSEL, index, 0); }
};

Qnd_Array<MacroTabData> oneTab(const MacroTabData& t) {
    Qnd_Array<MacroTabData> tabs;
    tabs.append(t);
    return tabs;
}

// The template shows the pattern's value but not its count, so the pattern is split between an
// edit in the template and a row in the grid. Reading back has to collect both halves.
TEST_F(TabPageItemsTest, PatternsAndArraysHalfShownByTheTemplate) {
    MacroTabData t;
    t.kind = MacroTabData::kBolt;
    MacroPatternProps row;
    row.name = "Row";
    row.value = "3";
    row.count = "2";
    row.hasProperties = 1;
    t.patterns.append(row);
    DynArrayData array;
    array.name = "Holes";
    array.value18 = "5";
    t.arrays.append(array);
    t.templateName = writeTemplate(
        "Half", {templateControl(QndCtrlPatternValue, "Row", 0.1, 0.1, 0.3, 0.2),
                 templateControl(QndCtrlPatternProps, "Row", 0.4, 0.1, 0.5, 0.2),
                 templateControl(QndCtrlBoltAdvanced, "Row", 0.6, 0.1, 0.9, 0.2),
                 templateControl(QndCtrlArrayButton, "Holes", 0.1, 0.3, 0.3, 0.4)});
    // open and fill have to run before any control id is checked, since these ids are given out
    // while the template is laid out.
    open(oneTab(t));
    fill();
    // The count is shown nowhere else, so the pattern gets a row and its properties
    // button is the row's; the array's button is in the template, so it gets none.
    EXPECT_EQ(page().grid.getMaxRows(), 1);
    EXPECT_GT(tab().patterns[0].valueControl, 0);
    EXPECT_EQ(tab().patterns[0].countControl, -1);
    EXPECT_EQ(tab().patterns[0].propertiesControl, -1);
    EXPECT_GT(tab().arrays[0].buttonControl, 0);
    EXPECT_EQ(tab().arrays[0].value18Control, 0);
    // The advanced-bolt button: the page's own bolt controls and their room go.
    EXPECT_TRUE(page().boltFlag);
    // With the flag the template provides the bolt controls itself, and a bolt tab needs no extra
    // room; without it the page keeps 47.
    EXPECT_EQ(getTabExtraHeight(&tab(), page().boltFlag), 0);
    EXPECT_EQ(getTabExtraHeight(&tab(), false), 47);

    writePatternsToPage(&tab(), &page().templ, &page().grid);
    Qnd_String text;
    // Row 1 is the pattern's only grid row, and its count stands in column 4.
    page().grid.getCellText(4, 1, text, kSpreadValue);
    EXPECT_EQ(text.str(), "2");
    page().GetDlgItem(tab().patterns[0].valueControl)->SetWindowText("6");
    page().grid.SetData(4, 1, "4");
    // These are copies, so the edits arrive in them and the tab stays as it was. They must start
    // from the tab's patterns, because those carry the control ids by which the edits are found.
    MacroBoltData bolt = tab().boltData;
    Qnd_Array<MacroPatternProps> patterns = tab().patterns;
    readPatternsFromPage(&page().templ, &page().grid, bolt, patterns);
    EXPECT_EQ(patterns[0].value.str(), "6");
    EXPECT_EQ(patterns[0].count.str(), "4");
}

TEST(TabExtraHeightTest, RoomForThePagesOwnControls) {
    MacroTabData general;
    EXPECT_EQ(getTabExtraHeight(&general, false), 0);
    // A missing tab is allowed and needs no room.
    EXPECT_EQ(getTabExtraHeight(nullptr, false), 0);
    MacroTabData profile;
    profile.kind = MacroTabData::kProfile;
    MacroProfData prof;
    prof.groupName = "Stiffener";
    profile.profData.append(prof);
    EXPECT_EQ(getTabExtraHeight(&profile, false), 162);
    // Any positive id will do. It means that the template has an advanced button for the group, so
    // the page's own profile controls and their 162 are not needed.
    profile.profData[0].advancedButtonControl = 33001;
    EXPECT_EQ(getTabExtraHeight(&profile, false), 0);
    // Segmented profiles need 20 of their own, even when the template covers the group.
    profile.segmentedProfs.append(MacroProfSegmentedData());
    EXPECT_EQ(getTabExtraHeight(&profile, false), 20);
}

TEST_F(TabPageItemsTest, OffsetAndRotationCombosChangeTheWholeGroupButNeverToTheMarker) {
    MacroTabData t;
    t.kind = MacroTabData::kProfile;
    // Two profiles of the same group with equal values, so the combos show a real value at first
    // and not the marker.
    for (const char* rotation : {"90\xB0", "90\xB0"}) {
        MacroProfData prof;
        prof.groupName = "Stiffener";
        prof.rotation = rotation;
        prof.offsetType = static_cast<Qnd_ProfOffsetType>(2);
        t.profData.append(prof);
    }
    t.templateName = writeTemplate(
        "Prof", {templateControl(QndCtrlOffsetCombo, "Stiffener", 0.1, 0.1, 0.4, 0.2),
                 templateControl(QndCtrlRotationCombo, "Stiffener", 0.1, 0.3, 0.4, 0.4)});
    open(oneTab(t));
    fill();
    writeProfControls(&tab(), &page().templ);
    ComboWindow offset{::GetDlgItem(page().m_hWnd, tab().profData[0].offsetComboControl)};
    ComboWindow rotation{::GetDlgItem(page().m_hWnd, tab().profData[0].rotationComboControl)};
    ASSERT_TRUE(offset.hwnd && rotation.hwnd);
    // The index of the offset combo is the offset type itself; the rotation combo lists quarter
    // turns from 0, so 90 is at index 1 and 270 at index 3.
    EXPECT_EQ(offset.GetCurSel(), 2);
    EXPECT_EQ(rotation.GetCurSel(), 1);
    // Nothing has been selected yet, so reading must report no change.
    EXPECT_FALSE(readProfControls(&tab(), &page().templ));

    offset.SetCurSel(kProfOffsetTypeCount); // the marker: the offset becomes unset
    rotation.SetCurSel(4);                  // the marker: the rotation stays
    // The result is true because of the offset alone, as the rotation keeps its 90.
    EXPECT_TRUE(readProfControls(&tab(), &page().templ));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(tab().profData[i].offsetUnset);
        EXPECT_EQ(tab().profData[i].rotation.str(), "90\xB0");
    }
    // Choosing real entries must also clear the unset flag that the marker left on both profiles.
    rotation.SetCurSel(3);
    offset.SetCurSel(5);
    EXPECT_TRUE(readProfControls(&tab(), &page().templ));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(tab().profData[i].offsetUnset);
        EXPECT_EQ(static_cast<int>(tab().profData[i].offsetType), 5);
        EXPECT_EQ(tab().profData[i].rotation.str(), "270\xB0");
    }
}

TEST_F(TabPageItemsTest, FlexButtonsShowFreeEntriesPressed) {
    MacroTabData t;
    MacroFlexFixGroup group;
    group.name = "gaps";
    // The numbers are raw states. Only 0, the state of W, counts as free; 1 and 2 must both leave
    // their button up.
    for (auto [name, state] : {std::pair{"W", 0}, {"H", 1}, {"D", 2}}) {
        MacroFlexFixEntry entry;
        entry.name = name;
        entry.state = state;
        group.entries.append(entry);
    }
    t.flexFixGroups.append(group);
    std::vector<Qnd_DesignerControl> controls;
    double top = 0.1;
    // Unknown is no entry of the group, while the other three match one by name.
    for (const char* name : {"W", "H", "D", "Unknown"}) {
        Qnd_DesignerControl c = templateControl(QndCtrlFlexButton, name, 0.1, top, 0.2, top + 0.08);
        c.setSplitExtComboList("gaps;;;");
        controls.push_back(c);
        top += 0.1;
    }
    t.templateName = writeTemplate("Flex", controls);
    open(oneTab(t));
    fill();
    // The dropped button was the last one, so indexes 0 to 2 below are still W, H and D.
    ASSERT_EQ(page().templ.getNrControls(), 3); // a variable without button goes
    writeFlexFixToPage(&tab(), &page().templ);
    std::vector<int> states;
    for (int i = 0; i < 3; ++i) {
        // Starts at -1, a value that is not expected, so a status that was never filled in fails
        // the comparison.
        int state = -1;
        page().templ.getFlexBtnStatus(i, state);
        states.push_back(state);
    }
    EXPECT_EQ(states, (std::vector<int>{1, 0, 0}));
}

} // namespace
} // namespace macrotest
