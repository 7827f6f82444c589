/*
 * Builds and registers a fixed-size dialog template with two matching groups of three labelled
 * fields, one group for each axis, above a check box and the two closing buttons.
 */
#include "res/dlg_grid_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgGridResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_GRID;
    t.cx = 250;
    t.cy = 110;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Grid";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kLabel = kChild | SS_LEFT;
    // The second group repeats the first 121 units to the right: the frame goes from 7 to 128, the
    // labels from 13 to 134 and the edits from 66 to 187. The frames are 115 wide, which leaves a
    // gap of 6 between them. Rows are 16 apart, so a further row needs both frames made taller and
    // everything below moved down.
    t.items = {
        {IDC_GRID_X_GROUP, "Button", "First axis", 7, 4, 115, 66, kChild | BS_GROUPBOX},
        {IDC_GRID_X_COUNT_LABEL, "Static", "Count", 13, 18, 50, 8, kLabel},
        {IDC_GRID_X_COUNT, "Edit", "", 66, 16, 50, 14, kEdit},
        {IDC_GRID_X_SPACING_LABEL, "Static", "Spacing", 13, 34, 50, 8, kLabel},
        {IDC_GRID_X_SPACING, "Edit", "", 66, 32, 50, 14, kEdit},
        {IDC_GRID_X_LABEL_LABEL, "Static", "First label", 13, 50, 50, 8, kLabel},
        {IDC_GRID_X_LABEL, "Edit", "", 66, 48, 50, 14, kEdit},
        {IDC_GRID_Y_GROUP, "Button", "Second axis", 128, 4, 115, 66, kChild | BS_GROUPBOX},
        {IDC_GRID_Y_COUNT_LABEL, "Static", "Count", 134, 18, 50, 8, kLabel},
        {IDC_GRID_Y_COUNT, "Edit", "", 187, 16, 50, 14, kEdit},
        {IDC_GRID_Y_SPACING_LABEL, "Static", "Spacing", 134, 34, 50, 8, kLabel},
        {IDC_GRID_Y_SPACING, "Edit", "", 187, 32, 50, 14, kEdit},
        {IDC_GRID_Y_LABEL_LABEL, "Static", "First label", 134, 50, 50, 8, kLabel},
        {IDC_GRID_Y_LABEL, "Edit", "", 187, 48, 50, 14, kEdit},
        {IDC_GRID_OPTION, "Button", "Option", 7, 76, 236, 10,
         kChild | WS_TABSTOP | BS_AUTOCHECKBOX},
        {IDOK, "Button", "OK", 139, 90, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 193, 90, 50, 14, kChild | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
