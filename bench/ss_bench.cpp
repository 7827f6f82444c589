// Filling a grid of 10,000 rows through the grid library's functions, as the
// application fills its tables: typed columns set up by range, then one call per cell;
// and the same with a formula per row computed once at the end.
#include "spread/ss.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kRows = 10000;

// Redraw and automatic calculation are switched off before anything is filled, so the cost of
// painting or recalculating after each cell stays out of the figures. The column and row counts
// are set before the ranges, which reach down to kRows.
HWND newGrid() {
    HWND grid = CreateWindowEx(0, "fpSpread70", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr,
                               nullptr, nullptr);
    SSSetBool(grid, SSB_REDRAW, FALSE);
    SSSetBool(grid, SSB_AUTOCALC, FALSE);
    SSSetMaxCols(grid, 5);
    SSSetMaxRows(grid, kRows);
    // Each SSSetType call fills in a description, and the range calls below then lay it over a
    // whole column. Columns 1 and 5 get no type here.
    SSCELLTYPE number, combo, check;
    SSSetTypeNumber(grid, &number, 0x10400000, 2, -99999999999999, 99999999999999, FALSE);
    SSSetTypeComboBox(grid, &combo, 0x100000, "Bolt\tWeld\tNone");
    SSSetTypeCheckBox(grid, &check, 768, "", nullptr, 6, nullptr, 6, nullptr, 6, nullptr, 6,
                      nullptr, 0, nullptr, 0);
    SSSetCellTypeRange(grid, 2, 1, 2, kRows, &number);
    SSSetCellTypeRange(grid, 3, 1, 3, kRows, &combo);
    SSSetCellTypeRange(grid, 4, 1, 4, kRows, &check);
    return grid;
}

void fillRows(HWND grid) {
    char text[32];
    for (int r = 1; r <= kRows; ++r) {
        std::snprintf(text, sizeof text, "Beam %d", r);
        SSSetData(grid, 1, r, text);
        // Row 1 gives "1.25" and row 10000 gives "10000.25"; the longest text fits the buffer
        // easily.
        std::snprintf(text, sizeof text, "%d.25", r);
        SSSetValue(grid, 2, r, text);
        SSSetValue(grid, 3, r, r % 2 ? "1" : "2");
        // Rows divisible by three get "0", the others "1"; the formulas in the second benchmark
        // read this column as D.
        SSSetData(grid, 4, r, r % 3 ? "1" : "0");
    }
}

void BM_FillTenThousandRows(benchmark::State& state) {
    for (auto _ : state) {
        HWND grid = newGrid();
        fillRows(grid);
        // Creating and destroying the grid are timed along with the filling, so every iteration
        // starts from an empty one.
        benchmark::DoNotOptimize(SSGetDataLen(grid, 1, kRows));
        DestroyWindow(grid);
    }
    // An item is a row, not a cell: four cells are written for each one counted.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FillTenThousandRows)->Unit(benchmark::kMillisecond);

void BM_FillTenThousandRowsWithFormulas(benchmark::State& state) {
    for (auto _ : state) {
        HWND grid = newGrid();
        fillRows(grid);
        char text[32];
        for (int r = 1; r <= kRows; ++r) {
            // Row 4 holds 4.25 in B and 1 in D, so its formula gives 4.25*2+1 = 9.5; row 3 has 0
            // in D and gives 6.5.
            std::snprintf(text, sizeof text, "B%d*2+D%d", r, r);
            SSSetFormula(grid, 5, r, text, FALSE);
        }
        // Automatic calculation is off, so the formulas are computed here in one go. This has to
        // come before the result is read.
        SSReCalc(grid);
        benchmark::DoNotOptimize(SSGetValueLen(grid, 5, kRows));
        DestroyWindow(grid);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FillTenThousandRowsWithFormulas)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
