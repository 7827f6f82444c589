/*
 * Registers the macro definition editor and the four pages meant for its tab control, each as a
 * separate dialog template. The editor is a resizable popup window; the pages are child windows
 * without a caption and share one size, 280 by 186, which fits into the tab control's 286 by 210
 * with room for the tabs. Three pages have fixed item lists, while the tools page computes its
 * button positions in a loop. The public function registers all five.
 */
#include "res/dlg_edit_constraints_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/rich_edit.h"
#include "win/styles.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kChild | WS_TABSTOP;
// Not DS_CONTROL: a key that a page lets through (Escape while a row selection is
// under way) ends at the page's own dialog manager, not at the editor's.
constexpr DWORD kPage = WS_CHILD;

void registerEditor(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_EDIT_CONSTRAINTS;
    t.cx = 300;
    t.cy = 262;
    t.style = DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "Macro definition";
    // CBS_SORT orders added strings alphabetically, so a module's index in the list need not match
    // the order in which it was added.
    t.items = {
        {IDC_EDIT_CONSTR_SELECT_MACRO, "Button", "Select", 7, 7, 60, 14, kButton},
        {IDC_EDIT_CONSTR_MODULES, "ComboBox", "", 70, 7, 120, 100,
         kButton | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL},
        {IDC_EDIT_CONSTR_ADD_MODULE, "Button", "", 193, 7, 16, 14, kButton},
        {IDC_EDIT_CONSTR_RENAME_MODULE, "Button", "Rename", 212, 7, 40, 14, kButton},
        {IDC_EDIT_CONSTR_REMOVE_MODULE, "Button", "", 255, 7, 16, 14, kButton},
        {IDC_EDIT_CONSTR_TABS, "SysTabControl32", "", 7, 26, 286, 210, kButton},
        {IDC_EDIT_CONSTR_SETTINGS, "Button", "Settings", 7, 241, 60, 14, kButton},
        {IDC_EDIT_CONSTR_ZOOM, "Button", "", 70, 241, 16, 14, kButton},
        {IDOK, "Button", "OK", 243, 241, 50, 14, kButton | BS_DEFPUSHBUTTON},
    };
    win::registerDialogTemplate(module, t);
}

void registerListPage(HINSTANCE module) {
    // BS_PUSHLIKE makes a check box look like a push button that stays pressed while checked. Each
    // one toggles by itself; they do not exclude one another as radio buttons would.
    constexpr DWORD kOption = kButton | BS_AUTOCHECKBOX | BS_PUSHLIKE;
    win::DialogTemplate t;
    t.id = IDD_DLG_CONSTR_LIST_PAGE;
    t.cx = 280;
    t.cy = 186;
    t.style = kPage;
    // The grid takes the upper 100 units, and the panel frame from 104 to 186 surrounds the fields
    // for editing. The five option buttons are 22 wide and 24 apart, which leaves gaps of 2. As in
    // the module list, CBS_SORT means that an index in the choice list is not a stable key.
    t.items = {
        {IDC_CONSTR_LIST_GRID, "Static", "", 0, 0, 280, 100, kChild | SS_LEFT},
        {IDC_CONSTR_LIST_PANEL, "Button", "", 0, 104, 280, 82, kChild | BS_GROUPBOX},
        {IDC_CONSTR_LIST_NAME_LABEL, "Static", "Name", 6, 116, 40, 8, kChild | SS_LEFT},
        {IDC_CONSTR_LIST_NAME, "Edit", "", 50, 114, 80, 12, kButton | WS_BORDER | ES_AUTOHSCROLL},
        {IDC_CONSTR_LIST_VALUE_LABEL, "Static", "Value", 140, 116, 40, 8, kChild | SS_LEFT},
        {IDC_CONSTR_LIST_VALUE, "Edit", "", 184, 114, 60, 12, kButton | WS_BORDER | ES_AUTOHSCROLL},
        {IDC_CONSTR_LIST_CHOICE_LABEL, "Static", "Choice", 6, 132, 40, 8, kChild | SS_LEFT},
        {IDC_CONSTR_LIST_CHOICE, "ComboBox", "", 50, 130, 80, 80,
         kButton | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL},
        {IDC_CONSTR_LIST_CHECK1, "Button", "Check", 140, 132, 60, 10, kButton | BS_AUTOCHECKBOX},
        {IDC_CONSTR_LIST_CHECK2, "Button", "Check", 204, 132, 60, 10, kButton | BS_AUTOCHECKBOX},
        {IDC_CONSTR_LIST_DELETE, "Button", "", 258, 114, 16, 14, kButton},
        {IDC_CONSTR_LIST_OPTION1, "Button", "", 6, 150, 22, 22, kOption},
        {IDC_CONSTR_LIST_OPTION2, "Button", "", 30, 150, 22, 22, kOption},
        {IDC_CONSTR_LIST_OPTION3, "Button", "", 54, 150, 22, 22, kOption},
        {IDC_CONSTR_LIST_OPTION4, "Button", "", 78, 150, 22, 22, kOption},
        {IDC_CONSTR_LIST_OPTION5, "Button", "", 102, 150, 22, 22, kOption},
        {IDC_CONSTR_LIST_CUTS, "Button", "Cuts", 184, 150, 60, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

void registerGeomPage(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_CONSTR_GEOM_PAGE;
    t.cx = 280;
    t.cy = 186;
    t.style = kPage;
    // The single placeholder covers the whole page, so its size has to follow the page size.
    t.items = {
        {IDC_CONSTR_GEOM_GRID, "Static", "", 0, 0, 280, 186, kChild | SS_LEFT},
    };
    win::registerDialogTemplate(module, t);
}

void registerVarsPage(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_CONSTR_VARS_PAGE;
    t.cx = 280;
    t.cy = 186;
    t.style = kPage;
    // Three frames are stacked at y 0, 72 and 128. The equations field is a rich edit control,
    // whose window class exists only once the rich edit library is loaded; without it, creating
    // this page fails. ES_WANTRETURN makes Enter start a new line in the field instead of pressing
    // a default button.
    t.items = {
        {IDC_CONSTR_VARS_GROUP, "Button", "", 0, 0, 280, 70, kChild | BS_GROUPBOX},
        {IDC_CONSTR_VARS_GRID, "Static", "", 6, 10, 246, 56, kChild | SS_LEFT},
        {IDC_CONSTR_VARS_ADD, "Button", "", 256, 10, 18, 14, kButton},
        {IDC_CONSTR_VARS_REMOVE, "Button", "", 256, 28, 18, 14, kButton},
        {IDC_CONSTR_VARS_DIMS_GROUP, "Button", "", 0, 72, 280, 54, kChild | BS_GROUPBOX},
        {IDC_CONSTR_VARS_DIMS_GRID, "Static", "", 6, 82, 268, 40, kChild | SS_LEFT},
        {IDC_CONSTR_VARS_EQUATIONS_GROUP, "Button", "", 0, 128, 280, 58, kChild | BS_GROUPBOX},
        {IDC_CONSTR_VARS_EQUATIONS, RICHEDIT_CLASS, "", 6, 138, 268, 44,
         kButton | WS_BORDER | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN},
    };
    win::registerDialogTemplate(module, t);
}

void registerToolsPage(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_CONSTR_TOOLS_PAGE;
    t.cx = 280;
    t.cy = 186;
    t.style = kPage;
    // Four rows: 1024 to 1027, 1028 to 1030, 1031 to 1034, 1035 to 1037.
    const int rows[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
    // Both tables are indexed by the id's distance from IDC_CONSTR_TOOL_FIRST and hold 14 entries,
    // one for each id from 1024 to 1037. A further tool id needs an entry in both, or the loop
    // reads past their end. Id 1030 has index 6, so row 1 and column 2, which puts it at x 6 + 2 *
    // 62 = 130 and y 6 + 44 = 50.
    const int columns[] = {0, 1, 2, 3, 0, 1, 2, 0, 1, 2, 3, 0, 1, 2};
    for (int i = 0; i <= IDC_CONSTR_TOOL_LAST - IDC_CONSTR_TOOL_FIRST; ++i) {
        const int id = IDC_CONSTR_TOOL_FIRST + i;
        // These two are the only buttons in the fourth column, so hiding them leaves an even block
        // of three columns. They are still created and can be found by id.
        const bool hidden = id == 1027 || id == 1034;
        // The casts are needed because a braced list does not accept a narrowing conversion from a
        // variable int.
        t.items.push_back({static_cast<UINT>(id), "Button", "",
                           static_cast<short>(6 + columns[i] * 62),
                           static_cast<short>(6 + rows[i] * 44), 58, 40,
                           hidden ? (WS_CHILD | WS_TABSTOP) : kButton});
    }
    win::registerDialogTemplate(module, t);
}

} // namespace

void registerDlgEditConstraintsResources(HINSTANCE module) {
    registerEditor(module);
    registerListPage(module);
    registerGeomPage(module);
    registerVarsPage(module);
    registerToolsPage(module);
}
