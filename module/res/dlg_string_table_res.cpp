/*
 * Registers a resizable dialog with a grid placeholder over one row of buttons, the editing pair
 * on the left and the closing pair on the right.
 */
#include "res/dlg_string_table_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgStringTableResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    win::DialogTemplate t;
    t.id = IDD_DLG_STRING_TABLE;
    t.cx = 300;
    t.cy = 200;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "Table";
    // The placeholder ends at 173 and the buttons start at 179, so a taller grid must move the row
    // down.
    t.items = {
        {IDC_STRING_TABLE_GRID, "Static", "", 7, 7, 286, 166, kChild | SS_LEFT},
        {IDC_STRING_TABLE_ADD, "Button", "Add", 7, 179, 50, 14, kChild | WS_TABSTOP},
        {IDC_STRING_TABLE_REMOVE, "Button", "Remove", 61, 179, 50, 14, kChild | WS_TABSTOP},
        {IDOK, "Button", "OK", 189, 179, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 243, 179, 50, 14, kChild | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
