/*
 * Shares out a grid's pixel width among its columns under several rules: equally, by percentage,
 * or with some widths fixed. Each distribution first calls measure for the column count and width,
 * computes whole-pixel shares, then sets the columns through setWidth. Column 0 means the header
 * column throughout and takes part in the sharing only when the grid counts it. Divisions drop the
 * remainder, so a few pixels may stay unused at the edge.
 */
#include "grid/column_widths.h"

#include "grid/tspread.h"

#include <algorithm>
#include <cstdlib>

namespace {

// What every distribution starts from: the columns and the width they share.
struct SharedWidth {
    int count = 0;              // columns 1 to count
    bool headerCounted = false; // the header column shares as one more
    int width = 0;
    int sharing() const { return count + (headerCounted ? 1 : 0); }
};

// False also for a grid without columns, so after true sharing() is at least 1 and can be divided
// by.
bool measure(TSpread* grid, bool lessScrollBar, SharedWidth& out) {
    if (!grid)
        return false;
    out.count = grid->GetMaxCols();
    if (out.count < 1)
        return false;
    out.headerCounted = grid->GetBool(SSB_HEADERCOLCOUNTED) != FALSE;
    out.width = gridClientWidth(grid, lessScrollBar);
    return true;
}

void setWidth(TSpread* grid, int column, int pixels) {
    // Loops here use 0 for the header, while the grid knows it as SS_HEADER.
    grid->SetColWidthInPixels(column == 0 ? SS_HEADER : column, pixels);
}

} // namespace

int gridClientWidth(TSpread* grid, bool lessScrollBar) {
    if (!grid)
        return 0;
    RECT client{};
    grid->GetClientRect(&client);
    int width = client.right - client.left;
    short scrollWidth = 0, scrollHeight = 0;
    if (lessScrollBar && grid->GetScrollBarSize(&scrollWidth, &scrollHeight) && scrollWidth > 0)
        width -= scrollWidth;
    return width;
}

void setColumnWidthRange(TSpread* grid, int firstColumn, int lastColumn, int pixels) {
    if (!grid)
        return;
    for (int c = firstColumn == SS_HEADER ? 0 : firstColumn; c <= lastColumn; ++c)
        setWidth(grid, c, pixels);
}

void fitColumnsToWidth(TSpread* grid, bool fixedFirst, int fixedWidth) {
    SharedWidth s;
    if (!measure(grid, true, s))
        return;
    int n = s.sharing();
    int share = s.width / n;
    // A single column has nobody to hand the rest to: it takes the whole width.
    if (fixedWidth > 0 && share >= fixedWidth && n > 1) {
        // With 500 pixels, 5 columns, no counted header and a fixed width of 80, the equal share
        // is 100, so the others get 420 / 4 = 105. Were the equal share below 80, all columns
        // would get that share instead.
        int rest = (s.width - fixedWidth) / (n - 1);
        int fixed = fixedFirst ? 1 : s.count;
        for (int c = 1; c <= s.count; ++c)
            setWidth(grid, c, c == fixed ? fixedWidth : rest);
        setWidth(grid, 0, rest);
        return;
    }
    setColumnWidthRange(grid, 0, s.count, share);
}

// The sign of k picks the end: positive takes the first columns, negative the last. With 1000
// pixels, 5 columns, no counted header, k = -2 and 50 percent, columns 4 and 5 get 250 each and
// the other three 500 / 3 = 166.
void fitColumnsByPercent(TSpread* grid, int k, double percent) {
    SharedWidth s;
    if (!measure(grid, false, s))
        return;
    bool last = k < 0;
    // Taken in long long because the smallest int has no positive counterpart in int; more columns
    // than exist are cut to the count.
    int given = int(std::min<long long>(std::llabs(k), s.count));
    int each = given > 0 ? int(s.width * (percent / 100.0) / given) : 0;
    int others = s.sharing() - given;
    int rest = others > 0 ? (s.width - each * given) / others : 0;
    int first = last ? s.count - given + 1 : 1;
    for (int c = 1; c <= s.count; ++c)
        setWidth(grid, c, c >= first && c < first + given ? each : rest);
    if (s.headerCounted)
        setWidth(grid, 0, rest);
}

void fitColumnFixed(TSpread* grid, int column, int pixels) {
    SharedWidth s;
    if (!measure(grid, false, s))
        return;
    int fixed = column == SS_HEADER ? 0 : column;
    if (fixed < 0 || fixed > s.count)
        return;
    // A header column that does not share leaves all the sharing columns to split the rest.
    bool fixedShares = fixed > 0 || s.headerCounted;
    int others = s.sharing() - (fixedShares ? 1 : 0);
    // With 600 pixels, 4 columns, no counted header and column 2 fixed at 120, the other three get
    // 480 / 3 = 160.
    int rest = others > 0 ? (s.width - pixels) / others : 0;
    setWidth(grid, fixed, pixels);
    for (int c = 1; c <= s.count; ++c)
        if (c != fixed)
            setWidth(grid, c, rest);
    if (fixed > 0 && s.headerCounted)
        setWidth(grid, 0, rest);
}

void fitColumnsToWidths(TSpread* grid, const AcArray<int>& columns, const AcArray<int>& widths) {
    SharedWidth s;
    if (!measure(grid, false, s))
        return;
    // Only complete pairs count; surplus entries of the longer list are ignored.
    int listed = std::min(columns.length(), widths.length());
    long long sum = 0;
    for (int j = 0; j < listed; ++j)
        sum += widths[j];
    auto positionOf = [&](int column) {
        for (int j = 0; j < listed; ++j)
            if (columns[j] == column)
                return j;
        return -1;
    };
    // Zero or less means nobody is left to share, which also guards the division.
    int unlisted = s.sharing() - listed;
    if (unlisted > 0) {
        int share = int((s.width - sum) / unlisted);
        for (int c = s.headerCounted ? 0 : 1; c <= s.count; ++c)
            if (positionOf(c) < 0)
                setWidth(grid, c, share);
    }
    // Searching by column instead of walking the list skips listed numbers outside 0 to count.
    for (int c = 0; c <= s.count; ++c)
        if (int j = positionOf(c); j >= 0)
            setWidth(grid, c, widths[j]);
}
