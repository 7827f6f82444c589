/*
 * Describes the profile dialog as a template in memory and hands it to the window layer under the
 * given module handle. Everything before the last call fills a local object, so that call is what
 * makes the dialog known by its id.
 */
#include "res/dlg_prof_features_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgProfFeaturesResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_PROF_FEATURES;
    t.cx = 240;
    t.cy = 150;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Profile";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // The height of 100 given to these lists includes the part that drops down, so it may reach
    // over the rows below while the closed box takes one line.
    constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kLabel = kChild | SS_LEFT;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    // Fields start at 7, 25, 43, 61 and 79, a step of 18, with their labels 2 lower. The edit and
    // the list of the third value share the place 80, 61, so they are alternatives. The order of
    // entries is also the tab order.
    t.items = {
        {IDC_FEATURES_SECTION_LABEL, "Static", "Section", 7, 9, 70, 8, kLabel},
        {IDC_FEATURES_SECTION, "ComboBox", "", 80, 7, 110, 100, kList},
        {IDC_FEATURES_PICK, "Button", "Pick", 194, 6, 39, 14, kButton},
        {IDC_FEATURES_LABEL1, "Static", "Level", 7, 27, 70, 8, kLabel},
        {IDC_FEATURES_LEVEL1, "ComboBox", "", 80, 25, 110, 100, kList},
        {IDC_FEATURES_LEVELS1, "Button", "Levels...", 194, 24, 39, 14, kButton},
        {IDC_FEATURES_LABEL2, "Static", "Value 2", 7, 45, 70, 8, kLabel},
        {IDC_FEATURES_VALUE2, "Edit", "", 80, 43, 110, 14, kEdit},
        {IDC_FEATURES_LABEL3, "Static", "Value 3", 7, 63, 70, 8, kLabel},
        {IDC_FEATURES_VALUE3, "Edit", "", 80, 61, 110, 14, kEdit},
        {IDC_FEATURES_LEVEL3, "ComboBox", "", 80, 61, 110, 100, kList},
        {IDC_FEATURES_LEVELS3, "Button", "Levels...", 194, 60, 39, 14, kButton},
        {IDC_FEATURES_LABEL4, "Static", "Value 4", 7, 81, 70, 8, kLabel},
        {IDC_FEATURES_VALUE4, "Edit", "", 80, 79, 110, 14, kEdit},
        {IDC_FEATURES_CHECK, "Button", "Alternative", 7, 100, 226, 10, kButton | BS_AUTOCHECKBOX},
        {IDOK, "Button", "OK", 129, 129, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 183, 129, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}
