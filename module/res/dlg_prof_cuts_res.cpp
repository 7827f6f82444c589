/*
 * Builds the template of the small cuts dialog and registers it under IDD_DLG_PROF_CUTS: a list of
 * cuts with a delete button beside it.
 */
#include "res/dlg_prof_cuts_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgProfCutsResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_PROF_CUTS;
    t.cx = 210;
    t.cy = 80;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Cuts";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    // The button captioned Close has the id IDOK, so Enter and Close arrive as IDOK, while Esc
    // arrives as IDCANCEL. The list is unsorted and keeps the order of adding.
    t.items = {
        {IDC_PROF_CUTS_OTHER, "Button", "Other profile", 7, 6, 80, 14, kButton},
        {IDC_PROF_CUTS_LIST, "ComboBox", "", 7, 26, 174, 100,
         kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
        {IDC_PROF_CUTS_DELETE, "Button", "", 185, 25, 18, 14, kButton},
        {IDC_PROF_CUTS_KEEP, "Button", "Keep previews", 7, 44, 196, 10, kButton | BS_AUTOCHECKBOX},
        {IDOK, "Button", "Close", 99, 60, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 153, 60, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}
