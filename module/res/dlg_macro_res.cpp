/*
 * Builds the template of the macro dialog host and registers it under IDD_DLG_MACRO: a tab control
 * on top, two framed filters below it and a row of buttons at the bottom. SysTabControl32 comes
 * from the common controls library, which must be initialised before the dialog is created.
 */
#include "res/dlg_macro_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgMacroResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    constexpr DWORD kCombo = kButton | CBS_DROPDOWNLIST | WS_VSCROLL;
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO;
    t.cx = 300;
    t.cy = 230;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "";
    // BS_PUSHLIKE makes the clash check box look like a button that stays down while checked, so
    // its state is read with BM_GETCHECK. There is no Cancel button, but Esc still sends IDCANCEL
    // to the dialog procedure.
    t.items = {
        {IDC_MACRO_TABS, "SysTabControl32", "", 4, 4, 292, 168, kButton},
        {IDC_MACRO_SELECT_OTHER, "Button", "", 4, 176, 20, 18, kButton},
        {IDC_MACRO_FIRST_FILTER_GROUP, "Button", "", 28, 174, 130, 26, kChild | BS_GROUPBOX},
        {IDC_MACRO_FIRST_FILTER, "ComboBox", "", 32, 184, 122, 80, kCombo},
        {IDC_MACRO_SECOND_FILTER_GROUP, "Button", "", 162, 174, 134, 26, kChild | BS_GROUPBOX},
        {IDC_MACRO_SECOND_FILTER, "ComboBox", "", 166, 184, 126, 80, kCombo},
        {IDC_MACRO_VIEW_3, "Button", "", 4, 206, 20, 18, kButton},
        {IDC_MACRO_VIEW_0, "Button", "", 26, 206, 20, 18, kButton},
        {IDC_MACRO_VIEW_1, "Button", "", 48, 206, 20, 18, kButton},
        {IDC_MACRO_VIEW_2, "Button", "", 70, 206, 20, 18, kButton},
        {IDC_MACRO_CLASH, "Button", "", 92, 206, 20, 18, kButton | BS_AUTOCHECKBOX | BS_PUSHLIKE},
        {IDC_MACRO_LOAD_STANDARDS, "Button", "", 114, 206, 20, 18, kButton},
        {IDC_MACRO_REAPPLY, "Button", "", 136, 206, 50, 18, kButton},
        {IDC_MACRO_LOAD_LIST, "Button", "", 190, 206, 20, 18, kButton},
        {IDC_MACRO_SAVE_LIST, "Button", "", 212, 206, 20, 18, kButton},
        {IDOK, "Button", "", 246, 206, 50, 18, kButton | BS_DEFPUSHBUTTON},
    };
    win::registerDialogTemplate(module, t);
}
