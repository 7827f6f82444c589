/*
 * Registers two modal dialog templates, one for cladding and one for bracing, through a single
 * public function. Both are built from the same style constants, so a change to one constant
 * alters both dialogs. Each helper fills a local template and passes it on, and neither depends on
 * the other having run.
 */
#include "res/dlg_cladding_bracing_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Also the base for check boxes and default buttons, which add their own BS_ flag; it supplies
// visibility and a tab stop.
constexpr DWORD kButton = kChild | WS_TABSTOP;
// CBS_DROPDOWNLIST allows no typed text, so a value that is not in the list cannot be entered.
constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLabel = kChild | SS_LEFT;
// DS_MODALFRAME without WS_THICKFRAME gives a fixed size, so the positions below need no resizing
// rules.
constexpr DWORD kModal = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

void registerCladding(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_CLADDING;
    t.cx = 240;
    t.cy = 156;
    t.style = kModal;
    t.caption = "Cladding";
    // Rows are 18 units apart, and the right edge is 233, a margin of 7 in the width of 240. The
    // section list is narrower than the others to make room for Pick: it ends at 190 and the
    // button runs from 194 to 233. A combo box height of 100 covers the opened list, not the
    // closed field.
    t.items = {
        {IDC_CLADDING_SECTION_LABEL, "Static", "Section", 7, 9, 80, 8, kLabel},
        {IDC_CLADDING_SECTION, "ComboBox", "", 90, 7, 100, 100, kList},
        {IDC_CLADDING_PICK, "Button", "Pick", 194, 6, 39, 14, kButton},
        {IDC_CLADDING_TYPE1_LABEL, "Static", "Start:", 7, 27, 80, 8, kLabel},
        {IDC_CLADDING_TYPE1, "ComboBox", "", 90, 25, 143, 100, kList},
        {IDC_CLADDING_TYPE2_LABEL, "Static", "End:", 7, 45, 80, 8, kLabel},
        {IDC_CLADDING_TYPE2, "ComboBox", "", 90, 43, 143, 100, kList},
        {IDC_CLADDING_CHOICE1_LABEL, "Static", "Choice 1", 7, 63, 80, 8, kLabel},
        {IDC_CLADDING_CHOICE1, "ComboBox", "", 90, 61, 143, 100, kList},
        {IDC_CLADDING_CHOICE2_LABEL, "Static", "Choice 2", 7, 81, 80, 8, kLabel},
        {IDC_CLADDING_CHOICE2, "ComboBox", "", 90, 79, 143, 100, kList},
        {IDC_CLADDING_VALUE_LABEL, "Static", "Value", 7, 99, 80, 8, kLabel},
        {IDC_CLADDING_VALUE, "Edit", "", 90, 97, 143, 14, kEdit},
        {IDC_CLADDING_CHECK, "Button", "Option", 7, 117, 226, 10, kButton | BS_AUTOCHECKBOX},
        {IDOK, "Button", "OK", 129, 135, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 183, 135, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

void registerBracing(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_BRACING;
    t.cx = 240;
    t.cy = 150;
    t.style = kModal;
    t.caption = "Bracing";
    // The second member's block repeats the first one 54 units lower: the group goes from 4 to 58,
    // the type list from 16 to 70 and the name list from 34 to 88. Move both blocks together to
    // keep them alike. The group boxes use kChild, without a tab stop, because they are just
    // frames.
    t.items = {
        {IDC_BRACING_GROUP1, "Button", "First member", 7, 4, 226, 50, kChild | BS_GROUPBOX},
        {IDC_BRACING_TYPE1, "ComboBox", "", 14, 16, 212, 100, kList},
        {IDC_BRACING_NAME1_LABEL, "Static", "Name:", 14, 36, 60, 8, kLabel},
        {IDC_BRACING_NAME1, "ComboBox", "", 80, 34, 146, 100, kList},
        {IDC_BRACING_GROUP2, "Button", "Second member", 7, 58, 226, 50, kChild | BS_GROUPBOX},
        {IDC_BRACING_TYPE2, "ComboBox", "", 14, 70, 212, 100, kList},
        {IDC_BRACING_NAME2_LABEL, "Static", "Name:", 14, 90, 60, 8, kLabel},
        {IDC_BRACING_NAME2, "ComboBox", "", 80, 88, 146, 100, kList},
        {IDC_BRACING_CHECK, "Button", "Option", 7, 114, 226, 10, kButton | BS_AUTOCHECKBOX},
        {IDOK, "Button", "OK", 129, 129, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 183, 129, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

} // namespace

void registerDlgCladdingBracingResources(HINSTANCE module) {
    registerCladding(module);
    registerBracing(module);
}
