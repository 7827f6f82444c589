#pragma once
// The grid library's functions. Each takes the grid window's handle first; a handle
// that is no live "fpSpread70" window makes the call do nothing and return 0 (null
// for the type-setting functions). 0 is failure throughout.
//
// Addressing: columns and rows from 1; 0 and SS_HEADER (-32767) reach the header row
// and column; range functions take -1 for "every column" or "every row". Counts are
// limited to 100,000 columns and 1,000,000 rows; formulas live in the first 16,384
// columns and 1,048,576 rows.
//
// Texts are 8-bit Windows-1252. Getters that fill a buffer write the text with its
// terminator and return its length; the caller sizes the buffer from the ...Len
// function first.
//
// File names (SSLoadFromFile, SSSaveToFile, SSSetTypePicture) are Windows paths
// (backslashes, a drive prefix standing for the root); the grid maps them to the file
// system itself (win/native_path.h).
#include "spread/formula/custom_function.h"
#include "spread/grid_window.h"
#include "win/gdi.h"
#include "win/types.h"

#include <memory>

namespace spread {
class CellType;
}

#define SS_HEADER (-32767)

// Options of SSSetBool and SSGetBool with a meaning of their own; every other number
// is stored and read back as set.
#define SSB_HEADERCOLCOUNTED 4 // the header column counts as a column where widths are shared
#define SSB_AUTOCALC 7         // a change recomputes what depends on it
#define SSB_REDRAW 8           // screen updates on
#define SSB_CHANGEMADE 30      // set by every user edit, cleared by the application

// The colour value that stands for the grid's default colour: passed as the
// foreground where only a background or a border is set, and as both colours to
// reset a cell's colours.
#define SS_DEFAULT_COLOR 0x8000000B

// Type codes read back by SSGetCellType.
#define SS_TYPE_EDIT 1
#define SS_TYPE_STATICTEXT 5
#define SS_TYPE_BUTTON 7
#define SS_TYPE_PICTURE 8
#define SS_TYPE_COMBOBOX 9
#define SS_TYPE_INTEGER 10
#define SS_TYPE_CHECKBOX 12
#define SS_TYPE_NUMBER 14

// Picture types of the check-box and button pictures: with SS_PICT_HANDLE the
// picture argument is an HBITMAP, or an HICON with SS_PICT_ICON too (the caller keeps
// it: the grid copies its pixels), otherwise it is a picture file name (or null for
// none).
#define SS_PICT_ICON 1
#define SS_PICT_BITMAP 2
#define SS_PICT_HANDLE 4

// Style bits of a picture cell made from a handle: the handle is an icon, or a bitmap.
#define SS_PICTSTYLE_ICON 0x1000
#define SS_PICTSTYLE_BITMAP 0x20

// Enter actions and operation modes the grid knows; others are stored.
#define SS_ENTERACTION_NONE 0    // Enter ends an edit and stays in the cell
#define SS_ENTERACTION_NEXTROW 5 // Enter ends an edit and moves one row down
#define SS_OPMODE_NORMAL 0
#define SS_OPMODE_READONLY 3 // no edits; a click selects the row

// Action keys: 0 clears the active cell (Delete), 1 edits it (F2), 2 toggles its
// check box (space). A key of 0 removes the action.
#define SS_ACTION_CLEAR 0
#define SS_ACTION_EDIT 1
#define SS_ACTION_TOGGLE 2

// The cell-type record: filled by one of the SSSetType* functions, applied by
// SSSetCellType or SSSetCellTypeRange, filled again by SSGetCellType. Copies share
// the type; a picture the record holds is released with the last holder.
struct SSCELLTYPE {
    int Type = 0;   // SS_TYPE_...
    long Style = 0; // the style the type was made with
    std::shared_ptr<const spread::CellType> type;
};
typedef SSCELLTYPE* LPSSCELLTYPE;

struct SSCELLCOORD {
    SS_COORD Col = 0;
    SS_COORD Row = 0;
};
typedef SSCELLCOORD* LPSSCELLCOORD;

// The colours of a button cell.
struct SSBUTTONCOLOR {
    COLORREF Color = SS_DEFAULT_COLOR;
    COLORREF BorderColor = SS_DEFAULT_COLOR;
    COLORREF ShadowColor = SS_DEFAULT_COLOR;
    COLORREF HighlightColor = SS_DEFAULT_COLOR;
    COLORREF TextColor = SS_DEFAULT_COLOR;
};
typedef SSBUTTONCOLOR* LPSSBUTTONCOLOR;

// Size and layout. Widths in the grid's width units (a character), heights in its
// height units; text sizes are measured with the fixed metrics of grid_window.h.
SS_COORD SSGetMaxCols(HWND grid);
SS_COORD SSGetMaxRows(HWND grid);
BOOL SSSetMaxCols(HWND grid, SS_COORD count);
BOOL SSSetMaxRows(HWND grid, SS_COORD count);
BOOL SSSetColWidth(HWND grid, SS_COORD col, double width);
BOOL SSSetColWidthInPixels(HWND grid, SS_COORD col, int pixels);
BOOL SSSetRowHeightInPixels(HWND grid, SS_COORD row, int pixels);
BOOL SSGetColWidthInPixels(HWND grid, SS_COORD col, int* pixels);
BOOL SSGetRowHeightInPixels(HWND grid, SS_COORD row, int* pixels);
BOOL SSSetRowHeight(HWND grid, SS_COORD row, double height);
BOOL SSGetMaxTextCellSize(HWND grid, SS_COORD col, SS_COORD row, double* width, double* height);
BOOL SSGetMaxTextColWidth(HWND grid, SS_COORD col, double* width);
BOOL SSGetMaxTextRowHeight(HWND grid, SS_COORD row, double* height);
BOOL SSGetClientRect(HWND grid, LPRECT rect);
// The scroll bars shown now (0 for one that is hidden).
BOOL SSGetScrollBarSize(HWND grid, short* width, short* height);
BOOL SSSetAutoSizeVisible(HWND grid, SS_COORD visibleCols, SS_COORD visibleRows);

// Cells, values, formulas.
BOOL SSSetData(HWND grid, SS_COORD col, SS_COORD row, LPCSTR text);
int SSGetData(HWND grid, SS_COORD col, SS_COORD row, LPSTR buffer);
int SSGetDataLen(HWND grid, SS_COORD col, SS_COORD row);
BOOL SSSetValue(HWND grid, SS_COORD col, SS_COORD row, LPCSTR text);
int SSGetValue(HWND grid, SS_COORD col, SS_COORD row, LPSTR buffer);
int SSGetValueLen(HWND grid, SS_COORD col, SS_COORD row);
BOOL SSGetFloat(HWND grid, SS_COORD col, SS_COORD row, double* value);
BOOL SSSetCellTag(HWND grid, SS_COORD col, SS_COORD row, LPCSTR tag);
// With no buffer: the tag's length; with one: the tag copied, and its length.
short SSGetCellTag(HWND grid, SS_COORD col, SS_COORD row, LPSTR buffer);
// 0 for a formula that does not parse or names an unknown function: the cell keeps
// its content. With buildDependencies the cell is computed at once, even with
// automatic calculation off.
BOOL SSSetFormula(HWND grid, SS_COORD col, SS_COORD row, LPCSTR formula, BOOL buildDependencies);
// In the current reference style, without "=".
int SSGetFormula(HWND grid, SS_COORD col, SS_COORD row, LPSTR buffer);
int SSGetFormulaLen(HWND grid, SS_COORD col, SS_COORD row);
BOOL SSReCalc(HWND grid);
BOOL SSReCalcCell(HWND grid, SS_COORD col, SS_COORD row);
// Non-zero when the cell holds a formula whose last result is an error value
// (#DIV/0!, #VALUE!, ... and the "no value" of a custom function, which reads back as
// the empty text); 0 for any other cell, a formula not computed yet, and a dead
// handle. A formula that computes the empty text, or a text that looks like an
// error, is no error.
BOOL SSIsFormulaError(HWND grid, SS_COORD col, SS_COORD row);
// Non-zero when the cell holds a formula whose last result is a logical value (TRUE or
// FALSE, as a comparison gives), which reads back as "1" or "0"; 0 otherwise, as above.
BOOL SSIsFormulaLogical(HWND grid, SS_COORD col, SS_COORD row);
// Registering a name again replaces the function. The functions belong to the grid
// window: they survive SSLoadFromFile and SSReset.
BOOL SSAddCustomFunctionExt(HWND grid, LPCSTR name, short minArgs, short maxArgs,
                            SS_CUSTFUNC callback, long flags);
// 0 default (A1), 1 A1, 2 R1C1.
BOOL SSSetRefStyle(HWND grid, short style);

// Cell types: each fills the record and returns it (null on failure; a number type
// also refuses decimals outside 0 to 15 and a minimum above the maximum).
LPSSCELLTYPE SSSetTypeEdit(HWND grid, LPSSCELLTYPE record, long style, int maxLength, short charSet,
                           short charCase);
LPSSCELLTYPE SSSetTypeNumber(HWND grid, LPSSCELLTYPE record, long style, short decimals,
                             double minimum, double maximum, BOOL separator);
LPSSCELLTYPE SSSetTypeStaticText(HWND grid, LPSSCELLTYPE record, long style);
LPSSCELLTYPE SSSetTypeComboBox(HWND grid, LPSSCELLTYPE record, long style, LPCSTR items);
LPSSCELLTYPE SSSetTypeCheckBox(HWND grid, LPSSCELLTYPE record, long style, LPCSTR text,
                               LPCSTR pictUp, WORD pictUpType, LPCSTR pictDown, WORD pictDownType,
                               LPCSTR pictFocusUp, WORD pictFocusUpType, LPCSTR pictFocusDown,
                               WORD pictFocusDownType, LPCSTR pictDisabledUp,
                               WORD pictDisabledUpType, LPCSTR pictDisabledDown,
                               WORD pictDisabledDownType);
LPSSCELLTYPE SSSetTypeButton(HWND grid, LPSSCELLTYPE record, long style, LPCSTR text, LPCSTR pict,
                             short pictType, LPCSTR pictDown, short pictDownType, short buttonType,
                             short shadowSize, LPSSBUTTONCOLOR color);
// The file's picture is read now: the cell keeps it when the file is gone.
LPSSCELLTYPE SSSetTypePicture(HWND grid, LPSSCELLTYPE record, long style, LPCSTR fileName);
// A bitmap handle, or an icon handle when the style has SS_PICTSTYLE_ICON. With
// deleteHandle the grid owns it and deletes (or destroys) it once no cell or record
// uses it any more; without, the grid copies its pixels.
LPSSCELLTYPE SSSetTypePictureHandle(HWND grid, LPSSCELLTYPE record, long style, HANDLE picture,
                                    HPALETTE palette, BOOL deleteHandle);
BOOL SSSetCellType(HWND grid, SS_COORD col, SS_COORD row, LPSSCELLTYPE record);
BOOL SSSetCellTypeRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                        LPSSCELLTYPE record);
BOOL SSGetCellType(HWND grid, SS_COORD col, SS_COORD row, LPSSCELLTYPE record);

// Look.
// The font's description is copied; with deleteFont the grid deletes the handle.
BOOL SSSetFontRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                    HFONT font, BOOL deleteFont);
BOOL SSSetColor(HWND grid, SS_COORD col, SS_COORD row, COLORREF back, COLORREF fore);
BOOL SSGetColor(HWND grid, SS_COORD col, SS_COORD row, COLORREF* back, COLORREF* fore);
BOOL SSSetColorRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                     COLORREF back, COLORREF fore);
BOOL SSSetGrayAreaColor(HWND grid, COLORREF back, COLORREF fore);
BOOL SSSetLockColor(HWND grid, COLORREF back, COLORREF fore);
BOOL SSSetSelColor(HWND grid, COLORREF back, COLORREF fore);
BOOL SSSetBackColorStyle(HWND grid, WORD style);
BOOL SSSetGridColor(HWND grid, COLORREF color);
BOOL SSSetGridType(HWND grid, WORD type);
BOOL SSSetBorder(HWND grid, SS_COORD col, SS_COORD row, WORD type, WORD style, COLORREF color);
BOOL SSSetBorderRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                      WORD type, WORD style, COLORREF color);
BOOL SSSetAppearance(HWND grid, WORD appearance);
BOOL SSSetCellNoteIndicator(HWND grid, WORD indicator);
BOOL SSSetTextTip(HWND grid, WORD status, LONG delay, const LOGFONT* font, COLORREF back,
                  COLORREF fore);
BOOL SSGetTextTip(HWND grid, WORD* status, LONG* delay, LOGFONT* font, COLORREF* back,
                  COLORREF* fore);
BOOL SSSetCursor(HWND grid, WORD type, HCURSOR cursor);

// Locks and spans.
BOOL SSSetLock(HWND grid, SS_COORD col, SS_COORD row, BOOL lock);
BOOL SSSetLockRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                    BOOL lock);
BOOL SSGetLock(HWND grid, SS_COORD col, SS_COORD row);
BOOL SSAddCellSpan(HWND grid, SS_COORD col, SS_COORD row, SS_COORD numCols, SS_COORD numRows);
BOOL SSRemoveCellSpan(HWND grid, SS_COORD col, SS_COORD row);
// Non-zero when the cell lies in a span (the anchor and the size given back).
WORD SSGetCellSpan(HWND grid, SS_COORD col, SS_COORD row, SS_COORD* anchorCol, SS_COORD* anchorRow,
                   SS_COORD* numCols, SS_COORD* numRows);

// Selection, editing, clipboard.
BOOL SSSetActiveCell(HWND grid, SS_COORD col, SS_COORD row);
BOOL SSGetActiveCell(HWND grid, SS_COORD* col, SS_COORD* row);
// -1 stands for a whole row or column. The getter is 0 when no block is selected.
BOOL SSSetSelectBlock(HWND grid, LPSSCELLCOORD upperLeft, LPSSCELLCOORD lowerRight);
BOOL SSGetSelectBlock(HWND grid, LPSSCELLCOORD upperLeft, LPSSCELLCOORD lowerRight);
// 0 outside a notification.
BOOL SSGetCellSendingMsg(HWND grid, SS_COORD* col, SS_COORD* row);
// On: the active cell is edited (0 when it cannot be); off: the edit is taken.
BOOL SSSetEditMode(HWND grid, BOOL on);
BOOL SSGetEditMode(HWND grid);
BOOL SSSetSel(HWND grid, int start, int end);
BOOL SSGetSel(HWND grid, int* start, int* end);
BOOL SSSetEditEnterAction(HWND grid, WORD action);
BOOL SSSetOperationMode(HWND grid, WORD mode);
BOOL SSSetActionKey(HWND grid, WORD action, BOOL shift, BOOL control, WORD key);
// The selected block (or the active cell) as text: tab between cells, CR LF after
// each row. Pasting writes such text from the selection's first cell on as the user
// would (locked cells are skipped), with SSM_DATACHANGE for each changed cell.
BOOL SSClipboardCopy(HWND grid);
BOOL SSClipboardPaste(HWND grid);

// Rows and columns: the counts stay, what is pushed past the end is gone. Formulas
// follow their cells; a reference to a deleted cell becomes #REF!.
BOOL SSInsRow(HWND grid, SS_COORD row);
BOOL SSInsCol(HWND grid, SS_COORD col);
BOOL SSDelRow(HWND grid, SS_COORD row);
BOOL SSDelCol(HWND grid, SS_COORD col);
BOOL SSCopyRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                 SS_COORD toCol, SS_COORD toRow);
BOOL SSSwapRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                 SS_COORD toCol, SS_COORD toRow);

// Options and the whole grid.
BOOL SSSetBool(HWND grid, short option, BOOL value);
BOOL SSGetBool(HWND grid, short option);
// Back to a new grid's content and settings; custom functions stay.
BOOL SSReset(HWND grid);
// All or nothing: a file that cannot be read whole (malformed, cut short, of another
// version, above 256 MiB) leaves the grid as it was. Loading computes nothing: the
// results saved with the sheet are shown until something computes.
BOOL SSLoadFromFile(HWND grid, LPCSTR fileName);
// The whole sheet is always saved (the application passes dataOnly false).
BOOL SSSaveToFile(HWND grid, LPCSTR fileName, BOOL dataOnly);
