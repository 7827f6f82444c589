#pragma once
// Program back to formula text, without the leading "=", in the given reference
// style as seen from the holding cell. Brackets written in the formula are kept;
// blanks are not. A reference that lost its target renders as #REF!. The text
// parses back to the same program.
#include <string>

#include "spread/formula/formula.h"
#include "spread/formula/reference.h"

namespace spread::formula {

std::string renderFormula(const Formula& formula, int hostCol, int hostRow, RefStyle style);

} // namespace spread::formula
