/*
 * Builds the template of the segmented profiles dialog and registers it under
 * IDD_DLG_MACRO_PROF_SEGMENTED. A profile list sits above a frame holding the point area, the
 * fields beside it and three small buttons.
 */
#include "res/dlg_macro_prof_segmented_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgMacroProfSegmentedResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_PROF_SEGMENTED;
    t.cx = 266;
    t.cy = 150;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "Segmented profiles";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kTab = kChild | WS_TABSTOP;
    // These numbers are unique only within this dialog: 1247 is a list here but a radio button in
    // dialog 220. Look controls up through this dialog's own window. The frame 1081 reaches x 259,
    // leaving the same margin of 7 on the right of the 266 units as on the left.
    t.items = {
        {1248, "Static", "Profile:", 7, 7, 40, 8, kChild | SS_LEFT},
        {1247, "ComboBox", "", 50, 5, 209, 100, kTab | CBS_DROPDOWNLIST | WS_VSCROLL},
        {1081, "Button", "Points", 7, 22, 252, 104, kChild | BS_GROUPBOX},
        {1196, "Static", "", 14, 34, 150, 88, kChild},
        {1123, "Static", "Name:", 170, 34, 40, 8, kChild | SS_LEFT},
        {1000, "Edit", "", 170, 44, 82, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
        {1124, "Static", "Clearance:", 170, 60, 60, 8, kChild | SS_LEFT},
        {1232, "Edit", "", 170, 70, 82, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
        {1249, "Button", "Break", 170, 86, 82, 10, kTab | BS_AUTOCHECKBOX},
        {1088, "Button", "", 170, 106, 16, 14, kTab},
        {1089, "Button", "", 190, 106, 16, 14, kTab},
        {1090, "Button", "Points", 210, 106, 42, 14, kTab},
        {IDOK, "Button", "OK", 7, 130, 50, 14, kTab | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 61, 130, 50, 14, kTab},
    };
    win::registerDialogTemplate(module, t);
}
