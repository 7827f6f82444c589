/*
 * Wraps calls of the grid control that read a cell's text, give a cell a number or edit type, and
 * search the sheet for a text. The search counts columns and rows from 1.
 */
#include "standards/sheet_cells.h"

#include "grid/tspread.h"

#include <vector>

namespace {

// Number cells of the grids: the style of a number without separator and the widest
// range the grid offers.
constexpr long kNumberStyle = 0x10000000 | 0x100000;
constexpr double kNumberLimit = 99999999999999.0;

} // namespace

bool getSheetCellValue(TSpread& sheet, int column, int row, Qnd_String& text) {
    text.setEmpty();
    if (column > sheet.GetMaxCols() || row > sheet.GetMaxRows())
        return false;
    int length = sheet.GetValueLen(column, row);
    // One byte more than the length holds the closing zero; a length of zero or less still leaves
    // one zero byte, an empty text.
    std::vector<char> buffer(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    sheet.GetValue(column, row, buffer.data());
    text = buffer.data();
    return true;
}

bool setSheetNumberCell(TSpread& sheet, int column, int row, int decimals) {
    SSCELLTYPE type;
    // The type has to be filled before it is applied; if filling fails, the cell is not touched.
    return sheet.SetTypeNumber(&type, kNumberStyle, static_cast<short>(decimals), -kNumberLimit,
                               kNumberLimit, FALSE) &&
           sheet.SetCellType(column, row, &type);
}

bool setSheetEditCell(TSpread& sheet, int column, int row, long style, int maxLength) {
    SSCELLTYPE type;
    return sheet.SetTypeEdit(&type, style, maxLength, 0, 1) &&
           sheet.SetCellTypeRange(column, row, column, row, &type);
}

bool findSheetWhole(TSpread& sheet, const Qnd_String& text, int& column, int& row) {
    const int columns = sheet.GetMaxCols();
    const int rows = sheet.GetMaxRows();
    Qnd_String value;
    // Row by row, so a match in row 1, column 3 wins over one in row 2, column 1. An empty text
    // matches the first empty cell.
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            if (getSheetCellValue(sheet, c, r, value) && value.equal(text, false)) {
                column = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}
