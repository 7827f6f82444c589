#include "spread/grid_model.h"

#include <algorithm>
#include <vector>

#include "spread/block_swap.h"
#include "spread/formula/parser.h"
#include "spread/formula/renderer.h"
#include "spread/number_text.h"

namespace spread {

using formula::ParseResult;
using formula::ParseStatus;
using formula::RefStyle;
using formula::Value;

namespace {

// Operations of room kept for the next formula's program: what the usual formula takes.
constexpr size_t kKeptProgramRoom = 256;

// A text without anything but blanks and at most one leading "=" removes a formula.
bool removesFormula(std::string_view text) {
    size_t i = text.find_first_not_of(" \t");
    if (i != std::string_view::npos && text[i] == '=')
        ++i;
    return text.find_first_not_of(" \t", i) == std::string_view::npos;
}

CellResult toResult(const Value& v) {
    CellResult r;
    switch (v.type()) {
    case formula::ValueType::Empty:
        r.kind = CellResult::Kind::Text;
        break;
    case formula::ValueType::Number:
        r.kind = CellResult::Kind::Number, r.number = v.asNumber();
        break;
    case formula::ValueType::Text:
        r.kind = CellResult::Kind::Text, r.text = v.asText();
        break;
    case formula::ValueType::Bool:
        r.kind = CellResult::Kind::Bool, r.number = v.asNumber();
        break;
    case formula::ValueType::Error:
        r.kind = CellResult::Kind::Error, r.text = formula::errorText(v.asError());
        break;
    }
    return r;
}

Value fromResult(const CellResult& r) {
    switch (r.kind) {
    case CellResult::Kind::None:
        return Value();
    case CellResult::Kind::Number:
        return Value::number(r.number);
    case CellResult::Kind::Bool:
        return Value::boolean(r.number != 0);
    case CellResult::Kind::Error: {
        formula::ErrorCode e = formula::ErrorCode::NoValue;
        formula::errorFromText(r.text, e);
        return Value::error(e);
    }
    case CellResult::Kind::Text:
        break;
    }
    // A formula that computed the empty text holds a text, not nothing: =A1 reads ""
    // from it, not 0, and ISBLANK is false, as for any cell with a formula.
    return Value::text(r.text);
}

// The calculator's style switched for one rendering or parse, then put back.
class StyleScope {
public:
    StyleScope(formula::Calculator& calc, RefStyle style) : calc_(calc), old_(calc.refStyle()) {
        calc_.setRefStyle(style);
    }
    ~StyleScope() { calc_.setRefStyle(old_); }

private:
    formula::Calculator& calc_;
    RefStyle old_;
};

} // namespace

GridModel::GridModel() : calc_(static_cast<formula::EvalContext&>(*this)) {
    sheet_.setObserver(this);
    calc_.setAutoCalc(sheet_.autoCalc()); // a new sheet computes automatically
}

GridModel::~GridModel() {
    sheet_.setObserver(nullptr);
}

void GridModel::setOption(int option, int value) {
    sheet_.setOption(option, value);
    if (option == Sheet::AutoCalc)
        calc_.setAutoCalc(value != 0);
}

bool GridModel::setRefStyle(int style) {
    if (style < 0 || style > 2)
        return false;
    calc_.setRefStyle(RefStyle(style));
    return true;
}

ParseResult GridModel::setFormula(int col, int row, std::string_view text, bool computeNow) {
    if (calc_.busy())
        return {ParseStatus::Busy, 0};
    int c = col == Sheet::kHeader ? 0 : col, r = row == Sheet::kHeader ? 0 : row;
    if (c < 1 || r < 1 || c > sheet_.maxCols() || r > sheet_.maxRows() || !formula::inGrid(c, r))
        return {ParseStatus::BadCell, 0};
    if (removesFormula(text)) {
        unparsed_.erase({c, r});
        sheet_.setFormula(c, r, ""); // tells the calculator through onCellCleared
        return {};
    }
    // Parsed first, so that a refused text leaves the cell as it was.
    formula::Formula& parsed = parsed_;
    ParseResult check =
        formula::parseFormula(text, c, r, calc_.refStyle(), &calc_.customFunctions(), parsed);
    if (!check.ok())
        return check;
    if (!unparsed_.empty())
        unparsed_.erase({c, r});
    // The sheet's text is what a save writes and a load reads back, and a save renders
    // every formula afresh: a text that parsed in A1 style serves as it stands.
    if (calc_.refStyle() == RefStyle::A1)
        sheet_.setFormula(c, r, text);
    else
        sheet_.setFormula(c, r, formula::renderFormula(parsed, c, r, RefStyle::A1));
    calc_.setFormula(c, r, std::move(parsed), computeNow);
    if (parsed_.code.capacity() > kKeptProgramRoom)
        parsed_ = formula::Formula(); // a long formula's room is not kept
    return check;
}

std::string GridModel::textIn(RefStyle style, int col, int row) const {
    StyleScope scope(const_cast<formula::Calculator&>(calc_), style);
    return calc_.formulaText(col, row);
}

std::string GridModel::formula(int col, int row) const {
    int c = col == Sheet::kHeader ? 0 : col, r = row == Sheet::kHeader ? 0 : row;
    if (calc_.hasFormula(c, r))
        return calc_.formulaText(c, r);
    std::string text = sheet_.formula(c, r); // a formula not taken up: as it stands
    return !text.empty() && text[0] == '=' ? text.substr(1) : text;
}

bool GridModel::addCustomFunction(std::string_view name, int minArgs, int maxArgs,
                                  SS_CUSTFUNC callback, long flags) {
    if (!calc_.customFunctions().add(name, minArgs, maxArgs, callback, flags))
        return false;
    if (!unparsed_.empty() && !calc_.busy())
        takeUpFormulas(std::set<std::pair<int, int>>(unparsed_));
    return true;
}

bool GridModel::takeUp(int col, int row, std::string_view text, RefStyle style) {
    formula::Formula parsed;
    if (!formula::parseFormula(text, col, row, style, &calc_.customFunctions(), parsed, false).ok())
        return false;
    calc_.setFormula(col, row, std::move(parsed), false);
    return true;
}

void GridModel::takeUpFormulas(const std::set<std::pair<int, int>>& cells) {
    // Nothing computes: the sheet shows the results it holds.
    bool autoCalc = calc_.autoCalc();
    calc_.setAutoCalc(false);
    for (auto [c, r] : cells) {
        if (takeUp(c, r, sheet_.formula(c, r), RefStyle::A1))
            unparsed_.erase({c, r});
        else
            unparsed_.insert({c, r});
    }
    calc_.setAutoCalc(autoCalc);
}

void GridModel::reset() {
    sheet_.reset();
    calc_.setAutoCalc(sheet_.autoCalc());
}

void GridModel::syncTexts() {
    for (auto [c, r] : calc_.formulaCells()) {
        std::string text = textIn(RefStyle::A1, c, r);
        if (sheet_.formula(c, r) != text) {
            CellResult kept = sheet_.result(c, r);
            sheet_.setFormula(c, r, text);
            sheet_.setResult(c, r, kept);
        }
    }
}

bool GridModel::save(std::string& bytes) {
    syncTexts();
    return sheet_.save(bytes);
}

bool GridModel::load(const std::string& bytes) {
    return !calc_.busy() && sheet_.load(bytes);
}

bool GridModel::saveFile(const std::string& nativePath) {
    syncTexts();
    return sheet_.saveFile(nativePath);
}

bool GridModel::loadFile(const std::string& nativePath) {
    return !calc_.busy() && sheet_.loadFile(nativePath);
}

void GridModel::onSheetReplaced() {
    calc_.clearAll();
    unparsed_.clear();
    std::set<std::pair<int, int>> cells;
    sheet_.forEachCell([&](int c, int r, const Cell& cell) {
        if (cell.hasFormula())
            cells.insert({c, r});
    });
    takeUpFormulas(cells);
}

void GridModel::onCellCleared(int col, int row) {
    unparsed_.erase({col, row});
    calc_.clearFormula(col, row);
}

void GridModel::onCopyRange(const Range& from, int toCol, int toRow) {
    // A block that takes in the header column or row (a row's format copied whole)
    // copies its formulas from the first cell on: headers hold none.
    int c1 = std::max(from.col1, 1), r1 = std::max(from.row1, 1);
    if (c1 <= from.col2 && r1 <= from.row2)
        calc_.copyRange(c1, r1, from.col2, from.row2, toCol + c1 - from.col1,
                        toRow + r1 - from.row1);
}

void GridModel::onSwapRange(const Range& a, int toCol, int toRow) {
    // Formulas travel with their cells as the sheet moved them; their relative
    // references follow, as in a copy. R1C1 texts are the same wherever they stand.
    struct Move {
        int col, row;
        std::string text;
    };
    std::vector<Move> moves;
    std::vector<std::pair<int, int>> gone;
    BlockSwap(a, toCol, toRow).forEachMove([&](const CellMove& m) {
        if (calc_.hasFormula(m.fromCol, m.fromRow)) {
            moves.push_back({m.toCol, m.toRow, textIn(RefStyle::R1C1, m.fromCol, m.fromRow)});
            gone.emplace_back(m.fromCol, m.fromRow);
        }
    });
    for (auto [c, r] : gone)
        calc_.clearFormula(c, r);
    for (const Move& m : moves)
        takeUp(m.col, m.row, m.text, RefStyle::R1C1);
}

Value GridModel::cellValue(int col, int row) {
    const Cell* cell = sheet_.cell(col, row);
    return cell ? valueOf(*cell) : Value();
}

bool GridModel::cellNumber(int col, int row, double& out) {
    const Cell* cell = sheet_.cell(col, row);
    if (!cell)
        return false;
    if (cell->knownNumber()) {
        out = cell->literalNumber;
        return true;
    }
    Value v = valueOf(*cell);
    out = v.asNumber();
    return v.isNumber();
}

Value GridModel::valueOf(const Cell& cell) {
    if (cell.knownNumber())
        return Value::number(cell.literalNumber);
    if (cell.hasFormula())
        return fromResult(cell.extra->result);
    const CellType& type = cell.typeOrDefault();
    double n;
    // A number cell answers with the number it holds, not its rounded value.
    bool number = type.kind() == CellKind::Number;
    std::string text = number ? cell.text : type.value(cell.text);
    if (number ? parseNumber(text, n) : formula::textToNumber(text, n)) {
        cell.literal = Cell::Literal::Number, cell.literalNumber = n;
        return Value::number(n);
    }
    cell.literal = Cell::Literal::Other;
    return number || text.empty() ? Value() : Value::text(text);
}

void GridModel::visitBlock(int c1, int r1, int c2, int r2, const formula::CellVisitor& visit) {
    // One column is walked in order as it is stored: rows ascending, empty cells
    // skipped, no cell looked up twice.
    if (c1 == c2 && c1 >= 1) {
        bool go = true;
        sheet_.forEachCellIn(c1, std::max(r1, 1), c2, r2, [&](int c, int r, const Cell& cell) {
            if (!go)
                return;
            go =
                visit(c, r, cell.knownNumber() ? Value::number(cell.literalNumber) : valueOf(cell));
        });
        return;
    }
    std::vector<std::pair<int, int>> cells;
    sheet_.forEachCellIn(std::max(c1, 1), std::max(r1, 1), c2, r2,
                         [&](int c, int r, const Cell&) { cells.emplace_back(r, c); });
    std::sort(cells.begin(), cells.end());
    for (auto [r, c] : cells)
        if (!visit(c, r, cellValue(c, r)))
            return;
}

void GridModel::setResult(int col, int row, const Value& value) {
    if (value.isNumber())
        sheet_.setNumberResult(col, row, value.asNumber());
    else
        sheet_.setResult(col, row, toResult(value));
}

} // namespace spread
