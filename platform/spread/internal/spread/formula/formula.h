#pragma once
// A parsed formula: a flat postfix program, one 24-byte operation per step, so
// that evaluation walks an array with a value stack and never recurses.
//
// References are stored the way the grid thinks of them, relative to the cell
// that holds the formula: an absolute part holds the column or row itself, a
// relative part the offset from the holding cell. Copying a formula elsewhere
// therefore shifts relative parts without touching the program.
#include <cstdint>
#include <string>
#include <vector>

namespace spread::formula {

enum class OpCode : std::uint8_t {
    Number,   // number
    Text,     // index: strings[index]
    Bool,     // flags: 0 or 1
    Error,    // flags: ErrorCode
    Ref,      // one cell: c1, r1; flags: kColAbs1, kRowAbs1
    Range,    // c1, r1 .. c2, r2 (top left .. bottom right); flags: all four
    RefError, // a reference whose target was deleted or moved off the grid
    Missing,  // an argument left out: "ROUND(1.5,)"
    Paren,    // brackets written in the formula; kept so they render back
    Negate,
    UnaryPlus,
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Concat,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Call,       // built-in function: index into the table, argc arguments
    CallCustom, // custom function: strings[index] is its name, argc arguments
    IfTest,     // pops the condition; jumps to index (else) or to end (after the IF's Call)
    Jump,       // to index
};

constexpr std::uint8_t kColAbs1 = 1, kRowAbs1 = 2, kColAbs2 = 4, kRowAbs2 = 8;

struct Op {
    OpCode code = OpCode::Number;
    std::uint8_t flags = 0;
    std::uint16_t argc = 0;
    std::int32_t index = 0;
    union {
        double number;
        struct {
            std::int32_t c1, r1, c2, r2;
        } ref;
        std::int32_t end; // IfTest: position after the IF's Call
    };
    Op() : ref{0, 0, 0, 0} {}
};
static_assert(sizeof(Op) == 24, "one operation is 24 bytes");

struct Formula {
    std::vector<Op> code;
    std::vector<std::string> strings; // texts and custom function names
    int maxStack = 0;                 // deepest value stack the program needs
    // Only numbers, single-cell references and + - * / on them, with a short stack:
    // the program may run on plain numbers (see markPlain).
    bool plain = false;
    // Plain, and no more than two operands and the operator between them ("A2+1",
    // "B3*C3", "2*A1"): the commonest formula, run without a value stack.
    bool binary = false;

    bool empty() const { return code.empty(); }
};

// The deepest stack a plain program may use.
constexpr int kPlainStack = 16;

// Sets f.plain and f.binary from its operations.
inline void markPlain(Formula& f) {
    f.plain = !f.code.empty() && f.maxStack <= kPlainStack;
    for (const Op& op : f.code)
        switch (op.code) {
        case OpCode::Number:
        case OpCode::Ref:
        case OpCode::Paren:
        case OpCode::UnaryPlus:
        case OpCode::Negate:
        case OpCode::Add:
        case OpCode::Subtract:
        case OpCode::Multiply:
        case OpCode::Divide:
            break;
        default:
            f.plain = false;
        }
    auto operand = [](const Op& op) { return op.code == OpCode::Number || op.code == OpCode::Ref; };
    f.binary = f.plain && f.code.size() == 3 && operand(f.code[0]) && operand(f.code[1]) &&
               f.code[2].code >= OpCode::Add && f.code[2].code <= OpCode::Divide;
}

// Absolute column/row of a reference part: the stored value itself when absolute,
// else the holding cell's coordinate plus the stored offset.
inline int absolutePart(std::int32_t stored, bool absolute, int host) {
    return absolute ? stored : host + stored;
}

// The cells a Ref or Range operation names for a formula held in (hostCol, hostRow),
// as absolute corners; a Ref's two corners are its one cell.
struct Corners {
    int c1, r1, c2, r2;
};

inline Corners absoluteCorners(const Op& op, int hostCol, int hostRow) {
    Corners k;
    k.c1 = absolutePart(op.ref.c1, op.flags & kColAbs1, hostCol);
    k.r1 = absolutePart(op.ref.r1, op.flags & kRowAbs1, hostRow);
    bool range = op.code == OpCode::Range;
    k.c2 = range ? absolutePart(op.ref.c2, op.flags & kColAbs2, hostCol) : k.c1;
    k.r2 = range ? absolutePart(op.ref.r2, op.flags & kRowAbs2, hostRow) : k.r1;
    return k;
}

} // namespace spread::formula
