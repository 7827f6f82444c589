/*
 * Shares out a grid's width among its columns in five ways and compares the widths that result. A
 * table row describes the grid, the way of sharing, its numbers and the expected widths, and
 * distribute turns it into the matching call. One test runs the rows on real grid windows. Another
 * runs the same rows on grids that do not exist and watches a bystander grid for changes. The
 * client width, which the sharing starts from, has a test of its own.
 */
#include "grid/column_widths.h"

#include "grid_window_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Chooses the function distribute calls, and with it the meaning of a, b and c in a row.
enum Fit { kToWidth, kRange, kPercent, kFixed, kToWidths };

// The rows are filled by position, so a new or moved member means changing them all.
struct WidthCase {
    const char* name;
    int columns;
    bool headerCounted; // option 4
    int clientWidth;
    bool tall; // enough rows for a vertical scroll bar
    Fit fit;
    // Numbers a way of sharing does not need are written as 0 and not passed on.
    int a, b, c;                           // the distribution's numbers in order
    // Read for kToWidths alone. The two may differ in length: columns 1, 2, 3 with the single
    // width 100 fix just column 1, and the others share the remaining 300.
    std::vector<int> listed, listedWidths; // its lists
    std::vector<int> expected;             // the header column, then columns 1 to the count
};

AcArray<int> ints(const std::vector<int>& values) {
    AcArray<int> out;
    for (int v : values)
        out.append(v);
    return out;
}

void distribute(TSpread* grid, const WidthCase& c) {
    switch (c.fit) {
    case kToWidth:
        // A nonzero a fixes the first column, zero the last one, and a b of -1 fixes none. With
        // three columns, a counted header and 40 fixed, the other 360 pixels go to three columns
        // at 120. Shares are whole pixels: 402 over four columns gives 100. A fixed width above
        // the even share, such as 150 against 100, is dropped.
        return fitColumnsToWidth(grid, c.a != 0, c.b);
    case kRange:
        // First column, last column and width. SS_HEADER as the first column takes in the header
        // too.
        return setColumnWidthRange(grid, c.a, c.b, c.c);
    case kPercent:
        // A negative a counts from the last column. For -3 at 53 percent, 212 pixels over three
        // columns give 70 each. The first column gets 190, which is 400 less the 210 really used,
        // and not 188, so the rounding loss is not left over.
        return fitColumnsByPercent(grid, c.a, c.b);
    case kFixed:
        // The column, then its width; 0 and SS_HEADER both mean the header. Column 2 at 160 leaves
        // 240 for the other three, 80 each. A column the grid lacks changes nothing.
        return fitColumnFixed(grid, c.a, c.b);
    case kToWidths:
        // Unlisted columns share the rest: with 25 for the header and 22 for column 2, 353 pixels
        // are left, so columns 1 and 3 get 176 each and one pixel stays unused.
        return fitColumnsToWidths(grid, ints(c.listed), ints(c.listedWidths));
    }
}

// Expected where a distribution must leave a column alone, mostly the header column when it is not
// counted.
constexpr int kUntouched = 72; // a new grid's column width

// Every distribution as a user sees it: the widths of the header column and of each
// column afterwards. The grid's client area is 400 pixels wide unless a case says
// otherwise.
const std::vector<WidthCase>& widthCases() {
    // clang-format off
    static const std::vector<WidthCase> cases = {
        // name
        //  columns, header counted, client width, tall, fit, a, b, c, listed columns and widths,
        //  expected widths of the header column and the columns

        // equal shares, optionally one fixed column
        {"fixed first column of four",
         4, false, 400, false, kToWidth, 1, 100, 0, {}, {}, {100, 100, 100, 100, 100}},
        {"no fixed width divides evenly",
         4, false, 402, false, kToWidth, 0, -1, 0, {}, {}, {100, 100, 100, 100, 100}},
        {"header column counted in the even share",
         4, true, 500, false, kToWidth, 0, -1, 0, {}, {}, {100, 100, 100, 100, 100}},
        {"fixed first with the header counted",
         3, true, 400, false, kToWidth, 1, 40, 0, {}, {}, {120, 40, 120, 120}},
        {"fixed last with the header counted goes to the real last column",
         3, true, 400, false, kToWidth, 0, 40, 0, {}, {}, {120, 120, 120, 40}},
        {"fixed last without the header",
         3, false, 400, false, kToWidth, 0, 40, 0, {}, {}, {180, 180, 180, 40}},
        {"fixed width wider than the share is not kept",
         4, false, 400, false, kToWidth, 1, 150, 0, {}, {}, {100, 100, 100, 100, 100}},
        {"the vertical scroll bar's width is not shared",
         4, false, 400 + 17, true, kToWidth, 0, -1, 0, {}, {}, {100, 100, 100, 100, 100}},
        {"a single column with a fixed width fills the grid",
         1, false, 300, false, kToWidth, 0, 50, 0, {}, {}, {300, 300}},
        {"no column: nothing",
         0, true, 400, false, kToWidth, 1, 50, 0, {}, {}, {kUntouched}},

        // a range at one width
        {"a range of columns",
         4, false, 400, false, kRange, 2, 3, 50, {}, {},
         {kUntouched, kUntouched, 50, 50, kUntouched}},
        {"a range from the header column",
         3, false, 400, false, kRange, SS_HEADER, 2, 30, {}, {}, {30, 30, 30, kUntouched}},

        // a percentage for the first or last k columns
        {"first two columns at 60 percent",
         4, false, 400, false, kPercent, 2, 60, 0, {}, {}, {kUntouched, 120, 120, 80, 80}},
        {"last three columns at 53 percent",
         4, false, 400, false, kPercent, -3, 53, 0, {}, {}, {kUntouched, 190, 70, 70, 70}},
        {"last two with the header counted go to the real last columns",
         3, true, 400, false, kPercent, -2, 40, 0, {}, {}, {120, 120, 80, 80}},
        {"every column in the percentage leaves no share",
         3, false, 400, false, kPercent, 3, 90, 0, {}, {}, {kUntouched, 120, 120, 120}},
        {"more columns asked than the grid has",
         3, true, 400, false, kPercent, 5, 60, 0, {}, {}, {160, 80, 80, 80}},
        {"no column in the percentage shares evenly",
         4, false, 400, false, kPercent, 0, 50, 0, {}, {}, {kUntouched, 100, 100, 100, 100}},

        // one fixed column
        {"fixed second column",
         4, false, 400, false, kFixed, 2, 160, 0, {}, {}, {kUntouched, 80, 160, 80, 80}},
        {"fixed second column with the header counted",
         3, true, 400, false, kFixed, 2, 160, 0, {}, {}, {80, 80, 160, 80}},
        {"fixed header column",
         3, true, 400, false, kFixed, SS_HEADER, 40, 0, {}, {}, {40, 120, 120, 120}},
        {"fixed header column as column 0",
         3, true, 400, false, kFixed, 0, 40, 0, {}, {}, {40, 120, 120, 120}},
        {"the only column fixed",
         1, false, 300, false, kFixed, 1, 100, 0, {}, {}, {kUntouched, 100}},
        {"fixed header not counted leaves the width to the one column",
         1, false, 300, false, kFixed, SS_HEADER, 40, 0, {}, {}, {40, 260}},
        {"a column the grid does not have",
         3, false, 400, false, kFixed, 5, 40, 0, {}, {},
         {kUntouched, kUntouched, kUntouched, kUntouched}},

        // listed widths
        {"every column listed with the header",
         2, true, 400, false, kToWidths, 0, 0, 0, {0, 1, 2}, {25, 22, 160}, {25, 22, 160}},
        {"unlisted columns share what is left",
         3, true, 400, false, kToWidths, 0, 0, 0, {0, 2}, {25, 22}, {25, 176, 22, 176}},
        {"without the header the last column shares too",
         3, false, 350, false, kToWidths, 0, 0, 0, {1}, {50}, {kUntouched, 50, 150, 150}},
        {"lists of unequal length",
         3, false, 400, false, kToWidths, 0, 0, 0, {1, 2, 3}, {100}, {kUntouched, 100, 150, 150}},
        {"end markers in the lists",
         2, true, 400, false, kToWidths, 0, 0, 0, {0, 1, 2, -2147483647, -2147483647},
         {25, 22, 160, -2147483647, -2147483647}, {25, 22, 160}},
        {"no column: nothing",
         0, false, 400, false, kToWidths, 0, 0, 0, {0}, {25}, {kUntouched}},
    };
    // clang-format on
    return cases;
}

TEST(ColumnWidthsTest, DistributesTheWidth) {
    for (const WidthCase& c : widthCases()) {
        SCOPED_TRACE(c.name);
        // A hundred rows do not fit into a height of 200 pixels, while three do, so the row count
        // decides whether a vertical scroll bar appears.
        TestGridWindow w(c.clientWidth, 200, c.columns, c.tall ? 100 : 3);
        // Has to be set before the widths are shared out, as it decides whether the header takes a
        // share.
        w.grid.SetBool(SSB_HEADERCOLCOUNTED, c.headerCounted);
        short scrollWidth = 0, scrollHeight = 0;
        w.grid.GetScrollBarSize(&scrollWidth, &scrollHeight);
        // Checks the setup first: with a scroll bar missing or unexpected, the widths below would
        // be wrong for another reason.
        ASSERT_EQ(scrollWidth != 0, c.tall);
        distribute(&w.grid, c);
        // The header goes in first, the order in which expected lists the widths.
        std::vector<int> widths{w.width(SS_HEADER)};
        for (int col = 1; col <= c.columns; ++col)
            widths.push_back(w.width(col));
        EXPECT_EQ(widths, c.expected);
    }
}

TEST(ColumnWidthsTest, ClientWidthLessTheScrollBarOnlyWhenItIsShown) {
    TestGridWindow low(400, 200, 3, 3);
    // The flag asks for the scroll bar's width to be taken off. This grid shows none, so both
    // answers are the full 400.
    EXPECT_EQ(gridClientWidth(&low.grid, true), 400);
    EXPECT_EQ(gridClientWidth(&low.grid, false), 400);
    TestGridWindow tall(400, 200, 3, 100);
    short scrollWidth = 0, scrollHeight = 0;
    ASSERT_TRUE(tall.grid.GetScrollBarSize(&scrollWidth, &scrollHeight));
    ASSERT_GT(scrollWidth, 0);
    EXPECT_EQ(gridClientWidth(&tall.grid, true), 400 - scrollWidth);
    EXPECT_EQ(gridClientWidth(&tall.grid, false), 400);
    EXPECT_EQ(gridClientWidth(nullptr, true), 0);
}

// Every distribution on no grid (a null pointer, a grid object without a window) does
// nothing: no grid elsewhere is resized in its place, and the width is 0.
TEST(ColumnWidthsTest, NullGridIsNoGrid) {
    // A real grid that no call names. Code that fell back to some other window for a null handle
    // would change its widths.
    TestGridWindow bystander(400, 200, 3, 3);
    auto widths = [&bystander] {
        std::vector<int> out;
        for (int col = 0; col <= 3; ++col)
            out.push_back(bystander.width(col));
        return out;
    };
    const std::vector<int> before = widths();
    // Constructed but not created, so it has no window handle; the calls must not give it one
    // either.
    TSpread windowless;
    for (const WidthCase& c : widthCases()) {
        SCOPED_TRACE(c.name);
        distribute(nullptr, c);
        distribute(&windowless, c);
        EXPECT_EQ(windowless.m_hWnd, nullptr);
        EXPECT_EQ(widths(), before);
    }
    EXPECT_EQ(gridClientWidth(nullptr, false), 0);
    EXPECT_EQ(gridClientWidth(&windowless, true), 0);
}

} // namespace
