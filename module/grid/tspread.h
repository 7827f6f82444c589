#pragma once
// TSpread: the window of the grid library ("fpSpread70") as a CWnd. It adds no state:
// every member forwards the library function of its name (with the prefix "SS")
// for this window, passing the arguments unchanged and returning the library's
// result unchanged. A member called before the window exists passes a null handle,
// and the library then does nothing and returns 0.
#include "spread/ss.h"
#include "win/afxwin.h"

// Options that the application passes to SSSetBool in several places and that the
// library stores and reads back without a meaning of its own (the ones it gives a
// meaning are the SSB_... of spread/ss.h), named for what the application uses them
// for.
// On in the grids whose formulas the application computes: standards sheets, the
// formula dialog's grid and sheets set up from their settings; the standard look,
// parameter grids and string tables switch it off.
constexpr int kOptionComputeSheet = 12;
// Switched by F8 where the grid allows it (Qnd_Spread::getF8Option); the find dialog
// keeps it on while it is open, and standards sheets are loaded with it on.
constexpr int kOptionF8 = 13;
// On in the list of the spreadsheet-mapping page; the find dialog switches it off.
constexpr int kOptionListGrid = 20;

// The font that the application gives grid cells, bold (FW_BOLD) on headers and
// normal (FW_NORMAL) on cells: its face, and its height where a grid has no height
// of its own.
constexpr const char* kGridFontFace = "Tahoma";
constexpr int kGridFontHeight = 15;

class TSpread : public CWnd {
    DECLARE_DYNAMIC(TSpread)
public:
    TSpread();
    ~TSpread() override;

    // The child window of class "fpSpread70", no text; non-zero on success.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Where the procedure of the window class, saved when the window was subclassed,
    // is kept.
    virtual WNDPROC* GetSuperWndProcAddr();

    SS_COORD GetMaxCols();
    SS_COORD GetMaxRows();
    BOOL SetMaxCols(SS_COORD count);
    BOOL SetMaxRows(SS_COORD count);
    BOOL SetColWidth(SS_COORD col, double width);
    BOOL SetColWidthInPixels(SS_COORD col, int pixels);
    BOOL SetRowHeightInPixels(SS_COORD row, int pixels);
    BOOL GetColWidthInPixels(SS_COORD col, int* pixels);
    BOOL GetRowHeightInPixels(SS_COORD row, int* pixels);
    BOOL SetRowHeight(SS_COORD row, double height);
    BOOL GetMaxTextCellSize(SS_COORD col, SS_COORD row, double* width, double* height);
    BOOL GetMaxTextColWidth(SS_COORD col, double* width);
    BOOL GetMaxTextRowHeight(SS_COORD row, double* height);
    BOOL GetClientRect(LPRECT rect);
    BOOL GetScrollBarSize(short* width, short* height);
    BOOL SetAutoSizeVisible(SS_COORD visibleCols, SS_COORD visibleRows);
    BOOL SetData(SS_COORD col, SS_COORD row, LPCSTR text);
    int GetData(SS_COORD col, SS_COORD row, LPSTR buffer);
    int GetDataLen(SS_COORD col, SS_COORD row);
    BOOL SetValue(SS_COORD col, SS_COORD row, LPCSTR text);
    int GetValue(SS_COORD col, SS_COORD row, LPSTR buffer);
    int GetValueLen(SS_COORD col, SS_COORD row);
    BOOL GetFloat(SS_COORD col, SS_COORD row, double* value);
    BOOL SetCellTag(SS_COORD col, SS_COORD row, LPCSTR tag);
    short GetCellTag(SS_COORD col, SS_COORD row, LPSTR buffer);
    BOOL SetFormula(SS_COORD col, SS_COORD row, LPCSTR formula, BOOL buildDependencies);
    int GetFormula(SS_COORD col, SS_COORD row, LPSTR buffer);
    int GetFormulaLen(SS_COORD col, SS_COORD row);
    BOOL ReCalc();
    BOOL ReCalcCell(SS_COORD col, SS_COORD row);
    BOOL AddCustomFunctionExt(LPCSTR name, short minArgs, short maxArgs, SS_CUSTFUNC callback,
                              long flags);
    BOOL SetRefStyle(short style);
    LPSSCELLTYPE SetTypeEdit(LPSSCELLTYPE record, long style, int maxLength, short charSet,
                             short charCase);
    LPSSCELLTYPE SetTypeNumber(LPSSCELLTYPE record, long style, short decimals, double minimum,
                               double maximum, BOOL separator);
    LPSSCELLTYPE SetTypeStaticText(LPSSCELLTYPE record, long style);
    LPSSCELLTYPE SetTypeComboBox(LPSSCELLTYPE record, long style, LPCSTR items);
    LPSSCELLTYPE SetTypeCheckBox(LPSSCELLTYPE record, long style, LPCSTR text, LPCSTR pictUp,
                                 WORD pictUpType, LPCSTR pictDown, WORD pictDownType,
                                 LPCSTR pictFocusUp, WORD pictFocusUpType, LPCSTR pictFocusDown,
                                 WORD pictFocusDownType, LPCSTR pictDisabledUp,
                                 WORD pictDisabledUpType, LPCSTR pictDisabledDown,
                                 WORD pictDisabledDownType);
    LPSSCELLTYPE SetTypeButton(LPSSCELLTYPE record, long style, LPCSTR text, LPCSTR pict,
                               short pictType, LPCSTR pictDown, short pictDownType,
                               short buttonType, short shadowSize, LPSSBUTTONCOLOR color);
    LPSSCELLTYPE SetTypePicture(LPSSCELLTYPE record, long style, LPCSTR fileName);
    LPSSCELLTYPE SetTypePictureHandle(LPSSCELLTYPE record, long style, HANDLE picture,
                                      HPALETTE palette, BOOL deleteHandle);
    BOOL SetCellType(SS_COORD col, SS_COORD row, LPSSCELLTYPE record);
    BOOL SetCellTypeRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                          LPSSCELLTYPE record);
    BOOL GetCellType(SS_COORD col, SS_COORD row, LPSSCELLTYPE record);
    BOOL SetFontRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, HFONT font,
                      BOOL deleteFont);
    BOOL SetColor(SS_COORD col, SS_COORD row, COLORREF back, COLORREF fore);
    BOOL GetColor(SS_COORD col, SS_COORD row, COLORREF* back, COLORREF* fore);
    BOOL SetColorRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, COLORREF back,
                       COLORREF fore);
    BOOL SetGrayAreaColor(COLORREF back, COLORREF fore);
    BOOL SetLockColor(COLORREF back, COLORREF fore);
    BOOL SetSelColor(COLORREF back, COLORREF fore);
    BOOL SetBackColorStyle(WORD style);
    BOOL SetGridColor(COLORREF color);
    BOOL SetGridType(WORD type);
    BOOL SetBorder(SS_COORD col, SS_COORD row, WORD type, WORD style, COLORREF color);
    BOOL SetBorderRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, WORD type,
                        WORD style, COLORREF color);
    BOOL SetAppearance(WORD appearance);
    BOOL SetCellNoteIndicator(WORD indicator);
    BOOL SetTextTip(WORD status, LONG delay, const LOGFONT* font, COLORREF back, COLORREF fore);
    BOOL GetTextTip(WORD* status, LONG* delay, LOGFONT* font, COLORREF* back, COLORREF* fore);
    BOOL SetCursor(WORD type, HCURSOR cursor);
    BOOL SetLock(SS_COORD col, SS_COORD row, BOOL lock);
    BOOL SetLockRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, BOOL lock);
    BOOL GetLock(SS_COORD col, SS_COORD row);
    BOOL AddCellSpan(SS_COORD col, SS_COORD row, SS_COORD numCols, SS_COORD numRows);
    BOOL RemoveCellSpan(SS_COORD col, SS_COORD row);
    WORD GetCellSpan(SS_COORD col, SS_COORD row, SS_COORD* anchorCol, SS_COORD* anchorRow,
                     SS_COORD* numCols, SS_COORD* numRows);
    BOOL SetActiveCell(SS_COORD col, SS_COORD row);
    BOOL GetActiveCell(SS_COORD* col, SS_COORD* row);
    BOOL SetSelectBlock(LPSSCELLCOORD upperLeft, LPSSCELLCOORD lowerRight);
    BOOL GetSelectBlock(LPSSCELLCOORD upperLeft, LPSSCELLCOORD lowerRight);
    BOOL GetCellSendingMsg(SS_COORD* col, SS_COORD* row);
    BOOL SetEditMode(BOOL on);
    BOOL GetEditMode();
    BOOL SetSel(int start, int end);
    BOOL GetSel(int* start, int* end);
    BOOL SetEditEnterAction(WORD action);
    BOOL SetOperationMode(WORD mode);
    BOOL SetActionKey(WORD action, BOOL shift, BOOL control, WORD key);
    BOOL ClipboardCopy();
    BOOL ClipboardPaste();
    BOOL InsRow(SS_COORD row);
    BOOL InsCol(SS_COORD col);
    BOOL DelRow(SS_COORD row);
    BOOL DelCol(SS_COORD col);
    BOOL CopyRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, SS_COORD toCol,
                   SS_COORD toRow);
    BOOL SwapRange(SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, SS_COORD toCol,
                   SS_COORD toRow);
    BOOL SetBool(short option, BOOL value);
    BOOL GetBool(short option);
    BOOL Reset();
    BOOL LoadFromFile(LPCSTR fileName);
    BOOL SaveToFile(LPCSTR fileName, BOOL dataOnly);
};
