#pragma once
// Qnd_Spread: the grid window on which every table of the module is built. A dialog
// holds a static placeholder in its template and createOverCtrl puts the grid in its
// place under its control id. Columns and rows count from 1; the header row and the
// header column have the index SS_HEADER (-32767).
//
// Until createOverCtrl has run, reads report failure (false, -1, empty out-values)
// and writes do nothing. Row and column arguments past the counts give false with
// nothing changed.
//
// The grid tells its parent what the user does with the notifications of
// grid/spread_notification.h. Every row or column edit made here sets the grid's
// changes-made option (30), which isModified reads and the saving code clears.
#include "acad/ac_array.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"
#include "grid/tspread.h"
#include "win/cstring.h"

#include <vector>

class PopupMenuBuilder;

// Entry kinds of the grid's context menu (setContextMenu).
enum SpreadMenuKind {
    kSpreadMenuSeparator = 1,
    kSpreadMenuCopy = 2,
    kSpreadMenuPaste = 3,
    kSpreadMenuInsertRow = 4,
    kSpreadMenuDeleteRow = 5,
    kSpreadMenuInsertColumn = 6,
    kSpreadMenuDeleteColumn = 7,
    kSpreadMenuCheckAll = 8,
    kSpreadMenuUncheckAll = 9,
};

// Exit codes of checkTabExit, as the dialogs' Tab handling reads them.
enum SpreadTabExit {
    kSpreadTabStay = 0,     // the grid handles the key
    kSpreadTabNotHere = 1,  // not a Tab in this grid
    kSpreadTabForward = 2,  // leave to the next control
    kSpreadTabBackward = 3, // leave to the previous control
};

// What getCellText reads.
enum SpreadTextKind {
    kSpreadText = 0,
    kSpreadFormula = 1,
    kSpreadTag = 2,
    kSpreadValue = 3,
};

class Qnd_Spread : public TSpread {
    DECLARE_DYNAMIC(Qnd_Spread)
public:
    Qnd_Spread();
    ~Qnd_Spread() override;

    // ---- creation and look
    // The placeholder (the parent's child with this id) is replaced by the grid in its
    // rectangle, shrunk by 5 left and right and 20 top and bottom unless exactPosition.
    // True when the grid window was created.
    bool createOverCtrl(CWnd* parent, int controlId, bool exactPosition);
    bool isCreated() const { return mCreated; }
    int controlId() const { return mControlId; }
    // Mode 1: option 13 on, Enter ends an edit in its cell; mode 0: option 13 off,
    // Enter moves one row down; other modes set only the looks.
    bool setDefaultLook(int mode);
    // Column fitting applied by fitColumns and on every resize: 0 none; 1 equal widths;
    // 2 fitted to the texts; 3 (columns, percent): the first (last, when negative)
    // columns share that percentage; 4 (column, pixels): one fixed column; 5 the
    // listed columns (0 the header column) at the paired widths.
    void setFitMode(int mode, int value1 = 0, int value2 = 0);
    void setFitModeWidths(int mode, const AcArray<int>& columns, const AcArray<int>& widths);
    void fitColumns();

    // ---- fonts
    // The grid font's face and height, used from the next font application on.
    void setFontName(const Qnd_String& face);
    void setFontHeight(int height);
    void applyFonts(bool refreshTips);
    void setHeaderFonts();
    // The font goes to the grid, which deletes it when it is done.
    bool setFontRange(int c1, int r1, int c2, int r2, const Qnd_String& face, int height, bool bold,
                      bool refreshTips);
    bool formatRow(int row, bool header);
    bool formatColumn(int column, bool header);

    // ---- fitting to text
    bool fitColumnWidth(int column, bool skipPictures);
    bool fitRowHeight(int row);
    void fitColumnWidthsToText(bool skipPictures);
    void fitRowHeightsToText();
    void fitAllToText();
    double getTextWidth(int column, int row);
    double getColumnTextWidth(int column);
    // Pixel widths of the header column and every column.
    int getColumnsWidth();
    void fillWidthWithColumn(int column);

    // ---- counts
    int getMaxRows();
    int getMaxCols();
    // New rows take the cell types and looks of the old last row whatever the flag;
    // new columns take those of the old last column only when copyFormat is set. The
    // copies start empty of data, formulas, tags and header texts either way.
    bool setMaxRows(int count, bool copyFormat);
    bool setMaxCols(int count, bool copyFormat);

    // ---- cell types
    bool setEditCells(int c1, int r1, int c2, int r2, long style, int maxLength);
    bool setEditRange(int c1, int r1, int c2, int r2);
    bool setEditCell(int column, int row);
    bool makeEditCell(int column, int row);
    bool setNumberCells(int c1, int r1, int c2, int r2, int decimals, bool separator);
    bool setNumberCell(int column, int row, int decimals, bool separator);
    bool setStaticTextCell(int column, int row, long style);
    bool setStaticTextColumn(int column, long style);
    bool setComboCells(int c1, int r1, int c2, int r2, const Qnd_StringArray& items, bool editable);
    bool setComboCell(int column, int row, const Qnd_StringArray& items, bool editable);
    bool setComboColumn(int column, const Qnd_StringArray& items, bool editable);
    // The bitmap file as a picture cell spanning the row from the column to the last
    // one, the row as high as the picture; out is set to 0.
    bool setPictureRow(const Qnd_String& file, int column, int row, int& out);
    // A bitmap (or icon) of the module's resources as a picture cell.
    bool setResourcePicture(int column, int row, int resourceId, bool icon);
    bool setCellLock(int column, int row, bool lock);
    int getCellType(int column, int row);
    bool markColumn(bool on, int column);
    int markedColumn() const { return mMarkedColumn; }

    // ---- cells, columns, rows
    // True for every cell inside the counts (the header index too), also an empty one.
    bool getCellText(int column, int row, Qnd_String& out, int kind);
    bool setColumnHeaders(const Qnd_StringArray& texts);
    bool setRowHeaders(const Qnd_StringArray& texts);
    bool getColumnHeaders(Qnd_StringArray& texts);
    // Text i goes into row (column) i + 1 as far as both reach.
    bool setColumnTexts(int column, const Qnd_StringArray& texts, bool asValues = false);
    bool setRowTexts(int row, const Qnd_StringArray& texts, bool asValues = false);
    bool setColumnInts(int column, const AcArray<int>& values);
    bool setColumnDoubles(int column, const AcArray<double>& values);
    bool setColumnBools(int column, const std::vector<bool>& values);
    // Numbers outside 0 to the row count are written as 0.
    bool setColumnIndexes(int column, const AcArray<int>& values);
    bool getColumn(int column, Qnd_StringArray& texts, int kind);
    bool getColumnValues(int column, Qnd_StringArray& texts);
    bool getColumnTexts(int column, Qnd_StringArray& texts);
    bool getColumnInts(int column, AcArray<int>& values);
    bool getColumnDoubles(int column, AcArray<double>& values);
    bool getColumnBools(int column, std::vector<bool>& values);
    bool getColumnIndexes(int column, AcArray<int>& values);
    bool getRowValues(int row, Qnd_StringArray& texts);
    bool getRows(Qnd_Array<Qnd_StringArray>& rows);
    bool clearRow(int row);
    bool clearRows(int first, int last);
    bool setCellInt(int column, int row, int value);
    bool setCellDouble(int column, int row, double value);
    bool getCellInt(int column, int row, int& value);
    bool getCellDouble(int column, int row, double& value);

    // ---- spans
    // Runs of equal, non-empty values down the column become one span each.
    bool mergeEqualCells(int column);
    bool removeSpanAt(int column, int row);
    bool removeColumnSpans(int column);
    bool removeAllSpans();

    // ---- selection and search
    // Makes (1, 1) active when the grid has no active cell.
    bool getActiveCell(int& column, int& row);
    bool getEditSelection(int& start, int& end);
    bool setSelection(int c1, int r1, int c2, int r2);
    bool selectRow(int row);
    // The selected block; the active cell as both corners when none is selected.
    // -1 stands for every column or row.
    bool getSelection(int& c1, int& r1, int& c2, int& r2);
    int getSelectedCol();
    int getSelectedRow();
    bool lockColumn(int column);
    bool findInRow(const Qnd_String& text, bool part, int row, int startColumn, int& column);
    bool find(const Qnd_String& text, bool part, int startColumn, int startRow, int& column,
              int& row);
    bool findPart(const Qnd_String& text, int startColumn, int startRow, int& column, int& row);
    bool findWhole(const Qnd_String& text, int startColumn, int startRow, int& column, int& row);
    bool findInCell(const Qnd_String& text, int column, int row, int start, int& position);
    bool selectFoundText(const Qnd_String& text, int column, int row, int start);
    bool replaceInCell(int column, int row, const Qnd_String& text, const Qnd_String& replacement);

    // ---- check boxes and buttons
    bool setCheckBoxColumn(int column, bool border, bool headerOverTwo);
    bool setCheckBoxCell(int column, int row, bool border);
    bool setCheckBoxRow(const Qnd_StringArray& labels, const std::vector<bool>& states, int row);
    bool setCheck(int column, int row, bool on);
    // False for a cell that holds neither "1" nor "0".
    bool getCheck(int column, int row, bool& on);
    bool setCheckInSelection(bool on);
    // The target cell of a row is locked while the row's check box is off.
    bool linkCheckColumn(int checkColumn, int targetColumn);
    bool applyCheckLock(int checkColumn, int targetColumn, int row);
    bool setButtonColumn(int column, const Qnd_String& text, bool headerOverTwo);
    bool setButtonCell(int column, int row, const Qnd_String& text);

    // ---- rows and columns
    // Cell types and looks of one row (column) onto another, header cell included;
    // the target keeps no data of the source.
    bool copyRowFormat(int fromRow, int toRow);
    bool copyColumnFormat(int fromColumn, int toColumn);
    // row may be the row count + 1 (an append). With askName the user names the
    // header first; a cancelled prompt still inserts, with the prompt's text as name.
    bool insertRow(int row, bool askName, bool copyFormat);
    bool insertColumn(int column, bool askName, bool copyFormat);
    // The new row's number; -1 when not created.
    int appendRow(bool copyFormat);
    bool insertRowAfterSelection(bool copyFormat);
    bool deleteRow(int row);
    bool deleteColumn(int column);
    bool deleteSelectedRow();
    bool moveRows(int firstRow, int lastRow, int targetRow);
    bool moveSelectedRowUp();
    bool moveSelectedRowDown();
    // The text input prompt for a header name (row true: a row's); true when the
    // user confirmed. name holds the prompt's text either way (the initial text when
    // cancelled).
    bool askHeaderName(Qnd_String& name, bool row);

    // ---- changes, visibility, focus
    void setModified(bool on);
    bool isModified();
    bool getF8Option();
    void setF8Option(bool on);
    bool isVisible();
    void hide();
    void show();
    bool focusIsGrid();
    bool getFirstFreeCell(int& column, int& row);
    bool getLastFreeCell(int& column, int& row);
    bool activateEdgeCell(bool first);
    // Whether a Tab key leaves the grid (SpreadTabExit in code). The grid asks the
    // dialog for Tab by the same rule, so Tab moves from cell to cell and leaves the
    // grid at its exit cells also in a dialog that does not ask checkTabExit itself.
    bool checkTabExit(UINT key, int& code);

    // ---- sheet settings (grid/sheet_setup.h)
    // A new sheet set up with the named settings set, whose font face and height then
    // become the grid font on every cell.
    bool setupWithSettings(const CString& settingsName);
    // The sheet variables in the grid's settings replaced by these names and values.
    bool storeVariables(const Qnd_StringArray& names, const Qnd_StringArray& values);

    // ---- context menu
    void setContextMenu(const AcArray<int>& kinds);
    void deleteContextMenu();
    void runMenuAction(int position);

    // F3 and F5: the find dialog's find next and replace (the first press opens the
    // dialog, grid/dlg_find_replace.h); F8 switches option 13.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnOwnDataChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool setStaticTextCells(int c1, int r1, int c2, int r2, long style);
    void fitToText();
    bool setCheckBoxType(int c1, int r1, int c2, int r2);
    bool setButtonCells(int c1, int r1, int c2, int r2, const Qnd_String& text);
    bool loadCheckBoxPictures();
    // Copies one row's (column's) cells and empties the target's data again.
    bool copyFormatOnly(int c1, int r1, int c2, int r2, int toColumn, int toRow);
    void emptyCells(int c1, int r1, int c2, int r2);
    bool inColumns(int column) { return column >= 1 && column <= getMaxCols(); }
    bool inRows(int row) { return row >= 1 && row <= getMaxRows(); }
    bool isFreeCell(int column, int row, int& anchorColumn);

    bool mCreated = false;
    int mControlId = 0;
    Qnd_String mFontName = "Tahoma";
    int mFontHeight = 15;
    int mFitMode = 0;
    CBitmap* mCheckedPicture = nullptr;
    CBitmap* mUncheckedPicture = nullptr;
    PopupMenuBuilder* mContextMenu = nullptr;
    AcArray<int> mMenuKinds;
    bool mF8Allowed = true;
    int mFitValue1 = 0;
    int mFitValue2 = 0;
    AcArray<int> mFitColumns;
    AcArray<int> mFitWidths;
    int mMarkedColumn = -1;
    int mCheckColumn = -1;
    int mTargetColumn = -1;
};
