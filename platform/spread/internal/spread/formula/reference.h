#pragma once
// Cell addresses as formulas write them: columns and rows counted from 1, within
// fixed grid limits; A1 style ("B3", "$B$3") or R1C1 style ("R3C2", "R[-1]C").
#include <string>
#include <string_view>

namespace spread::formula {

// The largest column and row a formula can name or live in. A reference beyond
// them is refused when parsed and becomes #REF! when moved there.
constexpr int kMaxColumn = 16384;
constexpr int kMaxRow = 1048576;

inline bool inGrid(int col, int row) {
    return col >= 1 && col <= kMaxColumn && row >= 1 && row <= kMaxRow;
}

// The grid's reference styles: 0 default (A1), 1 A1, 2 R1C1.
enum class RefStyle { Default = 0, A1 = 1, R1C1 = 2 };

// "A" for 1, "Z" for 26, "AA" for 27.
std::string columnLetters(int col);
// The column that these letters name (case ignored); 0 when they name none
// within the grid limits.
int columnFromLetters(std::string_view letters);

} // namespace spread::formula
