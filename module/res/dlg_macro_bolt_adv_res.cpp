/*
 * Builds and registers a fixed-size dialog template in two columns: bolt settings with a hole area
 * on the left, slot settings with a picture on the right. Apart from the title and the two closing
 * buttons, the controls have no text here, so their captions have to be set at run time.
 */
#include "res/dlg_macro_bolt_adv_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgMacroBoltAdvResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_BOLT_ADV;
    t.cx = 330;
    t.cy = 300;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Bolts";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // SS_NOTIFY makes a label report clicks to the dialog, which a static control does not do
    // otherwise.
    constexpr DWORD kLabel = kChild | SS_LEFT | SS_NOTIFY;
    constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    // Each click steps through unchecked, checked and indeterminate. Code that reads such a box
    // has to handle the third state and not treat the result as a plain yes or no.
    constexpr DWORD kTri = kChild | WS_TABSTOP | BS_AUTO3STATE;
    // The nut and washer boxes are 10 by 10, just the square itself, with their text in a separate
    // label at 12 units to the right; a click on that label does not toggle the box by itself. The
    // option box is the only check box here with two states. The picture is a button without
    // WS_TABSTOP, so the Tab key passes over it. Cancel lacks WS_VISIBLE and is therefore not
    // shown, but Esc and the close box still produce the IDCANCEL command.
    t.items = {
        {IDC_BOLT_ASSEMBLY_LABEL, "Static", "", 7, 9, 60, 10, kLabel},
        {IDC_BOLT_ASSEMBLY, "ComboBox", "", 70, 7, 90, 80, kList},
        {IDC_BOLT_DIAMETER_LABEL, "Static", "", 7, 27, 60, 10, kLabel},
        {IDC_BOLT_DIAMETER, "ComboBox", "", 70, 25, 90, 80, kList},
        {IDC_BOLT_PENETRATION_LABEL, "Static", "", 7, 45, 60, 10, kLabel},
        {IDC_BOLT_PENETRATION, "Edit", "", 70, 43, 90, 14, kEdit},
        {IDC_BOLT_ADDED_LABEL, "Static", "", 7, 63, 60, 10, kLabel},
        {IDC_BOLT_ADDED_LENGTH, "Edit", "", 70, 61, 90, 14, kEdit},
        {IDC_BOLT_TOLERANCE_LABEL, "Static", "", 7, 81, 60, 10, kLabel},
        {IDC_BOLT_TOLERANCE, "Edit", "", 70, 79, 90, 14, kEdit},
        {IDC_BOLT_TAPPED, "Button", "", 7, 99, 75, 10, kTri},
        {IDC_BOLT_FLIP, "Button", "", 85, 99, 75, 10, kTri},
        {IDC_BOLT_COUNTERSUNK, "Button", "", 7, 113, 75, 10, kTri},
        {IDC_BOLT_SHOP, "Button", "", 85, 113, 75, 10, kTri},
        {IDC_BOLT_NUT1, "Button", "", 7, 129, 10, 10, kTri},
        {IDC_BOLT_NUT1_LABEL, "Static", "", 19, 129, 60, 10, kLabel},
        {IDC_BOLT_NUT2, "Button", "", 85, 129, 10, 10, kTri},
        {IDC_BOLT_NUT2_LABEL, "Static", "", 97, 129, 60, 10, kLabel},
        {IDC_BOLT_WASHER1, "Button", "", 7, 143, 10, 10, kTri},
        {IDC_BOLT_WASHER1_LABEL, "Static", "", 19, 143, 60, 10, kLabel},
        {IDC_BOLT_WASHER2, "Button", "", 85, 143, 10, 10, kTri},
        {IDC_BOLT_WASHER2_LABEL, "Static", "", 97, 143, 60, 10, kLabel},
        {IDC_BOLT_WASHERS, "Button", "", 7, 157, 10, 10, kTri},
        {IDC_BOLT_WASHERS_LABEL, "Static", "", 19, 157, 60, 10, kLabel},
        {IDC_BOLT_OPTION, "Button", "", 7, 173, 153, 10, kChild | WS_TABSTOP | BS_AUTOCHECKBOX},
        {IDC_BOLT_OPTION_LABEL, "Static", "", 7, 185, 153, 10, kLabel},
        {IDC_BOLT_HOLE_GROUP, "Button", "", 7, 199, 153, 76, kChild | BS_GROUPBOX},
        {IDC_BOLT_HOLE_GRID, "Static", "", 12, 209, 143, 62, kChild},
        {IDC_BOLT_SLOT_GROUP, "Button", "", 167, 7, 156, 150, kChild | BS_GROUPBOX},
        {IDC_BOLT_SLOT_LIST, "ComboBox", "", 172, 19, 146, 80, kList},
        {IDC_BOLT_SLOT_ACTIVE, "Button", "", 172, 37, 146, 10, kTri},
        {IDC_BOLT_RADIUS_LABEL, "Static", "", 172, 53, 60, 10, kLabel},
        {IDC_BOLT_RADIUS, "Edit", "", 235, 51, 83, 14, kEdit},
        {IDC_BOLT_LENGTH_LABEL, "Static", "", 172, 71, 60, 10, kLabel},
        {IDC_BOLT_LENGTH, "Edit", "", 235, 69, 83, 14, kEdit},
        {IDC_BOLT_ANGLE_LABEL, "Static", "", 172, 89, 60, 10, kLabel},
        {IDC_BOLT_ANGLE, "Edit", "", 235, 87, 83, 14, kEdit},
        {IDC_BOLT_EXTRA_LABEL, "Static", "", 172, 107, 60, 10, kLabel},
        {IDC_BOLT_EXTRA, "Edit", "", 235, 105, 83, 14, kEdit},
        {IDC_BOLT_KIND_LABEL, "Static", "", 172, 125, 60, 10, kLabel},
        {IDC_BOLT_KIND, "ComboBox", "", 235, 123, 83, 80, kList},
        {IDC_BOLT_PICTURE, "Button", "", 167, 163, 156, 106, kChild},
        {IDOK, "Button", "OK", 273, 279, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 219, 279, 50, 14, WS_CHILD | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
