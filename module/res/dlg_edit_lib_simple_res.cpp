/*
 * Builds and registers one resizable dialog template whose fixed controls come from a list and
 * whose value rows come from a loop. The buttons are appended after the loop, so the Tab key
 * reaches them last.
 */
#include "res/dlg_edit_lib_simple_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgEditLibSimpleResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    win::DialogTemplate t;
    t.id = IDD_DLG_EDIT_LIB_SIMPLE;
    t.cx = 300;
    t.cy = 250;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "New section";
    t.items = {
        {IDC_EDIT_LIB_SIMPLE_PICTURE, "Button", "", 7, 7, 120, 120, kChild},
        {IDC_EDIT_LIB_SIMPLE_NAMING, "Button", "Name", 136, 7, 157, 40, kChild | BS_GROUPBOX},
        {IDC_EDIT_LIB_SIMPLE_BUILT, "Button", "From the values", 142, 18, 145, 10,
         kButton | WS_GROUP | BS_AUTORADIOBUTTON},
        {IDC_EDIT_LIB_SIMPLE_TYPED, "Button", "Typed", 142, 31, 145, 10,
         kButton | BS_AUTORADIOBUTTON},
        {IDC_EDIT_LIB_SIMPLE_NAME_CAPTION, "Static", "Name:", 136, 52, 60, 10,
         kChild | SS_LEFT | WS_GROUP},
        {IDC_EDIT_LIB_SIMPLE_NAME, "Edit", "", 198, 50, 95, 12, kEdit},
    };
    // Row 1 lies at y 66 with label 1299 and edit 1300; row 11 lies at 206 with 1319 and 1320, and
    // ends at 218, above the buttons at 229. The casts are needed because a braced list rejects
    // narrowing from int.
    for (int i = 1; i <= kEditLibSimpleFields; ++i) {
        const short y = short(66 + (i - 1) * 14);
        t.items.push_back(
            {UINT(1297 + 2 * i), "Static", "", 136, short(y + 2), 60, 10, kChild | SS_LEFT});
        t.items.push_back({UINT(1298 + 2 * i), "Edit", "", 198, y, 95, 12, kEdit});
    }
    t.items.push_back({IDOK, "Button", "OK", 7, 229, 50, 14, kButton | BS_DEFPUSHBUTTON});
    t.items.push_back({IDCANCEL, "Button", "Cancel", 61, 229, 50, 14, kButton});
    win::registerDialogTemplate(module, t);
}
