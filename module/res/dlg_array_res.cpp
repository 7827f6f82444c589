/*
 * Builds the template of the array dialog in memory and hands it to win::registerDialogTemplate
 * under IDD_DLG_ARRAY. A few shared style sets keep controls of one kind alike, and the item list
 * gives each control its id, window class, text, position, size and style. Apart from the caption,
 * OK and Cancel, the texts are empty here.
 */
#include "res/dlg_array_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgArrayResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_ARRAY;
    t.cx = 283;
    t.cy = 337;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Array";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kLabel = kChild | SS_LEFT;
    constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    // Unlike kList, which accepts just the listed entries, CBS_DROPDOWN also lets the user type a
    // text of their own.
    constexpr DWORD kNames = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN;
    // The third state can stand for an undetermined value; the button steps through its states by
    // itself on a click, so code reading it must expect three results.
    constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTO3STATE;
    // Item order is also the tab order. Rows are 18 units apart down to VALUE_E, with labels 2
    // units below the top of their field: DIM1 has its label at 45 and its box at 43. Fields end
    // at 276, which leaves a margin of 7 in the width of 283. A combo box height of 80 includes
    // its opened list. The NEW and DELETE buttons lack WS_VISIBLE, so they are created hidden and
    // stay so until code shows them.
    t.items = {
        {IDC_ARRAY_TEMPLATE_LABEL, "Static", "", 7, 9, 80, 10, kLabel},
        {IDC_ARRAY_TEMPLATE, "ComboBox", "", 90, 7, 186, 80, kNames},
        {IDC_ARRAY_TYPE_LABEL, "Static", "", 7, 27, 80, 10, kLabel},
        {IDC_ARRAY_TYPE, "ComboBox", "", 90, 25, 186, 80, kList},
        {IDC_ARRAY_DIM1_LABEL, "Static", "", 7, 45, 80, 10, kLabel},
        {IDC_ARRAY_DIM1, "ComboBox", "", 90, 43, 186, 80, kNames},
        {IDC_ARRAY_DIM2_LABEL, "Static", "", 7, 63, 80, 10, kLabel},
        {IDC_ARRAY_DIM2, "ComboBox", "", 90, 61, 186, 80, kNames},
        {IDC_ARRAY_DIM3_LABEL, "Static", "", 7, 81, 80, 10, kLabel},
        {IDC_ARRAY_DIM3, "ComboBox", "", 90, 79, 186, 80, kNames},
        {IDC_ARRAY_VALUE18_LABEL, "Static", "", 7, 99, 80, 10, kLabel},
        {IDC_ARRAY_VALUE18, "Edit", "", 90, 97, 60, 14, kEdit},
        {IDC_ARRAY_VALUE20_LABEL, "Static", "", 150, 99, 60, 10, kLabel},
        {IDC_ARRAY_VALUE20, "Edit", "", 216, 97, 60, 14, kEdit},
        {IDC_ARRAY_VALUE21_LABEL, "Static", "", 7, 117, 80, 10, kLabel},
        {IDC_ARRAY_VALUE21, "Edit", "", 90, 115, 60, 14, kEdit},
        {IDC_ARRAY_VALUE22_LABEL, "Static", "", 7, 135, 80, 10, kLabel},
        {IDC_ARRAY_VALUE22, "Edit", "", 90, 133, 60, 14, kEdit},
        {IDC_ARRAY_VALUE_E_LABEL, "Static", "", 7, 153, 80, 10, kLabel},
        {IDC_ARRAY_VALUE_E, "Edit", "", 90, 151, 60, 14, kEdit},
        {IDC_ARRAY_VALUE_F_LABEL, "Static", "", 150, 153, 60, 10, kLabel},
        {IDC_ARRAY_VALUE_F, "Edit", "", 216, 151, 60, 14, kEdit},
        {IDC_ARRAY_OPTION, "Button", "", 7, 171, 140, 10, kCheck},
        {IDC_ARRAY_ALTERNATE, "Button", "", 7, 185, 140, 10, kCheck},
        {IDC_ARRAY_SKIP_LABEL, "Static", "", 150, 185, 60, 10, kLabel},
        {IDC_ARRAY_SKIP, "Edit", "", 216, 183, 60, 14, kEdit},
        {IDC_ARRAY_ENTRIES_LABEL, "Static", "", 7, 201, 80, 10, kLabel},
        {IDC_ARRAY_ENTRIES_GRID, "Static", "", 7, 213, 269, 92, kChild},
        {IDC_ARRAY_INSERT_ENTRY, "Button", "", 7, 314, 60, 14, kChild | WS_TABSTOP},
        {IDC_ARRAY_NEW, "Button", "", 70, 314, 40, 14, WS_CHILD | WS_TABSTOP},
        {IDC_ARRAY_DELETE, "Button", "", 113, 314, 40, 14, WS_CHILD | WS_TABSTOP},
        {IDOK, "Button", "OK", 172, 314, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 226, 314, 50, 14, kChild | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
