// Any bytes as a formula: parsing must refuse or succeed without a crash; a
// parsed formula must render to a text that parses back to the same rendering,
// in both reference styles, and must evaluate without a crash.
//
// The first byte picks the reference style and the holding cell; the rest is the
// formula text. The corpus replay test calls this same entry with the seeds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "spread/formula/evaluator.h"
#include "spread/formula/parser.h"
#include "spread/formula/renderer.h"

namespace {

using namespace spread::formula;

// Cells hold a mix of kinds so that evaluation takes every path.
class PatternContext : public EvalContext {
public:
    Value cellValue(int col, int row) override {
        switch ((col + row) % 5) {
        case 0:
            return Value();
        case 1:
            return Value::number(col - row * 0.5);
        case 2:
            return Value::text(row % 2 ? "7" : "txt");
        case 3:
            return Value::boolean(col % 2 == 0);
        default:
            return Value::error(ErrorCode::NA);
        }
    }
    void visitBlock(int c1, int r1, int c2, int r2, const CellVisitor& visit) override {
        // Huge blocks are walked only in part: the walk is the sheet's business.
        long long cells = 0;
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                if (++cells > 4096 || !visit(c, r, cellValue(c, r)))
                    return;
    }
    void setResult(int, int, const Value&) override {}
};

void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    RefStyle style = data[0] & 1 ? RefStyle::R1C1 : RefStyle::A1;
    int col = 1 + (data[0] >> 1) % 8;
    int row = 1 + (data[0] >> 4);
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    Formula f;
    if (!parseFormula(text, col, row, style, nullptr, f).ok())
        return 0;
    for (RefStyle out : {RefStyle::A1, RefStyle::R1C1}) {
        std::string rendered = renderFormula(f, col, row, out);
        Formula again;
        check(parseFormula(rendered, col, row, out, nullptr, again).ok());
        check(renderFormula(again, col, row, out) == rendered);
    }
    PatternContext context;
    CustomFunctionRegistry none;
    Evaluator evaluator(context, none);
    evaluator.evaluate(f, col, row).toText();
    return 0;
}
