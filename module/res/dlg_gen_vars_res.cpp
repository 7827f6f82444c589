/*
 * Builds and registers a resizable dialog template made of two similar blocks, one above the
 * other, each a framed grid with its four buttons to the right.
 */
#include "res/dlg_gen_vars_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgGenVarsResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    win::DialogTemplate t;
    t.id = IDD_DLG_GEN_VARS;
    t.cx = 310;
    t.cy = 284;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "General variables";
    // The second block starts 134 units below the first (4 to 138), but its frame and grid are 6
    // units shorter. Its add and remove buttons therefore move by only 128, from 100 to 228 and
    // from 118 to 246, to stay near the bottom of the grid. The up and down buttons have no text
    // because they show icons.
    t.items = {
        {IDC_GEN_VARS_DWG_GROUP, "Button", "Drawings", 7, 4, 240, 130, kChild | BS_GROUPBOX},
        {IDC_GEN_VARS_DWG_GRID, "Static", "", 12, 14, 230, 116, kChild | SS_LEFT},
        {IDC_GEN_VARS_DWG_UP, "Button", "", 253, 14, 22, 14, kButton},
        {IDC_GEN_VARS_DWG_DOWN, "Button", "", 279, 14, 22, 14, kButton},
        {IDC_GEN_VARS_DWG_ADD, "Button", "Add", 253, 100, 50, 14, kButton},
        {IDC_GEN_VARS_DWG_REMOVE, "Button", "Remove", 253, 118, 50, 14, kButton},
        {IDC_GEN_VARS_STD_GROUP, "Button", "Standards", 7, 138, 240, 124, kChild | BS_GROUPBOX},
        {IDC_GEN_VARS_STD_GRID, "Static", "", 12, 148, 230, 110, kChild | SS_LEFT},
        {IDC_GEN_VARS_STD_UP, "Button", "", 253, 148, 22, 14, kButton},
        {IDC_GEN_VARS_STD_DOWN, "Button", "", 279, 148, 22, 14, kButton},
        {IDC_GEN_VARS_STD_ADD, "Button", "Add", 253, 228, 50, 14, kButton},
        {IDC_GEN_VARS_STD_REMOVE, "Button", "Remove", 253, 246, 50, 14, kButton},
        {IDOK, "Button", "OK", 7, 266, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 61, 266, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}
