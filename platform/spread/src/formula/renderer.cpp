/*
 * Turns a program back into formula text by running it on a stack of strings: operands push their
 * text, operators and calls replace their operands with the joined text. Parentheses come from
 * Paren operations alone; none are added for precedence, so the program has to carry them. The
 * host cell resolves relative references, and the style picks the spelling. The text gets no
 * leading equals sign.
 */
#include "spread/formula/renderer.h"

#include "spread/formula/functions.h"
#include "spread/formula/value.h"

namespace spread::formula {

namespace {

const char* operatorText(OpCode code) {
    switch (code) {
    case OpCode::Add:
        return "+";
    case OpCode::Subtract:
        return "-";
    case OpCode::Multiply:
        return "*";
    case OpCode::Divide:
        return "/";
    case OpCode::Power:
        return "^";
    case OpCode::Concat:
        return "&";
    case OpCode::Equal:
        return "=";
    case OpCode::NotEqual:
        return "<>";
    case OpCode::Less:
        return "<";
    case OpCode::Greater:
        return ">";
    case OpCode::LessEqual:
        return "<=";
    case OpCode::GreaterEqual:
        return ">=";
    default:
        return "";
    }
}

void appendCell(std::string& out, int stored, bool absolute, int host, bool isColumn,
                RefStyle style) {
    // R1C1 spells the stored number itself, without the host: an offset of -2 gives R[-2], an
    // offset of 0 a bare R, an absolute 5 gives R5.
    if (style == RefStyle::R1C1) {
        out += isColumn ? 'C' : 'R';
        if (absolute)
            out += std::to_string(stored);
        else if (stored != 0)
            out += "[" + std::to_string(stored) + "]";
        return;
    }
    if (absolute)
        out += '$';
    int v = absolutePart(stored, absolute, host);
    out += isColumn ? columnLetters(v) : std::to_string(v);
}

// One corner of a reference: "B3", "$B$3" or "R3C2" as seen from the host.
bool appendCorner(std::string& out, int c, int r, bool colAbs, bool rowAbs, int hostCol,
                  int hostRow, RefStyle style) {
    // Checked in both styles, since an offset may lead off the grid from this host; out is then
    // left untouched.
    if (!inGrid(absolutePart(c, colAbs, hostCol), absolutePart(r, rowAbs, hostRow)))
        return false;
    if (style == RefStyle::R1C1) {
        appendCell(out, r, rowAbs, hostRow, false, style);
        appendCell(out, c, colAbs, hostCol, true, style);
    } else {
        appendCell(out, c, colAbs, hostCol, true, style);
        appendCell(out, r, rowAbs, hostRow, false, style);
    }
    return true;
}

std::string quoted(const std::string& t) {
    std::string out = "\"";
    for (char c : t) {
        // A quote inside is doubled: a"b is written "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace

std::string renderFormula(const Formula& f, int hostCol, int hostRow, RefStyle style) {
    std::vector<std::string> stack;
    for (const Op& op : f.code) {
        switch (op.code) {
        case OpCode::Number:
            stack.push_back(exactNumberText(op.number));
            break;
        case OpCode::Text:
            stack.push_back(quoted(f.strings[op.index]));
            break;
        case OpCode::Bool:
            stack.push_back(op.flags ? "TRUE" : "FALSE");
            break;
        case OpCode::Error:
            stack.push_back(errorText(static_cast<ErrorCode>(op.flags)));
            break;
        case OpCode::RefError:
            stack.push_back("#REF!");
            break;
        case OpCode::Missing:
            // The empty text still takes a stack entry, so a call that counts it keeps its commas,
            // as in F(1,,2).
            stack.emplace_back();
            break;
        case OpCode::Ref:
        case OpCode::Range: {
            std::string s;
            bool ok = appendCorner(s, op.ref.c1, op.ref.r1, op.flags & kColAbs1,
                                   op.flags & kRowAbs1, hostCol, hostRow, style);
            if (ok && op.code == OpCode::Range) {
                s += ':';
                ok = appendCorner(s, op.ref.c2, op.ref.r2, op.flags & kColAbs2, op.flags & kRowAbs2,
                                  hostCol, hostRow, style);
            }
            // When the second corner fails, the first one already in s is dropped too.
            stack.push_back(ok ? s : "#REF!");
            break;
        }
        case OpCode::Paren:
            stack.back() = "(" + stack.back() + ")";
            break;
        case OpCode::Negate:
            stack.back().insert(0, "-");
            break;
        case OpCode::UnaryPlus:
            stack.back().insert(0, "+");
            break;
        case OpCode::IfTest:
        // Jumps are not followed: every operation is walked in order, so arguments that a jump
        // would skip are still on the stack when their call collects them.
        case OpCode::Jump:
            break;
        case OpCode::Call:
        case OpCode::CallCustom: {
            std::string s = op.code == OpCode::Call ? builtin(op.index).name : f.strings[op.index];
            s += '(';
            // The arguments are the top argc entries, the first one deepest. The stack must hold
            // that many, or the subtraction wraps round.
            size_t first = stack.size() - op.argc;
            for (size_t i = first; i < stack.size(); ++i) {
                if (i > first)
                    s += ',';
                s += stack[i];
            }
            s += ')';
            stack.resize(first);
            stack.push_back(std::move(s));
            break;
        }
        default: { // binary operators
            // The right operand lies on top and the left one below it, so 1, 2, Subtract reads
            // 1-2.
            std::string right = std::move(stack.back());
            stack.pop_back();
            stack.back() += operatorText(op.code);
            stack.back() += right;
        }
        }
    }
    return stack.empty() ? std::string() : stack.back();
}

} // namespace spread::formula
