/*
 * Builds the template of the cutting-stock dialog and registers it under IDD_DLG_CSP2. The set
 * controls are on top, three framed table areas fill the middle, and the closing and run buttons
 * form the bottom row. The tables are plain Static controls that mark where the grids go.
 */
#include "res/dlg_csp2_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgCSP2Resource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    win::DialogTemplate t;
    t.id = IDD_DLG_CSP2;
    t.cx = 420;
    t.cy = 230;
    // WS_THICKFRAME makes the border draggable, so the positions below describe just the initial
    // layout.
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "Cutting stock";
    // The outer frame spans 7 to 415 and holds three inner frames, at 12 to 142, 146 to 278 and
    // 282 to 410. Add and delete buttons start at the left edge of their grid, 18 units apart. The
    // file buttons end at its right edge: in the middle table 257 + 16 equals 151 + 122, both 273.
    // A grid that changes width therefore needs its buttons moved too.
    t.items = {
        {IDC_CSP2_SET_LABEL, "Static", "Set:", 7, 9, 30, 8, kChild | SS_LEFT},
        {IDC_CSP2_SET, "ComboBox", "", 40, 7, 250, 100, kButton | WS_VSCROLL | CBS_DROPDOWNLIST},
        {IDC_CSP2_NEW_SET, "Button", "New", 300, 6, 55, 14, kButton},
        {IDC_CSP2_DELETE_SET, "Button", "Delete", 360, 6, 55, 14, kButton},
        {IDC_CSP2_TABLES, "Button", "Tables", 7, 26, 408, 176, kChild | BS_GROUPBOX},
        {IDC_CSP2_LEFT_GROUP, "Button", "Left", 12, 36, 130, 162, kChild | BS_GROUPBOX},
        {IDC_CSP2_LEFT_GRID, "Static", "", 17, 46, 120, 128, kChild | SS_LEFT},
        {IDC_CSP2_LEFT_ADD, "Button", "", 17, 178, 16, 14, kButton},
        {IDC_CSP2_LEFT_DELETE, "Button", "", 35, 178, 16, 14, kButton},
        {IDC_CSP2_MIDDLE_GROUP, "Button", "Middle", 146, 36, 132, 162, kChild | BS_GROUPBOX},
        {IDC_CSP2_MIDDLE_GRID, "Static", "", 151, 46, 122, 128, kChild | SS_LEFT},
        {IDC_CSP2_MIDDLE_ADD, "Button", "", 151, 178, 16, 14, kButton},
        {IDC_CSP2_MIDDLE_DELETE, "Button", "", 169, 178, 16, 14, kButton},
        {IDC_CSP2_OPEN_SHP, "Button", "", 239, 178, 16, 14, kButton},
        {IDC_CSP2_SAVE_SHP, "Button", "", 257, 178, 16, 14, kButton},
        {IDC_CSP2_RIGHT_GROUP, "Button", "Right", 282, 36, 128, 162, kChild | BS_GROUPBOX},
        {IDC_CSP2_RIGHT_GRID, "Static", "", 287, 46, 118, 128, kChild | SS_LEFT},
        {IDC_CSP2_RIGHT_ADD, "Button", "", 287, 178, 16, 14, kButton},
        {IDC_CSP2_RIGHT_DELETE, "Button", "", 305, 178, 16, 14, kButton},
        {IDC_CSP2_OPEN_BUY, "Button", "", 371, 178, 16, 14, kButton},
        {IDC_CSP2_SAVE_BUY, "Button", "", 389, 178, 16, 14, kButton},
        {IDOK, "Button", "OK", 7, 210, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 61, 210, 50, 14, kButton},
        {IDC_CSP2_ASK_NAMES, "Button", "Ask", 240, 212, 110, 10, kButton | BS_AUTOCHECKBOX},
        {IDC_CSP2_RUN, "Button", "Run", 360, 210, 55, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}
