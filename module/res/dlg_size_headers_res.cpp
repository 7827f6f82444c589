/*
 * Registers a fixed-size dialog that pairs four entry fields, for the counts and the header sizes,
 * with two grids for the names. The hints above the grids start empty.
 */
#include "res/dlg_size_headers_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgSizeHeadersResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // There is no ES_NUMBER here, so the fields take any text and the code reading them decides
    // what counts as a number.
    constexpr DWORD kNumber = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    win::DialogTemplate t;
    t.id = IDD_DLG_SIZE_HEADERS;
    t.cx = 320;
    t.cy = 220;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Size";
    // The two grids are created straight from the template by their class name, so "fpSpread70"
    // must be a registered window class before the dialog is created. The other resource grids
    // start as a Static placeholder instead.
    t.items = {
        {IDC_SIZE_COLUMNS_LABEL, "Static", "Columns", 7, 9, 90, 8, kChild | SS_LEFT},
        {IDC_SIZE_COLUMNS, "Edit", "", 100, 7, 40, 12, kNumber},
        {IDC_SIZE_ROWS_LABEL, "Static", "Rows", 7, 25, 90, 8, kChild | SS_LEFT},
        {IDC_SIZE_ROWS, "Edit", "", 100, 23, 40, 12, kNumber},
        {IDC_SIZE_HEIGHT_LABEL, "Static", "Header height", 160, 9, 100, 8, kChild | SS_LEFT},
        {IDC_SIZE_HEADER_HEIGHT, "Edit", "", 263, 7, 50, 12, kNumber},
        {IDC_SIZE_WIDTH_LABEL, "Static", "Header width", 160, 25, 100, 8, kChild | SS_LEFT},
        {IDC_SIZE_HEADER_WIDTH, "Edit", "", 263, 23, 50, 12, kNumber},
        {IDC_SIZE_NAMES_HINT, "Static", "", 7, 42, 306, 18, kChild | SS_LEFT},
        {IDC_SIZE_COLUMN_NAMES, "fpSpread70", "", 7, 62, 306, 40, kChild | WS_TABSTOP},
        {IDC_SIZE_ROWS_HINT, "Static", "", 7, 106, 306, 8, kChild | SS_LEFT},
        {IDC_SIZE_ROW_NAMES, "fpSpread70", "", 7, 116, 120, 80, kChild | WS_TABSTOP},
        {IDOK, "Button", "OK", 209, 199, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 263, 199, 50, 14, kChild | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
