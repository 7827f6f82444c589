#include "spread/formula/calculator.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "reference_adjust.h"
#include "spread/formula/renderer.h"

namespace spread::formula {

namespace {
// Rounds of changes made by custom functions during a computation that are taken
// up afterwards; a function that keeps changing what it reads stops here.
constexpr int kMaxPendingRounds = 64;

// Nothing but blanks and at most one "=": no formula at all.
bool blank(std::string_view text) {
    int equals = 0;
    for (char c : text) {
        if (c == '=')
            ++equals;
        else if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return equals <= 1;
}
} // namespace

Calculator::Calculator(EvalContext& context) : context_(context), evaluator_(context, custom_) {}

int Calculator::idAt(int col, int row) const {
    std::uint32_t id = at_.find(cellHash(col, row), [&](std::uint32_t i) {
        return entries_[i].col == col && entries_[i].row == row;
    });
    return id == IdIndex::kNone ? -1 : static_cast<int>(id);
}

void Calculator::index(int id) {
    const Entry& e = entries_[id];
    at_.insert(static_cast<std::uint32_t>(id), cellHash(e.col, e.row),
               [&](std::uint32_t i) { return cellHash(entries_[i].col, entries_[i].row); });
}

int Calculator::place(int col, int row, Formula&& f) {
    ProgramPool::Id program = programs_.add(std::move(f));
    bool added = false;
    int id = static_cast<int>(at_.findOrInsert(
        cellHash(col, row),
        [&](std::uint32_t i) { return entries_[i].col == col && entries_[i].row == row; },
        [&] {
            std::uint32_t made;
            if (!free_.empty()) {
                made = static_cast<std::uint32_t>(free_.back());
                free_.pop_back();
            } else {
                made = static_cast<std::uint32_t>(entries_.size());
                entries_.emplace_back();
            }
            entries_[made].col = col;
            entries_[made].row = row;
            return made;
        },
        [&](std::uint32_t i) { return cellHash(entries_[i].col, entries_[i].row); }, added));
    if (!added)
        programs_.release(entries_[id].program);
    Entry& e = entries_[id];
    e.program = program;
    e.live = true;
    graphValid_ = false;
    return id;
}

void Calculator::remove(int id) {
    Entry& e = entries_[id];
    at_.erase(static_cast<std::uint32_t>(id), cellHash(e.col, e.row));
    programs_.release(e.program);
    e = Entry();
    free_.push_back(id);
    graphValid_ = false;
}

ParseResult Calculator::setFormula(int col, int row, std::string_view text, bool computeNow) {
    if (busy_)
        return {ParseStatus::Busy, 0};
    if (blank(text) && inGrid(col, row)) {
        clearFormula(col, row);
        return {};
    }
    Formula f;
    ParseResult r = parseFormula(text, col, row, style_, &custom_, f);
    if (r.ok())
        setFormula(col, row, std::move(f), computeNow);
    return r;
}

void Calculator::setFormula(int col, int row, Formula&& parsed, bool computeNow) {
    if (busy_ || parsed.empty() || !inGrid(col, row))
        return;
    int id = place(col, row, std::move(parsed));
    if (autoCalc_) {
        ensureGraph();
        markDirty(id);
        busy_ = true;
        sweep();
        finish();
    } else if (computeNow) {
        busy_ = true;
        store(id);
        finish();
    }
}

bool Calculator::clearFormula(int col, int row) {
    int id = idAt(col, row);
    if (busy_ || id < 0)
        return false;
    remove(id);
    onValueChanged(col, row);
    return true;
}

void Calculator::clearAll() {
    if (busy_)
        return;
    entries_.clear();
    free_.clear();
    at_.clear();
    programs_.clear();
    graphValid_ = false;
}

bool Calculator::hasFormula(int col, int row) const {
    return idAt(col, row) >= 0;
}

std::string Calculator::formulaText(int col, int row) const {
    int id = idAt(col, row);
    if (id < 0)
        return {};
    return renderFormula(programOf(entries_[id]), col, row, style_);
}

std::vector<std::pair<int, int>> Calculator::formulaCells() const {
    std::vector<std::pair<int, int>> cells;
    cells.reserve(at_.size());
    for (const Entry& e : entries_)
        if (e.live)
            cells.emplace_back(e.col, e.row);
    return cells;
}

bool Calculator::recalcAll() {
    if (busy_)
        return false;
    ensureGraph();
    busy_ = true;
    if (context_.takesNumberRuns())
        for (size_t p = 0; p < order_.size();)
            p += storeFill(p);
    else
        for (int id : order_)
            store(id);
    finish();
    return true;
}

bool Calculator::recalcCell(int col, int row) {
    int id = idAt(col, row);
    if (busy_ || id < 0)
        return false;
    busy_ = true;
    store(id);
    if (autoCalc_) {
        ensureGraph();
        for (int d = depStart_[id]; d < depStart_[id + 1]; ++d)
            markDirty(deps_[d]);
        sweep();
    }
    finish();
    return true;
}

void Calculator::onValueChanged(int col, int row) {
    if (!autoCalc_)
        return;
    if (busy_) {
        pending_.push_back(key(col, row));
        return;
    }
    ensureGraph();
    markReadersOf(col, row);
    busy_ = true;
    sweep();
    finish();
}

void Calculator::finish() {
    // Cells that custom functions changed while this sheet computed.
    for (int round = 0; round < kMaxPendingRounds && !pending_.empty() && autoCalc_; ++round) {
        std::vector<std::uint64_t> changed;
        changed.swap(pending_);
        ensureGraph();
        for (std::uint64_t k : changed)
            markReadersOf(static_cast<int>(k >> 32), static_cast<int>(k & 0xffffffffu));
        sweep();
    }
    pending_.clear();
    recent_ = KnownCell(); // the sheet may change before the next computation
    busy_ = false;
}

// Without the graph at hand (computing one cell at once), at least a formula that
// reads its own cell is caught.
bool Calculator::readsItself(int id) const {
    const Entry& e = entries_[id];
    for (const Op& op : programOf(e).code) {
        if (op.code != OpCode::Ref && op.code != OpCode::Range)
            continue;
        Corners k = absoluteCorners(op, e.col, e.row);
        if (e.col >= k.c1 && e.col <= k.c2 && e.row >= k.r1 && e.row <= k.r2)
            return true;
    }
    return false;
}

void Calculator::store(int id) {
    const Entry& e = entries_[id];
    const int col = e.col, row = e.row;
    const Formula& program = programOf(e);
    if (inCircle(id)) {
        recent_ = KnownCell();
        context_.setResult(col, row, Value::error(ErrorCode::Ref));
        return;
    }
    // Most formulas are arithmetic on numbers: computed without building values. The
    // result stored last is what the next formula of a chain reads: it is handed on
    // rather than looked up again, for as long as nothing else writes the sheet.
    double number;
    if (evaluator_.evaluateNumber(program, col, row, number, recent_)) {
        if (context_.setNumberResult(col, row, number))
            recent_ = KnownCell{col, row, number};
        else
            recent_ = KnownCell();
        return;
    }
    // A custom function may write into the sheet.
    recent_ = KnownCell();
    context_.setResult(col, row, evaluator_.evaluate(program, col, row));
}

size_t Calculator::storeFill(size_t p) {
    // A fill computed at once is a few hundred numbers on the stack.
    constexpr size_t kMostAtOnce = 256;
    const int id = order_[p];
    const Entry& e = entries_[id];
    const Formula& program = programOf(e);
    if (!program.binary || inCycle_[id]) {
        store(id);
        return 1;
    }
    // The order puts what a formula reads before it, and no formula of a fill reads one
    // below it (that one would come first), so the fill's formulas may be computed
    // before any of them is written.
    size_t count = 1;
    const size_t most = std::min(kMostAtOnce, order_.size() - p);
    while (count < most) {
        const int next = order_[p + count];
        const Entry& n = entries_[next];
        if (n.program != e.program || n.col != e.col || n.row != e.row + int(count) ||
            inCycle_[next])
            break;
        ++count;
    }
    double numbers[kMostAtOnce];
    int done = evaluator_.evaluateRun(program, e.col, e.row, int(count), numbers, recent_);
    int written = done > 0 ? context_.setNumberResults(e.col, e.row, numbers, done) : 0;
    if (written == 0) { // the first is not a plain number: the whole evaluation
        store(id);
        return 1;
    }
    recent_ = KnownCell{e.col, e.row + written - 1, numbers[written - 1]};
    return size_t(written);
}

void Calculator::markDirty(int id) {
    size_t p = static_cast<size_t>(position_[id]);
    dirty_[p] = 1;
    firstDirty_ = std::min(firstDirty_, p);
}

void Calculator::markReadersOf(int col, int row) {
    // A formula cell's readers are its edges (a custom function may have written
    // into it while the sheet computed); any other cell's are kept by cell.
    if (int id = idAt(col, row); id >= 0)
        for (int d = depStart_[id]; d < depStart_[id + 1]; ++d)
            markDirty(deps_[d]);
    std::uint64_t k = key(col, row);
    auto it = std::lower_bound(cellReaders_.begin(), cellReaders_.end(), std::make_pair(k, -1));
    for (; it != cellReaders_.end() && it->first == k; ++it)
        markDirty(it->second);
    for (const BlockReader& b : blockReaders_)
        if (col >= b.c1 && col <= b.c2 && row >= b.r1 && row <= b.r2)
            markDirty(b.id);
}

void Calculator::sweep() {
    const size_t n = order_.size();
    for (size_t p = firstDirty_; p < n;) {
        // Clean formulas are passed over as bytes: a change at the root of a long
        // column costs what it recomputes, not a visit to every formula.
        const void* hit = std::memchr(dirty_.data() + p, 1, n - p);
        if (!hit)
            break;
        const size_t first =
            static_cast<size_t>(static_cast<const std::uint8_t*>(hit) - dirty_.data());
        // The group (a circle is one) that holds it, from p on: its members stand
        // together and share their end.
        const size_t from = p, end = static_cast<size_t>(groupEnd_[first]);
        for (p = first; p > from && groupEnd_[p - 1] == groupEnd_[first];)
            --p;
        bool any = false;
        for (size_t i = p; i < end; ++i) {
            any |= dirty_[i] != 0;
            dirty_[i] = 0;
        }
        if (any) {
            for (size_t i = p; i < end; ++i) {
                int id = order_[i];
                store(id);
                for (int d = depStart_[id]; d < depStart_[id + 1]; ++d)
                    markDirty(deps_[d]);
            }
            // A circle's members read each other; their marks are spent here.
            for (size_t i = p; i < end; ++i)
                dirty_[i] = 0;
        }
        p = end;
    }
    firstDirty_ = n;
}

void Calculator::ensureGraph() {
    if (graphValid_)
        return;
    const int n = static_cast<int>(entries_.size());
    cellReaders_.clear();
    blockReaders_.clear();
    // Edges precedent -> reader between formulas. A reference to a formula cell is
    // such an edge; one to any other cell is kept by cell, for changes of its value.
    std::vector<std::pair<int, int>> edges;
    for (int id = 0; id < n; ++id) {
        const Entry& e = entries_[id];
        if (!e.live)
            continue;
        for (const Op& op : programOf(e).code) {
            if (op.code != OpCode::Ref && op.code != OpCode::Range)
                continue;
            Corners k = absoluteCorners(op, e.col, e.row);
            if (op.code == OpCode::Ref) {
                if (!inGrid(k.c1, k.r1))
                    continue;
                int from = idAt(k.c1, k.r1);
                if (from >= 0)
                    edges.emplace_back(from, id);
                else
                    cellReaders_.emplace_back(key(k.c1, k.r1), id);
                continue;
            }
            if (inGrid(k.c1, k.r1) && inGrid(k.c2, k.r2))
                blockReaders_.push_back({k.c1, k.r1, k.c2, k.r2, id});
        }
    }
    std::sort(cellReaders_.begin(), cellReaders_.end());
    cellReaders_.shrink_to_fit();
    if (!blockReaders_.empty()) {
        // Formula cells by column then row, so a block finds its formulas by search.
        std::vector<std::tuple<int, int, int>> cells;
        cells.reserve(at_.size());
        for (int id = 0; id < n; ++id)
            if (entries_[id].live)
                cells.emplace_back(entries_[id].col, entries_[id].row, id);
        std::sort(cells.begin(), cells.end());
        for (const BlockReader& b : blockReaders_) {
            auto it = std::lower_bound(cells.begin(), cells.end(), std::make_tuple(b.c1, b.r1, -1));
            while (it != cells.end() && std::get<0>(*it) <= b.c2) {
                auto [c, r, id] = *it;
                if (r > b.r2) { // rest of this column lies below the block
                    it = std::lower_bound(it, cells.end(), std::make_tuple(c + 1, b.r1, -1));
                    continue;
                }
                edges.emplace_back(id, b.id);
                ++it;
            }
        }
    }

    // Both directions as compact adjacency lists.
    auto compact = [n](const std::vector<std::pair<int, int>>& es, bool forward,
                       std::vector<int>& start, std::vector<int>& list) {
        start.assign(static_cast<size_t>(n) + 1, 0);
        for (const auto& e : es)
            ++start[static_cast<size_t>(forward ? e.first : e.second) + 1];
        for (int i = 0; i < n; ++i)
            start[i + 1] += start[i];
        list.resize(es.size());
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (const auto& e : es)
            list[fill[forward ? e.first : e.second]++] = forward ? e.second : e.first;
    };
    compact(edges, true, depStart_, deps_);
    std::vector<int> precStart, prec;
    compact(edges, false, precStart, prec);
    buildOrder(precStart, prec);
    dirty_.assign(order_.size(), 0);
    firstDirty_ = order_.size();
    graphValid_ = true;
}

// Tarjan's strongly connected components over "reads" edges, with an explicit
// stack: each component comes out after everything it reads, which is the
// evaluation order; a component of more than one formula, or one that reads
// itself, is a circle.
void Calculator::buildOrder(const std::vector<int>& precStart, const std::vector<int>& prec) {
    const int n = static_cast<int>(entries_.size());
    order_.clear();
    groupEnd_.clear();
    position_.assign(static_cast<size_t>(n), -1);
    inCycle_.assign(static_cast<size_t>(n), 0);
    std::vector<int> index(static_cast<size_t>(n), -1), low(static_cast<size_t>(n), 0);
    std::vector<std::uint8_t> onStack(static_cast<size_t>(n), 0);
    std::vector<int> component;
    std::vector<std::pair<int, int>> frames; // (node, next edge)
    int counter = 0;
    for (int root = 0; root < n; ++root) {
        if (!entries_[root].live || index[root] >= 0)
            continue;
        auto open = [&](int v) {
            index[v] = low[v] = counter++;
            component.push_back(v);
            onStack[v] = 1;
            frames.emplace_back(v, precStart[v]);
        };
        open(root);
        while (!frames.empty()) {
            auto& [v, next] = frames.back();
            if (next < precStart[v + 1]) {
                int w = prec[next++];
                if (index[w] < 0)
                    open(w); // invalidates v and next
                else if (onStack[w])
                    low[v] = std::min(low[v], index[w]);
                continue;
            }
            int done = v;
            frames.pop_back();
            if (!frames.empty())
                low[frames.back().first] = std::min(low[frames.back().first], low[done]);
            if (low[done] != index[done])
                continue;
            size_t first = order_.size();
            int w;
            do {
                w = component.back();
                component.pop_back();
                onStack[w] = 0;
                position_[w] = static_cast<int>(order_.size());
                order_.push_back(w);
            } while (w != done);
            bool circle = order_.size() - first > 1;
            for (int e = precStart[done]; e < precStart[done + 1] && !circle; ++e)
                circle = prec[e] == done;
            for (size_t i = first; i < order_.size(); ++i) {
                inCycle_[order_[i]] = circle;
                groupEnd_.push_back(static_cast<int>(order_.size()));
            }
        }
    }
}

bool Calculator::edit(bool rows, bool insert, int at, int count, int last) {
    const int limit = rows ? kMaxRow : kMaxColumn;
    if (busy_ || at < 1 || at > limit)
        return false;
    if (count <= 0)
        return true;
    AxisEdit e{rows, insert, at, std::min(count, limit), std::clamp(last, 1, limit)};
    std::vector<int> gone;
    std::vector<int> moved;
    for (int id = 0; id < static_cast<int>(entries_.size()); ++id) {
        Entry& en = entries_[id];
        if (!en.live)
            continue;
        int col = en.col, row = en.row;
        bool kept = rows ? movePoint(e, row, row) : movePoint(e, col, col);
        if (!kept) {
            gone.push_back(id);
            continue;
        }
        // A program is shared: the adjusted one is added apart.
        Formula adjusted = programOf(en);
        adjustForEdit(adjusted, en.col, en.row, col, row, e);
        ProgramPool::Id program = programs_.add(std::move(adjusted));
        programs_.release(en.program);
        en.program = program;
        en.col = col;
        en.row = row;
        moved.push_back(id);
    }
    for (int id : gone)
        remove(id);
    at_.clear();
    for (int id : moved)
        index(id);
    graphValid_ = false;
    if (autoCalc_)
        recalcAll();
    return true;
}

bool Calculator::copyRange(int c1, int r1, int c2, int r2, int toCol, int toRow) {
    if (busy_ || !inGrid(c1, r1) || !inGrid(c2, r2) || !inGrid(toCol, toRow))
        return false;
    if (c1 > c2)
        std::swap(c1, c2);
    if (r1 > r2)
        std::swap(r1, r2);
    struct Copy {
        int col, row;
        Formula f;
    };
    std::vector<Copy> copies; // taken first: source and target may overlap
    for (const Entry& e : entries_)
        if (e.live && e.col >= c1 && e.col <= c2 && e.row >= r1 && e.row <= r2)
            copies.push_back({e.col - c1 + toCol, e.row - r1 + toRow, programOf(e)});
    int tc2 = toCol + (c2 - c1), tr2 = toRow + (r2 - r1);
    for (int id = 0; id < static_cast<int>(entries_.size()); ++id) {
        const Entry& e = entries_[id];
        if (e.live && e.col >= toCol && e.col <= tc2 && e.row >= toRow && e.row <= tr2)
            remove(id);
    }
    for (Copy& c : copies) {
        if (!inGrid(c.col, c.row))
            continue;
        adjustForCopy(c.f, c.col, c.row);
        place(c.col, c.row, std::move(c.f));
    }
    if (autoCalc_)
        recalcAll();
    return true;
}

} // namespace spread::formula
