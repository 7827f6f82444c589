/*
 * Builds the template of the profile tab page and registers it under IDD_DLG_MACRO_PROF_TAB. Being
 * a page, it has neither caption nor OK and Cancel, so confirming is left to the window that holds
 * it.
 */
#include "res/dlg_macro_prof_tab_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgMacroProfTabResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_PROF_TAB;
    t.cx = 198;
    t.cy = 173;
    t.style = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kTab = kChild | WS_TABSTOP;
    constexpr DWORD kList = kTab | CBS_DROPDOWNLIST | WS_VSCROLL;
    // Rotation, 1316, is the one CBS_DROPDOWN, so its text may be typed and match no list entry;
    // the selection index is then CB_ERR and the text itself must be read. The other lists allow
    // only their own entries.
    t.items = {
        {1196, "Static", "", 2, 2, 194, 68, kChild},
        {1211, "Button", "Profiles", 2, 74, 194, 82, kChild | BS_GROUPBOX},
        {1212, "ComboBox", "", 8, 84, 90, 100, kList},
        {1213, "ComboBox", "", 102, 84, 90, 100, kList},
        {1220, "Static", "Section:", 8, 100, 40, 8, kChild | SS_LEFT},
        {1221, "ComboBox", "", 50, 98, 100, 100, kList},
        {1222, "Button", "Profile", 154, 98, 38, 13, kTab},
        {1218, "Static", "Offset:", 8, 114, 40, 8, kChild | SS_LEFT},
        {1219, "ComboBox", "", 50, 112, 100, 100, kList},
        {1114, "Button", "Advanced", 154, 112, 38, 13, kTab},
        {1216, "Static", "Rotation:", 8, 128, 40, 8, kChild | SS_LEFT},
        {1316, "ComboBox", "", 50, 126, 100, 100, kTab | CBS_DROPDOWN | WS_VSCROLL},
        {1214, "Static", "Base plane:", 8, 142, 40, 8, kChild | SS_LEFT},
        {1215, "ComboBox", "", 50, 140, 100, 100, kList},
        {1223, "Button", "Pick", 154, 140, 38, 13, kTab},
        {1210, "Button", "Segmented", 60, 159, 78, 12, kTab},
    };
    win::registerDialogTemplate(module, t);
}
