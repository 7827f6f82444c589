#pragma once
// The grid's sheet: a sparse store of cells with the sheet's counts, column widths,
// row heights, spans and options. No window: the grid window wraps one sheet.
//
// Addressing: columns and rows from 1; 0 and kHeader (-32767) address the header row
// and the header column, and (0, 0) is the corner cell, which keeps a tag like any
// cell. A cell address outside the counts is refused (false, nothing changed). Range
// operations also take -1 for "every column" or "every row" (1 to the count).
//
// Sizes: column widths are kept in the grid's width units, one unit being the width of
// a character of the default font, kPixelsPerWidthUnit pixels; row heights in height
// units of kPixelsPerHeightUnit pixels each. Pixel conversions round to the nearest.
#include "spread/cell.h"
#include "spread/sheet_observer.h"
#include "spread/sparse_line.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace spread {

struct Span {
    int col = 0, row = 0, cols = 1, rows = 1;
    bool contains(int c, int r) const {
        return c >= col && c < col + cols && r >= row && r < row + rows;
    }
    bool operator==(const Span&) const = default;
};

class Sheet {
public:
    static constexpr int kHeader = -32767;
    static constexpr int kMaxRowsLimit = 1000000;
    static constexpr int kMaxColsLimit = 100000;
    static constexpr int kDefaultMaxCols = 500;
    static constexpr int kDefaultMaxRows = 500;
    static constexpr double kPixelsPerWidthUnit = 8.0;
    static constexpr double kPixelsPerHeightUnit = 4.0 / 3.0;
    static constexpr double kDefaultColWidth = 9.0;   // 72 pixels
    static constexpr double kDefaultRowHeight = 12.0; // 16 pixels

    // Option numbers the sheet gives a meaning; every other number is stored as set.
    enum Option {
        HeaderColumnCounted = 4, // the header column counts as a column in width sharing
        AutoCalc = 7,            // a change recomputes its dependents
        Redraw = 8,              // screen updates on
        Modified = 30,           // the user changed the sheet since it was last saved
    };

    // The observer belongs to the sheet object, not to its content: a copy starts
    // without one, and assigning another sheet's content keeps this sheet's observer.
    Sheet();
    Sheet(const Sheet&) = default;
    Sheet& operator=(const Sheet&) = default;
    Sheet(Sheet&&) noexcept = default;
    Sheet& operator=(Sheet&&) noexcept = default;

    // Back to a new sheet's state (counts, cells, sizes, spans, options); the observer stays.
    void reset();

    // Counts.
    int maxCols() const { return int(cols_.size()) - 1; }
    int maxRows() const { return maxRows_; }
    // False above the limit or below 0. Shrinking discards what lies beyond.
    bool setMaxCols(int count);
    bool setMaxRows(int count);

    // Cell texts. Setting data or a value replaces a formula.
    bool setData(int col, int row, std::string_view text);
    bool setValue(int col, int row, std::string_view text);
    std::string data(int col, int row) const;
    std::string value(int col, int row) const;
    // True when the cell's value is a number.
    bool getFloat(int col, int row, double& out) const;
    bool setTag(int col, int row, std::string_view tag);
    std::string tag(int col, int row) const;
    bool clearCell(int col, int row);

    // Types.
    bool setCellType(int col, int row, CellTypePtr type);
    bool setCellTypeRange(int col1, int row1, int col2, int row2, CellTypePtr type);
    const CellTypePtr& cellType(int col, int row) const; // the default type for a plain cell
    int cellTypeCode(int col, int row) const { return cellType(col, row)->typeCode(); }

    // Locks.
    bool setLock(int col, int row, bool locked) { return setLockRange(col, row, col, row, locked); }
    bool setLockRange(int col1, int row1, int col2, int row2, bool locked);
    bool locked(int col, int row) const;

    // Looks.
    bool setColor(int col, int row, uint32_t back, uint32_t fore) {
        return setColorRange(col, row, col, row, back, fore);
    }
    bool setColorRange(int col1, int row1, int col2, int row2, uint32_t back, uint32_t fore);
    bool getColor(int col, int row, uint32_t& back, uint32_t& fore) const;
    bool setBorder(int col, int row, uint32_t type, uint32_t style, uint32_t color) {
        return setBorderRange(col, row, col, row, type, style, color);
    }
    bool setBorderRange(int col1, int row1, int col2, int row2, uint32_t type, uint32_t style,
                        uint32_t color);
    Border border(int col, int row) const;
    bool setFontRange(int col1, int row1, int col2, int row2, const Font& font);
    Font font(int col, int row) const; // the default font for a cell without one
    const Font& defaultFont() const { return defaultFont_; }
    void setDefaultFont(const Font& font) { defaultFont_ = font; }

    // Formulas: the text and the last result; the program that computes them belongs
    // to the formula engine. A formula cell's value and data come from its result.
    bool setFormula(int col, int row, std::string_view text);
    std::string formula(int col, int row) const;
    bool setResult(int col, int row, const CellResult& result);
    // The same for a number, the common result, made in place: beside the cell only,
    // the extra block is written when the result is read. Inline: a recalculation
    // makes one call per formula.
    bool setNumberResult(int col, int row, double number) {
        Cell* c = const_cast<Cell*>(cell(col, row));
        return c && c->setNumberResult(number);
    }
    // The same for the formula cells of one column, rows first, first + 1, ... up to
    // count: how many from the first now hold their numbers; it stops at a cell that
    // is missing or holds no formula.
    int setNumberResults(int col, int first, const double* numbers, int count);
    CellResult result(int col, int row) const;

    // Spans. A span may not overlap another one; adding at an existing anchor replaces it.
    bool addSpan(int col, int row, int cols, int rows);
    bool removeSpan(int anchorCol, int anchorRow);
    // True when the cell lies in a span; `out` receives it.
    bool getSpan(int col, int row, Span& out) const;
    const std::vector<Span>& spans() const { return spans_; }

    // Sizes; index 0 (or kHeader) is the header column or row.
    bool setColWidth(int col, double units);
    double colWidth(int col) const;
    bool setColWidthInPixels(int col, int pixels) {
        return setColWidth(col, pixels / kPixelsPerWidthUnit);
    }
    int colWidthInPixels(int col) const;
    bool setRowHeight(int row, double units);
    double rowHeight(int row) const;
    bool setRowHeightInPixels(int row, int pixels) {
        return setRowHeight(row, pixels / kPixelsPerHeightUnit);
    }
    int rowHeightInPixels(int row) const;

    // Rows and columns. Insertion keeps the counts: what is pushed past the last row or
    // column is gone. Everything moves with its row or column: cells with their types,
    // tags and looks, spans, heights and widths. Index 1 to the count; count >= 1.
    bool insertRows(int row, int count = 1);
    bool deleteRows(int row, int count = 1);
    bool insertCols(int col, int count = 1);
    bool deleteCols(int col, int count = 1);

    // Block operations; the target block must lie inside the sheet. Overlapping blocks
    // are read whole before anything is written. In an overlapping swap the first block
    // lands at the target and the cells it displaced fill the room it left
    // (spread/block_swap.h).
    bool copyRange(int col1, int row1, int col2, int row2, int toCol, int toRow);
    bool swapRange(int col1, int row1, int col2, int row2, int toCol, int toRow);

    // Options.
    void setOption(int option, int value);
    bool option(int option) const;
    bool autoCalc() const { return option(AutoCalc); }
    bool redraw() const { return option(Redraw); }
    bool modified() const { return option(Modified); }
    bool headerColumnCounted() const { return option(HeaderColumnCounted); }

    void setObserver(SheetObserver* observer) { observer_.p = observer; }
    SheetObserver* observer() const { return observer_.p; }

    // The sheet file (sheet_file.cpp). Options and the observer are not part of it.
    // A load that fails leaves the sheet exactly as it was.
    bool save(std::string& bytes) const;
    bool load(const std::string& bytes);
    bool saveFile(const std::string& nativePath) const;
    bool loadFile(const std::string& nativePath);

    // Direct access for readers, writers and painters; null for an untouched cell.
    [[gnu::always_inline]] const Cell* cell(int col, int row) const {
        if (col >= 1 && row >= 1 && col <= maxCols() && row <= maxRows_)
            return cols_[size_t(col)].find(row); // the common case, without normalizing
        return headerOrOutside(col, row);
    }
    template <class F>
    void forEachCell(F&& f) const // column by column, rows ascending
    {
        for (size_t c = 0; c < cols_.size(); ++c)
            for (const auto& e : cols_[c].entries())
                f(int(c), int(e.index), e.item);
    }
    // The stored cells of a block (clipped to the sheet), column by column; empty
    // cells are skipped.
    template <class F> void forEachCellIn(int col1, int row1, int col2, int row2, F&& f) const {
        col1 = std::max(normalizeIndex(col1), 0), row1 = std::max(normalizeIndex(row1), 0);
        col2 = std::min(normalizeIndex(col2), maxCols()),
        row2 = std::min(normalizeIndex(row2), maxRows_);
        for (int c = col1; c <= col2; ++c)
            cols_[size_t(c)].forRange(row1, row2, [&](int r, const Cell& cell) { f(c, r, cell); });
    }
    const SparseLine<double>& colWidths() const { return colWidths_; }
    const SparseLine<double>& rowHeights() const { return rowHeights_; }

    size_t cellCount() const;
    // Bytes of memory the sheet holds (cells, their heap texts and extras, sizes, spans).
    size_t memoryUsage() const;

private:
    friend struct SheetFile;

    bool normalize(int& col, int& row) const;
    // The cell, made when missing; the address is inside the sheet. A column never
    // holds more cells than the sheet has rows (and the header row).
    Cell& cellAt(int col, int row) { return cols_[size_t(col)].at(row, size_t(maxRows_) + 1); }
    const Cell* headerOrOutside(int col, int row) const;
    bool normalizeRange(int& col1, int& row1, int& col2, int& row2) const;
    static int normalizeIndex(int index) { return index == kHeader ? 0 : index; }
    template <class F> void forRangeCells(int col1, int row1, int col2, int row2, F&& f);
    void restyle(int col1, int row1, int col2, int row2,
                 const std::function<void(CellStyle&)>& change);
    void setStoredText(int col, int row, std::string text);
    void eraseIfBlank(int col, int row);
    void clipSpans();
    std::vector<std::pair<int, int>> formulaCellsIn(int col1, int row1, int col2, int row2) const;
    void notifyCleared(const std::vector<std::pair<int, int>>& cells);
    using Block = std::vector<std::pair<std::pair<int, int>, Cell>>;
    Block takeBlock(int col1, int row1, int col2, int row2, bool erase);
    void putBlock(const Block& block, int dCol, int dRow);

    std::vector<SparseLine<Cell>> cols_; // index 0: the header column
    int maxRows_ = kDefaultMaxRows;
    SparseLine<double> colWidths_;
    SparseLine<double> rowHeights_;
    std::vector<Span> spans_;
    std::map<int, int> options_;
    Font defaultFont_;
    struct ObserverSlot {
        SheetObserver* p = nullptr;
        ObserverSlot() = default;
        ObserverSlot(const ObserverSlot&) noexcept {}
        ObserverSlot& operator=(const ObserverSlot&) noexcept { return *this; }
        SheetObserver* operator->() const { return p; }
        explicit operator bool() const { return p != nullptr; }
    } observer_;
};

} // namespace spread
