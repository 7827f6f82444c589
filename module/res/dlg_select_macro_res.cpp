/*
 * Registers the frame of the macro selection: a filter panel above, an icon list below it and a
 * row of buttons at the bottom. The captions are empty here, and WS_THICKFRAME lets the user
 * resize the window.
 */
#include "res/dlg_select_macro_res.h"

#include "win/list_view.h"
#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgSelectMacroResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    win::DialogTemplate t;
    t.id = IDD_DLG_SELECT_MACRO;
    t.cx = 223;
    t.cy = 225;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "";
    // The filter panel opened: the toggle sits on the start of the group box's caption,
    // which leaves it room with two leading blanks.
    t.items = {
        {IDC_SELECT_MACRO_PANEL, "Button", "", 4, 6, 215, 92, kChild | BS_GROUPBOX},
        {IDC_SELECT_MACRO_PANEL_TOGGLE, "Button", "", 7, 2, 11, 10, kButton},
        {IDC_SELECT_MACRO_FILTER_GRID, "Static", "", 9, 17, 205, 77, kChild | SS_LEFT},
        {IDC_SELECT_MACRO_LIST, WC_LISTVIEW, "", 4, 102, 215, 96,
         kButton | WS_BORDER | LVS_ICON | LVS_SINGLESEL | LVS_AUTOARRANGE},
        {IDC_SELECT_MACRO_NOTE, "Static", "", 4, 163, 215, 34, WS_CHILD | SS_LEFT},
        {IDC_SELECT_MACRO_SHOW, "Button", "", 4, 199, 100, 6,
         WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX},
        {IDOK, "Button", "", 4, 207, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "", 58, 207, 50, 14, kButton},
        {IDC_SELECT_MACRO_OTHER, "Button", "", 169, 207, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}
