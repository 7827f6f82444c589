/*
 * Builds the template of the property list dialog and registers it under
 * IDD_DLG_OPEN_SAVE_FILTERED: a list, a name field and a check box.
 */
#include "res/dlg_open_save_filtered_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgOpenSaveFilteredResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    win::DialogTemplate t;
    t.id = IDD_DLG_OPEN_SAVE_FILTERED;
    t.cx = 198;
    t.cy = 183;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "Property lists";
    // LBS_NOTIFY is needed for the parent to hear of selections and double clicks. Without
    // LBS_SORT the entries keep the order of adding. SECOND_LIST is a check box, not a list.
    t.items = {
        {IDC_OSF_LIST, "ListBox", "", 7, 7, 160, 118,
         kButton | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS},
        {IDC_OSF_DELETE, "Button", "", 171, 7, 20, 18, kButton},
        {IDC_OSF_NAME, "Edit", "", 7, 130, 184, 14, kButton | WS_BORDER | ES_AUTOHSCROLL},
        {IDC_OSF_SECOND_LIST, "Button", "", 7, 148, 184, 10, kButton | BS_AUTOCHECKBOX},
        {IDOK, "Button", "OK", 87, 162, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 141, 162, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}
