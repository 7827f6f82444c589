// Speed of the formula engine on two sheets of 100,000 formulas:
//   chain: A1 = 1, A(i) = A(i-1)+1
//   fan:   A(i) = i, B(i) = ROUND(A(i)*1.5,2)+IF(A(i)>5,1,0), C1 = SUM(B1:B100000)
// measured for setting all formulas, a full calculation with the order already
// known, the first calculation (which derives the order), and a change at the
// root with automatic calculation on.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "spread/formula/calculator.h"

namespace {

using namespace spread::formula;

constexpr int kRows = 100000;

// Three dense columns, so that the engine and not the cell store is measured.
class Columns : public EvalContext {
public:
    Columns() : cells_(3, std::vector<Value>(kRows + 1)) {}
    Value cellValue(int col, int row) override { return cells_[col - 1][row]; }
    void setResult(int col, int row, const Value& v) override { cells_[col - 1][row] = v; }
    void visitBlock(int c1, int r1, int c2, int r2, const CellVisitor& visit) override
    {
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
    Texts()
    {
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
const Texts& texts()
{
    static const Texts t;
    return t;
}

void setChain(Columns& sheet, Calculator& calc)
{
    sheet.set(1, 1, 1);
    for (int r = 2; r <= kRows; ++r)
        calc.setFormula(1, r, texts().chain[r - 1], false);
}

void setFan(Columns& sheet, Calculator& calc)
{
    for (int r = 1; r <= kRows; ++r) {
        sheet.set(1, r, r);
        calc.setFormula(2, r, texts().fan[r - 1], false);
    }
    calc.setFormula(3, 1, "SUM(B1:B100000)", false);
}

template <void (*Fill)(Columns&, Calculator&)>
void BM_Set(benchmark::State& state)
{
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

template <void (*Fill)(Columns&, Calculator&)>
void BM_FirstCalc(benchmark::State& state)
{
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

template <void (*Fill)(Columns&, Calculator&)>
void BM_FullCalc(benchmark::State& state)
{
    Columns sheet;
    Calculator calc(sheet);
    Fill(sheet, calc);
    calc.recalcAll();
    for (auto _ : state)
        calc.recalcAll();
}

template <void (*Fill)(Columns&, Calculator&)>
void BM_ChangeRoot(benchmark::State& state)
{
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

BENCHMARK(BM_Set<setChain>)->Name("chain/set_all")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstCalc<setChain>)->Name("chain/first_calc")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullCalc<setChain>)->Name("chain/full_calc")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeRoot<setChain>)->Name("chain/change_root")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Set<setFan>)->Name("fan/set_all")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstCalc<setFan>)->Name("fan/first_calc")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullCalc<setFan>)->Name("fan/full_calc")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeRoot<setFan>)->Name("fan/change_root")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
