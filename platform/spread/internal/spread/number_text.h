#pragma once
// Numbers as the grid reads and writes them: always in the "C" locale, whatever the
// process locale says, so that a sheet file or a cell value means the same everywhere.
#include <string>
#include <string_view>

namespace spread {

// Shortest text that reads back as exactly the same double ("180", "12.5", "0.1").
std::string roundTripText(double value);

// The whole text (surrounding blanks allowed) is one number; a leading '+' is allowed.
bool parseNumber(std::string_view text, double& out);

// Value text of a number cell: rounded to the given decimals, trailing zeros and a
// trailing point removed ("180", "12.5"); never "-0".
std::string roundedText(double value, int decimals);

// Data text of a number cell: exactly the given decimals, with ',' between thousands
// when asked ("1,234.50").
std::string formattedText(double value, int decimals, bool thousands);

} // namespace spread
