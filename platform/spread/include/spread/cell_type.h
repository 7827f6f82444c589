#pragma once
// Cell types. Every kind of cell is one small class that answers two questions about
// the text a cell stores: what it reads back as data (the shown, formatted text) and
// what it reads back as value. It also says how a text given as data or as value is
// stored. A type record is immutable and shared: ten thousand cells of one type hold
// one record, so a combo list is never copied per cell.
//
// Stored text by kind:
//   edit, static text, button, picture: the text as given; data and value are that text.
//   number:    the number in shortest round-trip form ("1234.5"), empty when the text
//              given was not a number. Value: rounded to the decimals, trailing zeros
//              removed ("180", "12.5"). Data: exactly the decimals, thousands separated
//              when the type asks for it ("1,234.50").
//   combo box: the item text. Value: the item's index as decimal text, empty when the
//              text is no item. Setting a value selects the item of that index.
//              A list that cannot be edited keeps only its own items.
//   check box: "1" or "0", for data and value alike; any non-zero number checks it.
#include "spread/picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spread {

enum class CellKind { Edit, Number, StaticText, ComboBox, CheckBox, Button, Picture };

// Codes read back for a cell's type. Callers rely on 8 (picture), 12 (check box) and
// 14 to 16 (number); 10 is the integer code, which no type of this grid produces.
namespace TypeCode {
constexpr int Edit = 1;
constexpr int StaticText = 5;
constexpr int Button = 7;
constexpr int Picture = 8;
constexpr int ComboBox = 9;
constexpr int Integer = 10;
constexpr int CheckBox = 12;
constexpr int Number = 14;
} // namespace TypeCode

class CellType {
public:
    explicit CellType(uint32_t style) : style_(style) {}
    virtual ~CellType() = default;

    virtual CellKind kind() const = 0;
    virtual int typeCode() const = 0;
    uint32_t style() const { return style_; }

    virtual std::string data(const std::string& stored) const { return stored; }
    virtual std::string value(const std::string& stored) const { return stored; }
    virtual std::string storeData(std::string_view text) const { return std::string(text); }
    virtual std::string storeValue(std::string_view text) const { return std::string(text); }

private:
    uint32_t style_;
};

using CellTypePtr = std::shared_ptr<const CellType>;

// The type of a cell that was never given one.
const CellTypePtr& defaultCellType();

class EditCellType : public CellType {
public:
    EditCellType(uint32_t style, int maxLength, int charSet, int charCase)
        : CellType(style), maxLength_(maxLength), charSet_(charSet), charCase_(charCase) {}
    CellKind kind() const override { return CellKind::Edit; }
    int typeCode() const override { return TypeCode::Edit; }
    int maxLength() const { return maxLength_; }
    int charSet() const { return charSet_; }
    int charCase() const { return charCase_; }

private:
    int maxLength_, charSet_, charCase_;
};

class NumberCellType : public CellType {
public:
    // This style flag asks for thousands separators as well as the separator argument.
    static constexpr uint32_t kSeparatorStyle = 0x400000;

    NumberCellType(uint32_t style, int decimals, double minimum, double maximum, bool separator)
        : CellType(style), decimals_(decimals), min_(minimum), max_(maximum),
          separator_(separator) {}
    CellKind kind() const override { return CellKind::Number; }
    int typeCode() const override { return TypeCode::Number; }
    std::string data(const std::string& stored) const override;
    std::string value(const std::string& stored) const override;
    std::string storeData(std::string_view text) const override;
    std::string storeValue(std::string_view text) const override;

    int decimals() const { return decimals_; }
    double minimum() const { return min_; }
    double maximum() const { return max_; }
    bool separator() const { return separator_; }
    bool showsThousands() const { return separator_ || (style() & kSeparatorStyle); }

private:
    int decimals_;
    double min_, max_;
    bool separator_;
};

class StaticTextCellType : public CellType {
public:
    explicit StaticTextCellType(uint32_t style) : CellType(style) {}
    CellKind kind() const override { return CellKind::StaticText; }
    int typeCode() const override { return TypeCode::StaticText; }
};

class ComboBoxCellType : public CellType {
public:
    static constexpr uint32_t kEditableStyle = 2;

    ComboBoxCellType(uint32_t style, std::string_view itemsJoinedByTabs);
    CellKind kind() const override { return CellKind::ComboBox; }
    int typeCode() const override { return TypeCode::ComboBox; }
    std::string value(const std::string& stored) const override;
    std::string storeData(std::string_view text) const override;
    std::string storeValue(std::string_view text) const override;

    const std::vector<std::string>& items() const { return items_; }
    std::string joinedItems() const;
    bool editable() const { return style() & kEditableStyle; }
    int indexOf(std::string_view text) const;

private:
    std::vector<std::string> items_;
};

struct PictureRef {
    PicturePtr picture;
    int pictureType = 0;
};

class CheckBoxCellType : public CellType {
public:
    enum Slot {
        Unchecked,
        Checked,
        FocusUnchecked,
        FocusChecked,
        DisabledUnchecked,
        DisabledChecked,
        SlotCount
    };

    CheckBoxCellType(uint32_t style, std::string text, std::vector<PictureRef> pictures);
    CellKind kind() const override { return CellKind::CheckBox; }
    int typeCode() const override { return TypeCode::CheckBox; }
    std::string data(const std::string& stored) const override { return value(stored); }
    std::string value(const std::string& stored) const override;
    std::string storeData(std::string_view text) const override { return storeValue(text); }
    std::string storeValue(std::string_view text) const override;

    const std::string& text() const { return text_; }
    // Always SlotCount entries; a slot without picture has a null picture.
    const std::vector<PictureRef>& pictures() const { return pictures_; }

private:
    std::string text_;
    std::vector<PictureRef> pictures_;
};

class ButtonCellType : public CellType {
public:
    struct Params {
        std::string text;
        PictureRef picture;
        PictureRef pressedPicture;
        int buttonType = 0;
        int shadowSize = 0;
        std::vector<uint32_t> colors; // the colour record, in the order given
    };

    ButtonCellType(uint32_t style, Params params) : CellType(style), params_(std::move(params)) {}
    CellKind kind() const override { return CellKind::Button; }
    int typeCode() const override { return TypeCode::Button; }
    const Params& params() const { return params_; }

private:
    Params params_;
};

class PictureCellType : public CellType {
public:
    PictureCellType(uint32_t style, PicturePtr picture)
        : CellType(style), picture_(std::move(picture)) {}
    CellKind kind() const override { return CellKind::Picture; }
    int typeCode() const override { return TypeCode::Picture; }
    const PicturePtr& picture() const { return picture_; }

private:
    PicturePtr picture_;
};

} // namespace spread
