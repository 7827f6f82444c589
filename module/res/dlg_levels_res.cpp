/*
 * Builds and registers a fixed-size dialog template with a selection list and its two small
 * buttons on top, and below them a frame with the fields of one level.
 */
#include "res/dlg_levels_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgLevelsResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_LEVELS;
    t.cx = 200;
    t.cy = 140;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Levels";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // The name, reference and real value fields start disabled, so they take no input and the Tab
    // key skips them until code enables them; the value field is open from the start. The height
    // of 80 given to each combo box includes its opened list, which is why it may overlap the rows
    // below.
    t.items = {
        {IDC_LEVELS_LIST, "ComboBox", "", 7, 7, 140, 80, kList},
        {IDC_LEVELS_ADD, "Button", "", 152, 6, 18, 14, kChild | WS_TABSTOP},
        {IDC_LEVELS_DELETE, "Button", "", 174, 6, 18, 14, kChild | WS_TABSTOP},
        {IDC_LEVELS_GROUP, "Button", "Level", 7, 26, 186, 88, kChild | BS_GROUPBOX},
        {IDC_LEVELS_NAME_LABEL, "Static", "Name", 14, 40, 70, 8, kChild | SS_LEFT},
        {IDC_LEVELS_NAME, "Edit", "", 90, 38, 96, 14, kEdit | WS_DISABLED},
        {IDC_LEVELS_REFERENCE_LABEL, "Static", "Reference", 14, 58, 70, 8, kChild | SS_LEFT},
        {IDC_LEVELS_REFERENCE, "ComboBox", "", 90, 56, 96, 80, kList | WS_DISABLED},
        {IDC_LEVELS_VALUE_LABEL, "Static", "Value", 14, 76, 70, 8, kChild | SS_LEFT},
        {IDC_LEVELS_VALUE, "Edit", "", 90, 74, 96, 14, kEdit},
        {IDC_LEVELS_REAL_LABEL, "Static", "Real value", 14, 94, 70, 8, kChild | SS_LEFT},
        {IDC_LEVELS_REAL, "Edit", "", 90, 92, 96, 14, kEdit | WS_DISABLED},
        {IDOK, "Button", "OK", 89, 120, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 143, 120, 50, 14, kChild | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
