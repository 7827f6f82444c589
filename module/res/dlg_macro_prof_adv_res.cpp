/*
 * Builds the template of the advanced placement dialog, from the profile choice at the top through
 * offset, rotation and base plane to the segment number, and registers it under
 * IDD_DLG_MACRO_PROF_ADV. Apart from OK and Cancel the controls carry bare numbers, so a number
 * changed here must also change wherever the dialog looks that control up. The list order fixes
 * both the tab order and the extent of the radio groups.
 */
#include "res/dlg_macro_prof_adv_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgMacroProfAdvResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_PROF_ADV;
    t.cx = 243;
    t.cy = 287;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Profile";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kTab = kChild | WS_TABSTOP;
    // Without CBS_SORT the entries stay in the order they are added, so a list index can stand for
    // a fixed choice. CBS_DROPDOWNLIST allows no typed text; only the segment number, 1226, is a
    // CBS_DROPDOWN that accepts it.
    constexpr DWORD kList = kTab | CBS_DROPDOWNLIST | WS_VSCROLL;
    // Checking one automatic radio button clears the others of its group, which ends at the next
    // WS_GROUP. The groups start at 1232 (nine insertion points), 1233 (rotation) and 1243 (base
    // plane); WS_GROUP on 1216, 1242 and 1253 closes them. Without these marks a click on a
    // rotation could clear the insertion point.
    constexpr DWORD kRadio = kTab | BS_AUTORADIOBUTTON;
    // Some rectangles overlap: 1254 and 1256 share one place, and the value row at y 52 lies
    // inside the top of the offset frame, which spans y 52 to 132. The nine insertion points form
    // a 3 by 3 grid over the owner-drawn button 1159, 23 units apart across and 16 down. Their ids
    // run 1232, 1236, 1237, then 1049 to 1054, so a grid position cannot be computed from the id
    // and needs a table.
    t.items = {
        // The group and section rows stay where they are.
        {1187, "Static", "Group:", 7, 7, 40, 8, kChild | SS_LEFT},
        {1223, "Edit", "", 50, 5, 120, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
        {1257, "Button", "Option", 175, 5, 60, 10, kTab | BS_AUTOCHECKBOX},
        {1188, "Static", "Section:", 7, 22, 40, 8, kChild | SS_LEFT},
        {1250, "ComboBox", "", 50, 20, 140, 100, kList},
        {1251, "Button", "Profile", 195, 20, 40, 13, kTab},
        // The rows of a morphed profile, shown only for one.
        {1189, "Static", "End:", 7, 38, 40, 8, kChild | SS_LEFT},
        {1254, "ComboBox", "", 50, 36, 140, 100, kList},
        {1255, "Button", "Profile", 195, 36, 40, 13, kTab},
        {1190, "Static", "Value 1:", 7, 54, 40, 8, kChild | SS_LEFT},
        {1248, "Edit", "", 50, 52, 60, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
        {1191, "Static", "Value 2:", 115, 54, 30, 8, kChild | SS_LEFT},
        {1249, "Edit", "", 150, 52, 40, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
        {1256, "ComboBox", "", 50, 36, 140, 100, kList},
        // Offset and insertion point.
        {1227, "Button", "Offset", 7, 52, 229, 80, kChild | BS_GROUPBOX},
        {1228, "ComboBox", "", 14, 63, 120, 100, kList | WS_GROUP},
        {1229, "Button", "Point", 140, 63, 90, 13, kTab},
        {1230, "Static", "X:", 14, 80, 15, 8, kChild | SS_LEFT},
        {1231, "Edit", "", 30, 78, 50, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
        {1234, "Static", "Y:", 14, 96, 15, 8, kChild | SS_LEFT},
        {1235, "Edit", "", 30, 94, 50, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
        {1159, "Button", "", 140, 80, 60, 48, kChild | BS_OWNERDRAW},
        {1232, "Button", "", 142, 82, 10, 10, kRadio | WS_GROUP},
        {1236, "Button", "", 165, 82, 10, 10, kRadio},
        {1237, "Button", "", 188, 82, 10, 10, kRadio},
        {1049, "Button", "", 142, 98, 10, 10, kRadio},
        {1050, "Button", "", 165, 98, 10, 10, kRadio},
        {1051, "Button", "", 188, 98, 10, 10, kRadio},
        {1052, "Button", "", 142, 114, 10, 10, kRadio},
        {1053, "Button", "", 165, 114, 10, 10, kRadio},
        {1054, "Button", "", 188, 114, 10, 10, kRadio},
        // Rotation.
        {1216, "Button", "Rotation", 7, 136, 229, 40, kChild | BS_GROUPBOX | WS_GROUP},
        {1233, "Button", "0", 14, 147, 36, 10, kRadio | WS_GROUP},
        {1238, "Button", "90", 54, 147, 36, 10, kRadio},
        {1239, "Button", "180", 94, 147, 36, 10, kRadio},
        {1240, "Button", "270", 134, 147, 36, 10, kRadio},
        {1247, "Button", "Varies", 174, 147, 55, 10, kRadio},
        {1241, "Button", "Other", 14, 160, 40, 10, kRadio},
        {1242, "Edit", "", 60, 159, 50, 12, kTab | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP},
        // Base plane.
        {1217, "Button", "Base plane", 7, 180, 229, 60, kChild | BS_GROUPBOX},
        {1243, "Button", "WCS", 14, 191, 50, 10, kRadio | WS_GROUP},
        {1244, "Button", "Varies", 70, 191, 55, 10, kRadio},
        {1245, "Button", "Plane", 130, 191, 100, 10, kRadio},
        {1350, "Button", "New", 14, 205, 50, 10, kRadio},
        {1351, "Button", "Existing", 70, 205, 55, 10, kRadio},
        {1253, "ComboBox", "", 130, 204, 100, 100, kList | WS_GROUP},
        {1246, "Button", "Pick...", 14, 220, 80, 13, kTab},
        {1252, "ComboBox", "", 100, 220, 60, 100, kList},
        // Option and segment.
        {1354, "Button", "Option", 7, 245, 110, 10, kTab | BS_AUTO3STATE},
        {1224, "Button", "Segment", 7, 258, 110, 10, kTab | BS_AUTOCHECKBOX},
        {1225, "Static", "Number:", 120, 259, 40, 8, kChild | SS_LEFT},
        {1226, "ComboBox", "", 160, 257, 40, 100, kTab | CBS_DROPDOWN},
        {1320, "Button", "", 7, 270, 16, 14, kTab},
        {IDOK, "Button", "OK", 135, 270, 50, 14, kTab | BS_DEFPUSHBUTTON},
        // Every change is applied at once: there is nothing to cancel.
        {IDCANCEL, "Button", "Cancel", 190, 270, 45, 14, WS_CHILD | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
