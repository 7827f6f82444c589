/*
 * Keeps a sheet's cells as one sparse line per column, with spans, widths and heights beside them.
 * Calls that take a position check it first and refuse one off the sheet before changing anything;
 * edits then drop a cell that has become blank, so that reading a missing cell gives the defaults.
 * Edits over a range run through forRangeCells, while copies and swaps lift cells out with
 * takeBlock and set them down with putBlock. The observer, when there is one, is called after the
 * sheet has reached its new state.
 */
#include "spread/sheet.h"

#include "spread/block_swap.h"
#include "spread/number_text.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace spread {

namespace {

// A span's extent along one axis (anchor a, size n) when `count` lines are inserted at
// `at`: lines before the span push it, lines inside it widen it. False when the span
// fell past the last line.
bool spanAfterInsert(int& a, int& n, int at, int count, int limit) {
    if (at <= a)
        a += count;
    else if (at < a + n)
        n += count;
    if (a > limit)
        return false;
    // The part pushed over the end is cut off: a 9, n 3 with limit 10 keeps 2 lines.
    n = std::min(n, limit - a + 1);
    return true;
}

// The same when lines at to at + count - 1 are deleted. False when nothing is left.
bool spanAfterDelete(int& a, int& n, int at, int count) {
    int end = a + n, delEnd = at + count;
    n -= std::max(0, std::min(end, delEnd) - std::max(a, at));
    if (a >= delEnd)
        a -= count;
    else if (a > at)
        a = at;
    return n > 0;
}

// A span of one cell means the same as no span, so the callers drop it from the list.
bool isSingleCell(const Span& s) {
    return s.cols == 1 && s.rows == 1;
}

} // namespace

Sheet::Sheet() {
    // One line more than the column count, because column 0 exists beside columns 1 to the count.
    // Code that resizes cols_ has to keep this size.
    cols_.resize(kDefaultMaxCols + 1);
    options_[AutoCalc] = 1;
    options_[Redraw] = 1;
    defaultFont_ = Font{"Arial", 10, false, false, false};
}

void Sheet::reset() {
    *this = Sheet();
    if (observer_)
        observer_->onSheetReplaced();
}

bool Sheet::normalize(int& col, int& row) const {
    // The normalized indexes are written back to the caller even when the answer is false.
    col = normalizeIndex(col);
    row = normalizeIndex(row);
    return col >= 0 && col <= maxCols() && row >= 0 && row <= maxRows_;
}

bool Sheet::normalizeRange(int& col1, int& row1, int& col2, int& row2) const {
    if (col1 == -1 || col2 == -1)
        col1 = 1, col2 = maxCols();
    if (row1 == -1 || row2 == -1)
        row1 = 1, row2 = maxRows_;
    if (!normalize(col1, row1) || !normalize(col2, row2))
        return false;
    // The corners may be given in any order. From here on the first is not greater than the
    // second, which the loops over ranges rely on.
    if (col1 > col2)
        std::swap(col1, col2);
    if (row1 > row2)
        std::swap(row1, row2);
    return true;
}

const Cell* Sheet::headerOrOutside(int col, int row) const {
    // Null stands for both cases: a position off the sheet and one where no cell is stored.
    if (!normalize(col, row))
        return nullptr;
    return cols_[size_t(col)].find(row);
}

// May remove the cell from its column, so a reference to a cell of this column must not be used
// after the call.
void Sheet::eraseIfBlank(int col, int row) {
    auto& line = cols_[size_t(col)];
    if (Cell* c = line.find(row); c && c->isBlank())
        line.erase(row);
}

// Needs an ordered range inside the sheet, as normalizeRange leaves it, because cols_ is indexed
// without a check. The lambda tells update whether the cell still holds something once f has
// changed it.
template <class F> void Sheet::forRangeCells(int col1, int row1, int col2, int row2, F&& f) {
    for (int c = col1; c <= col2; ++c)
        cols_[size_t(c)].update(row1, row2, [&](int r, Cell& cell) {
            f(c, r, cell);
            return !cell.isBlank();
        });
}

size_t Sheet::cellCount() const {
    size_t n = 0;
    for (const auto& line : cols_)
        n += line.entries().size();
    return n;
}

size_t Sheet::memoryUsage() const {
    // A capacity of up to 15 is taken to fit inside the string object itself; a larger one counts
    // as heap memory, with one byte for the terminator.
    auto heap = [](const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; };
    size_t bytes = sizeof(*this) + cols_.capacity() * sizeof(SparseLine<Cell>);
    // Many cells can point at one style or type, so each address is counted once: a thousand cells
    // with the same style add a single CellStyle.
    std::unordered_set<const void*> shared;
    for (const auto& line : cols_) {
        bytes += line.entries().capacity() * sizeof(SparseLine<Cell>::Entry);
        for (const auto& e : line.entries()) {
            const Cell& cell = e.item;
            bytes += heap(cell.text);
            if (cell.extra)
                bytes += sizeof(CellExtra) + cell.extra->tag.heapBytes() +
                         heap(cell.extra->formulaText) + heap(cell.extra->result.text);
            if (cell.style && shared.insert(cell.style.get()).second)
                bytes += sizeof(CellStyle) + (cell.style->font ? sizeof(Font) : 0);
            if (cell.type && shared.insert(cell.type.get()).second)
                bytes += sizeof(ComboBoxCellType); // about the size of any type record
        }
    }
    bytes += (colWidths_.entries().capacity() + rowHeights_.entries().capacity()) *
             sizeof(SparseLine<double>::Entry);
    bytes += spans_.capacity() * sizeof(Span);
    return bytes;
}

// ---- counts

void Sheet::clipSpans() {
    // A span that starts beyond the new counts goes; the others are cut to fit. Four columns from
    // column 8 on a sheet of 10 become three (10 - 8 + 1). What shrinks to one cell goes too.
    std::erase_if(spans_, [&](Span& s) {
        if (s.col > maxCols() || s.row > maxRows_)
            return true;
        s.cols = std::min(s.cols, maxCols() - s.col + 1);
        s.rows = std::min(s.rows, maxRows_ - s.row + 1);
        return isSingleCell(s);
    });
}

// Has to run before the cells are removed, since nothing tells afterwards which of them had a
// formula.
std::vector<std::pair<int, int>> Sheet::formulaCellsIn(int col1, int row1, int col2,
                                                       int row2) const {
    std::vector<std::pair<int, int>> found;
    forEachCellIn(col1, row1, col2, row2, [&](int c, int r, const Cell& cell) {
        if (cell.hasFormula())
            found.emplace_back(c, r);
    });
    return found;
}

void Sheet::notifyCleared(const std::vector<std::pair<int, int>>& cells) {
    if (observer_)
        for (auto [c, r] : cells)
            observer_->onCellCleared(c, r);
}

bool Sheet::setMaxCols(int count) {
    if (count < 0 || count > kMaxColsLimit)
        return false;
    // Row 0 is included, so formulas there are reported as well. The list is taken before the
    // resize drops the columns, but passed on only when cells, widths and spans agree with the new
    // count.
    auto gone = formulaCellsIn(count + 1, 0, maxCols(), maxRows_);
    cols_.resize(size_t(count) + 1);
    colWidths_.truncate(count);
    clipSpans();
    notifyCleared(gone);
    return true;
}

bool Sheet::setMaxRows(int count) {
    if (count < 0 || count > kMaxRowsLimit)
        return false;
    // maxRows_ must still hold the old count here: going from 100 rows to 60, this looks through
    // rows 61 to 100.
    auto gone = formulaCellsIn(0, count + 1, maxCols(), maxRows_);
    for (auto& line : cols_)
        line.truncate(count);
    rowHeights_.truncate(count);
    // Set before clipSpans, which cuts the spans to maxRows_.
    maxRows_ = count;
    clipSpans();
    notifyCleared(gone);
    return true;
}

// ---- texts

void Sheet::setStoredText(int col, int row, std::string text) {
    // Storing a text turns a formula cell into a plain one. Formula and result are cleared, while
    // a tag in the same extra record stays.
    Cell& cell = cellAt(col, row);
    // Read up front, because the flag is cleared below and eraseIfBlank may take the whole cell
    // away.
    bool hadFormula = cell.hasFormula();
    cell.text = std::move(text);
    // What was remembered of the old content as a number no longer holds for the new text.
    cell.literal = Cell::Literal::Unknown;
    if (cell.extra) {
        cell.extra->formulaText.clear();
        cell.extra->result = CellResult();
        cell.formula = false;
        cell.dropEmptyExtra();
    }
    eraseIfBlank(col, row);
    if (observer_) {
        // A lost formula is reported before the change itself, in the same order as in clearCell.
        if (hadFormula)
            observer_->onCellCleared(col, row);
        observer_->onCellChanged(col, row);
    }
}

bool Sheet::setData(int col, int row, std::string_view text) {
    if (!normalize(col, row))
        return false;
    // The cell's type turns the given text into the one to store. setValue differs only in asking
    // storeValue instead of storeData.
    setStoredText(col, row, cellType(col, row)->storeData(text));
    return true;
}

bool Sheet::setValue(int col, int row, std::string_view text) {
    if (!normalize(col, row))
        return false;
    setStoredText(col, row, cellType(col, row)->storeValue(text));
    return true;
}

namespace {

// What a cell shows or is worth: a formula's number goes through the cell's type like
// a stored number; a text, truth or error result reads as it is. A check box says "1"
// or "0" whatever computes it: a true or non-zero result ticks it. A combo box holds
// the text of its item, so a result's text is its item and its value the item's index.
template <class Read> std::string readCell(const Cell* cell, Read read) {
    if (!cell)
        return std::string();
    const CellType& type = cell->typeOrDefault();
    if (!cell->hasFormula())
        return read(type, cell->text);
    const CellResult& res = cell->result();
    bool numeric = res.kind == CellResult::Kind::Number || res.kind == CellResult::Kind::Bool;
    // A result of 5 reads as "1" here. A text or error result of a check box is not numeric and
    // falls through to the last return.
    if (numeric && type.kind() == CellKind::CheckBox)
        return read(type, res.number != 0 ? "1" : "0");
    if (type.kind() == CellKind::ComboBox && res.kind != CellResult::Kind::Error)
        return read(type, res.asText());
    // A number cell gets all digits, so that its own rounding starts from the exact result: 2.0 /
    // 3 arrives as 0.6666666666666666. Other types get the result's own text.
    if (res.kind == CellResult::Kind::Number)
        return read(type,
                    type.kind() == CellKind::Number ? roundTripText(res.number) : res.asText());
    return res.asText();
}

} // namespace

std::string Sheet::data(int col, int row) const {
    return readCell(cell(col, row),
                    [](const CellType& t, const std::string& s) { return t.data(s); });
}

std::string Sheet::value(int col, int row) const {
    return readCell(cell(col, row),
                    [](const CellType& t, const std::string& s) { return t.value(s); });
}

// When the answer is false, out keeps its value, because parseNumber writes it only on success.
bool Sheet::getFloat(int col, int row, double& out) const {
    const Cell* c = cell(col, row);
    if (!c)
        return false;
    if (c->hasFormula() && c->result().kind == CellResult::Kind::Number) {
        out = c->result().number;
        return true;
    }
    // A number cell answers with the number it holds, not its rounded value.
    if (!c->hasFormula() && c->typeOrDefault().kind() == CellKind::Number)
        return parseNumber(c->text, out);
    // The rest is read as its value text, so a combo box answers with the index of its item, and a
    // text that is no number gives false.
    return parseNumber(value(col, row), out);
}

bool Sheet::setTag(int col, int row, std::string_view tag) {
    if (!normalize(col, row))
        return false;
    Cell& cell = cellAt(col, row);
    // An empty tag takes the same way: the extra record and the cell made for it are tidied away
    // again by the two calls below if they hold nothing else.
    cell.ensureExtra().tag = std::string(tag);
    cell.dropEmptyExtra();
    eraseIfBlank(col, row);
    return true;
}

std::string Sheet::tag(int col, int row) const {
    const Cell* c = cell(col, row);
    return c && c->extra ? c->extra->tag.str() : std::string();
}

bool Sheet::clearCell(int col, int row) {
    if (!normalize(col, row))
        return false;
    auto& line = cols_[size_t(col)];
    const Cell* c = line.find(row);
    // Both facts are taken before the erase, after which c points at nothing. Unlike storing an
    // empty text, erasing also takes the type, style, lock and tag.
    bool existed = c != nullptr, hadFormula = c && c->hasFormula();
    line.erase(row);
    if (observer_ && existed) {
        if (hadFormula)
            observer_->onCellCleared(col, row);
        observer_->onCellChanged(col, row);
    }
    return true;
}

// ---- types, locks, looks

bool Sheet::setCellType(int col, int row, CellTypePtr type) {
    return setCellTypeRange(col, row, col, row, std::move(type));
}

bool Sheet::setCellTypeRange(int col1, int row1, int col2, int row2, CellTypePtr type) {
    if (!normalizeRange(col1, row1, col2, row2))
        return false;
    // The changed cells are collected during the walk and reported after it, so the observer is
    // never called while a column is being updated.
    std::vector<std::pair<int, int>> changed;
    forRangeCells(col1, row1, col2, row2, [&](int c, int r, Cell& cell) {
        cell.type = type;
        if (cell.hasFormula())
            cell.result(); // a result kept beside the cell goes where it is kept for good
        // The type has a say in what a text is worth, so a number remembered under the old type is
        // dropped.
        cell.literal = Cell::Literal::Unknown;
        if (!cell.text.empty() && observer_)
            changed.emplace_back(c, r);
    });
    // The list has entries only when observer_ is set, so the pointer needs no test here.
    for (auto [c, r] : changed)
        observer_->onCellChanged(c, r);
    return true;
}

// The reference may lead into the stored cell, so it must not be kept across a change to the
// sheet.
const CellTypePtr& Sheet::cellType(int col, int row) const {
    const Cell* c = cell(col, row);
    return c && c->type ? c->type : defaultCellType();
}

bool Sheet::setLockRange(int col1, int row1, int col2, int row2, bool locked) {
    if (!normalizeRange(col1, row1, col2, row2))
        return false;
    forRangeCells(col1, row1, col2, row2, [&](int, int, Cell& c) { c.locked = locked; });
    return true;
}

bool Sheet::locked(int col, int row) const {
    const Cell* c = cell(col, row);
    return c && c->locked;
}

void Sheet::restyle(int col1, int row1, int col2, int row2,
                    const std::function<void(CellStyle&)>& change) {
    // Cells that looked alike before look alike after, and share one style again.
    std::unordered_map<const CellStyle*, CellStylePtr> done;
    forRangeCells(col1, row1, col2, row2, [&](int, int, Cell& c) {
        // Looked up by the old style's address, null being the default look. That is enough as a
        // key: a cell still to be visited keeps its old style alive, so no new style can take that
        // address. Three looks in a range call change three times, however many cells there are.
        auto it = done.find(c.style.get());
        if (it == done.end()) {
            CellStyle s = c.style ? *c.style : CellStyle();
            change(s);
            // A style that has come back to the defaults is stored as null, the same as for a cell
            // never styled.
            it = done.emplace(c.style.get(),
                              s.isDefault() ? nullptr : std::make_shared<const CellStyle>(s))
                     .first;
        }
        c.style = it->second;
    });
}

bool Sheet::setColorRange(int col1, int row1, int col2, int row2, uint32_t back, uint32_t fore) {
    if (!normalizeRange(col1, row1, col2, row2))
        return false;
    restyle(col1, row1, col2, row2, [&](CellStyle& s) { s.back = back, s.fore = fore; });
    return true;
}

bool Sheet::getColor(int col, int row, uint32_t& back, uint32_t& fore) const {
    if (!normalize(col, row))
        return false;
    const Cell* c = cell(col, row);
    // A position without a cell or style gives the default colours and true; false is kept for
    // positions off the sheet.
    back = c && c->style ? c->style->back : kDefaultColor;
    fore = c && c->style ? c->style->fore : kDefaultColor;
    return true;
}

bool Sheet::setBorderRange(int col1, int row1, int col2, int row2, uint32_t type, uint32_t style,
                           uint32_t color) {
    if (!normalizeRange(col1, row1, col2, row2))
        return false;
    restyle(col1, row1, col2, row2, [&](CellStyle& s) { s.border.apply(type, style, color); });
    return true;
}

Border Sheet::border(int col, int row) const {
    const Cell* c = cell(col, row);
    return c && c->style ? c->style->border : Border();
}

bool Sheet::setFontRange(int col1, int row1, int col2, int row2, const Font& font) {
    if (!normalizeRange(col1, row1, col2, row2))
        return false;
    // Made once, so all styles that restyle creates point at the same font. SheetFile numbers
    // fonts by address and then writes a single record for it.
    FontPtr shared = std::make_shared<const Font>(font);
    restyle(col1, row1, col2, row2, [&](CellStyle& s) { s.font = shared; });
    return true;
}

Font Sheet::font(int col, int row) const {
    const Cell* c = cell(col, row);
    // A cell without a font of its own follows the sheet's default font, also when that is changed
    // later.
    return c && c->style && c->style->font ? *c->style->font : defaultFont_;
}

// ---- formulas

bool Sheet::setFormula(int col, int row, std::string_view text) {
    if (!normalize(col, row))
        return false;
    // An empty formula removes the one that is there. Storing the cell's own text again does this
    // and tells the observer; a cell without a formula is neither changed nor created.
    if (text.empty()) {
        const Cell* c = cols_[size_t(col)].find(row);
        if (c && c->hasFormula())
            setStoredText(col, row, c->text);
        return true;
    }
    Cell& cell = cellAt(col, row);
    CellExtra& x = cell.ensureExtra();
    x.formulaText.assign(text);
    // The old result belongs to the old formula. cell.text is left alone, so it shows again once
    // the formula is removed. The observer is not told of a new formula.
    x.result = CellResult();
    cell.formula = true;
    cell.literal = Cell::Literal::Unknown;
    return true;
}

std::string Sheet::formula(int col, int row) const {
    const Cell* c = cell(col, row);
    return c && c->extra ? c->extra->formulaText : std::string();
}

bool Sheet::setResult(int col, int row, const CellResult& result) {
    if (!normalize(col, row))
        return false;
    Cell* c = cols_[size_t(col)].find(row);
    // Only a cell that has a formula takes a result; a position without one is refused, not turned
    // into a cell.
    if (!c || !c->hasFormula())
        return false;
    c->extra->result = result;
    bool number = result.kind == CellResult::Kind::Number;
    // Keeps the literal fields in step with the result. Any kind but Number counts as Other, a
    // truth value too.
    c->literal = number ? Cell::Literal::Number : Cell::Literal::Other;
    c->literalNumber = result.number;
    return true;
}

int Sheet::setNumberResults(int col, int first, const double* numbers, int count) {
    if (col < 1 || col > maxCols() || first < 1 || count <= 0 || first > maxRows_)
        return 0;
    // numbers[k] belongs to row first + k, and what would lie below the last row is left out: 5
    // numbers from row 98 on a sheet of 100 rows are cut to 3.
    count = std::min(count, maxRows_ - first + 1);
    return cols_[size_t(col)].forRun(first, count,
                                     [&](int k, Cell& c) { return c.setNumberResult(numbers[k]); });
}

CellResult Sheet::result(int col, int row) const {
    const Cell* c = cell(col, row);
    // A formula's result is asked from the cell, which may hold it outside the extra record. A
    // plain cell can carry a result as well, since the file reader accepts one without a formula.
    if (c && c->hasFormula())
        return c->result();
    return c && c->extra ? c->extra->result : CellResult();
}

// ---- spans

bool Sheet::addSpan(int col, int row, int cols, int rows) {
    // At column 8 of 10 a span may have up to 3 columns. The limit is found by subtraction, so a
    // huge cols cannot overflow as col + cols would.
    if (!normalize(col, row) || cols < 1 || rows < 1 || cols > maxCols() - col + 1 ||
        rows > maxRows_ - row + 1)
        return false;
    Span span{col, row, cols, rows};
    for (const Span& s : spans_) {
        bool sameAnchor = s.col == col && s.row == row;
        // Two spans overlap when each starts before the other ends, on both axes. Columns 2 to 4
        // and 5 to 6 do not, as 5 < 2 + 3 is false.
        bool overlaps = s.col < col + cols && col < s.col + s.cols && s.row < row + rows &&
                        row < s.row + s.rows;
        if (overlaps && !sameAnchor)
            return false;
    }
    // Reached only when no other span is in the way, so a refused call leaves the old span in
    // place. A span of one cell just removes the old one and succeeds.
    std::erase_if(spans_, [&](const Span& s) { return s.col == col && s.row == row; });
    if (!isSingleCell(span))
        spans_.push_back(span);
    return true;
}

bool Sheet::removeSpan(int anchorCol, int anchorRow) {
    if (!normalize(anchorCol, anchorRow))
        return false;
    // Only the anchor names a span; any other cell it covers gives false.
    return std::erase_if(
               spans_, [&](const Span& s) { return s.col == anchorCol && s.row == anchorRow; }) > 0;
}

bool Sheet::getSpan(int col, int row, Span& out) const {
    if (!normalize(col, row))
        return false;
    // Any covered cell finds its span. addSpan refuses overlaps, so the first match is the only
    // one.
    for (const Span& s : spans_)
        if (s.contains(col, row)) {
            out = s;
            return true;
        }
    return false;
}

// ---- sizes

bool Sheet::setColWidth(int col, double units) {
    col = normalizeIndex(col);
    // A width of 0 is accepted; NaN and infinity are not.
    if (col < 0 || col > maxCols() || !std::isfinite(units) || units < 0)
        return false;
    colWidths_.at(col) = units;
    return true;
}

double Sheet::colWidth(int col) const {
    // Only widths that were set are stored; other columns have the default.
    const double* w = colWidths_.find(normalizeIndex(col));
    return w ? *w : kDefaultColWidth;
}

int Sheet::colWidthInPixels(int col) const {
    return int(std::lround(colWidth(col) * kPixelsPerWidthUnit));
}

bool Sheet::setRowHeight(int row, double units) {
    row = normalizeIndex(row);
    if (row < 0 || row > maxRows_ || !std::isfinite(units) || units < 0)
        return false;
    rowHeights_.at(row) = units;
    return true;
}

double Sheet::rowHeight(int row) const {
    const double* h = rowHeights_.find(normalizeIndex(row));
    return h ? *h : kDefaultRowHeight;
}

int Sheet::rowHeightInPixels(int row) const {
    return int(std::lround(rowHeight(row) * kPixelsPerHeightUnit));
}

// ---- rows and columns

bool Sheet::insertRows(int row, int count) {
    if (row < 1 || row > maxRows_ || count < 1)
        return false;
    // The row count stays the same, so at most the rows from row to the end can be new: 10 rows at
    // row 95 of 100 become 6. What is pushed past the last row is lost.
    count = std::min(count, maxRows_ - row + 1);
    for (auto& line : cols_)
        line.insertGap(row, count, maxRows_);
    rowHeights_.insertGap(row, count, maxRows_);
    std::erase_if(spans_, [&](Span& s) {
        return !spanAfterInsert(s.row, s.rows, row, count, maxRows_) || isSingleCell(s);
    });
    if (observer_)
        observer_->onInsertRows(row, count);
    return true;
}

bool Sheet::deleteRows(int row, int count) {
    if (row < 1 || row > maxRows_ || count < 1)
        return false;
    count = std::min(count, maxRows_ - row + 1);
    for (auto& line : cols_)
        line.removeBand(row, count);
    rowHeights_.removeBand(row, count);
    std::erase_if(spans_, [&](Span& s) {
        return !spanAfterDelete(s.row, s.rows, row, count) || isSingleCell(s);
    });
    // Formulas in the deleted rows get no onCellCleared of their own; the observer has to work
    // them out from this one call.
    if (observer_)
        observer_->onDeleteRows(row, count);
    return true;
}

bool Sheet::insertCols(int col, int count) {
    // Taken before cols_ changes size, because maxCols() follows the size of cols_.
    int max = maxCols();
    if (col < 1 || col > max || count < 1)
        return false;
    count = std::min(count, max - col + 1);
    cols_.insert(cols_.begin() + col, size_t(count), SparseLine<Cell>());
    // The insert moved the columns to the right; cutting back to the old size drops those pushed
    // off the end.
    cols_.resize(size_t(max) + 1);
    colWidths_.insertGap(col, count, max);
    std::erase_if(spans_, [&](Span& s) {
        return !spanAfterInsert(s.col, s.cols, col, count, max) || isSingleCell(s);
    });
    if (observer_)
        observer_->onInsertCols(col, count);
    return true;
}

bool Sheet::deleteCols(int col, int count) {
    int max = maxCols();
    if (col < 1 || col > max || count < 1)
        return false;
    count = std::min(count, max - col + 1);
    cols_.erase(cols_.begin() + col, cols_.begin() + col + count);
    // The later columns have moved left; empty ones are added at the end to keep the column count.
    cols_.resize(size_t(max) + 1);
    colWidths_.removeBand(col, count);
    std::erase_if(spans_, [&](Span& s) {
        return !spanAfterDelete(s.col, s.cols, col, count) || isSingleCell(s);
    });
    if (observer_)
        observer_->onDeleteCols(col, count);
    return true;
}

// ---- blocks

Sheet::Block Sheet::takeBlock(int col1, int row1, int col2, int row2, bool erase) {
    // Cells are copied with the positions they came from. Positions without a cell leave no entry,
    // so a block alone cannot blank out its target.
    Block block;
    for (int c = col1; c <= col2; ++c) {
        auto& line = cols_[size_t(c)];
        line.forRange(row1, row2, [&](int r, const Cell& cell) {
            block.push_back({{c, r}, cell});
        });
        if (erase)
            line.eraseRange(row1, row2);
    }
    return block;
}

void Sheet::putBlock(const Block& block, int dCol, int dRow) {
    // Replaces whole cells, look and tag included. The target has to lie inside the sheet.
    for (const auto& [pos, cell] : block)
        cellAt(pos.first + dCol, pos.second + dRow) = cell;
}

bool Sheet::copyRange(int col1, int row1, int col2, int row2, int toCol, int toRow) {
    if (!normalizeRange(col1, row1, col2, row2) || !normalize(toCol, toRow))
        return false;
    int lastCol = toCol + col2 - col1, lastRow = toRow + row2 - row1;
    if (lastCol > maxCols() || lastRow > maxRows_)
        return false;
    // Copied out before the target is emptied, since the two ranges may overlap. The target must
    // be emptied, or its old cells would show through where the source has none.
    Block block = takeBlock(col1, row1, col2, row2, false);
    takeBlock(toCol, toRow, lastCol, lastRow, true);
    putBlock(block, toCol - col1, toRow - row1);
    if (observer_)
        observer_->onCopyRange(Range{col1, row1, col2, row2}, toCol, toRow);
    return true;
}

bool Sheet::swapRange(int col1, int row1, int col2, int row2, int toCol, int toRow) {
    if (!normalizeRange(col1, row1, col2, row2) || !normalize(toCol, toRow))
        return false;
    const BlockSwap swap(Range{col1, row1, col2, row2}, toCol, toRow);
    const Range &a = swap.first(), &b = swap.second();
    // Checked before any cell is touched, so a swap that does not fit changes nothing.
    if (b.col2 > maxCols() || b.row2 > maxRows_)
        return false;
    Block first = takeBlock(a.col1, a.row1, a.col2, a.row2, false);
    Block displaced;
    // These entries already carry the position they go to, so they are put down below with a shift
    // of 0; those in first still carry their old one and need the shift.
    swap.forEachDisplaced([&](const CellMove& m) {
        if (const Cell* cell = cols_[size_t(m.fromCol)].find(m.fromRow))
            displaced.push_back({{m.toCol, m.toRow}, *cell});
    });
    // Both areas are emptied only now that both copies are made, as they may share cells.
    takeBlock(a.col1, a.row1, a.col2, a.row2, true);
    takeBlock(b.col1, b.row1, b.col2, b.row2, true);
    putBlock(first, swap.dCol(), swap.dRow());
    putBlock(displaced, 0, 0);
    if (observer_)
        observer_->onSwapRange(a, toCol, toRow);
    return true;
}

// ---- options

void Sheet::setOption(int option, int value) {
    options_[option] = value;
}

bool Sheet::option(int option) const {
    auto it = options_.find(option);
    // An option never set reads as off.
    return it != options_.end() && it->second != 0;
}

} // namespace spread
