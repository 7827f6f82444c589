// The general tab page under a small host: its bolt controls, its keys, its commands
// and the block choice, each read back from the tab that the host holds.
#include "acad/command_line.h"
#include "core/block_swap.h"
#include "core/bolt_table.h"
#include "core/dial_string.h"
#include "core/macro_mixed_marker.h"
#include "macro/dlg_macro_tab.h"
#include "macro/tab_page_values.h"
#include "macro_page_support.h"
#include "res/dlg_array_res.h"
#include "res/dlg_macro_bolt_adv_res.h"
#include "res/dlg_macro_pattern_res.h"
#include "res/dlg_macro_tab_res.h"
#include "spread/grid_driver.h"

#include <fstream>

namespace macrotest {
namespace {

// Used for the registered template, the constructor and Create alike; a different value in one of
// them would leave the host without its template.
constexpr UINT kTabHostId = 9891;

// The page, recording what the pattern dialog hands to it.
class RecordingPage : public DlgMacroTab {
public:
    std::vector<MacroPatternProps> handedOn;
    std::vector<MacroBoltData> boltsApplied;
    // The copy is recorded before the base method runs. It shows what the dialog asked for,
    // whether or not the page then accepts the change, and is unaffected if the base method alters
    // the bolt it gets by reference.
    void applyBoltData(MacroBoltData& bolt) override {
        boltsApplied.push_back(bolt);
        DlgMacroTab::applyBoltData(bolt);
    }
    // Records first for the same reason: without a drawing the change is refused, so the tab
    // itself would not show what was handed over.
    void applyPatternProps(int index, const MacroPatternProps& pattern) override {
        handedOn.push_back(pattern);
        DlgMacroTab::applyPatternProps(index, pattern);
    }
};

class TabHost : public CDialog, public MacroDlgOwner {
public:
    TabHost() : CDialog(kTabHostId) {}
    MacroData data;
    MacroTabFocusList focus;
    RecordingPage page;
    int refreshes = 0;
    int closes = 0;
    // When false, a refresh is counted but the controls keep what the user chose. It is needed
    // where the refused change would otherwise put the old value back before the test can look.
    bool rewritePage = true;

    MacroTabData* getTabData(int index) override { return data.getTab(index); }
    MacroData* getMacroData() override { return &data; }
    MacroTabFocusList* getFocusList() override { return &focus; }
    // The count serves the tests as the number of applications made by the page.
    void refresh(bool) override {
        ++refreshes;
        if (rewritePage)
            page.refreshPage();
    }
    void close() override { ++closes; }
    int slot() const override { return -1; }

protected:
    // The index is set before Create, so the page can find tab 0 while it builds its controls. The
    // tab must therefore be in the data before the host window is created.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        page.setTabIndex(0);
        page.Create(IDD_DLG_MACRO_TAB, this);
        return TRUE;
    }
};

void registerHost() {
    win::DialogTemplate t;
    t.id = kTabHostId;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 400;
    t.cy = 300;
    t.caption = "Macro";
    win::registerDialogTemplate(nullptr, t);
}

MacroCell cell(const char* name, const char* value, int kind = 1) {
    MacroCell c;
    c.name = name;
    c.value = value;
    c.kind = kind;
    return c;
}

MacroPatternProps pattern(const char* name, const char* value) {
    MacroPatternProps p;
    p.name = name;
    p.value = value;
    return p;
}

class DlgMacroTabTest : public MacroPageTest {
protected:
    // The base SetUp comes first, since the bolt table is written into its library folder. The
    // command line is cleared last, so that a test sees none of the lines printed during the
    // setup.
    void SetUp() override {
        MacroPageTest::SetUp();
        registerHost();
        writeBoltTable("M=20;24\nHV=16;20;27;30\n");
        acad::clearCommandLine();
    }
    // The host is a plain member and would outlive this method, so its window is destroyed by hand
    // while the environment of the base class still stands. The driver goes first, as it refers to
    // that window.
    void TearDown() override {
        driver.reset();
        if (tabHost.m_hWnd)
            tabHost.DestroyWindow();
        MacroPageTest::TearDown();
    }

    // Opening the stream replaces an earlier table. The temporary stream closes at the end of the
    // statement, so the text is in the file before the next read.
    void writeBoltTable(const std::string& text) {
        std::ofstream(library->native() + "/BoltTable.txt") << text;
    }
    // The tab is stored as a copy, and the page works on that copy. Control ids assigned while
    // opening are found in openedTab(), not in the caller's t. The page is tied to tab 0, so call
    // this once per test.
    void openTab(const MacroTabData& t) {
        tabHost.data.tabs.append(t);
        ASSERT_TRUE(tabHost.Create(kTabHostId));
        tabHost.ShowWindow(SW_SHOW);
        driver = std::make_unique<win::ModalDriver>(*user, tabHost.m_hWnd, kTabHostId);
    }
    MacroTabData& openedTab() { return tabHost.data.tabs[0]; }
    std::vector<std::string> comboItems(CComboBox& combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            items.push_back(text.GetString());
        }
        return items;
    }
    std::string comboText(CComboBox& combo) {
        CString text;
        combo.GetWindowText(text);
        return text.GetString();
    }
    // Pattern N gets its value control from the template instead of a grid row. withButton decides
    // whether the template also has a bolt button of its own, and on that depends whether the page
    // shows its combo band.
    MacroTabData boltTab(const char* assembly, const char* diameter, bool withButton) {
        MacroTabData t;
        t.kind = MacroTabData::kBolt;
        t.name = "Bolts";
        t.patterns.append(pattern("N", "2"));
        t.boltData.assembly = assembly;
        t.boltData.diameter = diameter;
        std::vector<Qnd_DesignerControl> controls = {
            templateControl(QndCtrlPatternValue, "N", 0.1, 0.1, 0.3, 0.2)};
        if (withButton)
            controls.push_back(templateControl(QndCtrlBoltAdvanced, "N", 0.5, 0.1, 0.7, 0.2));
        t.templateName = writeTemplate("Bolts", controls).c_str();
        return t;
    }
    // Valid after openTab(), when the template has given the pattern its control.
    int idOfPatternValue() { return openedTab().patterns[0].valueControl; }

    TabHost tabHost;
    std::unique_ptr<win::ModalDriver> driver;
};

// The table gives M the diameters 20 and 24. The stored 27 is added behind them and selected, so
// that an apply does not replace it by something else.
TEST_F(DlgMacroTabTest, BoltTabWithoutOwnButtonShowsTheComboBandBelowTheGrid) {
    openTab(boltTab("M", "27", false));
    DlgMacroTab& page = tabHost.page;
    EXPECT_FALSE(page.hasBoltCtrlsInLayout());
    for (int id : {1109, 1091, 1110, 1092, 1114})
        EXPECT_TRUE(page.GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_EQ(comboItems(page.getAssemblyCombo()), (std::vector<std::string>{"M", "HV"}));
    EXPECT_EQ(comboText(page.getAssemblyCombo()), "M");
    // 27 is not made in M, but it is what the macros hold: it is offered and chosen.
    EXPECT_EQ(comboItems(page.getDiameterCombo()), (std::vector<std::string>{"20", "24", "27"}));
    EXPECT_EQ(comboText(page.getDiameterCombo()), "27");
    // The grid ends 47 pixels plus its margin above the page's bottom.
    CRect client;
    page.GetClientRect(&client);
    page.getGrid().ShowWindow(SW_SHOW);
    // The size sent is the one the page already has; the message serves to run the layout again
    // now that the grid is visible.
    page.SendMessage(WM_SIZE, 0, MAKELPARAM(client.Width(), client.Height()));
    CRect gridRect;
    page.getGrid().GetWindowRect(&gridRect);
    page.ScreenToClient(&gridRect);
    // Margin 4 and band 47 add up: in a page 300 pixels high the grid would end at 249.
    EXPECT_EQ(gridRect.bottom, client.bottom - 4 - 47);
}

// Same layout run as with the band, but the template's own button makes the combos needless. The
// grid then gives up just its margin of 4 and takes over the 47 pixels of the band.
TEST_F(DlgMacroTabTest, BoltTabWhoseTemplateHasTheButtonHidesTheCombosAndKeepsNoBand) {
    openTab(boltTab("M", "20", true));
    DlgMacroTab& page = tabHost.page;
    EXPECT_TRUE(page.hasBoltCtrlsInLayout());
    for (int id : {1109, 1091, 1110, 1092, 1114})
        EXPECT_FALSE(page.GetDlgItem(id)->IsWindowVisible()) << id;
    CRect client;
    page.GetClientRect(&client);
    page.SendMessage(WM_SIZE, 0, MAKELPARAM(client.Width(), client.Height()));
    CRect gridRect;
    page.getGrid().GetWindowRect(&gridRect);
    page.ScreenToClient(&gridRect);
    EXPECT_EQ(gridRect.bottom, client.bottom - 4);
}

// The kind is left at its default instead of kBolt, and there is no template, so neither the tab
// nor a layout asks for the bolt controls.
TEST_F(DlgMacroTabTest, GeneralTabHidesTheBoltControls) {
    MacroTabData t;
    t.name = "General";
    t.cells.append(cell("W", "100"));
    openTab(t);
    for (int id : {1109, 1091, 1110, 1092, 1114})
        EXPECT_FALSE(tabHost.page.GetDlgItem(id)->IsWindowVisible()) << id;
}

// The new list is that of HV with the old diameter 24 appended at the end, not sorted in. The
// mixed marker names no assembly and so has no diameters of its own; choosing it must leave the
// list standing.
TEST_F(DlgMacroTabTest, AssemblyChangeKeepsTheDiameterAndTheMixedMarkerKeepsTheList) {
    MacroTabData t = boltTab("M", "24", false);
    openTab(t);
    // Without a drawing the change is refused and the tab set back; the page is left
    // showing the user's choice, as a drawing that took it would show it.
    tabHost.rewritePage = false;
    DlgMacroTab& page = tabHost.page;
    driver->select(1091, "HV");
    EXPECT_EQ(tabHost.refreshes, 1);
    // HV lacks 24: it stays chosen, so that the next application writes no empty
    // diameter.
    EXPECT_EQ(comboItems(page.getDiameterCombo()),
              (std::vector<std::string>{"16", "20", "27", "30", "24"}));
    EXPECT_EQ(comboText(page.getDiameterCombo()), "24");

    const std::vector<std::string> before = comboItems(page.getDiameterCombo());
    // The combo offers just M and HV, as the tab is not mixed, so the marker has to be added
    // before it can be selected.
    page.getAssemblyCombo().AddString(macroMixedMarker().c_str());
    driver->select(1091, macroMixedMarker().c_str());
    EXPECT_EQ(comboItems(page.getDiameterCombo()), before);
}

// Three rounds: an empty file, a file whose lines name no assembly, and no file. Each must end in
// empty lists and a message, not in a failure or in leftovers of the list passed in.
TEST_F(DlgMacroTabTest, MissingOrEmptyBoltTableGivesEmptyListsAndALine) {
    // The element type is spelled out because string literals of different lengths and a nullptr
    // give a braced list no common type. The empty string is not null, so it writes an empty file.
    for (const char* table : std::vector<const char*>{"", "no assembly here\n=20;24\n", nullptr}) {
        if (table)
            writeBoltTable(table);
        else
            std::remove((library->native() + "/BoltTable.txt").c_str());
        // Cleared in each round, so the line found afterwards belongs to this table and not to the
        // one before.
        acad::clearCommandLine();
        Qnd_StringArray list;
        GetAssemblies(list);
        EXPECT_TRUE(list.isEmpty());
        EXPECT_NE(acad::commandLine().find("bolt table"), std::string::npos);
        GetDiameters("M", list);
        EXPECT_TRUE(list.isEmpty());
    }
}

// From "22.50; 12 ;x;-3;12" the blanks are trimmed, "x" and -3 are dropped, the second 12 is
// merged and the rest is sorted, which leaves 12 and 22.5. The assembly is found although "a" is
// written in lower case.
TEST_F(DlgMacroTabTest, DiametersAreShortestNumberTextsAndMergeForMixedAssemblies) {
    writeBoltTable("A=22.50; 12 ;x;-3;12\nB=16;22.5\n");
    Qnd_StringArray list;
    GetDiameters("a", list);
    ASSERT_EQ(list.length(), 2);
    EXPECT_EQ(list[0].str(), "12");
    EXPECT_EQ(list[1].str(), "22.5");
    MacroData data;
    MacroTabData t;
    t.name = "Bolts";
    // With a mixed assembly the diameters of both table lines are joined: 12 and 22.5 from A with
    // 16 and 22.5 from B give 12, 16 and 22.5. A tab name that is not in the data empties the
    // list.
    t.boltData.assembly = macroMixedMarker();
    data.tabs.append(t);
    GetMergedDiameters(&data, "Bolts", list);
    ASSERT_EQ(list.length(), 3);
    EXPECT_EQ(list[0].str(), "12");
    EXPECT_EQ(list[1].str(), "16");
    EXPECT_EQ(list[2].str(), "22.5");
    GetMergedDiameters(&data, "Other", list);
    EXPECT_TRUE(list.isEmpty());
}

// Enter has two paths. In a template edit it applies the page itself; in a grid cell being edited
// it ends the edit, whose end already applies. A second application from the key would show as a
// count one too high.
TEST_F(DlgMacroTabTest, EnterInATemplateEditAppliesOnceAndInAnEditingGridCellOnlyEnds) {
    MacroTabData t;
    t.name = "General";
    t.cells.append(cell("W", "100"));
    t.cells.append(cell("H", "50"));
    t.templateName =
        writeTemplate("General", {templateControl(QndCtrlValueEdit, "W", 0.1, 0.1, 0.4, 0.2)})
            .c_str();
    openTab(t);
    // A cell placed by the template gets a positive control id while the tab is opened; a cell
    // left to the grid has -1.
    const int editId = openedTab().cells[0].controlRef;
    ASSERT_GT(editId, 0);
    driver->type(editId, "120");
    driver->key(VK_RETURN);
    EXPECT_EQ(tabHost.refreshes, 1);

    // H lives in grid row 1.
    ASSERT_EQ(openedTab().cells[1].controlRef, -1);
    spread::GridDriver grid(tabHost.page.getGrid().m_hWnd);
    // The last argument leaves the cell in edit mode, which the next line makes sure of; otherwise
    // Enter would not meet the case under test.
    grid.type(3, 1, "60", false);
    ASSERT_TRUE(tabHost.page.getGrid().GetEditMode());
    const int before = tabHost.refreshes;
    driver->key(VK_RETURN);
    EXPECT_FALSE(tabHost.page.getGrid().GetEditMode());
    // The end of the edit applies the cell; the Enter itself adds no application.
    EXPECT_EQ(tabHost.refreshes, before + 1);
}

// Cell W and pattern N both sit in template edits, so the difference in the result comes from the
// kind of control that has the focus and not from where it is placed.
TEST_F(DlgMacroTabTest, SpaceReleasedAppliesOnlyInAPatternValueOrCount) {
    MacroTabData t;
    t.name = "General";
    t.cells.append(cell("W", "100"));
    t.patterns.append(pattern("N", "2"));
    t.templateName =
        writeTemplate("General", {templateControl(QndCtrlValueEdit, "W", 0.1, 0.1, 0.4, 0.2),
                                  templateControl(QndCtrlPatternValue, "N", 0.1, 0.3, 0.4, 0.4)})
            .c_str();
    openTab(t);
    const int cellId = openedTab().cells[0].controlRef;
    const int patternId = idOfPatternValue();
    ASSERT_GT(cellId, 0);
    ASSERT_GT(patternId, 0);
    tabHost.page.GetDlgItem(cellId)->SetFocus();
    driver->key(VK_SPACE);
    EXPECT_EQ(tabHost.refreshes, 0);
    // Leaving the cell's edit applies it; the space released in the pattern value
    // applies once more.
    tabHost.page.GetDlgItem(patternId)->SetFocus();
    const int before = tabHost.refreshes;
    driver->key(VK_SPACE);
    EXPECT_EQ(tabHost.refreshes, before + 1);
}

// The key is sent while a child of the page has the focus, so it must pass from the grid through
// the page to the owner. The host counts the request and stays open.
TEST_F(DlgMacroTabTest, EscapeAnywhereClosesTheHost) {
    MacroTabData t;
    t.name = "General";
    t.cells.append(cell("W", "100"));
    openTab(t);
    tabHost.page.getGrid().SetFocus();
    driver->key(VK_ESCAPE);
    EXPECT_EQ(tabHost.closes, 1);
}

// The two files hold a single letter, as the choice depends on their names and not on a readable
// drawing. The marker is put into the combo first and must be refused with the block name
// unchanged; a real choice then replaces Angle by Plate.
TEST_F(DlgMacroTabTest, BlockChoiceSwapsTheBlockButTheMixedMarkerSwapsNone) {
    library->write("../../Blocks/Plate.dwg", "x");
    library->write("../../Blocks/Angle.dwg", "x");
    MacroTabData t;
    t.name = "General";
    t.hasBlock = true;
    t.blockName = "Angle";
    Qnd_DesignerControl combo = templateControl(QndCtrlBlockCombo, "Block", 0.1, 0.1, 0.4, 0.2);
    combo.ext1 = "Blocks";
    t.templateName = writeTemplate("General", {combo}).c_str();
    openTab(t);
    // The id is assigned while the tab is opened, so it cannot be read from the local t.
    const int id = openedTab().blockControl;
    ASSERT_GT(id, 0);
    Qnd_DlgDesignerData& templ = tabHost.page.getTemplate();
    ASSERT_TRUE(templ.setCtrlValue(id, macroMixedMarker()));
    EXPECT_FALSE(swapBlockFromCombo(&tabHost.data, &openedTab(), &templ, id));
    EXPECT_EQ(openedTab().blockName.str(), "Angle");
    driver->select(id, "Plate");
    EXPECT_EQ(openedTab().blockName.str(), "Plate");
}

// Refused are steps to a parent folder with either slash, a leading backslash, a drive letter,
// another extension and a file without a name. After each refusal the tab must still hold Angle,
// so the check has to come before the change.
TEST_F(DlgMacroTabTest, BlockPathsThatLeaveTheLibraryAreRefused) {
    MacroData data;
    MacroTabData t;
    t.name = "General";
    t.blockName = "Angle";
    data.tabs.append(t);
    for (const char* path :
         {"..\\Plate.dwg", "Blocks\\..\\..\\Plate.dwg", "\\etc\\Plate.dwg", "C:\\Plate.dwg",
          "Blocks/../../x.dwg", "Blocks\\Plate.txt", "Blocks\\.dwg"}) {
        EXPECT_FALSE(swapBlockRefs(&data, "General", path)) << path;
        EXPECT_EQ(data.tabs[0].blockName.str(), "Angle") << path;
    }
    // Subfolders are accepted, and the block takes the file name without folder and extension. The
    // same form of path fails for a tab that does not exist.
    EXPECT_TRUE(swapBlockRefs(&data, "General", "Blocks\\Sub\\Plate.dwg"));
    EXPECT_EQ(data.tabs[0].blockName.str(), "Plate");
    EXPECT_FALSE(swapBlockRefs(&data, "Missing", "Blocks\\Plate.dwg"));
}

// Starting with A alone: empty text adds nothing and clears the selection, A is found at 0, and B
// is missing and so appended at 1. The return value is the selected index.
TEST_F(DlgMacroTabTest, SelectOrAddComboTextAppendsOnlyWhatIsMissing) {
    MacroTabData t;
    t.name = "General";
    openTab(t);
    CComboBox& combo = tabHost.page.getAssemblyCombo();
    combo.ResetContent();
    combo.AddString("A");
    EXPECT_EQ(selectOrAddComboText(combo, ""), -1);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(selectOrAddComboText(combo, "A"), 0);
    EXPECT_EQ(selectOrAddComboText(combo, "B"), 1);
    EXPECT_EQ(comboItems(combo), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(combo.GetCurSel(), 1);
}

// hasProperties selects the pattern dialog: 0 gives none, 1 edits one direction and 2 edits both.
// The first direction's choice of -1 means that the macros differ, and it has to survive unrelated
// edits.
MacroTabData patternTab(int hasProperties) {
    MacroTabData t;
    t.kind = MacroTabData::kBolt;
    t.name = "Bolts";
    MacroPatternProps p = pattern("N", "2");
    p.hasProperties = hasProperties;
    p.firstDirection.switchState = 1;
    p.firstDirection.text1 = "70";
    p.firstDirection.choice = -1;
    p.firstDirection.rows.append("70");
    p.secondDirection.choice = 1;
    p.option2 = 0;
    t.patterns.append(p);
    return t;
}

// Each typed text is handed on at once, so two entries are recorded before Esc. Esc closes the
// dialog and does not take them back.
TEST_F(DlgMacroTabTest, PatternRowButtonOpensTheDialogWhichHandsOnEveryKeystroke) {
    openTab(patternTab(1));
    // No template button exists for this pattern, so the dialog is reached through the button in
    // its grid row.
    ASSERT_EQ(openedTab().patterns[0].propertiesControl, -1);
    bool opened = false;
    user->onModal(IDD_DLG_MACRO_PATTERN, [&](win::ModalDriver& d) {
        opened = true;
        // One direction: the second half and the options take no input.
        for (int id : {1361, 1280, 1281, 1360, 1267, 1268, 1269, 1273, 1274, 1276, 1277})
            EXPECT_FALSE(d.enabled(id)) << id;
        EXPECT_TRUE(d.enabled(1264));
        d.type(1264, "1");
        d.type(1264, "12");
        d.key(VK_ESCAPE);
    });
    spread::GridDriver grid(tabHost.page.getGrid().m_hWnd);
    grid.click(2, 1);
    ASSERT_TRUE(opened);
    const std::vector<MacroPatternProps>& handed = tabHost.page.handedOn;
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].firstDirection.text1.str(), "1");
    EXPECT_EQ(handed[1].firstDirection.text1.str(), "12");
    // A choice the macros differ in is handed on as it was; so is the second direction,
    // which this pattern does not edit.
    EXPECT_EQ(handed[1].firstDirection.choice, -1);
    EXPECT_EQ(handed[1].secondDirection.choice, 1);
    // Without a drawing the change is refused: the tab keeps its pattern.
    EXPECT_EQ(openedTab().patterns[0].firstDirection.text1.str(), "70");
    EXPECT_TRUE(tabHost.page.isReady());
}

// Three hand-overs are expected, in this order: the click on 1274 sets option2 and frees the two
// boxes that depend on it, the click on 1360 switches the second direction on, and OK hands on the
// final state.
TEST_F(DlgMacroTabTest, TwoDirectionPatternTiesTheLastOptionsToTheSecond) {
    openTab(patternTab(2));
    user->onModal(IDD_DLG_MACRO_PATTERN, [&](win::ModalDriver& d) {
        EXPECT_TRUE(d.enabled(1267) == false); // its switch is off
        EXPECT_TRUE(d.enabled(1281));
        EXPECT_FALSE(d.enabled(1276));
        EXPECT_FALSE(d.enabled(1277));
        // A choice of -1 is shown as item 3. It must be turned back into -1 when handed on, which
        // the last check of this test confirms.
        EXPECT_EQ(::SendMessage(d.item(1279), CB_GETCURSEL, 0, 0), 3);
        d.click(1274);
        EXPECT_TRUE(d.enabled(1276));
        EXPECT_TRUE(d.enabled(1277));
        d.click(1360);
        EXPECT_TRUE(d.enabled(1267));
        d.click(IDOK);
    });
    spread::GridDriver grid(tabHost.page.getGrid().m_hWnd);
    grid.click(2, 1);
    const std::vector<MacroPatternProps>& handed = tabHost.page.handedOn;
    ASSERT_EQ(handed.size(), 3u);
    EXPECT_EQ(handed[0].option2, 1);
    EXPECT_EQ(handed[1].secondDirection.switchState, 1);
    EXPECT_EQ(handed[2].firstDirection.choice, -1);
}

// The same grid column serves patterns and arrays, so the page must tell by the row which dialog
// to open. After Cancel neither a pattern nor a refresh may be recorded.
TEST_F(DlgMacroTabTest, GridButtonOfAnArrayRowOpensTheArrayDialog) {
    MacroTabData t;
    t.name = "General";
    DynArrayData array;
    array.name = "Stiffeners";
    array.arrayType = 1;
    t.arrays.append(array);
    openTab(t);
    ASSERT_EQ(openedTab().arrays[0].buttonControl, -1);
    bool opened = false;
    user->onModal(IDD_DLG_ARRAY, [&](win::ModalDriver& d) {
        opened = true;
        d.click(IDCANCEL);
    });
    spread::GridDriver grid(tabHost.page.getGrid().m_hWnd);
    grid.click(2, 1);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(tabHost.page.handedOn.empty());
    EXPECT_EQ(tabHost.refreshes, 0);
}

// Two ways to ask for a dialog that does not exist: an id that belongs to no button, and a row
// whose pattern has no properties. No handler is registered, as no dialog is expected.
TEST_F(DlgMacroTabTest, GridButtonOfARowWithoutPatternOpensNothing) {
    MacroTabData t = patternTab(1);
    t.patterns[0].hasProperties = 0;
    openTab(t);
    tabHost.page.openPatternDialogForButton(-5);
    spread::GridDriver grid(tabHost.page.getGrid().m_hWnd);
    grid.click(2, 1);
    EXPECT_TRUE(tabHost.page.handedOn.empty());
}

// Of the three slots just the middle one is active, with a radius of "0" that does not count as a
// size. The last has kind -1 for differing macros, and nut2 at -1 means not available, so each
// special value can be followed through the dialog.
MacroTabData slotTab() {
    MacroTabData t;
    t.kind = MacroTabData::kBolt;
    t.name = "Bolts";
    t.boltData.assembly = "M";
    t.boltData.diameter = "20";
    t.boltData.nut2 = -1;
    t.boltData.washer1 = 1;
    for (int i = 0; i < 3; ++i) {
        MacroSlottedHole slot;
        slot.active = i == 1 ? 1 : 0;
        slot.radius = i == 1 ? "0" : "";
        slot.length = i == 1 ? "8" : "";
        slot.kind = i == 2 ? -1 : 0;
        t.boltData.slottedHoles.append(slot);
    }
    return t;
}

// Combo index 1 is the second slot, and the message counts from one, so it says 2. The first Enter
// is refused because of the zero radius; with 5 and 10 typed the second Enter applies once, and
// Esc adds nothing.
TEST_F(DlgMacroTabTest, BoltDialogRefusesAnActiveSlotWithoutSizeAndAppliesOnEnterOnceValid) {
    openTab(slotTab());
    user->onModal(IDD_DLG_MACRO_BOLT_ADV, [&](win::ModalDriver& d) {
        EXPECT_FALSE(d.enabled(8714)); // not available
        EXPECT_TRUE(d.enabled(8710));
        d.select(1108, 1);
        EXPECT_TRUE(d.enabled(1119));
        d.key(VK_RETURN);
        // Nothing applied, and the message names the second entry.
        EXPECT_TRUE(tabHost.page.boltsApplied.empty());
        ASSERT_EQ(user->messageBoxes().size(), 1u);
        EXPECT_EQ(user->messageBoxes()[0].caption, "Ongeldige waarde");
        // The blanks around the digit keep a longer number containing a 2 from matching.
        EXPECT_NE(user->messageBoxes()[0].text.find(" 2 "), std::string::npos);
        d.type(1119, "5");
        d.type(1118, "10");
        d.key(VK_RETURN);
        EXPECT_EQ(tabHost.page.boltsApplied.size(), 1u);
        d.key(VK_ESCAPE);
    });
    tabHost.page.GetDlgItem(1114)->SetFocus();
    driver->click(1114);
    ASSERT_EQ(tabHost.page.boltsApplied.size(), 1u);
    const MacroBoltData& applied = tabHost.page.boltsApplied[0];
    EXPECT_EQ(applied.slottedHoles[1].radius.str(), "5");
    EXPECT_EQ(applied.slottedHoles[1].length.str(), "10");
    // A box that is not available keeps writing "not available".
    EXPECT_EQ(applied.nut2, -1);
    EXPECT_EQ(applied.washer1, 1);
}

// The grid value is set directly and the click is sent as a message, so no edit ends and no focus
// moves. The one refresh counted must therefore come from the button itself, since the dialog is
// left with Esc.
TEST_F(DlgMacroTabTest, BoltButtonAppliesThePageBeforeTheDialog) {
    MacroTabData t = slotTab();
    t.patterns.append(pattern("N", "2"));
    openTab(t);
    ASSERT_EQ(openedTab().patterns[0].valueControl, -1);
    tabHost.page.getGrid().SetData(3, 1, "4");
    bool opened = false;
    user->onModal(IDD_DLG_MACRO_BOLT_ADV, [&](win::ModalDriver& d) {
        opened = true;
        d.key(VK_ESCAPE);
    });
    tabHost.page.SendMessage(WM_COMMAND, MAKEWPARAM(1114, BN_CLICKED),
                             (LPARAM)tabHost.page.GetDlgItem(1114)->m_hWnd);
    EXPECT_TRUE(opened);
    EXPECT_EQ(tabHost.refreshes, 1);
}

// Choosing another slot keeps the typed radius in the dialog without calling the page. The click
// on 8711 then applies the whole bolt, which carries the radius "6" from slot index 1 along with
// the second washer.
TEST_F(DlgMacroTabTest, BoltDialogSwitchingEntriesStoresWithoutApplying) {
    openTab(slotTab());
    user->onModal(IDD_DLG_MACRO_BOLT_ADV, [&](win::ModalDriver& d) {
        d.select(1108, 2);
        // Kind -1 shows the last item.
        EXPECT_EQ(::SendMessage(d.item(1324), CB_GETCURSEL, 0, 0), 2);
        d.select(1108, 1);
        d.type(1119, "6");
        d.select(1108, 0);
        EXPECT_TRUE(tabHost.page.boltsApplied.empty());
        // The next application carries the edit of entry 2; entry 3 keeps kind -1.
        d.click(8711);
        d.key(VK_ESCAPE);
    });
    driver->click(1114);
    ASSERT_EQ(tabHost.page.boltsApplied.size(), 1u);
    const MacroBoltData& applied = tabHost.page.boltsApplied[0];
    EXPECT_EQ(applied.slottedHoles[1].radius.str(), "6");
    EXPECT_EQ(applied.slottedHoles[2].kind, -1);
    EXPECT_EQ(applied.washer2, 1);
}

} // namespace
} // namespace macrotest

namespace macrotest {
namespace {

// Two applications are compared. The washer click leaves the option at 2, its mixed state, and the
// radius at the marker; the click on the option box itself then makes it 0. No message box may
// appear, as the marker in an active slot is not a missing size.
TEST_F(DlgMacroTabTest, BoltDialogKeepsWhatMergedMacrosDifferIn) {
    MacroTabData t = slotTab();
    // Entry 2 is active with a radius the macros differ in: no size to refuse.
    t.boltData.slottedHoles[1].radius = macroMixedMarker();
    t.boltData.optionCount = 1;
    t.boltData.option = 2;
    openTab(t);
    user->onModal(IDD_DLG_MACRO_BOLT_ADV, [&](win::ModalDriver& d) {
        EXPECT_EQ(d.checked(IDC_BOLT_OPTION), BST_CHECKED);
        d.click(IDC_BOLT_WASHER2);
        d.click(IDC_BOLT_OPTION);
        d.key(VK_ESCAPE);
    });
    driver->click(1114);
    EXPECT_TRUE(user->messageBoxes().empty());
    ASSERT_EQ(tabHost.page.boltsApplied.size(), 2u);
    EXPECT_EQ(tabHost.page.boltsApplied[0].option, 2) << "an unrelated change keeps it mixed";
    EXPECT_TRUE(isMacroMixedMarker(tabHost.page.boltsApplied[0].slottedHoles[1].radius));
    EXPECT_EQ(tabHost.page.boltsApplied[1].option, 0) << "unchecked: off for every macro";
}

} // namespace
} // namespace macrotest
