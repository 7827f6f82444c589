/*
 * Presents the spreadsheet library's C functions as members of an MFC window class. Apart from
 * construction, Create and GetSuperWndProcAddr, the members pass their arguments on together with
 * m_hWnd and return the library's result unchanged. The object keeps no copy of cells or settings,
 * so each question goes to the window itself. Create, or another way of attaching a window, has to
 * come first, because m_hWnd is null until then. Arguments are not checked here: cell ranges and
 * buffer sizes are the caller's responsibility.
 */
#include "grid/tspread.h"

// Supplies the run-time class information behind IsKindOf, without creation by name or
// serialisation. It needs the matching DECLARE_DYNAMIC in the class.
IMPLEMENT_DYNAMIC(TSpread, CWnd)

TSpread::TSpread() = default;
// Nothing of its own to release; CWnd's destructor destroys a window that is still attached.
TSpread::~TSpread() = default;

// The window class must be registered before this call, or no window is made. CWnd::Create makes
// child windows, so a parent is needed and the style must not contain WS_POPUP.
BOOL TSpread::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(spread::kGridClassName, nullptr, style, rect, parent, id, nullptr);
}

// MFC keeps the grid's original window procedure at this address when it subclasses the window,
// and passes on to it the messages that no handler takes.
WNDPROC* TSpread::GetSuperWndProcAddr() {
    return &m_pfnSuper;
}

// The count leaves out header column 0, so data columns run from 1 to this number; rows work
// alike.
SS_COORD TSpread::GetMaxCols() {
    return ::SSGetMaxCols(m_hWnd);
}

SS_COORD TSpread::GetMaxRows() {
    return ::SSGetMaxRows(m_hWnd);
}

// Set the size before applying types, fonts or locks to ranges up to the last column or row, as
// setupSheet does.
BOOL TSpread::SetMaxCols(SS_COORD count) {
    return ::SSSetMaxCols(m_hWnd, count);
}

BOOL TSpread::SetMaxRows(SS_COORD count) {
    return ::SSSetMaxRows(m_hWnd, count);
}

// The width is a double in the library's own measure; SetColWidthInPixels takes whole pixels
// instead.
BOOL TSpread::SetColWidth(SS_COORD col, double width) {
    return ::SSSetColWidth(m_hWnd, col, width);
}

BOOL TSpread::SetColWidthInPixels(SS_COORD col, int pixels) {
    return ::SSSetColWidthInPixels(m_hWnd, col, pixels);
}

BOOL TSpread::SetRowHeightInPixels(SS_COORD row, int pixels) {
    return ::SSSetRowHeightInPixels(m_hWnd, row, pixels);
}

// The width arrives through the pointer, while the return value is the library's BOOL and not a
// size.
BOOL TSpread::GetColWidthInPixels(SS_COORD col, int* pixels) {
    return ::SSGetColWidthInPixels(m_hWnd, col, pixels);
}

BOOL TSpread::GetRowHeightInPixels(SS_COORD row, int* pixels) {
    return ::SSGetRowHeightInPixels(m_hWnd, row, pixels);
}

BOOL TSpread::SetRowHeight(SS_COORD row, double height) {
    return ::SSSetRowHeight(m_hWnd, row, height);
}

// The sizes arrive as doubles, the type that SetColWidth and SetRowHeight take, not as pixels.
BOOL TSpread::GetMaxTextCellSize(SS_COORD col, SS_COORD row, double* width, double* height) {
    return ::SSGetMaxTextCellSize(m_hWnd, col, row, width, height);
}

BOOL TSpread::GetMaxTextColWidth(SS_COORD col, double* width) {
    return ::SSGetMaxTextColWidth(m_hWnd, col, width);
}

BOOL TSpread::GetMaxTextRowHeight(SS_COORD row, double* height) {
    return ::SSGetMaxTextRowHeight(m_hWnd, row, height);
}

// Hides CWnd's function of the same name, which is not virtual. A call through a CWnd pointer
// therefore gets the plain window's client area and does not ask the grid library.
BOOL TSpread::GetClientRect(LPRECT rect) {
    return ::SSGetClientRect(m_hWnd, rect);
}

BOOL TSpread::GetScrollBarSize(short* width, short* height) {
    return ::SSGetScrollBarSize(m_hWnd, width, height);
}

BOOL TSpread::SetAutoSizeVisible(SS_COORD visibleCols, SS_COORD visibleRows) {
    return ::SSSetAutoSizeVisible(m_hWnd, visibleCols, visibleRows);
}

BOOL TSpread::SetData(SS_COORD col, SS_COORD row, LPCSTR text) {
    return ::SSSetData(m_hWnd, col, row, text);
}

// The buffer comes without its size, so the library cannot know where it ends. Ask GetDataLen
// first and allow one more byte for the closing zero.
int TSpread::GetData(SS_COORD col, SS_COORD row, LPSTR buffer) {
    return ::SSGetData(m_hWnd, col, row, buffer);
}

int TSpread::GetDataLen(SS_COORD col, SS_COORD row) {
    return ::SSGetDataLen(m_hWnd, col, row);
}

BOOL TSpread::SetValue(SS_COORD col, SS_COORD row, LPCSTR text) {
    return ::SSSetValue(m_hWnd, col, row, text);
}

// The buffer must be sized with GetValueLen, not GetDataLen, because the two forms of a cell's
// content need not be equally long.
int TSpread::GetValue(SS_COORD col, SS_COORD row, LPSTR buffer) {
    return ::SSGetValue(m_hWnd, col, row, buffer);
}

int TSpread::GetValueLen(SS_COORD col, SS_COORD row) {
    return ::SSGetValueLen(m_hWnd, col, row);
}

// Delivers the cell's number through the pointer, with no text buffer to size.
BOOL TSpread::GetFloat(SS_COORD col, SS_COORD row, double* value) {
    return ::SSGetFloat(m_hWnd, col, row, value);
}

// The tag of cell (0, 0) holds the text of SheetSettings, so writing anything else there loses the
// sheet's settings.
BOOL TSpread::SetCellTag(SS_COORD col, SS_COORD row, LPCSTR tag) {
    return ::SSSetCellTag(m_hWnd, col, row, tag);
}

// A null buffer asks for the length alone, as SheetSettings::readFromGrid does before it
// allocates. The length is a short and so cannot exceed 32767.
short TSpread::GetCellTag(SS_COORD col, SS_COORD row, LPSTR buffer) {
    return ::SSGetCellTag(m_hWnd, col, row, buffer);
}

BOOL TSpread::SetFormula(SS_COORD col, SS_COORD row, LPCSTR formula, BOOL buildDependencies) {
    return ::SSSetFormula(m_hWnd, col, row, formula, buildDependencies);
}

// Takes a bare buffer like GetData; its length comes from GetFormulaLen.
int TSpread::GetFormula(SS_COORD col, SS_COORD row, LPSTR buffer) {
    return ::SSGetFormula(m_hWnd, col, row, buffer);
}

int TSpread::GetFormulaLen(SS_COORD col, SS_COORD row) {
    return ::SSGetFormulaLen(m_hWnd, col, row);
}

BOOL TSpread::ReCalc() {
    return ::SSReCalc(m_hWnd);
}

BOOL TSpread::ReCalcCell(SS_COORD col, SS_COORD row) {
    return ::SSReCalcCell(m_hWnd, col, row);
}

// The library calls the function later, when formulas using the name are computed, so the callback
// has to stay valid after this call returns.
BOOL TSpread::AddCustomFunctionExt(LPCSTR name, short minArgs, short maxArgs, SS_CUSTFUNC callback,
                                   long flags) {
    return ::SSAddCustomFunctionExt(m_hWnd, name, minArgs, maxArgs, callback, flags);
}

BOOL TSpread::SetRefStyle(short style) {
    return ::SSSetRefStyle(m_hWnd, style);
}

// Fills the record and leaves the cells alone, as the other SetType members do. The type reaches
// the sheet when the record is passed to SetCellType or SetCellTypeRange.
LPSSCELLTYPE TSpread::SetTypeEdit(LPSSCELLTYPE record, long style, int maxLength, short charSet,
                                  short charCase) {
    return ::SSSetTypeEdit(m_hWnd, record, style, maxLength, charSet, charCase);
}

LPSSCELLTYPE TSpread::SetTypeNumber(LPSSCELLTYPE record, long style, short decimals, double minimum,
                                    double maximum, BOOL separator) {
    return ::SSSetTypeNumber(m_hWnd, record, style, decimals, minimum, maximum, separator);
}

LPSSCELLTYPE TSpread::SetTypeStaticText(LPSSCELLTYPE record, long style) {
    return ::SSSetTypeStaticText(m_hWnd, record, style);
}

LPSSCELLTYPE TSpread::SetTypeComboBox(LPSSCELLTYPE record, long style, LPCSTR items) {
    return ::SSSetTypeComboBox(m_hWnd, record, style, items);
}

// Six pictures, each followed by its type: up, down, focus up, focus down, disabled up and
// disabled down. The pairs have the same argument types, so two pairs in the wrong order still
// compile.
LPSSCELLTYPE TSpread::SetTypeCheckBox(LPSSCELLTYPE record, long style, LPCSTR text, LPCSTR pictUp,
                                      WORD pictUpType, LPCSTR pictDown, WORD pictDownType,
                                      LPCSTR pictFocusUp, WORD pictFocusUpType,
                                      LPCSTR pictFocusDown, WORD pictFocusDownType,
                                      LPCSTR pictDisabledUp, WORD pictDisabledUpType,
                                      LPCSTR pictDisabledDown, WORD pictDisabledDownType) {
    return ::SSSetTypeCheckBox(m_hWnd, record, style, text, pictUp, pictUpType, pictDown,
                               pictDownType, pictFocusUp, pictFocusUpType, pictFocusDown,
                               pictFocusDownType, pictDisabledUp, pictDisabledUpType,
                               pictDisabledDown, pictDisabledDownType);
}

// Picture types are short here but WORD in SetTypeCheckBox. The two shorts after them, buttonType
// and shadowSize, can also be swapped without a complaint from the compiler.
LPSSCELLTYPE TSpread::SetTypeButton(LPSSCELLTYPE record, long style, LPCSTR text, LPCSTR pict,
                                    short pictType, LPCSTR pictDown, short pictDownType,
                                    short buttonType, short shadowSize, LPSSBUTTONCOLOR color) {
    return ::SSSetTypeButton(m_hWnd, record, style, text, pict, pictType, pictDown, pictDownType,
                             buttonType, shadowSize, color);
}

LPSSCELLTYPE TSpread::SetTypePicture(LPSSCELLTYPE record, long style, LPCSTR fileName) {
    return ::SSSetTypePicture(m_hWnd, record, style, fileName);
}

// Takes a picture already in memory, where SetTypePicture takes a file name. deleteHandle settles
// who deletes the picture; just one side may, since a handle must not be freed twice.
LPSSCELLTYPE TSpread::SetTypePictureHandle(LPSSCELLTYPE record, long style, HANDLE picture,
                                           HPALETTE palette, BOOL deleteHandle) {
    return ::SSSetTypePictureHandle(m_hWnd, record, style, picture, palette, deleteHandle);
}

BOOL TSpread::SetCellType(SS_COORD col, SS_COORD row, LPSSCELLTYPE record) {
    return ::SSSetCellType(m_hWnd, col, row, record);
}

// Both corners belong to the block: (1, 1) to (6, 11) covers 66 cells with one record.
BOOL TSpread::SetCellTypeRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                               LPSSCELLTYPE record) {
    return ::SSSetCellTypeRange(m_hWnd, col1, row1, col2, row2, record);
}

BOOL TSpread::GetCellType(SS_COORD col, SS_COORD row, LPSSCELLTYPE record) {
    return ::SSGetCellType(m_hWnd, col, row, record);
}

// With deleteFont FALSE the font remains the caller's to delete, as setSheetFonts uses it. Index 0
// reaches the headers: row 0 for column headers, column 0 for row headers.
BOOL TSpread::SetFontRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, HFONT font,
                           BOOL deleteFont) {
    return ::SSSetFontRange(m_hWnd, col1, row1, col2, row2, font, deleteFont);
}

// The background comes before the text colour in this class's colour members. Both are COLORREF,
// so the compiler does not notice an exchange.
BOOL TSpread::SetColor(SS_COORD col, SS_COORD row, COLORREF back, COLORREF fore) {
    return ::SSSetColor(m_hWnd, col, row, back, fore);
}

BOOL TSpread::GetColor(SS_COORD col, SS_COORD row, COLORREF* back, COLORREF* fore) {
    return ::SSGetColor(m_hWnd, col, row, back, fore);
}

BOOL TSpread::SetColorRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                            COLORREF back, COLORREF fore) {
    return ::SSSetColorRange(m_hWnd, col1, row1, col2, row2, back, fore);
}

BOOL TSpread::SetGrayAreaColor(COLORREF back, COLORREF fore) {
    return ::SSSetGrayAreaColor(m_hWnd, back, fore);
}

BOOL TSpread::SetLockColor(COLORREF back, COLORREF fore) {
    return ::SSSetLockColor(m_hWnd, back, fore);
}

BOOL TSpread::SetSelColor(COLORREF back, COLORREF fore) {
    return ::SSSetSelColor(m_hWnd, back, fore);
}

BOOL TSpread::SetBackColorStyle(WORD style) {
    return ::SSSetBackColorStyle(m_hWnd, style);
}

BOOL TSpread::SetGridColor(COLORREF color) {
    return ::SSSetGridColor(m_hWnd, color);
}

BOOL TSpread::SetGridType(WORD type) {
    return ::SSSetGridType(m_hWnd, type);
}

// type and style are both WORD and keep this order in SetBorderRange too.
BOOL TSpread::SetBorder(SS_COORD col, SS_COORD row, WORD type, WORD style, COLORREF color) {
    return ::SSSetBorder(m_hWnd, col, row, type, style, color);
}

BOOL TSpread::SetBorderRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, WORD type,
                             WORD style, COLORREF color) {
    return ::SSSetBorderRange(m_hWnd, col1, row1, col2, row2, type, style, color);
}

BOOL TSpread::SetAppearance(WORD appearance) {
    return ::SSSetAppearance(m_hWnd, appearance);
}

BOOL TSpread::SetCellNoteIndicator(WORD indicator) {
    return ::SSSetCellNoteIndicator(m_hWnd, indicator);
}

// Sets status, delay, font and colours together. To change one of them, read the others with
// GetTextTip first and pass them back.
BOOL TSpread::SetTextTip(WORD status, LONG delay, const LOGFONT* font, COLORREF back,
                         COLORREF fore) {
    return ::SSSetTextTip(m_hWnd, status, delay, font, back, fore);
}

BOOL TSpread::GetTextTip(WORD* status, LONG* delay, LOGFONT* font, COLORREF* back, COLORREF* fore) {
    return ::SSGetTextTip(m_hWnd, status, delay, font, back, fore);
}

// Inside this class the plain name SetCursor means this member; the Windows function of that name
// needs a leading ::.
BOOL TSpread::SetCursor(WORD type, HCURSOR cursor) {
    return ::SSSetCursor(m_hWnd, type, cursor);
}

BOOL TSpread::SetLock(SS_COORD col, SS_COORD row, BOOL lock) {
    return ::SSSetLock(m_hWnd, col, row, lock);
}

// Both corners are included; lockColumn passes the same column twice and rows 1 to the last.
BOOL TSpread::SetLockRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, BOOL lock) {
    return ::SSSetLockRange(m_hWnd, col1, row1, col2, row2, lock);
}

BOOL TSpread::GetLock(SS_COORD col, SS_COORD row) {
    return ::SSGetLock(m_hWnd, col, row);
}

// The size is given as counts, not as a second corner: 3 columns from column 2 cover columns 2 to
// 4.
BOOL TSpread::AddCellSpan(SS_COORD col, SS_COORD row, SS_COORD numCols, SS_COORD numRows) {
    return ::SSAddCellSpan(m_hWnd, col, row, numCols, numRows);
}

BOOL TSpread::RemoveCellSpan(SS_COORD col, SS_COORD row) {
    return ::SSRemoveCellSpan(m_hWnd, col, row);
}

// The anchor cell and the size come back through the four pointers, apart from the returned WORD.
WORD TSpread::GetCellSpan(SS_COORD col, SS_COORD row, SS_COORD* anchorCol, SS_COORD* anchorRow,
                          SS_COORD* numCols, SS_COORD* numRows) {
    return ::SSGetCellSpan(m_hWnd, col, row, anchorCol, anchorRow, numCols, numRows);
}

BOOL TSpread::SetActiveCell(SS_COORD col, SS_COORD row) {
    return ::SSSetActiveCell(m_hWnd, col, row);
}

// A false result makes Qnd_Spread::getActiveCell choose cell (1, 1) instead.
BOOL TSpread::GetActiveCell(SS_COORD* col, SS_COORD* row) {
    return ::SSGetActiveCell(m_hWnd, col, row);
}

// The corners are passed by pointer. Qnd_Spread::selectRow gives -1 as the first column to take in
// the whole row.
BOOL TSpread::SetSelectBlock(LPSSCELLCOORD upperLeft, LPSSCELLCOORD lowerRight) {
    return ::SSSetSelectBlock(m_hWnd, upperLeft, lowerRight);
}

BOOL TSpread::GetSelectBlock(LPSSCELLCOORD upperLeft, LPSSCELLCOORD lowerRight) {
    return ::SSGetSelectBlock(m_hWnd, upperLeft, lowerRight);
}

BOOL TSpread::GetCellSendingMsg(SS_COORD* col, SS_COORD* row) {
    return ::SSGetCellSendingMsg(m_hWnd, col, row);
}

BOOL TSpread::SetEditMode(BOOL on) {
    return ::SSSetEditMode(m_hWnd, on);
}

BOOL TSpread::GetEditMode() {
    return ::SSGetEditMode(m_hWnd);
}

// Positions count characters in the text being edited, so selectFoundText switches edit mode on
// first. The end lies one past the last selected character.
BOOL TSpread::SetSel(int start, int end) {
    return ::SSSetSel(m_hWnd, start, end);
}

BOOL TSpread::GetSel(int* start, int* end) {
    return ::SSGetSel(m_hWnd, start, end);
}

BOOL TSpread::SetEditEnterAction(WORD action) {
    return ::SSSetEditEnterAction(m_hWnd, action);
}

BOOL TSpread::SetOperationMode(WORD mode) {
    return ::SSSetOperationMode(m_hWnd, mode);
}

BOOL TSpread::SetActionKey(WORD action, BOOL shift, BOOL control, WORD key) {
    return ::SSSetActionKey(m_hWnd, action, shift, control, key);
}

BOOL TSpread::ClipboardCopy() {
    return ::SSClipboardCopy(m_hWnd);
}

BOOL TSpread::ClipboardPaste() {
    return ::SSClipboardPaste(m_hWnd);
}

BOOL TSpread::InsRow(SS_COORD row) {
    return ::SSInsRow(m_hWnd, row);
}

BOOL TSpread::InsCol(SS_COORD col) {
    return ::SSInsCol(m_hWnd, col);
}

BOOL TSpread::DelRow(SS_COORD row) {
    return ::SSDelRow(m_hWnd, row);
}

BOOL TSpread::DelCol(SS_COORD col) {
    return ::SSDelCol(m_hWnd, col);
}

// The target is named by a single cell, and its size follows from the source: columns 2 to 4
// copied to column 6 fill columns 6 to 8.
BOOL TSpread::CopyRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, SS_COORD toCol,
                        SS_COORD toRow) {
    return ::SSCopyRange(m_hWnd, col1, row1, col2, row2, toCol, toRow);
}

BOOL TSpread::SwapRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, SS_COORD toCol,
                        SS_COORD toRow) {
    return ::SSSwapRange(m_hWnd, col1, row1, col2, row2, toCol, toRow);
}

// One entry for the grid's switches, chosen by number: SpreadRedrawGuard turns redrawing off and
// on through it, and saveSheet clears the changes-made mark.
BOOL TSpread::SetBool(short option, BOOL value) {
    return ::SSSetBool(m_hWnd, option, value);
}

BOOL TSpread::GetBool(short option) {
    return ::SSGetBool(m_hWnd, option);
}

BOOL TSpread::Reset() {
    return ::SSReset(m_hWnd);
}

// The file brings its own corner cell tag, so a SheetSettings object read before no longer matches
// the grid and has to be read again.
BOOL TSpread::LoadFromFile(LPCSTR fileName) {
    return ::SSLoadFromFile(m_hWnd, fileName);
}

// saveSheet passes FALSE as dataOnly, and takes a FALSE result as the sign to restore the old tag.
BOOL TSpread::SaveToFile(LPCSTR fileName, BOOL dataOnly) {
    return ::SSSaveToFile(m_hWnd, fileName, dataOnly);
}
