/*
 * Exercises the in-memory sheet model directly, with no window: texts, tags, types, formulas,
 * looks, sizes, options and spans, addressed as (column, row) with 0 as the header line. A test
 * builds a small sheet, runs operations on it and reads back through the getters. Structural edits
 * are judged by where known texts land, which is why fillColumn gives the rows distinct texts.
 * Refused calls are judged by comparing the bytes from saved() before and after, and the calls to
 * an observer by the log a Recorder keeps. Row and column counts are set before cells are filled,
 * since an index past them is refused.
 */
#include "spread/sheet.h"

#include <gtest/gtest.h>

#include <functional>

namespace spread {
namespace {

// Serialises the sheet into a string so that two states can be compared whole with one ==. A
// difference shows up here as far as save writes it out.
std::string saved(const Sheet& sheet) {
    std::string bytes;
    sheet.save(bytes);
    return bytes;
}

// A column of texts "r1".."rN" in column `col`, for following cells around.
void fillColumn(Sheet& sheet, int col, int rows) {
    // Starts at 1, so the header cell of the column stays empty. The result of setData is not
    // checked, so rows beyond the sheet's row count would be left out silently.
    for (int r = 1; r <= rows; ++r)
        sheet.setData(col, r, "r" + std::to_string(r));
}

TEST(Sheet, HeaderIndexAndRowZeroReachTheSameCells) {
    Sheet sheet;
    sheet.setMaxCols(3);
    sheet.setMaxRows(3);
    ASSERT_TRUE(sheet.setData(2, Sheet::kHeader, "Name"));
    ASSERT_TRUE(sheet.setData(Sheet::kHeader, 3, "Row 3"));
    ASSERT_TRUE(sheet.setTag(Sheet::kHeader, Sheet::kHeader, "corner settings"));
    EXPECT_EQ(sheet.data(2, 0), "Name");
    EXPECT_EQ(sheet.value(0, 3), "Row 3");
    EXPECT_EQ(sheet.tag(0, 0), "corner settings");
    // Row 1 must stay empty: the header write at column 2 goes to row 0 and does not spill into
    // the first data row.
    EXPECT_EQ(sheet.data(2, 1), "");
    ASSERT_TRUE(sheet.setColWidthInPixels(Sheet::kHeader, 40));
    EXPECT_EQ(sheet.colWidthInPixels(0), 40);
}

TEST(Sheet, BadIndexesAreRefusedAndChangeNothing) {
    Sheet sheet;
    sheet.setMaxCols(4);
    sheet.setMaxRows(5);
    fillColumn(sheet, 2, 5);
    // Covers columns 3 to 4 and rows 2 to 3. The overlap case below asks for columns 2 to 3 of row
    // 3, which meets it at (3, 3) from a different anchor; with the same anchor it would be a
    // replacement instead of a refusal.
    sheet.addSpan(3, 2, 2, 2);
    const std::string before = saved(sheet);

    // Calls that must return false on a sheet of 4 columns and 5 rows. The limits are tested one
    // step past the edge where possible: column 5, row 6, or a two-column span starting at column
    // 4. The swap case is refused because three rows starting at row 4 would end at row 6.
    const std::pair<const char*, std::function<bool(Sheet&)>> cases[] = {
        {"data past last column", [](Sheet& s) { return s.setData(5, 1, "x"); }},
        {"data past last row", [](Sheet& s) { return s.setData(1, 6, "x"); }},
        {"negative column", [](Sheet& s) { return s.setData(-2, 1, "x"); }},
        {"tag past last row", [](Sheet& s) { return s.setTag(1, 6, "x"); }},
        {"type on bad range", [](Sheet& s) { return s.setCellTypeRange(1, 1, 5, 1, nullptr); }},
        {"insert row 0", [](Sheet& s) { return s.insertRows(0); }},
        {"insert past last row", [](Sheet& s) { return s.insertRows(6); }},
        {"insert no rows", [](Sheet& s) { return s.insertRows(2, 0); }},
        {"delete column 0", [](Sheet& s) { return s.deleteCols(0); }},
        {"delete past last column", [](Sheet& s) { return s.deleteCols(5); }},
        {"delete header row", [](Sheet& s) { return s.deleteRows(Sheet::kHeader); }},
        {"too many rows", [](Sheet& s) { return s.setMaxRows(Sheet::kMaxRowsLimit + 1); }},
        {"too many columns", [](Sheet& s) { return s.setMaxCols(Sheet::kMaxColsLimit + 1); }},
        {"negative count", [](Sheet& s) { return s.setMaxRows(-1); }},
        {"copy target outside", [](Sheet& s) { return s.copyRange(1, 1, 2, 2, 4, 1); }},
        {"swap target outside", [](Sheet& s) { return s.swapRange(1, 1, 1, 3, 1, 4); }},
        {"span overlapping a span", [](Sheet& s) { return s.addSpan(2, 3, 2, 1); }},
        {"span past the edge", [](Sheet& s) { return s.addSpan(4, 1, 2, 1); }},
        {"span of no rows", [](Sheet& s) { return s.addSpan(1, 1, 1, 0); }},
        {"remove no span", [](Sheet& s) { return s.removeSpan(1, 1); }},
        {"width past last column", [](Sheet& s) { return s.setColWidth(5, 3); }},
        {"negative height", [](Sheet& s) { return s.setRowHeight(1, -2); }},
        {"formula outside", [](Sheet& s) { return s.setFormula(9, 9, "=1"); }},
        {"result on a plain cell",
         [](Sheet& s) {
             // Cell (2, 1) holds the plain text "r1"; a result is accepted just where a formula
             // has been set.
             return s.setResult(2, 1, CellResult{CellResult::Kind::Number, 1, ""});
         }},
    };
    // The cases share one sheet and one snapshot, so an operation that did change something would
    // make the later cases fail too; the first name reported is the one to look at.
    for (const auto& [name, op] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(op(sheet));
        EXPECT_EQ(saved(sheet), before);
    }
}

TEST(Sheet, ShrinkingDiscardsWhatLiesBeyond) {
    Sheet sheet;
    sheet.setMaxCols(5);
    sheet.setMaxRows(5);
    for (int c = 1; c <= 5; ++c)
        fillColumn(sheet, c, 5);
    sheet.setRowHeight(5, 30);
    sheet.setColWidth(5, 20);
    sheet.addSpan(2, 2, 3, 3); // clipped to 2 x 2
    sheet.addSpan(4, 4, 2, 2); // left as one cell: gone
    ASSERT_TRUE(sheet.setMaxCols(3));
    ASSERT_TRUE(sheet.setMaxRows(3));
    // The 3 columns of 3 rows that remain. Cells past the new edges are dropped from storage, not
    // merely hidden.
    EXPECT_EQ(sheet.cellCount(), 9u);
    std::string walked;
    // The range reaches to (9, 9) but the walk ends at the sheet's edge. The text also fixes the
    // order: down column 2, then down column 3. A walk along the rows would give "r2 r2 r3 r3".
    sheet.forEachCellIn(2, 2, 9, 9,
                        [&](int c, int r, const Cell& cell) { walked += cell.text + " "; });
    EXPECT_EQ(walked, "r2 r3 r2 r3 ");
    // Growing back shows whether the discarded content is really gone: cells, the height of row 5
    // and the width of column 5 must come back as defaults instead of reappearing.
    ASSERT_TRUE(sheet.setMaxCols(5));
    ASSERT_TRUE(sheet.setMaxRows(5));
    EXPECT_EQ(sheet.data(5, 5), "");
    EXPECT_EQ(sheet.data(4, 1), "");
    EXPECT_EQ(sheet.data(3, 3), "r3");
    EXPECT_EQ(sheet.rowHeight(5), Sheet::kDefaultRowHeight);
    EXPECT_EQ(sheet.colWidth(5), Sheet::kDefaultColWidth);
    ASSERT_EQ(sheet.spans().size(), 1u);
    // A span lists column, row, columns, rows. Three columns from column 2 reached column 4; with
    // the edge at 3, two are left, and the rows go the same way.
    EXPECT_EQ(sheet.spans()[0], (Span{2, 2, 2, 2}));
}

TEST(Sheet, InsertedAndDeletedRowsMoveEverythingWithThem) {
    // Kept in a variable so that the later checks can compare pointers: the moved cell has to hold
    // this very type object, not an equal copy.
    auto combo = std::make_shared<ComboBoxCellType>(0, "A\tB");
    Sheet sheet;
    sheet.setMaxCols(4);
    sheet.setMaxRows(8);
    fillColumn(sheet, 1, 8);
    sheet.setData(0, 4, "head 4");
    // The literal is split because a hex escape takes in all the hex digits that follow: "\xA44"
    // would be read as one oversized character instead of the byte A4 and a "4".
    sheet.setTag(2, 4,
                 "tag\xA4"
                 "4");
    sheet.setCellType(3, 4, combo);
    sheet.setLock(3, 4, true);
    sheet.setRowHeight(4, 25);
    sheet.addSpan(2, 6, 2, 2); // below the change
    sheet.addSpan(4, 2, 1, 4); // across it
    sheet.addSpan(2, 1, 2, 1); // above it

    // Rows from 3 on move down by two, so r4 goes to row 6 with its header text, tag, type, lock
    // and height. The row count stays 8, so the last two rows fall off.
    ASSERT_TRUE(sheet.insertRows(3, 2));
    EXPECT_EQ(sheet.data(1, 2), "r2");
    EXPECT_EQ(sheet.data(1, 3), "");
    EXPECT_EQ(sheet.data(1, 6), "r4");
    EXPECT_EQ(sheet.data(1, 8), "r6"); // r7 and r8 were pushed past the last row
    EXPECT_EQ(sheet.data(0, 6), "head 4");
    EXPECT_EQ(sheet.tag(2, 6), "tag\xA4"
                               "4");
    EXPECT_EQ(sheet.cellType(3, 6), combo);
    EXPECT_TRUE(sheet.locked(3, 6));
    EXPECT_FALSE(sheet.locked(3, 4));
    EXPECT_EQ(sheet.rowHeight(6), 25);
    Span span;
    ASSERT_TRUE(sheet.getSpan(2, 8, span));
    // Anchored at row 6 with two rows, it moves to rows 8 and 9, and row 9 is cut off by the
    // sheet's edge.
    EXPECT_EQ(span, (Span{2, 8, 2, 1}));
    ASSERT_TRUE(sheet.getSpan(4, 7, span));
    // Rows 2 to 5 had the insertion inside them, so the anchor stays and the height grows from 4
    // to 6.
    EXPECT_EQ(span, (Span{4, 2, 1, 6}));
    ASSERT_TRUE(sheet.getSpan(3, 1, span));
    EXPECT_EQ(span, (Span{2, 1, 2, 1}));

    // Removes rows 2, 3 and 4. The old r4, now in row 6, comes up to row 3, and the rows after r6
    // are left empty at the bottom.
    ASSERT_TRUE(sheet.deleteRows(2, 3)); // r2 and the two empty rows
    EXPECT_EQ(sheet.data(1, 2), "r3");
    EXPECT_EQ(sheet.data(0, 3), "head 4");
    EXPECT_EQ(sheet.tag(2, 3), "tag\xA4"
                               "4");
    EXPECT_EQ(sheet.cellType(3, 3), combo);
    EXPECT_EQ(sheet.rowHeight(3), 25);
    EXPECT_EQ(sheet.data(1, 6), "");
    ASSERT_TRUE(sheet.getSpan(4, 2, span));
    // The span lay on rows 2 to 7 and loses the three deleted ones. Its anchor row was among them,
    // so the remaining rows 5 to 7 close up to start at row 2.
    EXPECT_EQ(span, (Span{4, 2, 1, 3}));
    ASSERT_TRUE(sheet.getSpan(3, 5, span));
    EXPECT_EQ(span, (Span{2, 5, 2, 1}));

    ASSERT_TRUE(sheet.deleteRows(5)); // the whole row of that span: it goes too
    EXPECT_FALSE(sheet.getSpan(2, 5, span));
}

TEST(Sheet, InsertedAndDeletedColumnsMoveEverythingWithThem) {
    Sheet sheet;
    sheet.setMaxCols(6);
    sheet.setMaxRows(3);
    for (int c = 1; c <= 6; ++c) {
        sheet.setData(c, 0, "C" + std::to_string(c));
        sheet.setData(c, 1, std::to_string(c));
    }
    sheet.setCellType(4, 2, std::make_shared<NumberCellType>(0, 1, 0, 100, false));
    sheet.setValue(4, 2, "7.25"); // a tie rounds away from zero
    sheet.setColWidth(4, 15);
    sheet.setColor(4, 3, 0xFF, 0xFF00);
    sheet.addSpan(3, 2, 3, 1);

    // Columns from 2 on move right by one, so C4 with its type, width and colours goes to column
    // 5. The span from column 3 lies wholly after the insertion point, so it moves without
    // growing.
    ASSERT_TRUE(sheet.insertCols(2));
    EXPECT_EQ(sheet.data(5, 0), "C4");
    EXPECT_EQ(sheet.data(2, 0), "");
    EXPECT_EQ(sheet.value(5, 2), "7.3");
    EXPECT_EQ(sheet.colWidth(5), 15);
    uint32_t back = 0, fore = 0;
    sheet.getColor(5, 3, back, fore);
    EXPECT_EQ(back, 0xFFu);
    EXPECT_EQ(fore, 0xFF00u);
    EXPECT_EQ(sheet.data(6, 1), "5"); // "6" fell off the last column
    Span span;
    ASSERT_TRUE(sheet.getSpan(6, 2, span));
    EXPECT_EQ(span, (Span{4, 2, 3, 1}));

    // Takes out C1 and the blank column just inserted. C2 to C5 then fill columns 1 to 4, which
    // leaves column 5 empty.
    ASSERT_TRUE(sheet.deleteCols(1, 2));
    EXPECT_EQ(sheet.data(3, 0), "C4");
    EXPECT_EQ(sheet.value(3, 2), "7.3");
    EXPECT_EQ(sheet.colWidth(3), 15);
    ASSERT_TRUE(sheet.getSpan(2, 2, span));
    EXPECT_EQ(span, (Span{2, 2, 3, 1}));
    EXPECT_EQ(sheet.data(5, 1), "");
}

TEST(Sheet, CopyOntoAnOverlappingBlockReadsTheSourceFirst) {
    Sheet sheet;
    sheet.setMaxCols(3);
    sheet.setMaxRows(6);
    fillColumn(sheet, 1, 3);
    sheet.setTag(1, 2, "t2");
    sheet.setData(2, 4, "old"); // inside the target, outside the source's cells
    // Source columns 1 to 2, rows 1 to 3; target columns 2 to 3, rows 2 to 4. The blocks share (2,
    // 2) and (2, 3). Copying in place would write "r2" into (2, 3) and then read it back as the
    // source of (3, 4), so the check for an empty (3, 4) catches it.
    ASSERT_TRUE(sheet.copyRange(1, 1, 2, 3, 2, 2));
    EXPECT_EQ(sheet.data(1, 1), "r1"); // the source stays
    EXPECT_EQ(sheet.data(2, 2), "r1");
    EXPECT_EQ(sheet.data(2, 3), "r2");
    EXPECT_EQ(sheet.tag(2, 3), "t2");
    EXPECT_EQ(sheet.data(2, 4), "r3");
    EXPECT_EQ(sheet.data(3, 4), ""); // empty source cells clear the target
}

TEST(Sheet, SwapExchangesBlocks) {
    Sheet sheet;
    sheet.setMaxCols(2);
    sheet.setMaxRows(6);
    fillColumn(sheet, 1, 6);
    sheet.setCellType(2, 5, std::make_shared<StaticTextCellType>(0));
    // Starts at column 0, so the row headers are exchanged too. Rows 1 and 2 trade places with
    // rows 4 and 5 while row 3 stays.
    ASSERT_TRUE(sheet.swapRange(0, 1, 2, 2, 0, 4));
    // The empty first entry is never compared; it lets the array be indexed by row number.
    const char* expect[] = {"", "r4", "r5", "r3", "r1", "r2", "r6"};
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(sheet.data(1, r), expect[r]) << r;
    EXPECT_EQ(sheet.cellTypeCode(2, 2), TypeCode::StaticText);
    // The empty cell that came from (2, 2) has no type of its own, and such a cell reports Edit.
    EXPECT_EQ(sheet.cellTypeCode(2, 5), TypeCode::Edit);

    // Overlapping blocks: the first block lands whole at the target and the cells it
    // displaced fill the room it left; nothing is lost or doubled.
    ASSERT_TRUE(sheet.swapRange(1, 1, 1, 3, 1, 2));
    const char* shifted[] = {"", "r1", "r4", "r5", "r3", "r2", "r6"};
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(sheet.data(1, r), shifted[r]) << r;

    // Diagonal overlap: still a permutation of the cells.
    Sheet grid;
    grid.setMaxCols(3);
    grid.setMaxRows(3);
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r)
            grid.setData(c, r, std::to_string(c * 10 + r));
    ASSERT_TRUE(grid.swapRange(1, 1, 2, 2, 2, 2));
    // Indexed [column][row], with unused entries at 0. The block 11, 12, 21, 22 lands at (2, 2).
    // The displaced 23, 32 and 33 fill the vacated (1, 1), (1, 2) and (2, 1) in that order; 13 and
    // 31 lie in neither block and stay.
    const char* after[4][4] = {
        {}, {"", "23", "32", "13"}, {"", "33", "11", "12"}, {"", "31", "21", "22"}};
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(grid.data(c, r), after[c][r]) << c << "," << r;
}

// Writes each observer call down as a line "name a b", so a test can compare the whole sequence,
// order included, with a list of strings.
struct Recorder : SheetObserver {
    std::vector<std::string> calls;
    void add(const char* what, int a, int b) {
        calls.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    void onInsertRows(int r, int n) override { add("insrows", r, n); }
    void onDeleteRows(int r, int n) override { add("delrows", r, n); }
    void onInsertCols(int c, int n) override { add("inscols", c, n); }
    void onDeleteCols(int c, int n) override { add("delcols", c, n); }
    // Packs a cell into one number as column * 1000 + row, so (2, 2) becomes 2002. This stays
    // readable while rows are below 1000. Of the source range only the top left corner is logged,
    // not its size.
    void onCopyRange(const Range& f, int c, int r) override {
        add("copy", f.col1 * 1000 + f.row1, c * 1000 + r);
    }
    void onSwapRange(const Range& f, int c, int r) override {
        add("swap", f.col1 * 1000 + f.row1, c * 1000 + r);
    }
    void onCellCleared(int c, int r) override { add("cleared", c, r); }
    void onCellChanged(int c, int r) override { add("changed", c, r); }
    void onSheetReplaced() override { add("replaced", 0, 0); }
};

TEST(Sheet, FormulaCellsKeepTextAndResultAndTellTheObserver) {
    Sheet sheet;
    sheet.setMaxCols(5);
    sheet.setMaxRows(5);
    Recorder rec;
    sheet.setObserver(&rec);
    sheet.setCellType(2, 2, std::make_shared<NumberCellType>(0, 2, -1e14, 1e14, true));
    ASSERT_TRUE(sheet.setFormula(2, 2, "A1*1000"));
    EXPECT_EQ(sheet.value(2, 2), ""); // not computed yet
    // The result is kept unrounded. value() and data() format it with the cell's two decimals,
    // data() with separators as well, while getFloat gives back 1234.567.
    ASSERT_TRUE(sheet.setResult(2, 2, CellResult{CellResult::Kind::Number, 1234.567, ""}));
    EXPECT_EQ(sheet.value(2, 2), "1234.57");
    EXPECT_EQ(sheet.data(2, 2), "1,234.57");
    double v = 0;
    ASSERT_TRUE(sheet.getFloat(2, 2, v));
    EXPECT_EQ(v, 1234.567);
    // An error result shows its text through both getters in place of a number.
    sheet.setResult(2, 2, CellResult{CellResult::Kind::Error, 0, "#DIV/0!"});
    EXPECT_EQ(sheet.value(2, 2), "#DIV/0!");
    EXPECT_EQ(sheet.data(2, 2), "#DIV/0!");

    sheet.setFormula(3, 3, "B2");
    sheet.setFormula(5, 5, "B2");
    ASSERT_TRUE(sheet.copyRange(2, 2, 2, 2, 4, 1));
    EXPECT_EQ(sheet.formula(4, 1), "A1*1000");
    ASSERT_TRUE(sheet.swapRange(1, 1, 1, 1, 1, 2));
    // The formula from (3, 3) ends up at (2, 4): two inserted rows take it to (3, 5), deleting row
    // 1 to (3, 4), the inserted column to (4, 4) and deleting columns 2 and 3 to (2, 4). Its text
    // stays "B2" throughout. The formula at (5, 5) is pushed off the sheet by the inserted rows.
    ASSERT_TRUE(sheet.insertRows(2, 2));
    ASSERT_TRUE(sheet.deleteRows(1));
    ASSERT_TRUE(sheet.insertCols(3));
    ASSERT_TRUE(sheet.deleteCols(2, 2));
    // B2 moved to (2, 3); typing over a formula drops it.
    ASSERT_EQ(sheet.formula(2, 4), "B2");
    ASSERT_TRUE(sheet.setData(2, 4, "5"));
    EXPECT_EQ(sheet.formula(2, 4), "");
    sheet.setFormula(1, 5, "1");
    ASSERT_TRUE(sheet.setMaxRows(3));
    EXPECT_EQ(sheet.formula(1, 5), "");
    // Setting a formula or a result adds no entry. Replacing a formula with a text reports
    // "cleared" before "changed", and shrinking the sheet reports the lost formula at (1, 5).
    EXPECT_EQ(rec.calls,
              (std::vector<std::string>{"copy 2002 4001", "swap 1001 1002", "insrows 2 2",
                                        "delrows 1 1", "inscols 3 1", "delcols 2 2", "cleared 2 4",
                                        "changed 2 4", "cleared 1 5"}));
    // Literal changes tell what depends on them; a new type changes how a text reads.
    rec.calls.clear();
    sheet.setValue(1, 1, "3");
    sheet.setTag(1, 1, "no value change");
    sheet.setCellTypeRange(1, 1, 1, 2, std::make_shared<NumberCellType>(0, 0, 0, 9, false));
    sheet.clearCell(1, 1);
    sheet.clearCell(1, 1); // nothing left to clear
    // The three entries come from setValue, the type change and the first clearCell. The type
    // range also covers (1, 2), but that cell is empty and nothing is reported for it.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"changed 1 1", "changed 1 1", "changed 1 1"}));
}

TEST(Sheet, LooksAreSetOnRangesAndReadBackPerCell) {
    Sheet sheet;
    sheet.setMaxCols(4);
    sheet.setMaxRows(4);
    const Font bold{"Tahoma", 15, true, false, true};
    ASSERT_TRUE(sheet.setFontRange(1, 0, 4, 0, bold));
    ASSERT_TRUE(sheet.setBorderRange(2, 2, 3, 3, 1 | 8, 6, 0x123456));
    ASSERT_TRUE(sheet.setBorder(2, 2, 4, 2, 0xFF));
    ASSERT_TRUE(sheet.setLockRange(-1, 2, -1, 2, true)); // every column of row 2
    EXPECT_EQ(sheet.font(3, 0), bold);
    EXPECT_EQ(sheet.font(3, 1), sheet.defaultFont());
    Border b = sheet.border(2, 2);
    // The second setBorder adds its side to those already set instead of replacing them, so left
    // and bottom keep their style and colour.
    EXPECT_EQ(b.type, 1u | 8 | 4);
    EXPECT_EQ(b.sides[Border::Left], (Border::Line{6, 0x123456}));
    EXPECT_EQ(b.sides[Border::Top], (Border::Line{2, 0xFF}));
    EXPECT_EQ(b.sides[Border::Right], Border::Line{});
    EXPECT_EQ(sheet.border(3, 3).sides[Border::Bottom], (Border::Line{6, 0x123456}));
    // A side mask of 0 removes all sides, not none of them.
    ASSERT_TRUE(sheet.setBorder(3, 3, 0, 0, kDefaultColor));
    EXPECT_EQ(sheet.border(3, 3), Border());
    for (int c = 1; c <= 4; ++c)
        EXPECT_TRUE(sheet.locked(c, 2));
    // The index -1 stands for columns 1 to 4 here; the header column is not part of it.
    EXPECT_FALSE(sheet.locked(0, 2));
    uint32_t back = 0, fore = 0;
    ASSERT_TRUE(sheet.getColor(1, 1, back, fore));
    EXPECT_EQ(back, kDefaultColor);
    EXPECT_EQ(fore, kDefaultColor);
    // Cells set back to every default take no room.
    sheet.setBorderRange(2, 2, 3, 3, 0, 0, kDefaultColor);
    sheet.setLockRange(1, 2, 4, 2, false);
    sheet.setFontRange(1, 0, 4, 0, bold);
    // What remains are the four header cells with the bold font. The cells whose borders and locks
    // went back to the defaults are dropped.
    EXPECT_EQ(sheet.cellCount(), 4u);
}

TEST(Sheet, RangeSettingsOverAWholeColumnKeepTheCellsInIt) {
    Sheet sheet;
    sheet.setMaxCols(2);
    sheet.setMaxRows(100);
    sheet.setData(1, 10, "a");
    sheet.setData(1, 50, "b");
    sheet.setData(1, 100, "c");
    ASSERT_TRUE(sheet.setLockRange(1, -1, 1, -1, true));
    // The lock needs a stored cell in each of the 100 rows, so the three cells grow to 100.
    // Unlocking drops the 97 that hold nothing else, and the three texts must survive both passes.
    EXPECT_EQ(sheet.cellCount(), 100u);
    EXPECT_TRUE(sheet.locked(1, 1));
    EXPECT_TRUE(sheet.locked(1, 100));
    EXPECT_EQ(sheet.data(1, 50), "b");
    ASSERT_TRUE(sheet.setLockRange(1, 1, 1, 100, false));
    EXPECT_EQ(sheet.cellCount(), 3u);
    EXPECT_EQ(sheet.data(1, 10), "a");
    EXPECT_EQ(sheet.data(1, 100), "c");
}

TEST(Sheet, SizesConvertBetweenUnitsAndPixels) {
    Sheet sheet;
    EXPECT_EQ(sheet.colWidthInPixels(1), 72);
    EXPECT_EQ(sheet.rowHeightInPixels(1), 16);
    // A column unit is 8 pixels and a row unit is 4/3 of a pixel. So 101 pixels are stored as
    // 12.625 units and 23 pixels as 17.25, and both must come back without losing a pixel to
    // rounding.
    ASSERT_TRUE(sheet.setColWidthInPixels(2, 101));
    ASSERT_TRUE(sheet.setRowHeightInPixels(2, 23));
    EXPECT_EQ(sheet.colWidthInPixels(2), 101);
    EXPECT_EQ(sheet.rowHeightInPixels(2), 23);
    ASSERT_TRUE(sheet.setColWidth(3, 12.5));
    EXPECT_EQ(sheet.colWidthInPixels(3), 100);
    ASSERT_TRUE(sheet.setRowHeight(3, 12.75));
    EXPECT_EQ(sheet.rowHeightInPixels(3), 17);
}

TEST(Sheet, OptionsAreKeptByNumber) {
    Sheet sheet;
    EXPECT_TRUE(sheet.autoCalc());
    EXPECT_TRUE(sheet.redraw());
    EXPECT_FALSE(sheet.modified());
    EXPECT_FALSE(sheet.headerColumnCounted());
    EXPECT_FALSE(sheet.option(26));
    sheet.setOption(Sheet::AutoCalc, 0);
    sheet.setOption(Sheet::Modified, 1);
    // An option without a named getter in this test is stored and read back by its bare number all
    // the same, and reset() clears it with the rest.
    sheet.setOption(26, 1);
    sheet.setOption(Sheet::HeaderColumnCounted, 1);
    EXPECT_FALSE(sheet.autoCalc());
    EXPECT_TRUE(sheet.modified());
    EXPECT_TRUE(sheet.option(26));
    EXPECT_TRUE(sheet.headerColumnCounted());
    sheet.reset();
    EXPECT_TRUE(sheet.autoCalc());
    EXPECT_FALSE(sheet.option(26));
}

TEST(Sheet, SpansAreFoundFromAnyCellAndReplacedAtTheirAnchor) {
    Sheet sheet;
    sheet.setMaxCols(5);
    sheet.setMaxRows(5);
    ASSERT_TRUE(sheet.addSpan(1, 0, 2, 1)); // a header spanning two columns
    ASSERT_TRUE(sheet.addSpan(2, 2, 2, 3));
    Span span;
    ASSERT_TRUE(sheet.getSpan(3, 4, span));
    EXPECT_EQ(span, (Span{2, 2, 2, 3}));
    ASSERT_TRUE(sheet.getSpan(2, Sheet::kHeader, span));
    EXPECT_EQ(span, (Span{1, 0, 2, 1}));
    EXPECT_FALSE(sheet.getSpan(4, 4, span));
    // The new span overlaps the old one, which is allowed because both start at (2, 2). It is one
    // column wide, so column 3 is free again.
    ASSERT_TRUE(sheet.addSpan(2, 2, 1, 2)); // same anchor: replaced
    EXPECT_FALSE(sheet.getSpan(3, 2, span));
    ASSERT_TRUE(sheet.removeSpan(2, 2));
    EXPECT_FALSE(sheet.getSpan(2, 2, span));
    EXPECT_EQ(sheet.spans().size(), 1u);
}

} // namespace
} // namespace spread
