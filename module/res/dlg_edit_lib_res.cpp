/*
 * Builds four dialog templates in memory and registers each one under the given module handle: a
 * resizable frame with a tab control and two buttons, and three pages of equal size that go on
 * that tab control. Each helper fills one local template completely before handing it over, and
 * the helpers share nothing but the style constants below. Several control ids occur on more than
 * one page (1189 and 1190 on all three), so an id identifies a control only together with the page
 * that holds it.
 */
#include "res/dlg_edit_lib_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kChild | WS_TABSTOP;
// Neither combo style has CBS_SORT, so entries stay in the order in which they are added. This one
// only lets the user pick an entry, while kDropDown also accepts typed text and scrolls it when it
// is longer than the field.
constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kDropDown = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
constexpr DWORD kFrame = kChild | BS_GROUPBOX;
// WS_VISIBLE is left out so that a page stays hidden after creation until code shows it; otherwise
// the three pages would cover one another. DS_CONTROL lets the Tab key pass between a page's
// controls and those of the dialog around it.
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL;

void registerEditor(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_EDIT_LIB;
    t.cx = 420;
    t.cy = 280;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "Section library";
    // The tab control class is a common control and has to be registered in the process before
    // this dialog is created, or creation fails. At 406 by 248 units it is 6 wider and 20 higher
    // than a page, which leaves room for the tabs.
    t.items = {
        {IDC_EDIT_LIB_TAB, "SysTabControl32", "", 7, 7, 406, 248, kButton},
        {IDOK, "Button", "OK", 7, 260, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 61, 260, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

void registerGroups(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_EDIT_LIB_GROUPS;
    t.cx = 400;
    t.cy = 228;
    t.style = kPageStyle;
    t.items = {
        {IDC_EDIT_LIB_GROUP_LIST, "ComboBox", "", 7, 7, 200, 120, kList},
        {IDC_EDIT_LIB_ADD, "Button", "Add", 214, 7, 80, 14, kButton},
        {IDC_EDIT_LIB_DELETE, "Button", "Delete", 298, 7, 80, 14, kButton},
        {IDC_EDIT_LIB_GROUP_FRAME, "Button", "Properties", 7, 26, 386, 195, kFrame},
        {IDC_EDIT_LIB_ENABLED, "Button", "Enabled", 14, 38, 100, 10, kButton | BS_AUTOCHECKBOX},
        {IDC_EDIT_LIB_IMAGE_CAPTION, "Static", "Image", 214, 38, 60, 10, kChild | SS_LEFT},
        {IDC_EDIT_LIB_IMAGE, "ComboBox", "", 276, 36, 110, 120, kDropDown},
        {IDC_EDIT_LIB_NAMES_FRAME, "Button", "Names", 14, 54, 372, 160, kFrame},
        {IDC_EDIT_LIB_NAMES_GRID, "Static", "", 20, 64, 360, 144, kChild | SS_LEFT},
    };
    win::registerDialogTemplate(module, t);
}

void registerTypes(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_EDIT_LIB_TYPES;
    t.cx = 400;
    t.cy = 228;
    t.style = kPageStyle;
    // The group and table rows, at 52 and 68, push the names frame down from 54 on the groups page
    // to 86. Its height shrinks by the same 32 units, from 160 to 128, so both frames end at 214;
    // adding a row means changing both numbers again.
    t.items = {
        {IDC_EDIT_LIB_TYPE_LIST, "ComboBox", "", 7, 7, 200, 120, kList},
        {IDC_EDIT_LIB_ADD, "Button", "Add", 214, 7, 80, 14, kButton},
        {IDC_EDIT_LIB_DELETE, "Button", "Delete", 298, 7, 80, 14, kButton},
        {IDC_EDIT_LIB_TYPE_FRAME, "Button", "Properties", 7, 26, 386, 195, kFrame},
        {IDC_EDIT_LIB_ENABLED, "Button", "Enabled", 14, 38, 100, 10, kButton | BS_AUTOCHECKBOX},
        {IDC_EDIT_LIB_IMAGE_CAPTION, "Static", "Image", 214, 38, 60, 10, kChild | SS_LEFT},
        {IDC_EDIT_LIB_IMAGE, "ComboBox", "", 276, 36, 110, 120, kDropDown},
        {IDC_EDIT_LIB_GROUP_CAPTION, "Static", "Group", 214, 54, 60, 10, kChild | SS_LEFT},
        {IDC_EDIT_LIB_GROUP, "ComboBox", "", 276, 52, 110, 120, kList},
        {IDC_EDIT_LIB_TABLE_CAPTION, "Static", "Table", 214, 70, 60, 10, kChild | SS_LEFT},
        {IDC_EDIT_LIB_TABLE, "ComboBox", "", 276, 68, 110, 120, kDropDown},
        {IDC_EDIT_LIB_NAMES_FRAME, "Button", "Names", 14, 86, 372, 128, kFrame},
        {IDC_EDIT_LIB_NAMES_GRID, "Static", "", 20, 96, 360, 112, kChild | SS_LEFT},
    };
    win::registerDialogTemplate(module, t);
}

void registerTables(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_EDIT_LIB_TABLES;
    t.cx = 400;
    t.cy = 228;
    t.style = kPageStyle;
    // The small buttons are 16 wide and 18 apart, with a 22 unit step before the row commands (25
    // to 47) and before the find button (101 to 123) to separate the groups. Their captions are
    // empty because they carry icons.
    t.items = {
        {IDC_EDIT_LIB_TABLES_LIST, "ComboBox", "", 7, 7, 140, 120, kList},
        {IDC_EDIT_LIB_TABLES_NEW, "Button", "New", 152, 7, 56, 14, kButton},
        {IDC_EDIT_LIB_TABLES_DELETE, "Button", "Delete", 212, 7, 56, 14, kButton},
        {IDC_EDIT_LIB_TABLES_SIZE, "Button", "Size", 272, 7, 56, 14, kButton},
        {IDC_EDIT_LIB_TABLES_RENAME, "Button", "Rename", 332, 7, 61, 14, kButton},
        {IDC_EDIT_LIB_TABLES_COPY, "Button", "", 7, 26, 16, 14, kButton},
        {IDC_EDIT_LIB_TABLES_PASTE, "Button", "", 25, 26, 16, 14, kButton},
        {IDC_EDIT_LIB_TABLES_INSERT_ROW, "Button", "", 47, 26, 16, 14, kButton},
        {IDC_EDIT_LIB_TABLES_DELETE_ROW, "Button", "", 65, 26, 16, 14, kButton},
        {IDC_EDIT_LIB_TABLES_ROW_UP, "Button", "", 83, 26, 16, 14, kButton},
        {IDC_EDIT_LIB_TABLES_ROW_DOWN, "Button", "", 101, 26, 16, 14, kButton},
        {IDC_EDIT_LIB_TABLES_FIND, "Button", "", 123, 26, 16, 14, kButton},
        {IDC_EDIT_LIB_TABLES_TYPE_FRAME, "Button", "Section type", 150, 22, 243, 24, kFrame},
        {IDC_EDIT_LIB_TABLES_TYPE, "ComboBox", "", 156, 30, 231, 160, kList},
        {IDC_EDIT_LIB_TABLES_GRID, "Static", "", 7, 50, 386, 171, kChild | SS_LEFT},
    };
    win::registerDialogTemplate(module, t);
}

} // namespace

void registerDlgEditLibResources(HINSTANCE module) {
    registerEditor(module);
    registerGroups(module);
    registerTypes(module);
    registerTables(module);
}
