#pragma once
// A grid window of a given client size on a top-level parent of its own, for tests
// of the functions that work on any grid.
#include "grid/tspread.h"
#include "grid_test_support.h"

struct TestGridWindow {
    grid_test::ParentWindow parent;
    TSpread grid;

    TestGridWindow(int clientWidth, int clientHeight, int columns, int rows) {
        grid.Create(0x50000000, CRect(0, 0, clientWidth, clientHeight), &parent.wnd, 1196);
        grid.SetMaxCols(columns);
        grid.SetMaxRows(rows);
    }
    int width(int column) {
        int pixels = -1;
        grid.GetColWidthInPixels(column, &pixels);
        return pixels;
    }
};
