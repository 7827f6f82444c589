// Speed of formulas on two sheets of 100,000 formulas:
//   chain: A1 = 1, A(i) = A(i-1)+1
//   fan:   A(i) = i, B(i) = ROUND(A(i)*1.5,2)+IF(A(i)>5,1,0), C1 = SUM(B1:B100000)
//
// The "ss/" figures go the way the application's callers go: a grid window, numbers
// set as text with SSSetValue, formulas with SSSetFormula and automatic calculation
// off, SSReCalc, and every result read back with SSGetFloat and checked (a wrong
// result stops the run). Each carries "x_floor": its time as a multiple of the floor,
// a tight loop doing the same arithmetic over an array in dependency order (for
// setting formulas: making their texts), run in the same process right before each
// iteration; so a figure holds on a busy machine. "bytes_per_cell" is the
// heap the grid holds per formula cell (chain) or per row (fan).
//
// The "engine_only/" figures drive the calculator over a stand-in sheet of dense
// columns and read nothing back: what the formula engine alone costs.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "spread/formula/calculator.h"
#include "spread/ss.h"

namespace {

using namespace spread::formula;

constexpr int kRows = 100000;

// Three dense columns, so that the engine and not the cell store is measured.
class Columns : public EvalContext {
public:
    Columns() : cells_(3, std::vector<Value>(kRows + 1)) {}
    Value cellValue(int col, int row) override { return cells_[col - 1][row]; }
    void setResult(int col, int row, const Value& v) override { cells_[col - 1][row] = v; }
    void visitBlock(int c1, int r1, int c2, int r2, const CellVisitor& visit) override {
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                if (!visit(c, r, cells_[c - 1][r]))
                    return;
    }
    void set(int col, int row, double n) { cells_[col - 1][row] = Value::number(n); }

private:
    std::vector<std::vector<Value>> cells_;
};

struct Texts {
    std::vector<std::string> chain, fan;
    Texts() {
        for (int r = 1; r <= kRows; ++r) {
            // Built by append: GCC 12 warns falsely (-Wrestrict) on "A" + to_string().
            std::string a("A");
            a += std::to_string(r);
            std::string previous("A");
            previous += std::to_string(r - 1);
            chain.push_back(previous + "+1");
            fan.push_back("ROUND(" + a + "*1.5,2)+IF(" + a + ">5,1,0)");
        }
    }
};
const Texts& texts() {
    static const Texts t;
    return t;
}

void setChain(Columns& sheet, Calculator& calc) {
    sheet.set(1, 1, 1);
    for (int r = 2; r <= kRows; ++r)
        calc.setFormula(1, r, texts().chain[r - 1], false);
}

void setFan(Columns& sheet, Calculator& calc) {
    for (int r = 1; r <= kRows; ++r) {
        sheet.set(1, r, r);
        calc.setFormula(2, r, texts().fan[r - 1], false);
    }
    calc.setFormula(3, 1, "SUM(B1:B100000)", false);
}

template <void (*Fill)(Columns&, Calculator&)> void BM_Set(benchmark::State& state) {
    texts();
    for (auto _ : state) {
        state.PauseTiming();
        auto sheet = std::make_unique<Columns>();
        auto calc = std::make_unique<Calculator>(*sheet);
        state.ResumeTiming();
        Fill(*sheet, *calc);
        state.PauseTiming();
        calc.reset();
        sheet.reset();
        state.ResumeTiming();
    }
}

template <void (*Fill)(Columns&, Calculator&)> void BM_FirstCalc(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto sheet = std::make_unique<Columns>();
        auto calc = std::make_unique<Calculator>(*sheet);
        Fill(*sheet, *calc);
        state.ResumeTiming();
        calc->recalcAll();
        state.PauseTiming();
        calc.reset();
        sheet.reset();
        state.ResumeTiming();
    }
}

template <void (*Fill)(Columns&, Calculator&)> void BM_FullCalc(benchmark::State& state) {
    Columns sheet;
    Calculator calc(sheet);
    Fill(sheet, calc);
    calc.recalcAll();
    for (auto _ : state)
        calc.recalcAll();
}

template <void (*Fill)(Columns&, Calculator&)> void BM_ChangeRoot(benchmark::State& state) {
    Columns sheet;
    Calculator calc(sheet);
    Fill(sheet, calc);
    calc.recalcAll();
    calc.setAutoCalc(true);
    double v = 1;
    for (auto _ : state) {
        sheet.set(1, 1, ++v);
        calc.onValueChanged(1, 1);
    }
}

BENCHMARK(BM_Set<setChain>)->Name("engine_only/chain/set_all")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstCalc<setChain>)
    ->Name("engine_only/chain/first_calc")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullCalc<setChain>)
    ->Name("engine_only/chain/full_calc")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeRoot<setChain>)
    ->Name("engine_only/chain/change_root")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Set<setFan>)->Name("engine_only/fan/set_all")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstCalc<setFan>)->Name("engine_only/fan/first_calc")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullCalc<setFan>)->Name("engine_only/fan/full_calc")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeRoot<setFan>)
    ->Name("engine_only/fan/change_root")
    ->Unit(benchmark::kMillisecond);

// ---- the floor: the same arithmetic over arrays, in dependency order

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Excel's ROUND: half away from zero at that many decimals.
double round2(double x) {
    return std::round(x * 100) / 100;
}

std::vector<double> gFloorA(kRows + 1), gFloorB(kRows + 1);
double gFloorSum = 0;

void chainFloor() {
    gFloorA[1] = 1;
    for (int r = 2; r <= kRows; ++r)
        gFloorA[r] = gFloorA[r - 1] + 1;
    benchmark::DoNotOptimize(gFloorA.data());
    benchmark::ClobberMemory();
}

// The fan after a change of A1: B1 again, then the sum of the column.
void fanFloor() {
    gFloorB[1] = round2(gFloorA[1] * 1.5) + (gFloorA[1] > 5 ? 1 : 0);
    double sum = 0;
    for (int r = 1; r <= kRows; ++r)
        sum += gFloorB[r];
    gFloorSum = sum;
    benchmark::DoNotOptimize(gFloorSum);
    benchmark::ClobberMemory();
}

// Making the fan's formula texts, the floor of setting them.
void fanText(char* out, size_t size, int row) {
    std::snprintf(out, size, "ROUND(A%d*1.5,2)+IF(A%d>5,1,0)", row, row);
}

void fanTextFloor() {
    char text[64];
    for (int r = 1; r <= kRows; ++r) {
        fanText(text, sizeof text, r);
        benchmark::DoNotOptimize(text);
    }
}

// ---- the SS* road

void fail(const char* what, int row, double got, double expected) {
    std::fprintf(stderr, "formula_bench: %s row %d is %.17g, expected %.17g\n", what, row, got,
                 expected);
    std::exit(1);
}

HWND newGrid(int cols) {
    HWND grid = CreateWindowEx(0, "fpSpread70", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr,
                               nullptr, nullptr);
    SSSetBool(grid, SSB_REDRAW, FALSE);
    SSSetBool(grid, SSB_AUTOCALC, FALSE);
    SSSetMaxCols(grid, cols);
    SSSetMaxRows(grid, kRows);
    return grid;
}

HWND chainGrid() {
    HWND grid = newGrid(1);
    SSSetValue(grid, 1, 1, "1");
    char text[32];
    for (int r = 2; r <= kRows; ++r) {
        std::snprintf(text, sizeof text, "A%d+1", r - 1);
        SSSetFormula(grid, 1, r, text, FALSE);
    }
    return grid;
}

void checkChain(HWND grid) {
    for (int r = 1; r <= kRows; ++r) {
        double v = 0;
        if (!SSGetFloat(grid, 1, r, &v) || v != r)
            fail("chain", r, v, r);
    }
}

void setFanValues(HWND grid) {
    char text[16];
    for (int r = 1; r <= kRows; ++r) {
        std::snprintf(text, sizeof text, "%d", r);
        SSSetValue(grid, 1, r, text);
    }
}

void setFanFormulas(HWND grid) {
    char text[64];
    for (int r = 1; r <= kRows; ++r) {
        fanText(text, sizeof text, r);
        SSSetFormula(grid, 2, r, text, FALSE);
    }
    SSSetFormula(grid, 3, 1, "SUM(B1:B100000)", FALSE);
}

double fanB(double a) {
    return round2(a * 1.5) + (a > 5 ? 1 : 0);
}

// Every B and C1 as the arithmetic gives them, with A1 holding `a1`.
void checkFan(HWND grid, double a1) {
    double sum = 0;
    for (int r = 1; r <= kRows; ++r) {
        double expected = fanB(r == 1 ? a1 : r), v = 0;
        if (!SSGetFloat(grid, 2, r, &v) || v != expected)
            fail("fan B", r, v, expected);
        sum += v;
    }
    double c1 = 0;
    if (!SSGetFloat(grid, 3, 1, &c1) || std::fabs(c1 - sum) > 1e-6 * std::fabs(sum))
        fail("fan C", 1, c1, sum);
}

size_t heapInUse() {
    return mallinfo2().uordblks;
}

// Times what `run` does in each iteration (the check untimed) and, right before it,
// the floor, so that both meet the machine in the same state; reports the work as a
// multiple of the floor: "x_floor" the best iteration over the best floor, both what
// the work needs when the machine lends it all; "x_floor_mean" the mean over the mean.
template <class Floor, class Run, class Check>
void timed(benchmark::State& state, Floor&& floor, Run&& run, Check&& check) {
    double total = 0, fastest = 1e30, floorTotal = 0, floorFastest = 1e30;
    for (auto _ : state) {
        floor(); // its data into the caches first, as the check leaves the grid's
        Clock::time_point start = Clock::now();
        floor();
        double f = seconds(start);
        floorTotal += f;
        floorFastest = std::min(floorFastest, f);
        start = Clock::now();
        run();
        double t = seconds(start);
        total += t;
        fastest = std::min(fastest, t);
        state.SetIterationTime(t);
        check();
    }
    state.counters["x_floor"] = fastest / floorFastest;
    state.counters["x_floor_mean"] = total / floorTotal;
    state.counters["floor_ms"] = floorFastest * 1e3;
}

void BM_SsChainFullRecalc(benchmark::State& state) {
    size_t before = heapInUse();
    HWND grid = chainGrid();
    SSReCalc(grid); // the first calculation finds the order
    state.counters["bytes_per_cell"] = double(heapInUse() - before) / (kRows - 1);
    timed(
        state, chainFloor, [&] { SSReCalc(grid); }, [&] { checkChain(grid); });
    DestroyWindow(grid);
}

void BM_SsFanChangeRoot(benchmark::State& state) {
    size_t before = heapInUse();
    HWND grid = newGrid(3);
    setFanValues(grid);
    setFanFormulas(grid);
    SSReCalc(grid);
    state.counters["bytes_per_row"] = double(heapInUse() - before) / kRows;
    checkFan(grid, 1);
    SSSetBool(grid, SSB_AUTOCALC, TRUE);
    int a1 = 1;
    char text[16];
    timed(
        state, fanFloor,
        [&] {
            a1 = a1 == 1 ? 7 : 1; // either side of IF's test
            std::snprintf(text, sizeof text, "%d", a1);
            SSSetValue(grid, 1, 1, text);
        },
        [&] { checkFan(grid, a1); });
    DestroyWindow(grid);
}

// Into a new grid each time, whose numbers are in place.
void BM_SsFanSetAll(benchmark::State& state) {
    HWND grid = nullptr;
    auto fresh = [&] {
        grid = newGrid(3);
        setFanValues(grid);
    };
    fresh();
    timed(
        state, fanTextFloor, [&] { setFanFormulas(grid); },
        [&] {
            SSReCalc(grid);
            checkFan(grid, 1);
            DestroyWindow(grid);
            fresh();
        });
    DestroyWindow(grid);
}

BENCHMARK(BM_SsChainFullRecalc)
    ->Name("ss/chain/full_recalc")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SsFanChangeRoot)
    ->Name("ss/fan/change_a1_automatic")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SsFanSetAll)
    ->Name("ss/fan/set_all_formulas")
    ->UseManualTime()
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
