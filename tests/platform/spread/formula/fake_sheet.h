#pragma once
// A sheet for the formula engine's tests: cells in a map, results stored like
// values, each literal change reported to the calculator as the real sheet does.
#include <map>
#include <string>
#include <utility>

#include "spread/formula/calculator.h"

namespace spread::formula::test {

class FakeSheet : public EvalContext {
public:
    FakeSheet() : calc(*this) {}

    Value cellValue(int col, int row) override {
        auto it = cells.find({col, row});
        return it == cells.end() ? Value() : it->second;
    }
    void setResult(int col, int row, const Value& v) override {
        cells[{col, row}] = v;
        ++results;
    }

    void set(int col, int row, Value v) {
        cells[{col, row}] = std::move(v);
        calc.onValueChanged(col, row);
    }
    void setNumber(int col, int row, double n) { set(col, row, Value::number(n)); }
    Value get(int col, int row) { return cellValue(col, row); }
    std::string text(int col, int row) { return cellValue(col, row).toText(); }

    // Sets a formula and computes it at once.
    ParseStatus formula(int col, int row, const std::string& text) {
        return calc.setFormula(col, row, text, true).status;
    }

    std::map<std::pair<int, int>, Value> cells;
    int results = 0;
    Calculator calc;
};

} // namespace spread::formula::test
