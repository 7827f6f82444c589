/*
 * Turns a computed result into display text and gives cells value semantics, with the optional
 * extra block allocated only on demand.
 */
#include "spread/cell.h"

#include "spread/formula/value.h"

namespace spread {

std::string CellResult::asText() const {
    switch (kind) {
    case Kind::Number:
        // The text the formulas themselves make of a number ("1E+20", "0.00001"), so
        // that a cell shows what =A1&"" gives.
        return formula::numberText(number);
    case Kind::Bool:
        return number != 0 ? "TRUE" : "FALSE";
    case Kind::Text:
    case Kind::Error:
        return text;
    case Kind::None:
        break;
    }
    return std::string();
}

// The extra block is cloned, so changing one cell's extras never reaches its copy.
Cell::Cell(const Cell& other)
    : literalNumber(other.literalNumber), literal(other.literal), formula(other.formula),
      locked(other.locked), text(other.text), type(other.type), style(other.style),
      extra(other.extra ? std::make_unique<CellExtra>(*other.extra) : nullptr) {}

// The copy is complete before it is moved in, so an exception while copying leaves this cell
// unchanged.
Cell& Cell::operator=(const Cell& other) {
    if (this != &other)
        *this = Cell(other);
    return *this;
}

CellExtra& Cell::ensureExtra() {
    if (!extra)
        extra = std::make_unique<CellExtra>();
    return *extra;
}

void Cell::dropEmptyExtra() {
    if (extra && extra->empty())
        extra.reset();
}

} // namespace spread
