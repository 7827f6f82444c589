/*
 * Checks how each cell type turns what is put into a cell into its stored value, its shown data
 * and its type code. A test sets a type on a cell first and then writes through setValue() or
 * setData(), since the type decides how the text is read. Cells are addressed by column, then row.
 * Input a type cannot use is not reported as an error: the setter still returns true and the cell
 * reads as empty, or as "0" for a check box.
 */
#include "spread/cell_type.h"
#include "spread/sheet.h"

#include <gtest/gtest.h>

namespace spread {
namespace {

TEST(CellType, NumberCellValueIsRoundedAndDataFormatted) {
    struct {
        const char* given;
        bool asData;
        int decimals;
        bool separator;
        const char* value;
        const char* data;
    } cases[] = {
        {"180", false, 2, false, "180", "180.00"},
        {"12.5", false, 2, true, "12.5", "12.50"},
        {"180.004", false, 2, false, "180", "180.00"},
        {"1234.567", false, 1, true, "1234.6", "1,234.6"},
        {"1,234.50", true, 2, true, "1234.5", "1,234.50"}, // shown text typed back
        {"-7", true, 0, false, "-7", "-7"},
        {"abc", true, 2, false, "", ""},
        {"", false, 2, false, "", ""},
    };
    // A new sheet for each case keeps the content of one case from passing for the result of the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        Sheet sheet;
        sheet.setCellType(
            1, 1, std::make_shared<NumberCellType>(0, c.decimals, -1e14, 1e14, c.separator));
        ASSERT_TRUE(c.asData ? sheet.setData(1, 1, c.given) : sheet.setValue(1, 1, c.given));
        EXPECT_EQ(sheet.value(1, 1), c.value);
        EXPECT_EQ(sheet.data(1, 1), c.data);
    }
}

TEST(CellType, NumberSeparatorStyleFlagShowsThousands) {
    // Callers ask for separators through the style and pass a false separator argument.
    Sheet sheet;
    sheet.setCellType(1, 1,
                      std::make_shared<NumberCellType>(0x10000000 | NumberCellType::kSeparatorStyle,
                                                       0, -1e14, 1e14, false));
    // Same style but for the separator flag, so this cell shows plain digits and proves that the
    // flag makes the difference.
    sheet.setCellType(
        2, 1, std::make_shared<NumberCellType>(0x10000000 | 0x100000, 0, -1e14, 1e14, false));
    sheet.setValue(1, 1, "1234567");
    sheet.setValue(2, 1, "1234567");
    EXPECT_EQ(sheet.data(1, 1), "1,234,567");
    EXPECT_EQ(sheet.data(2, 1), "1234567");
}

TEST(CellType, NumberCellFloatKeepsFullPrecision) {
    Sheet sheet;
    sheet.setCellType(1, 1, std::make_shared<NumberCellType>(0, 2, -1e14, 1e14, false));
    sheet.setValue(1, 1, "2.34567");
    double v = 0;
    ASSERT_TRUE(sheet.getFloat(1, 1, v));
    // The type has two decimals, but getFloat() returns the number as entered; rounding applies to
    // the texts only, so calculations lose nothing.
    EXPECT_EQ(v, 2.34567);
    // Nothing was ever put in this cell, so there is no number to return.
    EXPECT_FALSE(sheet.getFloat(2, 1, v));
}

// A fixed list turns "Weld" into index 1 and index 2 into "None", counting from 0. Text outside
// the list is dropped by a fixed list, while an editable one keeps it as data with an empty value,
// having no index for it.
TEST(CellType, ComboValueIsIndexAndDataIsItemText) {
    auto fixed = std::make_shared<ComboBoxCellType>(0x100000, "Bolt\tWeld\tNone");
    auto editable = std::make_shared<ComboBoxCellType>(0x100000 | ComboBoxCellType::kEditableStyle,
                                                       "Bolt\tWeld");
    struct {
        CellTypePtr type;
        const char* given;
        bool asData;
        const char* value;
        const char* data;
    } cases[] = {
        {fixed, "Weld", true, "1", "Weld"},     {fixed, "2", false, "2", "None"},
        {fixed, "0", false, "0", "Bolt"},       {fixed, "3", false, "", ""}, // past the last item
        {fixed, "-1", false, "", ""},           {fixed, "1.5", false, "", ""},
        {fixed, "Rivet", true, "", ""}, // a fixed list keeps only its own items
        {fixed, "weld", true, "", ""},  // items match exactly
        {editable, "Rivet", true, "", "Rivet"}, {editable, "Bolt", true, "0", "Bolt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        Sheet sheet;
        sheet.setCellType(3, 2, c.type);
        // Both setters return true even for cases that end up empty, such as index 3 of three
        // items, so callers must read the cell back to learn whether the input was kept.
        ASSERT_TRUE(c.asData ? sheet.setData(3, 2, c.given) : sheet.setValue(3, 2, c.given));
        EXPECT_EQ(sheet.value(3, 2), c.value);
        EXPECT_EQ(sheet.data(3, 2), c.data);
    }
    EXPECT_EQ(fixed->items().size(), 3u);
    EXPECT_EQ(fixed->joinedItems(), "Bolt\tWeld\tNone");
    // An empty list text means no items and not one empty item, whereas the gap between two tabs
    // below does count as an item.
    EXPECT_TRUE(ComboBoxCellType(0, "").items().empty());
    EXPECT_EQ(ComboBoxCellType(0, "A\t\tB").items().size(), 3u);
}

// Input is read as a number and any nonzero one counts as checked, so "5" and "-1" give "1". Empty
// text, "abc" and "0.0" give "0".
TEST(CellType, CheckBoxReadsOneOrZero) {
    auto check = std::make_shared<CheckBoxCellType>(768, "", std::vector<PictureRef>{});
    struct {
        const char* given;
        const char* read;
    } cases[] = {{"1", "1"},  {"0", "0"},   {"", "0"},   {"5", "1"},
                 {"-1", "1"}, {"abc", "0"}, {"0.0", "0"}};
    for (const auto& c : cases) {
        for (bool asData : {true, false}) {
            SCOPED_TRACE(c.given);
            Sheet sheet;
            sheet.setCellType(1, 1, check);
            asData ? sheet.setData(1, 1, c.given) : sheet.setValue(1, 1, c.given);
            EXPECT_EQ(sheet.value(1, 1), c.read);
            EXPECT_EQ(sheet.data(1, 1), c.read);
        }
    }
    Sheet sheet;
    sheet.setCellType(1, 1, check);
    EXPECT_EQ(sheet.value(1, 1), "0"); // never set
    // The type was given no pictures, yet its list has a place for each slot, so it can be indexed
    // by slot.
    EXPECT_EQ(check->pictures().size(), size_t(CheckBoxCellType::SlotCount));
}

TEST(CellType, TypeCodesCallersRelyOn) {
    Sheet sheet;
    sheet.setCellType(1, 1, std::make_shared<PictureCellType>(36, nullptr));
    sheet.setCellType(2, 1, std::make_shared<CheckBoxCellType>(768, "", std::vector<PictureRef>{}));
    sheet.setCellType(3, 1, std::make_shared<NumberCellType>(0, 2, 0, 1, false));
    sheet.setCellType(4, 1, std::make_shared<ComboBoxCellType>(0, "a"));
    sheet.setCellType(5, 1, std::make_shared<EditCellType>(0x110000, 200, 0, 1));
    sheet.setCellType(6, 1, std::make_shared<StaticTextCellType>(140));
    sheet.setCellType(7, 1, std::make_shared<ButtonCellType>(0, ButtonCellType::Params{}));
    EXPECT_EQ(sheet.cellTypeCode(1, 1), 8);
    EXPECT_EQ(sheet.cellTypeCode(2, 1), 12);
    // Number cells may have any code from 14 to 16, so the test fixes the range and not one value.
    EXPECT_GE(sheet.cellTypeCode(3, 1), 14);
    EXPECT_LE(sheet.cellTypeCode(3, 1), 16);
    // Every other type stays clear of the codes that callers read as numbers or pictures.
    for (int c : {4, 5, 6, 7, 8}) {
        int code = sheet.cellTypeCode(c, 1);
        EXPECT_TRUE(code != 8 && code != 10 && code != 12 && (code < 14 || code > 16)) << c;
    }
}

TEST(CellType, TypeRecordIsSharedNotCopied) {
    Sheet sheet;
    // The sheet is enlarged first so that the range down to row 10000 fits.
    sheet.setMaxRows(10000);
    auto combo = std::make_shared<ComboBoxCellType>(0, "A\tB\tC");
    ASSERT_TRUE(sheet.setCellTypeRange(1, 1, 1, 10000, combo));
    // One reference for each of the 10000 cells plus the local pointer makes 10001. A copy per
    // cell would leave the count at 1, and any extra reference kept by the sheet would also break
    // this.
    EXPECT_EQ(combo.use_count(), 10001);
    EXPECT_EQ(sheet.cellType(1, 5000).get(), combo.get());
}

} // namespace
} // namespace spread
