// Speed and size of the grid's sheet engine: saving and loading a sheet of 100,000
// cells, and filling 10,000 rows through the sheet's own calls, with the memory a cell
// takes reported as counters.
#include "spread/sheet.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

namespace {

constexpr int kRows = 10000;

// 10,000 rows of a standards-like table: name, number, choice, check, note; header texts.
void fill(spread::Sheet& sheet, int cols) {
    auto number = std::make_shared<spread::NumberCellType>(0x10400000, 2, -99999999999999,
                                                           99999999999999, false);
    auto combo = std::make_shared<spread::ComboBoxCellType>(0x100000, "Bolt\tWeld\tNone");
    auto check =
        std::make_shared<spread::CheckBoxCellType>(768, "", std::vector<spread::PictureRef>{});
    sheet.setMaxCols(cols);
    sheet.setMaxRows(kRows);
    sheet.setCellTypeRange(2, 1, 2, kRows, number);
    if (cols >= 3)
        sheet.setCellTypeRange(3, 1, 3, kRows, combo);
    if (cols >= 4)
        sheet.setCellTypeRange(4, 1, 4, kRows, check);
    for (int c = 1; c <= cols; ++c)
        sheet.setData(c, 0, "Column " + std::to_string(c));
    for (int r = 1; r <= kRows; ++r) {
        sheet.setData(1, r, "Plate " + std::to_string(r));
        sheet.setValue(2, r, std::to_string(r * 12.5));
        for (int c = 3; c <= cols; ++c)
            sheet.setValue(c, r, std::to_string(r % 3));
    }
}

void BM_FillRows(benchmark::State& state) {
    const int cols = int(state.range(0));
    size_t cells = 0, bytes = 0, heap = 0;
    for (auto _ : state) {
        size_t before = mallinfo2().uordblks;
        spread::Sheet sheet;
        fill(sheet, cols);
        heap = mallinfo2().uordblks - before;
        cells = sheet.cellCount();
        bytes = sheet.memoryUsage();
        benchmark::DoNotOptimize(sheet);
    }
    state.counters["cells"] = double(cells);
    state.counters["bytes_per_cell"] = double(bytes) / double(cells);
    state.counters["heap_bytes_per_cell"] = double(heap) / double(cells);
}
BENCHMARK(BM_FillRows)->Arg(4)->Unit(benchmark::kMillisecond);

// The grid font laid over every cell of a filled sheet, as a grid does after setting
// its counts.
void BM_FontOverFilledSheet(benchmark::State& state) {
    spread::Sheet sheet;
    fill(sheet, 4);
    bool bold = false;
    for (auto _ : state) {
        bold = !bold;
        sheet.setFontRange(1, 1, 4, kRows, spread::Font{"Tahoma", 15, bold, false, false});
    }
    state.counters["cells"] = double(sheet.cellCount());
}
BENCHMARK(BM_FontOverFilledSheet)->Unit(benchmark::kMillisecond);

// 10 columns of 10,000 rows: 100,000 cells.
spread::Sheet bigSheet() {
    spread::Sheet sheet;
    fill(sheet, 10);
    sheet.setTag(0, 0, "settings\xA4of the sheet");
    return sheet;
}

void BM_SaveSheet(benchmark::State& state) {
    spread::Sheet sheet = bigSheet();
    std::string bytes;
    for (auto _ : state) {
        sheet.save(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["cells"] = double(sheet.cellCount());
    state.counters["file_bytes"] = double(bytes.size());
}
BENCHMARK(BM_SaveSheet)->Unit(benchmark::kMillisecond);

void BM_LoadSheet(benchmark::State& state) {
    std::string bytes;
    bigSheet().save(bytes);
    size_t cells = 0;
    for (auto _ : state) {
        spread::Sheet sheet;
        if (!sheet.load(bytes))
            state.SkipWithError("load failed");
        cells = sheet.cellCount();
        benchmark::DoNotOptimize(sheet);
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_LoadSheet)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
