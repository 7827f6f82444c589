#include "spread/block_swap.h"

namespace spread {

namespace {

// The cells of a block outside another one, column by column.
class CellsOutside {
public:
    CellsOutside(const Range& block, const Range& skip)
        : block_(block), skip_(skip), col_(block.col1), row_(block.row1 - 1) {}

    bool next(int& col, int& row) {
        for (;;) {
            if (++row_ > block_.row2) {
                row_ = block_.row1;
                if (++col_ > block_.col2)
                    return false;
            }
            if (!skip_.contains(col_, row_)) {
                col = col_, row = row_;
                return true;
            }
        }
    }

private:
    const Range& block_;
    const Range& skip_;
    int col_, row_;
};

} // namespace

BlockSwap::BlockSwap(const Range& first, int toCol, int toRow)
    : first_(first), second_{toCol, toRow, toCol + first.col2 - first.col1,
                             toRow + first.row2 - first.row1} {}

void BlockSwap::forEachDisplaced(const MoveVisitor& visit) const {
    // Both blocks have the same size, so as many cells of the second block lie outside
    // the first as cells of the first outside the second.
    CellsOutside displaced(second_, first_), left(first_, second_);
    CellMove m;
    while (displaced.next(m.fromCol, m.fromRow) && left.next(m.toCol, m.toRow))
        visit(m);
}

void BlockSwap::forEachMove(const MoveVisitor& visit) const {
    forEachDisplaced(visit);
    const int dc = dCol(), dr = dRow();
    for (int c = first_.col1; c <= first_.col2; ++c)
        for (int r = first_.row1; r <= first_.row2; ++r)
            visit({c, r, c + dc, r + dr});
}

} // namespace spread
