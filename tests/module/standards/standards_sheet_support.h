#pragma once
// A standards sheet on a hidden parent window, filled cell by cell from rows of texts
// (an empty text leaves its cell empty).
#include "standards/standards_ss.h"
#include "win/afxwin.h"

#include <string>
#include <vector>

namespace standards_test {

using SheetRows = std::vector<std::vector<std::string>>;

class SheetWindow {
public:
    SheetWindow();
    ~SheetWindow();
    SheetWindow(const SheetWindow&) = delete;
    SheetWindow& operator=(const SheetWindow&) = delete;

    // The grid is sized to the rows and the longest row, then filled.
    void fill(const SheetRows& rows);
    // The cell's value text and its formatted text.
    std::string value(int column, int row);
    std::string data(int column, int row);
    // The names of the variable cells with their kinds and cells: "W:0@2,3 H:1@1,6".
    std::string variables();

    CWnd parent;
    TsStandardsSS sheet;
};

} // namespace standards_test
