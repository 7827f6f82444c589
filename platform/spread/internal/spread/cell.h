#pragma once
// One cell of a sheet. The common part (text, type, style, lock) sits inline; what few
// cells have (a tag, a formula and its result) lives in an extra block allocated only
// for those cells, which keeps a plain text or number cell small.
#include "spread/cell_style.h"
#include "spread/cell_type.h"

#include <memory>
#include <string>

namespace spread {

// The last computed result of a formula cell.
struct CellResult {
    enum class Kind : uint8_t { None, Number, Text, Bool, Error };
    Kind kind = Kind::None;
    double number = 0; // Number; Bool as 0 or 1
    std::string text;  // Text; Error: its text ("#DIV/0!", or empty for "no value")

    // The result as a cell's stored text.
    std::string asText() const;
    bool operator==(const CellResult&) const = default;
};

// A text that most holders leave empty: one pointer when it is.
class RareText {
public:
    RareText() = default;
    RareText(const RareText& other) { *this = other; }
    RareText& operator=(const RareText& other) {
        if (this != &other)
            *this = other.str();
        return *this;
    }
    RareText(RareText&&) noexcept = default;
    RareText& operator=(RareText&&) noexcept = default;
    RareText& operator=(std::string text) {
        if (text.empty())
            text_.reset();
        else if (text_)
            *text_ = std::move(text);
        else
            text_ = std::make_unique<std::string>(std::move(text));
        return *this;
    }

    const std::string& str() const { return text_ ? *text_ : none(); }
    bool empty() const { return !text_; }
    // Heap bytes beyond the pointer.
    size_t heapBytes() const {
        return text_ ? sizeof(std::string) + (text_->capacity() > 15 ? text_->capacity() + 1 : 0)
                     : 0;
    }

private:
    static const std::string& none() {
        static const std::string empty;
        return empty;
    }
    std::unique_ptr<std::string> text_;
};

struct CellExtra {
    std::string formulaText;
    CellResult result;
    RareText tag;

    bool empty() const {
        return tag.empty() && formulaText.empty() && result.kind == CellResult::Kind::None;
    }
};

struct Cell {
    // What a computation reads and writes comes first, next to the index a sheet's
    // column keeps before each cell: a recalculation touches one cache line per cell.
    //
    // The number formulas read from the cell, once known: its text's number, worked out
    // once (so that a number set as text is not read again each time a formula reads
    // it), or a formula's number result, kept beside the cell so that a formula
    // reading it need not reach for the extra block. Unknown again whenever the text,
    // the type, the formula or the result changes. Result: a formula's number result
    // that is only here so far (a computation writes nothing else); result() puts it
    // into the extra block when it is read.
    enum class Literal : uint8_t { Unknown, Number, Other, Result };
    mutable double literalNumber = 0;
    mutable Literal literal = Literal::Unknown;
    // extra->formulaText is not empty; kept beside the cell so that asking costs no
    // visit to the extra block. Set with the text by whoever writes it.
    bool formula = false;
    bool locked = false;
    std::string text;   // stored text (see cell_type.h)
    CellTypePtr type;   // null: the default type
    CellStylePtr style; // null: every default
    std::unique_ptr<CellExtra> extra;

    Cell() = default;
    Cell(const Cell& other);
    Cell& operator=(const Cell& other);
    Cell(Cell&&) noexcept = default;
    Cell& operator=(Cell&&) noexcept = default;

    const CellType& typeOrDefault() const { return type ? *type : *defaultCellType(); }
    bool hasFormula() const { return formula; }
    // literalNumber holds the number formulas read from the cell.
    bool knownNumber() const { return literal == Literal::Number || literal == Literal::Result; }
    // A formula's number result, kept beside the cell (see Literal::Result); false, and
    // nothing written, for a cell without a formula.
    bool setNumberResult(double number) {
        if (!formula)
            return false;
        literal = Literal::Result;
        literalNumber = number;
        return true;
    }
    // A formula cell's last result.
    const CellResult& result() const {
        if (literal == Literal::Result) {
            extra->result = CellResult{CellResult::Kind::Number, literalNumber, std::string()};
            literal = Literal::Number;
        }
        return extra->result;
    }
    CellExtra& ensureExtra();
    void dropEmptyExtra();
    // Nothing in it differs from a cell that was never touched.
    bool isBlank() const { return text.empty() && !type && !style && !extra && !locked; }
};

} // namespace spread
