// The grid window's typed cells, its reading and writing of cells, columns and rows,
// and its spans.
#include "grid/qnd_spread.h"

#include "core/file_system.h"
#include "frame/dialog_functions.h"
#include "frame/module_globals.h"
#include "grid/grid_functions.h"
#include "win/icon.h"

#include <cstdlib>
#include <vector>

namespace {
constexpr double kNumberLimit = 99999999999999.0;
constexpr COLORREF kDefaultColor = 0x8000000B;
} // namespace

// ---- cell types

bool Qnd_Spread::setEditCells(int c1, int r1, int c2, int r2, long style, int maxLength) {
    return mCreated && setEditCellType(this, c1, r1, c2, r2, style, maxLength);
}

bool Qnd_Spread::setEditRange(int c1, int r1, int c2, int r2) {
    return setEditCells(c1, r1, c2, r2, 0x110000, 200);
}

bool Qnd_Spread::setEditCell(int column, int row) {
    return setEditRange(column, row, column, row);
}

bool Qnd_Spread::makeEditCell(int column, int row) {
    return mCreated && setEditCell(column, row);
}

bool Qnd_Spread::setNumberCells(int c1, int r1, int c2, int r2, int decimals, bool separator) {
    SSCELLTYPE type;
    long style = 0x10000000 + (separator ? 0x400000 : 0x100000);
    // The order matters: SetTypeNumber fills type, which is uninitialised until then, and the &&
    // chain keeps a type that failed to build from reaching the cells.
    return mCreated &&
           SetTypeNumber(&type, style, short(decimals), -kNumberLimit, kNumberLimit, FALSE) &&
           SetCellTypeRange(c1, r1, c2, r2, &type);
}

bool Qnd_Spread::setNumberCell(int column, int row, int decimals, bool separator) {
    return setNumberCells(column, row, column, row, decimals, separator);
}

bool Qnd_Spread::setStaticTextCells(int c1, int r1, int c2, int r2, long style) {
    SSCELLTYPE type;
    return mCreated && SetTypeStaticText(&type, style) && SetCellTypeRange(c1, r1, c2, r2, &type);
}

bool Qnd_Spread::setStaticTextCell(int column, int row, long style) {
    return setStaticTextCells(column, row, column, row, style);
}

// The header cell's own result is dropped, so the answer tells about the rows alone; a grid
// without rows gives true with just the header set.
bool Qnd_Spread::setStaticTextColumn(int column, long style) {
    if (!mCreated)
        return false;
    setStaticTextCell(column, SS_HEADER, style);
    return getMaxRows() < 1 || setStaticTextCells(column, 1, column, getMaxRows(), style);
}

bool Qnd_Spread::setComboCells(int c1, int r1, int c2, int r2, const Qnd_StringArray& items,
                               bool editable) {
    return mCreated && setComboCellType(this, c1, r1, c2, r2, items, 0x100000 + (editable ? 2 : 0));
}

bool Qnd_Spread::setComboCell(int column, int row, const Qnd_StringArray& items, bool editable) {
    return setComboCells(column, row, column, row, items, editable);
}

bool Qnd_Spread::setComboColumn(int column, const Qnd_StringArray& items, bool editable) {
    if (!mCreated || !inColumns(column))
        return false;
    return getMaxRows() < 1 || setComboCells(column, 1, column, getMaxRows(), items, editable);
}

// Makes the cells from column to the grid's right edge one picture cell. With 8 columns and column
// 3 the span takes 8 - 3 + 1 = 6 columns, 3 to 8. Once the file is found the result is true,
// whether or not the picture type could be set.
bool Qnd_Spread::setPictureRow(const Qnd_String& file, int column, int row, int& out) {
    if (!mCreated || !qnd::fileExists(file))
        return false;
    int width = 0, height = 0;
    getBitmapFileSize(CString(file.c_str()), width, height);
    SetRowHeightInPixels(row, height);
    // To the last column: a span reaching past the grid would be refused.
    AddCellSpan(column, row, getMaxCols() - column + 1, 1);
    if (column > 1)
        SetBorder(column - 1, row, 18, 6, kDefaultColor);
    SSCELLTYPE type;
    if (SetTypePicture(&type, 36, file.c_str()))
        SetCellType(column, row, &type);
    out = 0;
    return true;
}

bool Qnd_Spread::setResourcePicture(int column, int row, int resourceId, bool icon) {
    if (!mCreated)
        return false;
    // Loaded without LR_SHARED, so the handle belongs to this method until the cell type takes it.
    // Zero sizes without LR_DEFAULTSIZE keep the resource's own size.
    HANDLE picture = LoadImage(gResourceOverride.GetDefaultResource(), MAKEINTRESOURCE(resourceId),
                               icon ? IMAGE_ICON : IMAGE_BITMAP, 0, 0, 0);
    if (!picture)
        return false;
    SSCELLTYPE type;
    long style = 0x210004 + (icon ? 0x1000 : 0x20);
    // A refused handle would leak, so it is released with the call that fits its kind: DestroyIcon
    // for an icon, DeleteObject for a bitmap.
    if (!SetTypePictureHandle(&type, style, picture, nullptr, TRUE)) {
        if (icon)
            DestroyIcon(static_cast<HICON>(picture));
        else
            DeleteObject(picture);
        return false;
    }
    return SetCellType(column, row, &type) != FALSE;
}

bool Qnd_Spread::setCellLock(int column, int row, bool lock) {
    if (!mCreated)
        return false;
    SetLock(column, row, lock);
    return true;
}

int Qnd_Spread::getCellType(int column, int row) {
    SSCELLTYPE type;
    return mCreated && GetCellType(column, row, &type) ? type.Type : 0;
}

bool Qnd_Spread::markColumn(bool on, int column) {
    if (!mCreated)
        return false;
    mMarkedColumn = on ? column : -1;
    return true;
}

// ---- reading cells

bool Qnd_Spread::getCellText(int column, int row, Qnd_String& out, int kind) {
    // Emptied ahead of the checks, so that a refused read does not leave an earlier text behind.
    out.setEmpty();
    // Just the upper bounds are tested, which lets SS_HEADER through; getColumnHeaders depends on
    // the same kind of test in getRowValues.
    if (!mCreated || column > getMaxCols() || row > getMaxRows())
        return false;
    // Inside the grid an empty cell (or a kind that reads nothing) is still a cell read.
    getGridCellText(this, column, row, out, kind);
    return true;
}

// ---- writing and reading columns and rows

bool Qnd_Spread::setColumnTexts(int column, const Qnd_StringArray& texts, bool asValues) {
    if (!mCreated || column > getMaxCols())
        return false;
    // texts[0] belongs to row 1. The shorter side ends the loop: of five texts three go into a
    // grid of three rows, while two texts leave the third row as it was. Both cases return true.
    for (int i = 0; i < texts.length() && i + 1 <= getMaxRows(); ++i) {
        if (asValues)
            SetValue(column, i + 1, texts[i].c_str());
        else
            SetData(column, i + 1, texts[i].c_str());
    }
    return true;
}

bool Qnd_Spread::setRowTexts(int row, const Qnd_StringArray& texts, bool asValues) {
    if (!mCreated || row > getMaxRows())
        return false;
    for (int i = 0; i < texts.length() && i + 1 <= getMaxCols(); ++i) {
        if (asValues)
            SetValue(i + 1, row, texts[i].c_str());
        else
            SetData(i + 1, row, texts[i].c_str());
    }
    return true;
}

bool Qnd_Spread::setColumnHeaders(const Qnd_StringArray& texts) {
    return setRowTexts(SS_HEADER, texts);
}

bool Qnd_Spread::setRowHeaders(const Qnd_StringArray& texts) {
    return setColumnTexts(SS_HEADER, texts);
}

bool Qnd_Spread::getColumnHeaders(Qnd_StringArray& texts) {
    return getRowValues(SS_HEADER, texts);
}

namespace {
// The count is passed in because AcArray reports length() and std::vector size(). Each lambda
// takes its element by value, which also suits a vector of bool, whose elements are proxies.
template <class Values, class Text>
Qnd_StringArray textsOf(const Values& values, int count, Text text) {
    Qnd_StringArray texts;
    for (int i = 0; i < count; ++i)
        texts.append(text(values[i]));
    return texts;
}
} // namespace

bool Qnd_Spread::setColumnInts(int column, const AcArray<int>& values) {
    return setColumnTexts(column,
                          textsOf(values, values.length(), [](int v) { return Qnd_String(v); }));
}

bool Qnd_Spread::setColumnDoubles(int column, const AcArray<double>& values) {
    return setColumnTexts(
        column, textsOf(values, values.length(), [](double v) { return Qnd_String(v, 2, true); }));
}

bool Qnd_Spread::setColumnBools(int column, const std::vector<bool>& values) {
    return setColumnTexts(column, textsOf(values, int(values.size()),
                                          [](bool v) { return Qnd_String(v ? "1" : "0"); }));
}

// Indexes below 0 or above the row count are written as 0. With 5 rows, -1 and 6 become 0 while 5
// stays. The texts go in through SetValue, not SetData.
bool Qnd_Spread::setColumnIndexes(int column, const AcArray<int>& values) {
    int rows = getMaxRows();
    return setColumnTexts(column,
                          textsOf(values, values.length(),
                                  [rows](int v) { return Qnd_String(v < 0 || v > rows ? 0 : v); }),
                          true);
}

// Gives one text per row, texts[r - 1] for row r. Empty cells are appended too, or the later
// entries would slip out of step with their rows.
bool Qnd_Spread::getColumn(int column, Qnd_StringArray& texts, int kind) {
    texts.setLogicalLength(0);
    if (!mCreated || column > getMaxCols())
        return false;
    for (int r = 1; r <= getMaxRows(); ++r) {
        Qnd_String text;
        getCellText(column, r, text, kind);
        texts.append(text);
    }
    return true;
}

bool Qnd_Spread::getColumnValues(int column, Qnd_StringArray& texts) {
    return getColumn(column, texts, kSpreadValue);
}

bool Qnd_Spread::getColumnTexts(int column, Qnd_StringArray& texts) {
    return getColumn(column, texts, kSpreadText);
}

namespace {
// Appends each value of the column, converted, through add.
template <class Add> bool convertedColumn(Qnd_Spread& grid, int column, Add add) {
    Qnd_StringArray texts;
    if (!grid.getColumnValues(column, texts))
        return false;
    for (const Qnd_String& text : texts)
        add(text);
    return true;
}
} // namespace

// atoi reports no failure: an empty or non-numeric text gives 0 and 12.7 gives 12, so each row has
// an entry.
bool Qnd_Spread::getColumnInts(int column, AcArray<int>& values) {
    values.removeAll();
    return convertedColumn(*this, column,
                           [&](const Qnd_String& t) { values.append(std::atoi(t.c_str())); });
}

bool Qnd_Spread::getColumnDoubles(int column, AcArray<double>& values) {
    values.removeAll();
    return convertedColumn(*this, column,
                           [&](const Qnd_String& t) { values.append(t.toDouble()); });
}

bool Qnd_Spread::getColumnBools(int column, std::vector<bool>& values) {
    values.clear();
    return convertedColumn(*this, column,
                           [&](const Qnd_String& t) { values.push_back(t.equal("1", true)); });
}

bool Qnd_Spread::getColumnIndexes(int column, AcArray<int>& values) {
    return getColumnInts(column, values);
}

bool Qnd_Spread::getRowValues(int row, Qnd_StringArray& texts) {
    texts.setLogicalLength(0);
    if (!mCreated || row > getMaxRows())
        return false;
    for (int c = 1; c <= getMaxCols(); ++c) {
        Qnd_String text;
        getCellText(c, row, text, kSpreadValue);
        texts.append(text);
    }
    return true;
}

bool Qnd_Spread::getRows(Qnd_Array<Qnd_StringArray>& rows) {
    rows.setLogicalLength(0);
    if (!mCreated)
        return false;
    for (int r = 1; r <= getMaxRows(); ++r) {
        Qnd_StringArray texts;
        getRowValues(r, texts);
        rows.append(texts);
    }
    return true;
}

// Row 0 is let through as well as the data rows. The loop starts at column 1, so the row's own
// header keeps its text.
bool Qnd_Spread::clearRow(int row) {
    if (!mCreated || row < 0 || row > getMaxRows())
        return false;
    for (int c = 1; c <= getMaxCols(); ++c)
        SetValue(c, row, "");
    return true;
}

bool Qnd_Spread::clearRows(int first, int last) {
    bool cleared = mCreated;
    // clearRow stands first in the &&, so a failure does not stop the rows after it. Rows 4 to 6
    // of a five-row grid empty 4 and 5 and return false.
    for (int r = first; r <= last; ++r)
        cleared = clearRow(r) && cleared;
    return cleared;
}

bool Qnd_Spread::setCellInt(int column, int row, int value) {
    return mCreated && SetValue(column, row, Qnd_String(value).c_str());
}

bool Qnd_Spread::setCellDouble(int column, int row, double value) {
    return mCreated && SetData(column, row, Qnd_String(value, 2, true).c_str());
}

// value is written even when the read fails, as 0 from the empty text, so the result has to be
// checked to tell that from a cell holding 0.
bool Qnd_Spread::getCellInt(int column, int row, int& value) {
    Qnd_String text;
    bool read = getCellText(column, row, text, kSpreadValue);
    value = std::atoi(text.c_str());
    return read;
}

bool Qnd_Spread::getCellDouble(int column, int row, double& value) {
    Qnd_String text;
    bool read = getCellText(column, row, text, kSpreadValue);
    value = text.toDouble();
    return read;
}

// ---- spans

bool Qnd_Spread::mergeEqualCells(int column) {
    if (!mCreated || column < 0 || column > getMaxCols())
        return false;
    // Spans from an earlier merge go first; otherwise they would still join cells whose values now
    // differ.
    removeColumnSpans(column);
    Qnd_String previous;
    int run = 1;
    int rows = getMaxRows();
    // A row that differs closes the run above it. For A, A, B the run is 2 at row 3, so the span
    // starts at 3 - 2 = 1 and covers two rows.
    for (int r = 1; r <= rows; ++r) {
        Qnd_String value;
        getCellText(column, r, value, kSpreadValue);
        // An empty previous value matches nothing, so neighbouring empty cells stay apart.
        if (!previous.isEmpty() && value.equal(previous, false)) {
            ++run;
            continue;
        }
        if (run > 1)
            AddCellSpan(column, r - run, 1, run);
        previous = value;
        run = 1;
    }
    // No differing row follows the last run, so it is closed here. With 5 rows and a run of 3 it
    // starts at 5 + 1 - 3 = 3.
    if (run > 1)
        AddCellSpan(column, rows + 1 - run, 1, run);
    return true;
}

// Any cell of the span will do: GetCellSpan finds the anchor, and RemoveCellSpan is given that. A
// cell outside any span gives false.
bool Qnd_Spread::removeSpanAt(int column, int row) {
    SS_COORD anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
    if (!mCreated || !GetCellSpan(column, row, &anchorCol, &anchorRow, &cols, &rows))
        return false;
    return RemoveCellSpan(anchorCol, anchorRow) != FALSE;
}

// Goes by removeSpanAt, so a span that merely reaches into this column is removed whole, other
// columns included. Rows without a span do not affect the result.
bool Qnd_Spread::removeColumnSpans(int column) {
    if (!mCreated || column < 0 || column > getMaxCols())
        return false;
    for (int r = 1; r <= getMaxRows(); ++r)
        removeSpanAt(column, r);
    return true;
}

// Columns and rows both start at 1, so spans lying wholly in the headers, such as the one
// setCheckBoxColumn can add, remain.
bool Qnd_Spread::removeAllSpans() {
    if (!mCreated)
        return false;
    for (int c = 1; c <= getMaxCols(); ++c)
        removeColumnSpans(c);
    return true;
}
