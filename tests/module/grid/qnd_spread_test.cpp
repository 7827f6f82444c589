// The grid window's core: creation over a placeholder, failure before creation, the
// standard look, column fitting on resize, counts that grow with or without the last
// row's format, typed accessors and merged runs.
#include "grid/qnd_spread.h"

#include "grid/spread_redraw_guard.h"
#include "grid_host_support.h"
#include "grid_test_support.h"
#include "win/icon.h"

#include <gtest/gtest.h>

#include <functional>

namespace gridtest {
namespace {

using QndSpreadTest = GridHostTest;

// A plain TEST without the dialog fixture, because the grid must have no window here. The counts
// are -1 rather than 0, so that a caller can tell a missing grid from an empty one.
TEST(QndSpreadUncreatedTest, ReportsFailureAndWritesNothing) {
    Qnd_Spread grid;
    // Filled beforehand to show that a failed read clears the caller's text instead of leaving the
    // old one in place.
    Qnd_String text = "left over";
    Qnd_StringArray texts;
    texts.append("a");
    EXPECT_EQ(grid.getMaxRows(), -1);
    EXPECT_EQ(grid.getMaxCols(), -1);
    EXPECT_FALSE(grid.getCellText(1, 1, text, kSpreadText));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(grid.setColumnTexts(1, texts));
    EXPECT_FALSE(grid.setDefaultLook(1));
    EXPECT_FALSE(grid.setMaxRows(3, false));
    EXPECT_FALSE(grid.insertRow(1, false, false));
    EXPECT_EQ(grid.appendRow(false), -1);
    // Neither the start value nor a real Tab result: the call has to write its "not here" code
    // even when it fails.
    int code = -5;
    EXPECT_FALSE(grid.checkTabExit(VK_TAB, code));
    EXPECT_EQ(code, kSpreadTabNotHere);
}

TEST_F(QndSpreadTest, TakesThePlaceholdersPlaceAndId) {
    CRect places[2];
    // Both kinds of placement are run with a new dialog each, and the window rectangles are kept
    // in places: index 0 exact, index 1 shifted. They are compared after the loop.
    for (bool exact : {true, false}) {
        SCOPED_TRACE(exact ? "exact" : "shifted");
        dialog = std::make_unique<GridHostDialog>();
        dialog->exactPosition = exact;
        ASSERT_TRUE(dialog->Create(kHostTemplateId));
        CWnd* item = dialog->GetDlgItem(kPlaceholderId);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_hWnd, grid().m_hWnd) << "the placeholder is gone, the grid has its id";
        char name[32] = "";
        GetClassName(grid().m_hWnd, name, sizeof name);
        EXPECT_STREQ(name, "fpSpread70");
        // Once created, an empty grid reports 0 rows and columns, not the -1 of a grid without a
        // window.
        EXPECT_EQ(grid().getMaxRows(), 0);
        EXPECT_EQ(grid().getMaxCols(), 0);

        CRect edit, own;
        // The placeholder no longer exists at this point, so the edit control, which has the same
        // size and top, serves as the measure.
        dialog->GetDlgItem(kEditId)->GetWindowRect(&edit);
        grid().GetWindowRect(&own);
        EXPECT_EQ(own.Size(), edit.Size()) << "the template's items are all 200 x 100";
        places[exact ? 0 : 1] = own;
        if (exact) {
            // Placed in the parent's client area where the placeholder lay relative to
            // the parent's window rectangle.
            CRect frame;
            dialog->GetWindowRect(&frame);
            CPoint origin(0, 0);
            dialog->ClientToScreen(&origin);
            // Both sides are the same distance, once measured from the client area and once from
            // the window's outer edge. On the screen the grid therefore lies lower than the
            // placeholder did, by the height of the frame and caption above the client area.
            EXPECT_EQ(own.top - origin.y, edit.top - frame.top);
        }
        dialog->DestroyWindow();
    }
    // The shifted placement lies 5 pixels further left and 20 further up. Comparing screen
    // positions works because both dialogs open at the same place.
    EXPECT_EQ(places[1].left, places[0].left - 5);
    EXPECT_EQ(places[1].top, places[0].top - 20);
}

TEST_F(QndSpreadTest, CreationWithoutParentOrPlaceholderFails) {
    ASSERT_TRUE(dialog->Create(kHostTemplateId));
    Qnd_Spread other;
    EXPECT_FALSE(other.createOverCtrl(nullptr, kPlaceholderId, true));
    // The dialog exists but has no control 4711. A failed creation leaves the object as it was,
    // without a window and with counts of -1.
    EXPECT_FALSE(other.createOverCtrl(dialog.get(), 4711, true));
    EXPECT_FALSE(other.isCreated());
    EXPECT_EQ(other.getMaxRows(), -1);
}

TEST_F(QndSpreadTest, StandardLookModes) {
    open(2, 2);
    // The two options always change in opposite directions, so a mode that forgot one of them
    // would fail here.
    const struct {
        int mode;
        bool option13, option10;
    } cases[] = {{0, false, true}, {1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(grid().setDefaultLook(c.mode));
        EXPECT_EQ(grid().GetBool(13) != 0, c.option13);
        EXPECT_EQ(grid().GetBool(10) != 0, c.option10);
        EXPECT_TRUE(grid().GetBool(SSB_REDRAW)) << "screen updates are on again";
        EXPECT_FALSE(grid().GetBool(SSB_AUTOCALC));
        EXPECT_TRUE(grid().GetBool(SSB_HEADERCOLCOUNTED));
    }
    // Enter after an edit: mode 0 moves down, mode 1 stays.
    for (int mode : {0, 1}) {
        // The loop above ended in mode 1. Setting mode 0 again on the same grid shows that the
        // look can be switched back, not only set once.
        grid().setDefaultLook(mode);
        driver().type(1, 1, "x");
        SS_COORD c = 0, r = 0;
        grid().GetActiveCell(&c, &r);
        EXPECT_EQ(r, mode == 0 ? 2 : 1) << "mode " << mode;
    }
}

TEST_F(QndSpreadTest, RedrawGuardSwitchesScreenUpdatesOffForItsLife) {
    open(2, 2);
    // Switched on explicitly, so that the check after the block shows the guard restoring it. The
    // inner braces end the guard's life before that check.
    grid().SetBool(SSB_REDRAW, TRUE);
    {
        SpreadRedrawGuard guard(&grid());
        EXPECT_FALSE(grid().GetBool(SSB_REDRAW));
    }
    EXPECT_TRUE(grid().GetBool(SSB_REDRAW));
    SpreadRedrawGuard none(nullptr); // no grid: nothing to switch, nothing to crash on
}

// Four columns with the header column counted (option 4), refitted as the grid is
// resized to the width given.
TEST_F(QndSpreadTest, FitModesShareTheWidthOnEveryResize) {
    // The expected widths follow from the total. Equal: 500 / 5 = 100. Half of 600 for the first
    // two gives 150 each, and the other three share 300. 30% of 500 is 150 for the last one; the
    // remaining 350 / 4 = 87.5 is cut to 87, so two pixels stay unused.
    const struct {
        const char* what;
        // In mode 3, value1 is how many leading columns share value2 percent of the width, and a
        // negative count means columns from the end. In mode 4, value1 is the column that keeps
        // value2 pixels; with 140 of 540 fixed, the other four get 100 each.
        int mode, value1, value2;
        // Column 0 in the list stands for the header column. The listed 20 and 180 leave 300 of
        // 500 for the three others, 100 each.
        std::vector<int> columns, widths; // mode 5
        int width;
        std::vector<int> expected; // header column, then columns 1 to 4
    } cases[] = {
        {"equal", 1, 0, 0, {}, {}, 500, {100, 100, 100, 100, 100}},
        {"the first two take half", 3, 2, 50, {}, {}, 600, {100, 150, 150, 100, 100}},
        {"the last one takes 30%", 3, -1, 30, {}, {}, 500, {87, 87, 87, 87, 150}},
        {"column 2 fixed", 4, 2, 140, {}, {}, 540, {100, 100, 140, 100, 100}},
        {"the header column fixed", 4, SS_HEADER, 40, {}, {}, 440, {40, 100, 100, 100, 100}},
        {"listed widths", 5, 0, 0, {0, 3}, {20, 180}, 500, {20, 100, 100, 180, 100}},
    };
    open(4, 3);
    grid().SetBool(SSB_HEADERCOLCOUNTED, TRUE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.mode == 5) {
            AcArray<int> columns, widths;
            for (int v : c.columns)
                columns.append(v);
            for (int v : c.widths)
                widths.append(v);
            grid().setFitModeWidths(5, columns, widths);
        } else {
            grid().setFitMode(c.mode, c.value1, c.value2);
        }
        // Each case has another width than the one before, so the grid really is resized. Keep
        // that when adding cases: Windows sends no size message when the size stays the same.
        grid().MoveWindow(0, 0, c.width, 200);
        std::vector<int> seen;
        for (int col : {SS_HEADER, 1, 2, 3, 4}) {
            int pixels = 0;
            grid().GetColWidthInPixels(col, &pixels);
            seen.push_back(pixels);
        }
        EXPECT_EQ(seen, c.expected);
    }
}

// One column takes what the other columns leave of the client width, the vertical
// scroll bar's width less once the bar is shown; with nothing left it keeps its width.
TEST_F(QndSpreadTest, OneColumnFillsTheWidthTheOthersLeave) {
    open(3, 3);
    grid().MoveWindow(0, 0, 400, 200);
    auto widthOf = [&](int col) {
        int pixels = 0;
        grid().GetColWidthInPixels(col, &pixels);
        return pixels;
    };
    // Puts the known widths back before each step, because the fill changes column 2 and would
    // otherwise leave its result as the next starting point.
    auto setWidths = [&] {
        for (auto [col, pixels] : {std::pair{SS_HEADER, 40}, {1, 50}, {2, 60}, {3, 70}})
            grid().SetColWidthInPixels(col, pixels);
    };
    setWidths();
    grid().fillWidthWithColumn(2);
    // 240 pixels: the header column counts among the others, and column 2's own 60 does not.
    EXPECT_EQ(widthOf(2), 400 - 40 - 50 - 70);

    // A hundred rows do not fit into a height of 200, so the vertical scroll bar appears and takes
    // its share of the client width.
    grid().setMaxRows(100, false);
    short scrollWidth = 0, scrollHeight = 0;
    // The width is asked from the grid instead of written as a number, as it depends on the
    // system's settings.
    ASSERT_TRUE(grid().GetScrollBarSize(&scrollWidth, &scrollHeight));
    ASSERT_GT(scrollWidth, 0);
    setWidths();
    grid().fillWidthWithColumn(2);
    EXPECT_EQ(widthOf(2), 400 - scrollWidth - 40 - 50 - 70);

    setWidths();
    // Column 1 alone now needs the full 400, which makes the remainder negative; column 2 stays at
    // the 60 set just before.
    grid().SetColWidthInPixels(1, 400);
    grid().fillWidthWithColumn(2);
    EXPECT_EQ(widthOf(2), 60);
}

// New rows and columns start empty. New rows take the old last row's cell types (a
// check box here) even with the flag false; new columns only with the flag.
TEST_F(QndSpreadTest, GrowingTakesTheLastFormatAndNeverItsData) {
    for (bool rows : {true, false}) {
        for (bool copyFormat : {true, false}) {
            SCOPED_TRACE(std::string(rows ? "rows" : "columns") + (copyFormat ? " copied" : ""));
            dialog = std::make_unique<GridHostDialog>();
            open(4, 4);
            // (line, i): cell i of the last row (rows) or of the last column.
            auto at = [rows](int line, int i) {
                // Returns (column, row), the order in which the grid's calls take them: at(4, 2)
                // is column 2 of row 4 for rows, and column 4 of row 2 for columns.
                return rows ? std::pair{i, line} : std::pair{line, i};
            };
            auto [boxCol, boxRow] = at(4, 2);
            ASSERT_TRUE(grid().setCheckBoxCell(boxCol, boxRow, false));
            // The box is ticked and the cell beside it gets a text and a tag, so that copied data
            // would be noticed in any of these forms.
            grid().setCheck(boxCol, boxRow, true);
            auto [textCol, textRow] = at(4, 1);
            grid().SetData(textCol, textRow, "Beam");
            grid().SetCellTag(textCol, textRow, "tag");
            auto [headCol, headRow] = at(4, SS_HEADER);
            grid().SetData(headCol, headRow, "Last");
            ASSERT_TRUE(rows ? grid().setMaxRows(6, copyFormat) : grid().setMaxCols(6, copyFormat));
            for (int line : {5, 6}) {
                auto [bc, br] = at(line, 2);
                // Rows take the last row's types whatever the flag; columns only when asked.
                EXPECT_EQ(grid().getCellType(bc, br) == SS_TYPE_CHECKBOX, rows || copyFormat)
                    << line;
                // Only "1" is ruled out, since the new cell may be a check box or, for columns
                // added without the flag, a plain cell.
                EXPECT_NE(text(bc, br), "1") << line << ": the box is not ticked";
                auto [tc, tr] = at(line, 1);
                EXPECT_EQ(text(tc, tr), "") << line;
                Qnd_String tag;
                // The last argument picks what is read; the tag has to be asked for separately
                // because the text says nothing about it.
                grid().getCellText(tc, tr, tag, kSpreadTag);
                EXPECT_EQ(tag.str(), "") << line;
                auto [hc, hr] = at(line, SS_HEADER);
                EXPECT_EQ(text(hc, hr), "") << line;
            }
            EXPECT_EQ(text(boxCol, boxRow), "1") << "the last one keeps its data";
            EXPECT_EQ(text(textCol, textRow), "Beam");
            dialog->DestroyWindow();
        }
    }
}

TEST_F(QndSpreadTest, ColumnsAndCellsReadAndWritten) {
    open(3, 3);
    // Five texts for three rows: "d" and "e" are dropped without an error, and reading the column
    // back gives three.
    Qnd_StringArray five;
    for (const char* t : {"a", "b", "c", "d", "e"})
        five.append(t);
    EXPECT_TRUE(grid().setColumnTexts(2, five)) << "as far as the rows reach";
    Qnd_StringArray read;
    ASSERT_TRUE(grid().getColumnTexts(2, read));
    ASSERT_EQ(read.length(), 3);
    EXPECT_EQ(read[2].str(), "c");
    EXPECT_FALSE(grid().setColumnTexts(4, five));

    // Starts with a text so that the empty cell is seen to clear it. An empty cell and a cell
    // outside the grid differ only in the return value.
    Qnd_String out = "x";
    EXPECT_TRUE(grid().getCellText(1, 1, out, kSpreadText)) << "an empty cell is a cell";
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(grid().getCellText(1, 4, out, kSpreadText)) << "past the last row";

    Qnd_StringArray headers;
    for (const char* t : {"Name", "Size", "Count"})
        headers.append(t);
    grid().setColumnHeaders(headers);
    Qnd_StringArray back;
    grid().getColumnHeaders(back);
    EXPECT_TRUE(back == headers) << "the header index reaches the header row";

    // With three rows an index from 0 to 3 is accepted. 2 comes back unchanged, while -1 and 7
    // come back as 0.
    AcArray<int> indexes;
    for (int v : {2, -1, 7})
        indexes.append(v);
    grid().setColumnIndexes(1, indexes);
    AcArray<int> ints;
    grid().getColumnInts(1, ints);
    EXPECT_EQ(ints[0], 2);
    EXPECT_EQ(ints[1], 0) << "outside 0 to the row count";
    EXPECT_EQ(ints[2], 0);

    grid().setNumberCell(3, 1, 2, false);
    grid().setCellDouble(3, 1, 12.5);
    double number = 0;
    EXPECT_TRUE(grid().getCellDouble(3, 1, number));
    EXPECT_DOUBLE_EQ(number, 12.5);
    EXPECT_EQ(grid().getCellType(3, 1), SS_TYPE_NUMBER);

    // This overwrites column 3, including the number in row 1, so the checks on that number have
    // to come before it.
    std::vector<bool> bools{true, false, true};
    grid().setColumnBools(3, bools);
    std::vector<bool> boolsBack;
    grid().getColumnBools(3, boolsBack);
    EXPECT_EQ(boolsBack, bools);

    Qnd_Array<Qnd_StringArray> rows;
    ASSERT_TRUE(grid().getRows(rows));
    ASSERT_EQ(rows.length(), 3);
    // The arrays count from 0, so [1][1] is row 2, column 2, and holds the "b" written at the
    // start of the test.
    EXPECT_EQ(rows[1][1].str(), "b");
    EXPECT_TRUE(grid().clearRow(1));
    EXPECT_EQ(text(2, 1), "");
    EXPECT_FALSE(grid().clearRow(4));
}

TEST_F(QndSpreadTest, EqualRunsDownAColumnAreMerged) {
    // Only runs of two or more equal, non-empty cells are listed. In "x", "X", "y", "z", "z" the
    // first two merge from row 1 and the last two from row 4, while "y" stays alone. The two empty
    // cells at the end of the second case are equal but do not merge.
    const struct {
        const char* name;
        std::vector<const char*> values;
        std::vector<std::pair<int, int>> spans; // first row, rows
    } cases[] = {
        {"two runs", {"A", "A", "B", "B", "B"}, {{1, 2}, {3, 3}}},
        {"empty breaks nothing into a run", {"A", "", "A", "", ""}, {}},
        {"case is ignored", {"x", "X", "y", "z", "z"}, {{1, 2}, {4, 2}}},
    };
    // All cases share one grid, so each merge must also undo the spans of the case before: the
    // second one expects none although rows 1 to 5 were merged until then.
    open(2, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int r = 1; r <= 5; ++r)
            grid().SetValue(1, r, c.values[size_t(r - 1)]);
        ASSERT_TRUE(grid().mergeEqualCells(1));
        std::vector<std::pair<int, int>> spans;
        for (int r = 1; r <= 5; ++r) {
            SS_COORD ac = 0, ar = 0, cols = 0, rows = 0;
            // A cell inside a span reports the span as well, with the anchor's row. Counting only
            // cells that are their own anchor lists each span once.
            if (grid().GetCellSpan(1, r, &ac, &ar, &cols, &rows) && ar == r) {
                EXPECT_EQ(cols, 1);
                spans.emplace_back(ar, rows);
            }
        }
        EXPECT_EQ(spans, c.spans);
    }
    EXPECT_FALSE(grid().mergeEqualCells(3));
}

} // namespace
} // namespace gridtest

namespace gridtest {
namespace {

TEST_F(QndSpreadTest, TypedCellsReadBackTheirTypes) {
    open(6, 3);
    Qnd_StringArray items;
    items.append("S235");
    items.append("S355");
    // Each entry builds its cell through a function, as the calls differ in their arguments. Every
    // type gets a column of its own, which keeps all of them in place for the checks after the
    // loop.
    const struct {
        const char* what;
        std::function<bool(Qnd_Spread&)> make;
        int col, code;
    } cases[] = {
        {"edit", [](Qnd_Spread& g) { return g.setEditCell(1, 2); }, 1, SS_TYPE_EDIT},
        {"number", [](Qnd_Spread& g) { return g.setNumberCell(2, 2, 1, true); }, 2, SS_TYPE_NUMBER},
        {"static column", [](Qnd_Spread& g) { return g.setStaticTextColumn(3, 0); }, 3,
         SS_TYPE_STATICTEXT},
        {"combo column", [&](Qnd_Spread& g) { return g.setComboColumn(4, items, false); }, 4,
         SS_TYPE_COMBOBOX},
        {"button column", [](Qnd_Spread& g) { return g.setButtonColumn(5, "...", false); }, 5,
         SS_TYPE_BUTTON},
        {"check box", [](Qnd_Spread& g) { return g.setCheckBoxCell(6, 2, true); }, 6,
         SS_TYPE_CHECKBOX},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.make(grid())) << c.what;
        EXPECT_EQ(grid().getCellType(c.col, 2), c.code) << c.what;
    }
    EXPECT_EQ(grid().getCellType(3, SS_HEADER), SS_TYPE_STATICTEXT) << "with the header cell";
    EXPECT_EQ(grid().getCellType(4, 3), SS_TYPE_COMBOBOX) << "every row";
    // The grid has six columns, so column 7 is refused.
    EXPECT_FALSE(grid().setComboColumn(7, items, false));

    // The item index counts from 0, so 1 chooses "S355". A choice made by the user sets the
    // changes-made flag just as typing does.
    driver().choose(4, 3, 1);
    EXPECT_EQ(text(4, 3), "S355");
    EXPECT_TRUE(grid().isModified());
}

// Headers in the bold grid font, cells in the normal one, also in rows added later.
TEST_F(QndSpreadTest, GridFontsOnHeadersAndCells) {
    open(2, 2);
    grid().setFontHeight(12);
    grid().applyFonts(true);
    // Added after applyFonts on purpose: row 3 in the table below shows that the fonts hold for
    // later rows, in the header and in the cells.
    grid().setMaxRows(3, false);
    const struct {
        int col, row;
        bool bold;
    } cells[] = {{1, SS_HEADER, true},
                 {SS_HEADER, 1, true},
                 {SS_HEADER, 3, true},
                 {1, 1, false},
                 {2, 3, false}};
    for (const auto& c : cells) {
        grid_test::CellFont font = grid_test::cellFont(grid().m_hWnd, c.col, c.row);
        EXPECT_EQ(font.face, "Tahoma") << c.col << "," << c.row;
        EXPECT_EQ(font.size, 12) << c.col << "," << c.row;
        EXPECT_EQ(font.bold, c.bold) << c.col << "," << c.row;
    }
    LOGFONT tip{};
    WORD status = 0;
    // Only the status and the font are of interest; the other outputs are passed as null.
    grid().GetTextTip(&status, nullptr, &tip, nullptr, nullptr);
    EXPECT_EQ(status, 1);
    EXPECT_STREQ(tip.lfFaceName, "Tahoma") << "text tips in the grid font";
}

TEST_F(QndSpreadTest, PicturesFromFilesAndFromTheModulesResources) {
    open(3, 3);
    Qnd_String file = QND_SOURCE_DIR "/module/res/bitmap_8134_check_box_ticked.bmp";
    int out = -1;
    // Column 2, row 2. The picture's cell is widened to the last column, so its span covers
    // columns 2 and 3.
    ASSERT_TRUE(grid().setPictureRow(file, 2, 2, out));
    EXPECT_EQ(out, 0);
    EXPECT_EQ(grid().getCellType(2, 2), SS_TYPE_PICTURE);
    int height = 0;
    grid().GetRowHeightInPixels(2, &height);
    EXPECT_EQ(height, 13) << "as high as the picture";
    SS_COORD ac = 0, ar = 0, cols = 0, rows = 0;
    ASSERT_TRUE(grid().GetCellSpan(2, 2, &ac, &ar, &cols, &rows));
    EXPECT_EQ(cols, 2) << "to the last column";
    EXPECT_EQ(rows, 1);
    EXPECT_FALSE(grid().setPictureRow(QND_SOURCE_DIR "/module/res/none.bmp", 1, 3, out));

    // The last argument chooses between an icon (true) and a bitmap (false). A number of the other
    // kind fails, as the two refused calls further down show.
    ASSERT_TRUE(grid().setResourcePicture(1, 1, 8136, false));
    EXPECT_EQ(grid().getCellType(1, 1), SS_TYPE_PICTURE);
    EXPECT_FALSE(grid().setResourcePicture(1, 3, 4711, false)) << "no such bitmap";

    // Counted before the first icon is set, so that the checks are relative and icons held
    // elsewhere do not matter.
    const size_t icons = win::iconCount();
    ASSERT_TRUE(grid().setResourcePicture(3, 1, 257, true));
    EXPECT_EQ(grid().getCellType(3, 1), SS_TYPE_PICTURE);
    EXPECT_EQ(win::iconCount(), icons + 1) << "the grid holds the icon";
    EXPECT_FALSE(grid().setResourcePicture(3, 2, 8136, true)) << "a bitmap is no icon";
    EXPECT_FALSE(grid().setResourcePicture(3, 2, 257, false)) << "an icon is no bitmap";
    // Replaces the icon in the same cell. The count falling back to its first value shows that the
    // grid destroys the icon it held and that the refused calls above left none behind.
    ASSERT_TRUE(grid().setResourcePicture(3, 1, 8136, false));
    EXPECT_EQ(win::iconCount(), icons) << "the replaced picture's icon is destroyed";
}

} // namespace
} // namespace gridtest
