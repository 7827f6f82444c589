#pragma once
// A grid window of a given client size on a top-level parent of its own, for tests
// of the functions that work on any grid.
#include "grid/tspread.h"

struct TestGridWindow {
    CWnd parent;
    TSpread grid;

    TestGridWindow(int clientWidth, int clientHeight, int columns, int rows) {
        parent.CreateEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, clientWidth + 100,
                        clientHeight + 100, nullptr, nullptr);
        grid.Create(0x50000000, CRect(0, 0, clientWidth, clientHeight), &parent, 1196);
        grid.SetMaxCols(columns);
        grid.SetMaxRows(rows);
    }
    int width(int column) {
        int pixels = -1;
        grid.GetColWidthInPixels(column, &pixels);
        return pixels;
    }
};
