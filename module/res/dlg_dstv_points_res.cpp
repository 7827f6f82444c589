/*
 * Registers two modal dialog templates for DSTV points: a small one to choose, add, delete and
 * edit groups, and a larger one to edit the points themselves. Both take their styles from the
 * shared constants, so a change there reaches both. The public function calls one helper for each
 * dialog, and each helper builds and registers its template on its own.
 */
#include "res/dlg_dstv_points_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kChild | WS_TABSTOP;
// The user can just choose from the list; typed text is not possible.
constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLabel = kChild | SS_LEFT;
// The frame is fixed in size, so these dialogs keep the layout given here.
constexpr DWORD kModal = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

void registerGroups(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_DSTV_GROUPS;
    t.cx = 220;
    t.cy = 70;
    t.style = kModal;
    t.caption = "DSTV points";
    // The closing button is IDOK with the text Close, and as the default button it also answers
    // Enter.
    t.items = {
        {IDC_DSTV_GROUPS, "ComboBox", "", 7, 7, 160, 100, kList},
        {IDC_DSTV_GROUP_ADD, "Button", "+", 171, 6, 18, 14, kButton},
        {IDC_DSTV_GROUP_DELETE, "Button", "-", 193, 6, 18, 14, kButton},
        {IDC_DSTV_GROUP_EDIT, "Button", "Edit", 7, 26, 80, 14, kButton},
        {IDC_DSTV_GROUP_USE, "Button", "Standard", 91, 26, 80, 14, kButton},
        {IDOK, "Button", "Close", 107, 50, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 161, 50, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

void registerPointEdit(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_DSTV_POINT_EDIT;
    t.cx = 260;
    t.cy = 210;
    t.style = kModal;
    t.caption = "DSTV point";
    // Item order matters for the two radio buttons. WS_GROUP on BY_EXTENT opens their group and
    // WS_GROUP on START_DIR ends it, so BY_INTERSECTION still belongs to it although two lists
    // stand in between. A control with WS_GROUP placed between the radio buttons would split them,
    // and both could then be checked at once. The frame runs from y 24 to 184, so the closing
    // buttons at 190 lie outside it.
    t.items = {
        {IDC_DSTV_POINTS_LABEL, "Static", "Points", 7, 9, 50, 8, kLabel},
        {IDC_DSTV_POINTS, "ComboBox", "", 60, 7, 150, 100, kList},
        {IDC_DSTV_POINT_ADD, "Button", "+", 214, 6, 18, 14, kButton},
        {IDC_DSTV_POINT_DELETE, "Button", "-", 236, 6, 18, 14, kButton},
        {IDC_DSTV_POINT_GROUP, "Button", "Point", 7, 24, 247, 160, kChild | BS_GROUPBOX},
        {IDC_DSTV_NAME_LABEL, "Static", "Name", 14, 38, 80, 8, kLabel},
        {IDC_DSTV_NAME, "Edit", "", 100, 36, 148, 14, kEdit},
        {IDC_DSTV_BY_EXTENT, "Button", "Extent", 14, 54, 80, 10,
         kButton | BS_AUTORADIOBUTTON | WS_GROUP},
        {IDC_DSTV_SIDE1, "ComboBox", "", 100, 52, 72, 80, kList},
        {IDC_DSTV_SIDE2, "ComboBox", "", 176, 52, 72, 80, kList},
        {IDC_DSTV_BY_INTERSECTION, "Button", "Intersection", 14, 70, 80, 10,
         kButton | BS_AUTORADIOBUTTON},
        {IDC_DSTV_START_DIR, "ComboBox", "", 100, 68, 72, 80, kList | WS_GROUP},
        {IDC_DSTV_MIDDLE, "Button", "Middle", 176, 70, 72, 10, kButton | BS_AUTOCHECKBOX},
        {IDC_DSTV_VIEW_LABEL, "Static", "View plate", 14, 88, 80, 8, kLabel},
        {IDC_DSTV_VIEW_PLATE, "ComboBox", "", 100, 86, 148, 80, kList},
        {IDC_DSTV_MARK_LABEL, "Static", "Mark plate", 14, 104, 80, 8, kLabel},
        {IDC_DSTV_MARK_PLATE, "ComboBox", "", 100, 102, 148, 80, kList},
        {IDC_DSTV_DISTANCE_LABEL, "Static", "Distance", 14, 120, 80, 8, kLabel},
        {IDC_DSTV_DISTANCE, "Edit", "", 100, 118, 72, 14, kEdit},
        {IDC_DSTV_FULL_HOLE, "Button", "Full hole", 14, 138, 110, 10, kButton | BS_AUTOCHECKBOX},
        {IDC_DSTV_THICKNESS_BASED, "Button", "By thickness", 128, 138, 120, 10,
         kButton | BS_AUTOCHECKBOX},
        {IDC_DSTV_HOLE_SIZE_LABEL, "Static", "Hole size", 14, 156, 80, 8, kLabel},
        {IDC_DSTV_HOLE_SIZE, "Edit", "", 100, 154, 72, 14, kEdit},
        {IDOK, "Button", "OK", 150, 190, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 204, 190, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

} // namespace

void registerDlgDstvPointsResources(HINSTANCE module) {
    registerGroups(module);
    registerPointEdit(module);
}
