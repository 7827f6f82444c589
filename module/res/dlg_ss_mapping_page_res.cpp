/*
 * Registers a page with two group boxes, one above the other, each holding a Static that marks the
 * place of a grid. The page has no OK or Cancel of its own.
 */
#include "res/dlg_ss_mapping_page_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgSSMappingPageResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    win::DialogTemplate t;
    t.id = IDD_DLG_SS_MAPPING_PAGE;
    t.cx = 266;
    t.cy = 249;
    // A bare child without WS_VISIBLE: it needs a parent window, and stays hidden until it is
    // shown explicitly.
    t.style = WS_CHILD;
    t.items = {
        {IDC_SS_MAPPING_SHEETS_GROUP, "Button", "", 7, 4, 252, 110, kChild | BS_GROUPBOX},
        {IDC_SS_MAPPING_SHEETS_GRID, "Static", "", 12, 14, 200, 96, kChild | SS_LEFT},
        {IDC_SS_MAPPING_ADD, "Button", "Add", 216, 14, 38, 14, kButton},
        {IDC_SS_MAPPING_REMOVE, "Button", "Remove", 216, 32, 38, 14, kButton},
        {IDC_SS_MAPPING_UP, "Button", "", 216, 54, 18, 14, kButton},
        {IDC_SS_MAPPING_DOWN, "Button", "", 236, 54, 18, 14, kButton},
        {IDC_SS_MAPPING_VARS_GROUP, "Button", "", 7, 118, 252, 126, kChild | BS_GROUPBOX},
        {IDC_SS_MAPPING_VARS_GRID, "Static", "", 12, 128, 242, 112, kChild | SS_LEFT},
    };
    win::registerDialogTemplate(module, t);
}
