#pragma once
// How a cell looks: colours, border and font. Styles are immutable and shared between
// cells; a cell with no style has every default.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace spread {

// The colour value that stands for "the grid's default colour".
constexpr uint32_t kDefaultColor = 0x8000000B;

struct Font {
    std::string face;
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

using FontPtr = std::shared_ptr<const Font>;

// A border is set by side flags; each side keeps its own style and colour. Flags other
// than the four sides are kept as given.
struct Border {
    enum Side { Left, Right, Top, Bottom, SideCount };
    static constexpr uint32_t kSideFlags[SideCount] = {1, 2, 4, 8};

    struct Line {
        uint32_t style = 0;
        uint32_t color = kDefaultColor;
        bool operator==(const Line&) const = default;
    };

    uint32_t type = 0;
    std::array<Line, SideCount> sides{};

    // Type 0 clears the border; otherwise the flagged sides take style and colour.
    void apply(uint32_t newType, uint32_t style, uint32_t color);
    bool operator==(const Border&) const = default;
};

struct CellStyle {
    uint32_t back = kDefaultColor;
    uint32_t fore = kDefaultColor;
    FontPtr font; // null: the sheet's default font
    Border border;

    bool isDefault() const {
        return back == kDefaultColor && fore == kDefaultColor && !font && border == Border();
    }
};

using CellStylePtr = std::shared_ptr<const CellStyle>;

} // namespace spread
