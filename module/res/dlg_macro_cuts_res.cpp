/*
 * Fills a dialog template in code, frame first and then controls, and passes it with the module to
 * win::registerDialogTemplate under IDD_DLG_MACRO_CUTS. The style constants build on one another,
 * so a change to kChild or kButton reaches the controls made from them. Positions and sizes are
 * dialog units, which scale with the dialog font.
 */
#include "res/dlg_macro_cuts_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgMacroCutsResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    constexpr DWORD kEdit = kButton | WS_BORDER | ES_AUTOHSCROLL;
    constexpr DWORD kCheck = kButton | BS_AUTOCHECKBOX;
    constexpr DWORD kRadio = kButton | BS_AUTORADIOBUTTON;
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_CUTS;
    t.cx = 260;
    t.cy = 250;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "Cut";
    // Item order matters: it sets the tab order, and a radio group runs from one WS_GROUP to the
    // next. CHOICE1 opens a group of three that WS_GROUP on the Length label closes; THIS_MACRO
    // and OTHER_MACRO form a second, closed by Pick. The type list is unsorted, so its indexes
    // follow the order of adding, while CBS_SORT places side and macro entries by text.
    t.items = {
        {IDC_CUTS_TYPE, "ComboBox", "", 7, 7, 150, 120, kButton | CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_CUTS_NAME_LABEL, "Static", "Name", 7, 26, 40, 8, kChild | SS_LEFT},
        {IDC_CUTS_NAME, "Edit", "", 50, 24, 107, 12, kEdit},
        {IDC_CUTS_CHOICE1, "Button", "1", 7, 42, 120, 10, kRadio | WS_GROUP},
        {IDC_CUTS_CHOICE2, "Button", "2", 7, 54, 120, 10, kRadio},
        {IDC_CUTS_CHOICE3, "Button", "3", 7, 66, 120, 10, kRadio},
        {IDC_CUTS_SEGMENTS_LABEL, "Static", "Length", 132, 42, 60, 8, kChild | SS_LEFT | WS_GROUP},
        {IDC_CUTS_SEGMENTS, "Edit", "", 196, 40, 57, 12, kEdit},
        {IDC_CUTS_PLATE_LABEL, "Static", "Side", 132, 58, 60, 8, kChild | SS_LEFT},
        {IDC_CUTS_PLATE_LIST, "ComboBox", "", 196, 56, 57, 80,
         kButton | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL},
        {IDC_CUTS_OPTION_A, "Button", "A", 7, 80, 120, 10, kCheck},
        {IDC_CUTS_OPTION_B, "Button", "B", 7, 92, 120, 10, kCheck},
        {IDC_CUTS_OPTION_C, "Button", "C", 7, 104, 120, 10, kCheck},
        {IDC_CUTS_GRID, "Static", "", 7, 118, 246, 70, kChild | SS_LEFT},
        {IDC_CUTS_THIS_MACRO, "Button", "This", 7, 194, 80, 10, kRadio | WS_GROUP},
        {IDC_CUTS_OTHER_MACRO, "Button", "Other", 90, 194, 80, 10, kRadio},
        {IDC_CUTS_PICK, "Button", "Pick", 196, 192, 57, 14, kButton | WS_GROUP},
        {IDC_CUTS_MACRO_LABEL, "Static", "Macro", 7, 212, 40, 8, kChild | SS_LEFT},
        {IDC_CUTS_MACRO, "ComboBox", "", 50, 210, 203, 80,
         kButton | CBS_DROPDOWN | CBS_SORT | WS_VSCROLL},
        {IDOK, "Button", "OK", 149, 229, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 203, 229, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}
