/*
 * Builds the template of the general tab page and registers it under IDD_DLG_MACRO_TAB: a wide
 * area for the grid with two labelled lists and a button below it.
 */
#include "res/dlg_macro_tab_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgMacroTabResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_TAB;
    t.cx = 300;
    t.cy = 200;
    t.style = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // Both lists are unsorted, so their indexes follow the order of adding. The grid area is a
    // plain Static that only reserves its rectangle.
    t.items = {
        {IDC_MACRO_TAB_GRID, "Static", "", 2, 2, 296, 160, kChild},
        {IDC_MACRO_TAB_ASSEMBLY_LABEL, "Static", "Assembly", 4, 168, 50, 10, kChild | SS_LEFT},
        {IDC_MACRO_TAB_ASSEMBLY, "ComboBox", "", 56, 166, 100, 80,
         kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
        {IDC_MACRO_TAB_DIAMETER_LABEL, "Static", "Diameter", 4, 184, 50, 10, kChild | SS_LEFT},
        {IDC_MACRO_TAB_DIAMETER, "ComboBox", "", 56, 182, 100, 80,
         kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
        {IDC_MACRO_TAB_BOLT_ADVANCED, "Button", "...", 162, 182, 30, 14, kChild | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
