#include "spread/formula/parser.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>

#include "spread/formula/functions.h"
#include "spread/formula/value.h"

namespace spread::formula {

const char* parseStatusText(ParseStatus status) {
    switch (status) {
    case ParseStatus::Ok:
        return "ok";
    case ParseStatus::Syntax:
        return "syntax error";
    case ParseStatus::UnknownFunction:
        return "unknown function";
    case ParseStatus::UnknownName:
        return "unknown name";
    case ParseStatus::ArgumentCount:
        return "wrong number of arguments";
    case ParseStatus::TooDeep:
        return "nested too deeply";
    case ParseStatus::TooLong:
        return "formula too long";
    case ParseStatus::BadReference:
        return "reference outside the grid";
    case ParseStatus::BadCell:
        return "cell outside the grid";
    case ParseStatus::Busy:
        return "grid busy computing";
    }
    return "";
}

namespace {

// The most decimal digits a double holds exactly as a whole number.
constexpr int kExactDigits = 15;

// Blanks allowed between tokens, by byte.
constexpr auto kBlank = [] {
    std::array<bool, 256> t{};
    t[' '] = t['\t'] = t['\r'] = t['\n'] = true;
    return t;
}();

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isNameChar(char c) {
    return isLetter(c) || isDigit(c) || c == '_' || c == '.';
}

// Binary operators with their binding strength (higher binds tighter).
struct BinaryOp {
    const char* text;
    OpCode code;
    int precedence;
};
constexpr BinaryOp kBinaryOps[] = {
    {"<>", OpCode::NotEqual, 1}, {"<=", OpCode::LessEqual, 1}, {">=", OpCode::GreaterEqual, 1},
    {"=", OpCode::Equal, 1},     {"<", OpCode::Less, 1},       {">", OpCode::Greater, 1},
    {"&", OpCode::Concat, 2},    {"+", OpCode::Add, 3},        {"-", OpCode::Subtract, 3},
    {"*", OpCode::Multiply, 4},  {"/", OpCode::Divide, 4},     {"^", OpCode::Power, 5},
};

// One coordinate of a reference as written: the number and whether it is absolute. For A1
// both coordinates are absolute numbers with a '$' flag; for R1C1 a bracketed or
// missing number is an offset.
struct Coordinate {
    int value = 0;
    bool absolute = false;
};

class Parser {
public:
    // `text` must be followed by a NUL in memory (text.data()[text.size()] == 0): the
    // reads ahead of the end find it instead of testing the length each time.
    Parser(std::string_view text, int col, int row, RefStyle style,
           const CustomFunctionRegistry* custom, Formula& out)
        : s_(text), c_(text.data()), col_(col), row_(row), r1c1_(style == RefStyle::R1C1),
          custom_(custom), out_(out) {}

    ParseResult run() {
        // About one operation for every two bytes of text: room made once, not grown
        // again and again.
        out_.code.reserve(s_.size() / 2 + 2);
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == '=')
            ++pos_;
        expression(0);
        skipBlanks();
        if (status_ == ParseStatus::Ok && pos_ != s_.size())
            fail(ParseStatus::Syntax);
        out_.maxStack = maxHeight_;
        if (status_ != ParseStatus::Ok)
            out_ = Formula();
        return {status_, static_cast<int>(pos_ + beyond_)};
    }

private:
    bool failed() const { return status_ != ParseStatus::Ok; }
    void fail(ParseStatus s) {
        if (!failed())
            status_ = s;
    }

    // The NUL after the text is no blank, so the loop stops there without a length test.
    void skipBlanks() {
        while (kBlank[static_cast<unsigned char>(c_[pos_])])
            ++pos_;
    }
    // Reads at most two bytes beyond the last one tested to be no NUL, so never past
    // the NUL after the text; at and past the end it is '\0', like a NUL in the text.
    char peek(size_t ahead = 0) const { return c_[pos_ + ahead]; }
    // Steps over a byte that may be the end: a failed bracket still counts the byte it
    // wanted in the position it reports, but the reading stays on the final NUL.
    void stepEvenPastEnd() {
        if (pos_ < s_.size())
            ++pos_;
        else
            ++beyond_;
    }

    // Appends an operation and keeps count of the stack it needs.
    Op& emit(OpCode code, int pops, int pushes) {
        height_ += pushes - pops;
        maxHeight_ = std::max(maxHeight_, height_);
        out_.code.emplace_back();
        out_.code.back().code = code;
        return out_.code.back();
    }

    void expression(int minPrecedence) {
        if (++depth_ > kMaxNesting * 8) { // each bracket level costs a few frames
            fail(ParseStatus::TooDeep);
            return;
        }
        signed_();
        while (!failed()) {
            skipBlanks();
            const BinaryOp* op = binaryOp();
            if (!op || op->precedence < minPrecedence)
                break;
            pos_ += op->text[1] ? 2 : 1;
            expression(op->precedence + 1); // every operator binds left to right
            if (failed())
                break;
            emit(op->code, 2, 1);
        }
        --depth_;
    }

    const BinaryOp* binaryOp() const {
        char c = peek();
        switch (c) {
        case '<':
        case '>':
        case '=':
        case '&':
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
            break;
        default:
            return nullptr;
        }
        for (const auto& b : kBinaryOps)
            if (b.text[0] == c && (!b.text[1] || b.text[1] == peek(1)))
                return &b;
        return nullptr;
    }

    // Signs in front of an operand; they apply after it, innermost first.
    void signed_() {
        size_t first = signs_.size();
        for (;;) {
            skipBlanks();
            char c = peek();
            if (c != '-' && c != '+')
                break;
            signs_.push_back(c);
            ++pos_;
        }
        operand();
        while (signs_.size() > first) {
            if (!failed())
                emit(signs_.back() == '-' ? OpCode::Negate : OpCode::UnaryPlus, 1, 1);
            signs_.pop_back();
        }
    }

    void operand() {
        skipBlanks();
        char c = peek();
        if (c == '(') {
            ++pos_;
            if (!enterNesting())
                return;
            expression(0);
            skipBlanks();
            if (!failed() && peek() != ')')
                fail(ParseStatus::Syntax);
            stepEvenPastEnd();
            --nesting_;
            if (!failed())
                emit(OpCode::Paren, 1, 1);
        } else if (isDigit(c) || (c == '.' && isDigit(peek(1)))) {
            number();
        } else if (c == '"') {
            text();
        } else if (c == '#') {
            errorLiteral();
        } else if (isLetter(c) || c == '$' || c == '_') {
            word();
        } else {
            fail(ParseStatus::Syntax);
        }
    }

    bool enterNesting() {
        if (++nesting_ > kMaxNesting) {
            fail(ParseStatus::TooDeep);
            return false;
        }
        return true;
    }

    void number() {
        size_t start = pos_;
        // Up to 15 digits without an exponent, the common case, are read exactly here:
        // the digits as a whole number, then one division by a power of ten that is
        // itself exact, which rounds as the full reading does.
        std::uint64_t digits = 0;
        int count = 0, decimals = 0;
        while (isDigit(peek())) {
            digits = digits * 10 + std::uint64_t(peek() - '0');
            ++count, ++pos_;
        }
        if (peek() == '.')
            for (++pos_; isDigit(peek()); ++pos_) {
                digits = digits * 10 + std::uint64_t(peek() - '0');
                ++count, ++decimals;
            }
        if ((peek() == 'e' || peek() == 'E') &&
            (isDigit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && isDigit(peek(2))))) {
            pos_ += 2;
            while (isDigit(peek()))
                ++pos_;
            count = kExactDigits + 1; // the full reading
        }
        if (count > 0 && count <= kExactDigits) {
            static constexpr double kPowers[kExactDigits + 1] = {1e0,  1e1,  1e2,  1e3, 1e4,  1e5,
                                                                 1e6,  1e7,  1e8,  1e9, 1e10, 1e11,
                                                                 1e12, 1e13, 1e14, 1e15};
            emit(OpCode::Number, 0, 1).number = double(digits) / kPowers[decimals];
            return;
        }
        double v = 0;
        auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + pos_, v);
        std::string_view written = s_.substr(start, pos_ - start);
        bool underflow =
            ec == std::errc::result_out_of_range && (written.find("e-") != std::string_view::npos ||
                                                     written.find("E-") != std::string_view::npos);
        if (underflow) {
            v = 0; // too small to hold: zero, as a spreadsheet reads it
        } else if (ec != std::errc() || end != s_.data() + pos_ || !std::isfinite(v)) {
            fail(ParseStatus::Syntax);
            return;
        }
        emit(OpCode::Number, 0, 1).number = v;
    }

    void text() {
        std::string t;
        for (++pos_;; ++pos_) {
            if (pos_ >= s_.size()) {
                fail(ParseStatus::Syntax);
                return;
            }
            if (s_[pos_] == '"') {
                if (peek(1) != '"')
                    break;
                ++pos_;
            }
            t.push_back(s_[pos_]);
        }
        ++pos_;
        emit(OpCode::Text, 0, 1).index = addString(t);
    }

    void errorLiteral() {
        for (ErrorCode e : {ErrorCode::Div0, ErrorCode::Value, ErrorCode::Ref, ErrorCode::Name,
                            ErrorCode::NA, ErrorCode::Num}) {
            std::string_view name = errorText(e);
            if (compareNoCase(s_.substr(pos_, name.size()), name) == 0) {
                pos_ += name.size();
                emit(OpCode::Error, 0, 1).flags = static_cast<std::uint8_t>(e);
                return;
            }
        }
        fail(ParseStatus::Syntax);
    }

    int addString(const std::string& t) {
        out_.strings.push_back(t);
        return static_cast<int>(out_.strings.size() - 1);
    }

    // A reference, a function call, TRUE/FALSE, or an unknown word.
    void word() {
        size_t start = pos_;
        Coordinate c1, r1;
        if (reference(c1, r1)) {
            size_t afterFirst = pos_;
            Coordinate c2, r2;
            skipBlanks();
            if (peek() == ':') {
                ++pos_;
                skipBlanks();
                if (!reference(c2, r2)) {
                    fail(ParseStatus::Syntax);
                    return;
                }
                emitReference(c1, r1, &c2, &r2);
            } else {
                pos_ = afterFirst;
                emitReference(c1, r1, nullptr, nullptr);
            }
            return;
        }
        if (failed())
            return;
        pos_ = start;
        if (peek() == '$') {
            fail(ParseStatus::Syntax);
            return;
        }
        while (isNameChar(peek()))
            ++pos_;
        std::string_view name = s_.substr(start, pos_ - start);
        skipBlanks();
        if (peek() == '(') {
            call(name);
            return;
        }
        if (compareNoCase(name, "TRUE") == 0 || compareNoCase(name, "FALSE") == 0) {
            emit(OpCode::Bool, 0, 1).flags = compareNoCase(name, "TRUE") == 0 ? 1 : 0;
            return;
        }
        pos_ = start;
        fail(ParseStatus::UnknownName);
    }

    // Reads one cell reference in the current style at pos_; on no match pos_ is
    // left anywhere and false is returned (status unchanged unless the text is a
    // reference that lies outside the grid).
    bool reference(Coordinate& col, Coordinate& row) {
        size_t start = pos_;
        bool ok = r1c1_ ? r1c1Reference(col, row) : a1Reference(col, row);
        // A reference must not run on into a name or a call: "LOG10(" is a function.
        if (ok) {
            size_t end = pos_;
            skipBlanks();
            bool call = peek() == '(';
            pos_ = end;
            if (isNameChar(peek()) || call)
                ok = false;
        }
        if (!ok) {
            pos_ = start;
            return false;
        }
        auto inside = [](const Coordinate& p, int host, int max) {
            int v = p.absolute ? p.value : host + p.value;
            return v >= 1 && v <= max;
        };
        if (!inside(col, col_, kMaxColumn) || !inside(row, row_, kMaxRow)) {
            fail(ParseStatus::BadReference);
            return false;
        }
        return true;
    }

    bool a1Reference(Coordinate& col, Coordinate& row) {
        col.absolute = peek() == '$';
        if (col.absolute)
            ++pos_;
        size_t letters = pos_;
        while (isLetter(peek()))
            ++pos_;
        size_t nLetters = pos_ - letters;
        if (nLetters == 0 || nLetters > 3)
            return false;
        row.absolute = peek() == '$';
        if (row.absolute)
            ++pos_;
        if (!isDigit(peek()))
            return false;
        long long r = 0;
        for (; isDigit(peek()); ++pos_)
            r = std::min(r * 10 + (peek() - '0'), 1LL << 40);
        col.value = columnFromLetters(s_.substr(letters, nLetters));
        if (col.value == 0)
            col.value = kMaxColumn + 1; // three letters beyond the grid
        row.value = static_cast<int>(std::min<long long>(r, kMaxRow + 1LL));
        // Stored form: relative coordinates as offsets from the holding cell.
        if (!col.absolute)
            col.value -= col_;
        if (!row.absolute)
            row.value -= row_;
        return true;
    }

    // R1C1 part: a number (absolute), [n] (offset) or nothing (offset 0).
    bool r1c1Coordinate(char letter, Coordinate& p) {
        if (peek() != letter && peek() != letter + 32)
            return false;
        ++pos_;
        p = Coordinate();
        if (isDigit(peek())) {
            long long v = 0;
            for (; isDigit(peek()); ++pos_)
                v = std::min(v * 10 + (peek() - '0'), 1LL << 40);
            p.value = static_cast<int>(std::min<long long>(v, kMaxRow + 1LL));
            p.absolute = true;
        } else if (peek() == '[') {
            ++pos_;
            bool negative = peek() == '-';
            if (peek() == '-' || peek() == '+')
                ++pos_;
            if (!isDigit(peek()))
                return false;
            long long v = 0;
            for (; isDigit(peek()); ++pos_)
                v = std::min(v * 10 + (peek() - '0'), 1LL << 40);
            if (peek() != ']')
                return false;
            ++pos_;
            p.value = static_cast<int>(std::min<long long>(v, kMaxRow + 1LL)) * (negative ? -1 : 1);
        }
        return true;
    }

    bool r1c1Reference(Coordinate& col, Coordinate& row) {
        return r1c1Coordinate('R', row) && r1c1Coordinate('C', col);
    }

    void emitReference(Coordinate c1, Coordinate r1, Coordinate* c2, Coordinate* r2) {
        if (!c2) {
            Op& op = emit(OpCode::Ref, 0, 1);
            op.flags = (c1.absolute ? kColAbs1 : 0) | (r1.absolute ? kRowAbs1 : 0);
            op.ref = {c1.value, r1.value, 0, 0};
            return;
        }
        // Kept top left to bottom right, whichever corners were written.
        auto abs = [](const Coordinate& p, int host) {
            return p.absolute ? p.value : host + p.value;
        };
        if (abs(*c2, col_) < abs(c1, col_))
            std::swap(c1, *c2);
        if (abs(*r2, row_) < abs(r1, row_))
            std::swap(r1, *r2);
        Op& op = emit(OpCode::Range, 0, 1);
        op.flags = (c1.absolute ? kColAbs1 : 0) | (r1.absolute ? kRowAbs1 : 0) |
                   (c2->absolute ? kColAbs2 : 0) | (r2->absolute ? kRowAbs2 : 0);
        op.ref = {c1.value, r1.value, c2->value, r2->value};
    }

    void call(std::string_view name) {
        int index = findBuiltin(name);
        const CustomFunction* custom = nullptr;
        if (index < 0 && custom_)
            custom = custom_->find(name);
        if (index < 0 && !custom) {
            fail(ParseStatus::UnknownFunction);
            return;
        }
        const BuiltinFunction* fn = custom ? nullptr : &builtin(index);
        int minArgs = custom ? custom->minArgs : fn->minArgs;
        int maxArgs = custom ? custom->maxArgs : fn->maxArgs;
        bool isIf = !custom && fn->impl == nullptr;
        ++pos_; // '('
        if (!enterNesting())
            return;
        int argc = 0;
        size_t ifTest = 0, jump = 0;
        int heightAfterTest = 0;
        skipBlanks();
        if (peek() == ')') {
            ++pos_;
        } else {
            for (;;) {
                skipBlanks();
                if (peek() == ',' || peek() == ')')
                    emit(OpCode::Missing, 0, 1);
                else
                    expression(0);
                if (failed())
                    return;
                ++argc;
                if (isIf && argc == 1) {
                    ifTest = out_.code.size();
                    emit(OpCode::IfTest, 1, 0);
                    heightAfterTest = height_;
                } else if (isIf && argc == 2) {
                    jump = out_.code.size();
                    emit(OpCode::Jump, 0, 0);
                    height_ = heightAfterTest; // the else branch starts where the test left
                }
                skipBlanks();
                if (peek() == ',') {
                    ++pos_;
                    if (argc >= maxArgs) {
                        fail(ParseStatus::ArgumentCount);
                        return;
                    }
                    if (isIf && argc == 2)
                        out_.code[ifTest].index = static_cast<std::int32_t>(out_.code.size());
                    continue;
                }
                if (peek() != ')') {
                    fail(ParseStatus::Syntax);
                    return;
                }
                ++pos_;
                break;
            }
        }
        --nesting_;
        if (argc < minArgs || argc > maxArgs) {
            fail(ParseStatus::ArgumentCount);
            return;
        }
        Op* op;
        if (isIf) {
            if (argc == 2) {
                // No else branch: the Jump is not needed; a false test gives FALSE.
                out_.code.erase(out_.code.begin() + static_cast<std::ptrdiff_t>(jump));
                height_ = heightAfterTest + 1;
            }
            // Both branches go on after the IF's own Call, which only renders.
            std::int32_t end = static_cast<std::int32_t>(out_.code.size()) + 1;
            out_.code[ifTest].end = end;
            if (argc == 3)
                out_.code[jump].index = end;
            op = &emit(OpCode::Call, 0, 0);
            op->index = index;
        } else if (custom) {
            op = &emit(OpCode::CallCustom, argc, 1);
            op->index = addString(custom->name);
        } else {
            op = &emit(OpCode::Call, argc, 1);
            op->index = index;
        }
        op->argc = static_cast<std::uint16_t>(argc);
    }

    std::string_view s_;
    const char* c_; // s_'s bytes, followed by a NUL
    size_t pos_ = 0;
    size_t beyond_ = 0; // steps counted past the end (see stepEvenPastEnd)
    int col_, row_;
    bool r1c1_;
    const CustomFunctionRegistry* custom_;
    Formula& out_;
    ParseStatus status_ = ParseStatus::Ok;
    int nesting_ = 0; // brackets and calls open
    int depth_ = 0;   // recursion of expression()
    int height_ = 0, maxHeight_ = 0;
    std::string signs_;
};

std::atomic<std::uint64_t> gParses{0};

} // namespace

std::uint64_t parseCount() {
    return gParses.load(std::memory_order_relaxed);
}

ParseResult parseFormula(std::string_view text, int hostCol, int hostRow, RefStyle style,
                         const CustomFunctionRegistry* custom, Formula& out, bool limitLength) {
    gParses.fetch_add(1, std::memory_order_relaxed);
    // A program given again keeps its room for operations: a caller that parses one
    // formula after another into the same one allocates once.
    std::vector<Op> room = std::move(out.code);
    room.clear();
    out = Formula();
    out.code = std::move(room);
    if (!inGrid(hostCol, hostRow))
        return {ParseStatus::BadCell, 0};
    if (limitLength && text.size() > static_cast<size_t>(kMaxFormulaLength))
        return {ParseStatus::TooLong, 0};
    // The parser reads a copy that ends in a NUL: on the stack for the usual short
    // formula, on the heap for a long one.
    char local[256];
    std::string longer;
    const char* copy;
    if (text.size() < sizeof local) {
        if (!text.empty()) // an empty view may hold no pointer at all
            std::memcpy(local, text.data(), text.size());
        local[text.size()] = '\0';
        copy = local;
    } else {
        longer.assign(text);
        copy = longer.c_str();
    }
    return Parser(std::string_view(copy, text.size()), hostCol, hostRow, style, custom, out).run();
}

} // namespace spread::formula
