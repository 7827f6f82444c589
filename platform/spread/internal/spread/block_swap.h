#pragma once
// How a block swap moves cells. The first block and the block of its size whose
// upper-left cell is the target exchange their cells. Where the two overlap, the first
// block still lands whole at the target, and only the cells it displaced (the second
// block outside the first) fill the cells it left (the first block outside the
// second), both taken column by column: a permutation, nothing lost or doubled. Blocks
// that do not overlap simply trade places. The sheet moves its cells by this and the
// formula keeper its formulas, so the two always agree.
#include "spread/sheet_observer.h"

#include <functional>

namespace spread {

struct CellMove {
    int fromCol = 0, fromRow = 0, toCol = 0, toRow = 0;
    bool operator==(const CellMove&) const = default;
};

class BlockSwap {
public:
    using MoveVisitor = std::function<void(const CellMove&)>;

    BlockSwap(const Range& first, int toCol, int toRow);

    const Range& first() const { return first_; }
    const Range& second() const { return second_; }
    // Every cell of the first block moves by this offset.
    int dCol() const { return second_.col1 - first_.col1; }
    int dRow() const { return second_.row1 - first_.row1; }

    // The cells the first block displaced, each to the cell of the first block's room it
    // fills, column by column.
    void forEachDisplaced(const MoveVisitor& visit) const;
    // Every cell of both blocks with the cell its content goes to: the displaced cells
    // first, then the first block's, column by column.
    void forEachMove(const MoveVisitor& visit) const;

private:
    Range first_, second_;
};

} // namespace spread
