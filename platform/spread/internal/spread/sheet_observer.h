#pragma once
// What a sheet tells the one who keeps formulas on it. The sheet keeps each formula
// cell's text, parsed handle and last result but knows nothing of references; after
// every change that moves or drops cells it calls the observer, which adjusts the
// references of the formulas it parsed (a deleted target becomes #REF!, a copied
// formula's relative references follow the copy) and recomputes what it must.
// Every call comes after the sheet has changed. Indexes are as the sheet uses them:
// columns and rows from 1, 0 for the header row or column.

namespace spread {

struct Range {
    int col1 = 0, row1 = 0, col2 = 0, row2 = 0;
    bool contains(int col, int row) const {
        return col >= col1 && col <= col2 && row >= row1 && row <= row2;
    }
};

class SheetObserver {
public:
    virtual ~SheetObserver() = default;

    // `count` empty rows now stand at `row`; rows from there on moved down by count
    // (those pushed past the row count are gone).
    virtual void onInsertRows(int row, int count) {}
    // Rows row to row + count - 1 are gone; the rows below moved up by count.
    virtual void onDeleteRows(int row, int count) {}
    virtual void onInsertCols(int col, int count) {}
    virtual void onDeleteCols(int col, int count) {}
    // The cells of `from` were copied (formula texts and handles unchanged) to the block
    // whose upper-left cell is (toCol, toRow).
    virtual void onCopyRange(const Range& from, int toCol, int toRow) {}
    // The blocks at `a` and at (toCol, toRow) exchanged their cells.
    virtual void onSwapRange(const Range& a, int toCol, int toRow) {}
    // The cell's formula was dropped: its text was overwritten, it was cleared, or it
    // fell outside a shrunk sheet.
    virtual void onCellCleared(int col, int row) {}
    // The cell's own content changed (its text was set, it was cleared, or a new type
    // reads its text differently): what depends on it is out of date. Comes after
    // onCellCleared when both apply.
    virtual void onCellChanged(int col, int row) {}
    // The whole sheet was replaced by a loaded one or reset: every formula is new.
    virtual void onSheetReplaced() {}
};

} // namespace spread
