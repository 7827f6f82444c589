#include "spread/block_swap.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace spread {
namespace {

using Cell = std::pair<int, int>;

struct SwapCase {
    const char* what;
    Range first;
    int toCol, toRow;
};

// Whatever the overlap, the moves are a permutation of the two blocks' cells: each
// cell gives its content once and receives one content, and the first block lands
// whole at the target.
TEST(BlockSwap, MovesEveryCellOfBothBlocksExactlyOnce) {
    const SwapCase cases[] = {
        {"apart", {1, 1, 2, 2}, 4, 4},           {"same block", {1, 1, 2, 3}, 1, 1},
        {"down by one row", {1, 1, 1, 3}, 1, 2}, {"up by one row", {1, 2, 1, 4}, 1, 1},
        {"diagonal", {1, 1, 2, 2}, 2, 2},        {"across columns", {0, 1, 3, 1}, 2, 1},
    };
    for (const SwapCase& c : cases) {
        BlockSwap swap(c.first, c.toCol, c.toRow);
        std::set<Cell> cells;
        for (const Range* r : {&swap.first(), &swap.second()})
            for (int col = r->col1; col <= r->col2; ++col)
                for (int row = r->row1; row <= r->row2; ++row)
                    cells.insert({col, row});
        std::map<Cell, int> given, received;
        swap.forEachMove([&](const CellMove& m) {
            ++given[{m.fromCol, m.fromRow}];
            ++received[{m.toCol, m.toRow}];
            if (c.first.contains(m.fromCol, m.fromRow)) {
                EXPECT_EQ(m.toCol, m.fromCol + c.toCol - c.first.col1) << c.what;
                EXPECT_EQ(m.toRow, m.fromRow + c.toRow - c.first.row1) << c.what;
            }
        });
        EXPECT_EQ(given.size(), cells.size()) << c.what;
        EXPECT_EQ(received.size(), cells.size()) << c.what;
        for (const Cell& cell : cells) {
            EXPECT_EQ(given[cell], 1) << c.what << " " << cell.first << "," << cell.second;
            EXPECT_EQ(received[cell], 1) << c.what << " " << cell.first << "," << cell.second;
        }
    }
}

TEST(BlockSwap, DisplacedCellsFillTheRoomLeftColumnByColumn) {
    // Column 1, rows 1-3 moved down by two: rows 4 and 5 fill rows 1 and 2.
    std::vector<CellMove> moves;
    BlockSwap({1, 1, 1, 3}, 1, 3).forEachDisplaced([&](const CellMove& m) { moves.push_back(m); });
    EXPECT_EQ(moves, (std::vector<CellMove>{{1, 4, 1, 1}, {1, 5, 1, 2}}));

    // Diagonal: the second block's cells outside the first, column by column, fill
    // the first block's cells outside the second, column by column.
    moves.clear();
    BlockSwap({1, 1, 2, 2}, 2, 2).forEachDisplaced([&](const CellMove& m) { moves.push_back(m); });
    EXPECT_EQ(moves, (std::vector<CellMove>{{2, 3, 1, 1}, {3, 2, 1, 2}, {3, 3, 2, 1}}));
}

} // namespace
} // namespace spread
