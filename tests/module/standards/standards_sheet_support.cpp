/*
 * Puts a live grid control behind a small interface, so that tests can write texts by row and read
 * them back. The sheet is created inside the parent, so the parent comes first and goes last. The
 * readers report the sheet as it stands, so variables lists names once the sheet's variable cells
 * have been collected.
 */
#include "standards_sheet_support.h"

#include "module/grid/grid_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace standards_test {

SheetWindow::SheetWindow() {
    EXPECT_TRUE(parent.CreateEx(0, "Static", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr));
    EXPECT_TRUE(grid_test::createGrid(sheet, parent, 1196));
}

SheetWindow::~SheetWindow() {
    sheet.DestroyWindow();
    parent.DestroyWindow();
}

void SheetWindow::fill(const SheetRows& rows) {
    std::size_t columns = 1;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());
    sheet.SetMaxCols(static_cast<SS_COORD>(columns));
    // Held at one row at least, as the columns are, so an empty list of rows gives a 1 by 1 grid.
    sheet.SetMaxRows(static_cast<SS_COORD>(std::max<std::size_t>(rows.size(), 1)));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (!rows[r][c].empty())
                sheet.SetData(SS_COORD(c + 1), SS_COORD(r + 1), rows[r][c].c_str());
        }
    }
}

std::string SheetWindow::value(int column, int row) {
    // The extra character is room for the terminating zero, which c_str() then leaves out of the
    // result.
    std::string text(static_cast<std::size_t>(sheet.GetValueLen(column, row)) + 1, '\0');
    sheet.GetValue(column, row, text.data());
    return text.c_str();
}

std::string SheetWindow::data(int column, int row) {
    std::string text(static_cast<std::size_t>(sheet.GetDataLen(column, row)) + 1, '\0');
    sheet.GetData(column, row, text.data());
    return text.c_str();
}

std::string SheetWindow::variables() {
    std::string out;
    TsVarCells& cells = sheet.varCells();
    for (int i = 0; i < cells.length(); ++i) {
        out += (i ? " " : "") + cells[i].name.str() + ":" + std::to_string(cells[i].cellType) +
               "@" + std::to_string(cells[i].column) + "," + std::to_string(cells[i].row);
    }
    return out;
}

} // namespace standards_test
