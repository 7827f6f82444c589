/*
 * Builds and registers a fixed-size dialog template: a file name field, an area for the grid below
 * it, and a column of options and commands on the right.
 */
#include "res/dlg_formulas_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgFormulasResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    win::DialogTemplate t;
    t.id = IDD_DLG_FORMULAS;
    t.cx = 360;
    t.cy = 240;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Formulas";
    // WS_GROUP on the first radio button and on the save button encloses the three reference
    // styles, so checking one clears the other two and the arrow keys move among them. Only the
    // first has WS_TABSTOP in the template. The ampersands make Alt+D, Alt+A and Alt+R select a
    // style.
    t.items = {
        {IDC_FORMULAS_FILE, "Edit", "", 7, 7, 250, 12, kButton | WS_BORDER | ES_AUTOHSCROLL},
        {IDC_FORMULAS_GRID, "Static", "", 7, 24, 270, 190, kChild | SS_LEFT},
        {IDC_FORMULAS_STYLE_DEFAULT, "Button", "&Default", 285, 24, 68, 10,
         kButton | WS_GROUP | BS_AUTORADIOBUTTON},
        {IDC_FORMULAS_STYLE_A1, "Button", "&A1", 285, 36, 68, 10, kChild | BS_AUTORADIOBUTTON},
        {IDC_FORMULAS_STYLE_R1C1, "Button", "&R1C1", 285, 48, 68, 10, kChild | BS_AUTORADIOBUTTON},
        {IDC_FORMULAS_SAVE, "Button", "Save to File", 285, 66, 68, 14, kButton | WS_GROUP},
        {IDC_FORMULAS_LOAD, "Button", "Load from File", 285, 84, 68, 14, kButton},
        {IDC_FORMULAS_AUTO_CALC, "Button", "Auto calculate", 285, 104, 68, 10,
         kButton | BS_AUTOCHECKBOX},
        {IDC_FORMULAS_RECALC, "Button", "Recalculate", 285, 118, 68, 14, kButton},
        {IDOK, "Button", "OK", 249, 219, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 303, 219, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}
