/*
 * Converts between a cell's stored text and what callers read or write, by cell type: value and
 * data read the stored text, storeValue and storeData produce it. Number cells store full
 * precision and round only on reading. Combo boxes store the item's text but exchange its index as
 * the value, and check boxes store "1" or "0".
 */
#include "spread/cell_type.h"

#include "spread/number_text.h"

namespace spread {

const CellTypePtr& defaultCellType() {
    static const CellTypePtr type = std::make_shared<EditCellType>(0, 0, 0, 0);
    return type;
}

std::string NumberCellType::value(const std::string& stored) const {
    double v = 0;
    return parseNumber(stored, v) ? roundedText(v, decimals_) : std::string();
}

std::string NumberCellType::data(const std::string& stored) const {
    double v = 0;
    return parseNumber(stored, v) ? formattedText(v, decimals_, showsThousands()) : std::string();
}

std::string NumberCellType::storeValue(std::string_view text) const {
    double v = 0;
    return parseNumber(text, v) ? roundTripText(v) : std::string();
}

std::string NumberCellType::storeData(std::string_view text) const {
    // Shown text comes back with its thousands separators.
    std::string plain;
    for (char ch : text)
        if (ch != ',')
            plain += ch;
    return storeValue(plain);
}

// Empty items survive the split: "a\t\tb" gives three. An empty string gives no items, not one
// empty item.
ComboBoxCellType::ComboBoxCellType(uint32_t style, std::string_view joined) : CellType(style) {
    if (joined.empty())
        return;
    size_t start = 0;
    for (;;) {
        size_t tab = joined.find('\t', start);
        items_.emplace_back(joined.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
}

std::string ComboBoxCellType::joinedItems() const {
    std::string out;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (i)
            out += '\t';
        out += items_[i];
    }
    return out;
}

int ComboBoxCellType::indexOf(std::string_view text) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == text)
            return int(i);
    return -1;
}

// Empty stored text means no selection, even when the list holds an empty item.
std::string ComboBoxCellType::value(const std::string& stored) const {
    int i = indexOf(stored);
    return i < 0 || stored.empty() ? std::string() : std::to_string(i);
}

std::string ComboBoxCellType::storeData(std::string_view text) const {
    return editable() || indexOf(text) >= 0 ? std::string(text) : std::string();
}

std::string ComboBoxCellType::storeValue(std::string_view text) const {
    double v = 0;
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. With three items "2" picks the last, while "3" and "1.5" give empty text.
    if (!parseNumber(text, v) || v < 0 || v >= double(items_.size()) || v != double(int(v)))
        return std::string();
    return items_[size_t(v)];
}

CheckBoxCellType::CheckBoxCellType(uint32_t style, std::string text,
                                   std::vector<PictureRef> pictures)
    : CellType(style), text_(std::move(text)), pictures_(std::move(pictures)) {
    // Pads or cuts the list so that it has exactly one entry per slot.
    pictures_.resize(SlotCount);
}

std::string CheckBoxCellType::value(const std::string& stored) const {
    return stored == "1" ? "1" : "0";
}

// Every nonzero number becomes "1", the only stored text that value() reads as checked.
std::string CheckBoxCellType::storeValue(std::string_view text) const {
    double v = 0;
    return parseNumber(text, v) && v != 0 ? "1" : "0";
}

} // namespace spread
