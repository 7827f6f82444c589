/*
 * Checks how a macro tab's cells, patterns and arrays are shared out between a dialog template and
 * the grid beneath it. Most tests build a MacroTabData, write a small template file, open a page
 * on the tab and fill it, then look at three results together: the controls left in the template,
 * the control references stored in the tab, and the grid's rows. A reference above 0 names the
 * control that shows an item, while -1 sends it to the grid. The last tests call the binding,
 * caption and block-choice functions directly, with no page open.
 */
#include "macro/tab_page_layout.h"

#include "core/qnd_settings.h"
#include "macro/tab_page_values.h"
#include "macro_page_support.h"

namespace macrotest {
namespace {

// Defaults give an editable number cell, so a test names the read-only flag or the kind only where
// it matters.
MacroCell cell(const char* name, const char* value, bool readOnly = false,
               int kind = MacroCell::kNumber) {
    MacroCell c;
    c.kind = kind;
    c.name = name;
    c.value = value;
    c.readOnly = readOnly;
    return c;
}

// An empty count makes a pattern without a count, which a count control in the template cannot
// bind to.
MacroPatternProps pattern(const char* name, const char* value, const char* count) {
    MacroPatternProps p;
    p.name = name;
    p.value = value;
    p.count = count;
    return p;
}

// Once the page is open the tests read results from tab(), the page's own tab, and not from the
// local value they passed in here.
Qnd_Array<MacroTabData> oneTab(const MacroTabData& t) {
    Qnd_Array<MacroTabData> tabs;
    tabs.append(t);
    return tabs;
}

// The kinds of the controls left on the page, in template order.
std::vector<int> kindsOnPage(const Qnd_DlgDesignerData& templ) {
    std::vector<int> kinds;
    for (int i = 0; i < templ.getNrControls(); ++i)
        kinds.push_back(templ.getControl(i)->type);
    return kinds;
}

using TabPageLayoutTest = MacroPageTest;

// Three controls meet one cell and one pattern. Only the value control for Row finds its item, so
// it alone stays. Width has no control and becomes the single grid row; Row is already shown by
// its control and adds none.
TEST_F(TabPageLayoutTest, ControlsWithoutItemAreDroppedAndTheirItemsGoToTheGrid) {
    MacroTabData t;
    t.cells.append(cell("Width", "120"));
    t.patterns.append(pattern("Row", "3", ""));
    t.templateName =
        writeTemplate("Plate", {templateControl(QndCtrlValueEdit, "Height", 0.1, 0.1, 0.3, 0.2),
                                templateControl(QndCtrlPatternCount, "Row", 0.1, 0.3, 0.3, 0.4),
                                templateControl(QndCtrlPatternValue, "Row", 0.4, 0.3, 0.6, 0.4)});
    open(oneTab(t));
    fill();
    // Height names no cell; Row has no count, so its count control goes as well.
    EXPECT_EQ(kindsOnPage(page().templ), std::vector<int>{QndCtrlPatternValue});
    EXPECT_EQ(tab().cells[0].controlRef, -1);
    EXPECT_EQ(page().grid.getMaxRows(), 1);
    EXPECT_TRUE(page().grid.isVisible());
    EXPECT_GE(tab().patterns[0].valueControl, kMacroPageFirstDynId);
}

// A label's ext1 names the cell it belongs to. Unlike an edit control, a label whose cell is
// missing stays on the page with its text emptied, so all three labels are still counted. A label
// with no ext1 keeps its caption.
TEST_F(TabPageLayoutTest, LabelsShowTheirNameUnlessTheirCellIsMissing) {
    MacroTabData t;
    t.cells.append(cell("Width", "120"));
    Qnd_DesignerControl bound = templateControl(QndCtrlLabel, "Width {x}", 0.1, 0.1, 0.3, 0.2);
    bound.ext1 = "Width";
    Qnd_DesignerControl missing = templateControl(QndCtrlLabel, "Depth", 0.1, 0.3, 0.3, 0.4);
    missing.ext1 = "Depth";
    Qnd_DesignerControl plain = templateControl(QndCtrlLabel, "Plate", 0.1, 0.5, 0.3, 0.6);
    t.templateName = writeTemplate("Labels", {bound, missing, plain});
    open(oneTab(t));
    fill();
    ASSERT_EQ(page().templ.getNrControls(), 3);
    EXPECT_EQ(page().templ.getControl(0)->contents.str(), "Width");
    EXPECT_EQ(page().templ.getControl(1)->contents.str(), "");
    EXPECT_EQ(page().templ.getControl(2)->contents.str(), "Plate");
}

TEST_F(TabPageLayoutTest, GridRowsFollowWhatTheTemplateLeavesUnshown) {
    struct Case {
        int kind;
        bool templateShowsCell;
        int rows;
        bool gridShown;
    };
    // A general tab never lists its patterns; a bolt tab lists each pattern that the
    // template does not show.
    const Case cases[] = {
        {MacroTabData::kGeneral, true, 0, false},
        {MacroTabData::kGeneral, false, 1, true},
        {MacroTabData::kBolt, true, 2, true},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: the kind times ten, plus 1
        // when the template shows the cell.
        SCOPED_TRACE(c.kind * 10 + c.templateShowsCell);
        MacroTabData t;
        t.kind = c.kind;
        t.cells.append(cell("Width", "120"));
        t.patterns.append(pattern("Row", "3", "2"));
        t.patterns.append(pattern("Column", "4", ""));
        if (c.templateShowsCell)
            t.templateName = writeTemplate(
                "Rows", {templateControl(QndCtrlValueEdit, "Width", 0.1, 0.1, 0.3, 0.2)});
        // The window is made in the first pass only. Later passes replace the tab in place and
        // fill again, so they also prove that nothing of the previous layout lingers: the second
        // case has no template and must lose the control of the first.
        if (!host->m_hWnd)
            open(oneTab(t));
        else
            tab() = t;
        fill();
        EXPECT_EQ(page().grid.getMaxRows(), c.rows);
        EXPECT_EQ(page().grid.isVisible(), c.gridShown);
        EXPECT_EQ(tab().cells[0].controlRef > 0, c.templateShowsCell);
        // The markers differ by case. In a bolt tab an unshown pattern gets -1 for its value and
        // count controls, and Column has -2 for its properties control. In a general tab the value
        // reference is 0, not -1, since the pattern is not sent to the grid.
        if (c.kind == MacroTabData::kBolt) {
            EXPECT_EQ(tab().patterns[0].valueControl, -1);
            EXPECT_EQ(tab().patterns[0].countControl, -1);
            EXPECT_EQ(tab().patterns[1].propertiesControl, -2);
        } else {
            EXPECT_EQ(tab().patterns[0].valueControl, 0);
        }
    }
}

TEST_F(TabPageLayoutTest, AMissingTemplateFileShowsEveryItemInTheGrid) {
    MacroTabData t;
    t.cells.append(cell("Width", "120"));
    t.templateName =
        writeTemplate("Gone", {templateControl(QndCtrlValueEdit, "Width", 0.1, 0.1, 0.3, 0.2)});
    open(oneTab(t));
    fill();
    // The cell must have a control first; otherwise the -1 at the end would not show that the
    // second fill clears an old reference.
    ASSERT_GT(tab().cells[0].controlRef, 0);
    tab().templateName = library->root() + "Nowhere.txt";
    fill();
    EXPECT_EQ(page().templ.getNrControls(), 0);
    EXPECT_FALSE(page().templ.isADynControl(kMacroPageFirstDynId));
    EXPECT_EQ(tab().cells[0].controlRef, -1);
}

// Width and Depth go to grid rows 1 and 2, Shown to the edit control. Only Depth is edited:
// 12.3456 comes back as 12.35. Width keeps all six decimals because its grid text was not touched,
// and Shown keeps 7.777 because it is read from a control.
TEST_F(TabPageLayoutTest, ValuesRoundTripAndOnlyChangedGridNumbersAreRounded) {
    MacroTabData t;
    t.cells.append(cell("Width", "120.123456"));
    t.cells.append(cell("Depth", "80.5"));
    t.cells.append(cell("Shown", "7.777", false));
    t.templateName =
        writeTemplate("Values", {templateControl(QndCtrlValueEdit, "Shown", 0.1, 0.1, 0.3, 0.2)});
    open(oneTab(t));
    fill();
    writeCellsToPage(&tab(), &page().templ, &page().grid);
    page().grid.SetData(3, 2, "12.3456");
    Qnd_Array<MacroCell> cells;
    readCellsFromPage(&tab(), &page().templ, &page().grid, cells);
    EXPECT_EQ(cells[0].value.str(), "120.123456");
    EXPECT_EQ(cells[1].value.str(), "12.35");
    EXPECT_EQ(cells[2].value.str(), "7.777");
}

// Indexes count from 0, so with two entries "1" binds the second and "2" is already past the end.
// Text that is no number, or is empty, binds nothing. The last check shows that the refused
// indexes did not disturb the entry bound first.
TEST_F(TabPageLayoutTest, ArrayEntriesNeedAWholeIndex) {
    MacroTabData t;
    DynArrayData array;
    array.name = "Holes";
    EntryProps entry;
    entry.value = "50";
    array.entries.append(entry);
    array.entries.append(entry);
    t.arrays.append(array);
    auto entryControl = [](const char* index) {
        Qnd_DesignerControl c = templateControl(QndCtrlArrayEntry, "Holes", 0.1, 0.1, 0.3, 0.2);
        c.ext1 = index;
        return c;
    };
    bool flag = false;
    Qnd_DlgDesignerData templ;
    for (auto [index, bound] : {std::pair{"1", true}, {"2", false}, {"one", false}, {"", false}}) {
        SCOPED_TRACE(index);
        Qnd_DesignerControl c = entryControl(index);
        c.id = 33005;
        EXPECT_EQ(bindDesignerControl(&t, &templ, &c, flag), bound);
    }
    EXPECT_EQ(t.arrays[0].entries[1].controlRef, 33005);
}

// The control spans 0.1 of 400 pixels, which is 40. At 4 pixels a character ten fit and the
// eleventh turns the whole caption into "...". Under work language 4 only five fit, as at 8 pixels
// each: 5 * 8 = 40 fits, 6 * 8 = 48 does not.
TEST(FitControlTextTest, CaptionsFitAtFourPixelsACharacter) {
    Qnd_DlgDesignerData templ;
    templ.imageWidth = 400;
    templ.imageHeight = 100;
    Qnd_DesignerControl c = templateControl(QndCtrlArrayButton, "", 0.0, 0.0, 0.1, 0.2); // 40 px
    struct Case {
        int language;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {{0, "0123456789", "0123456789"},
                          {0, "0123456789A", "..."},
                          {4, "01234", "01234"},
                          {4, "012345", "..."}};
    // workLanguage is global and would carry over into other tests. The loop uses EXPECT, which
    // does not return early, so the restoring line is reached after a failed case too.
    const int before = gSettings.workLanguage;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        gSettings.workLanguage = k.language;
        fitControlText(&templ, &c, k.text);
        EXPECT_EQ(c.contents.str(), k.shown);
    }
    gSettings.workLanguage = before;
}

// The folder gives two names and the marker for mixed values comes last, hence three choices. The
// length is asserted first because the lines after it index the array.
TEST(BlockChoicesTest, FileNamesOfTheFolderThenTheMixedMarker) {
    Qnd_StringArray choices;
    getBlockChoices("Blocks\\Anchors", choices);
    ASSERT_EQ(choices.length(), 3);
    EXPECT_EQ(choices[0].str(), "Anchor M16");
    EXPECT_EQ(choices[1].str(), "Anchor M20");
    EXPECT_EQ(choices[2].str(), "*VARIES*");
}

} // namespace
} // namespace macrotest
