#pragma once
// Formula text to program. Grammar, loosest binding first:
//   comparison  = < > <= >= <>
//   concatenation  &
//   addition  + -
//   multiplication  * /
//   power  ^ (left to right: 2^3^2 is 64)
//   sign  unary - and + (binds tighter than ^: -2^2 is 4)
//   operand  number, "text" ("" inside for a quote), TRUE, FALSE, an error
//            (#REF! ...), a cell or block reference, (expression), NAME(args)
// A leading "=" is optional; blanks between tokens are allowed. References follow
// the reference style: A1 ("B3", "$B$3", "A1:B3") or R1C1 ("R3C2", "R[-1]C",
// "RC[2]", "R1C1:R2C2"). Function names are matched ignoring case, built-in
// functions first, then the grid's custom functions.
//
// The parser never recurses deeper than the nesting limit, so hostile input such
// as thousands of "(" is refused, not a stack overflow.
#include <cstdint>
#include <string_view>

#include "spread/formula/custom_function.h"
#include "spread/formula/formula.h"
#include "spread/formula/reference.h"

namespace spread::formula {

constexpr int kMaxNesting = 200;        // brackets and function calls inside each other
constexpr int kMaxFormulaLength = 8192; // bytes of formula text

enum class ParseStatus {
    Ok,
    Syntax,          // not a formula: a stray character, a missing bracket, ...
    UnknownFunction, // a function that is neither built in nor registered
    UnknownName,     // a word that is no reference, function or logical value
    ArgumentCount,   // too few or too many arguments for the function
    TooDeep,         // nesting beyond kMaxNesting
    TooLong,         // text beyond kMaxFormulaLength
    BadReference,    // a reference outside the grid limits
    BadCell,         // the holding cell itself is outside the grid
    Busy,            // the grid is computing and its formulas cannot change now
};

const char* parseStatusText(ParseStatus status);

struct ParseResult {
    ParseStatus status = ParseStatus::Ok;
    int position = 0; // byte offset in the text where the parser stopped
    bool ok() const { return status == ParseStatus::Ok; }
};

// Parses `text` as the formula of cell (hostCol, hostRow). `custom` may be null.
// On failure `out` is left empty. Whatever `out` held is dropped, but the room its
// operations took is kept for the new ones. The length limit holds for texts that callers
// give; a text the grid wrote itself (a formula that row, column or copy edits made
// longer, saved and read back) is parsed with `limitLength` false, so that what the
// grid took once it keeps.
ParseResult parseFormula(std::string_view text, int hostCol, int hostRow, RefStyle style,
                         const CustomFunctionRegistry* custom, Formula& out,
                         bool limitLength = true);

// How many times parseFormula has run in this process: what a formula costs on its
// way into a grid can be counted, not only timed.
std::uint64_t parseCount();

} // namespace spread::formula
