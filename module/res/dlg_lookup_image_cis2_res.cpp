/*
 * Builds and registers three independent dialog templates under the given module handle: a search
 * form with several criteria, a resizable image chooser and a form of export options. Each helper
 * fills its own local template, and they share only the style constants. Many captions, such as
 * "Criterion 2" or "Option 1", are neutral texts.
 */
#include "res/dlg_lookup_image_cis2_res.h"

#include "win/list_view.h"
#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kChild | WS_TABSTOP;
constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
// Without CBS_AUTOHSCROLL, typing stops when the text fills the width of the edit field.
constexpr DWORD kDropDown = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN;
constexpr DWORD kLabel = kChild | SS_LEFT;
constexpr DWORD kModal = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

void registerLookUp(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_LOOKUP;
    t.cx = 250;
    t.cy = 190;
    t.style = kModal;
    t.caption = "Look up";
    // The fifth criterion is split: a pick-only list from 90 to 140 and a text box from 144 to
    // 236, which together span the same width as the single boxes above. WS_GROUP on the first
    // radio button starts the pair and WS_GROUP on the check box ends it, so inserting a control
    // between them would make it part of the radio group.
    t.items = {
        {IDC_LOOKUP_GROUP, "Button", "Criteria", 7, 4, 236, 140, kChild | BS_GROUPBOX},
        {IDC_LOOKUP_LABEL1, "Static", "Name", 14, 18, 70, 8, kLabel},
        {IDC_LOOKUP_TEXT1, "ComboBox", "", 90, 16, 146, 100, kDropDown},
        {IDC_LOOKUP_LABEL2, "Static", "Criterion 2", 14, 36, 70, 8, kLabel},
        {IDC_LOOKUP_TEXT2, "ComboBox", "", 90, 34, 146, 100, kDropDown},
        {IDC_LOOKUP_LABEL3, "Static", "Criterion 3", 14, 54, 70, 8, kLabel},
        {IDC_LOOKUP_TEXT3, "ComboBox", "", 90, 52, 146, 100, kDropDown},
        {IDC_LOOKUP_LABEL4, "Static", "Criterion 4", 14, 72, 70, 8, kLabel},
        {IDC_LOOKUP_TEXT4, "ComboBox", "", 90, 70, 146, 100, kDropDown},
        {IDC_LOOKUP_LABEL5, "Static", "Criterion 5", 14, 90, 70, 8, kLabel},
        {IDC_LOOKUP_CHOICE1, "ComboBox", "", 90, 88, 50, 100, kList},
        {IDC_LOOKUP_TEXT5, "ComboBox", "", 144, 88, 92, 100, kDropDown},
        {IDC_LOOKUP_CHOICE2_LABEL, "Static", "Choice", 14, 108, 70, 8, kLabel},
        {IDC_LOOKUP_CHOICE2, "ComboBox", "", 90, 106, 146, 100, kList},
        {IDC_LOOKUP_RADIO1, "Button", "Radio 1", 14, 126, 100, 10,
         kButton | BS_AUTORADIOBUTTON | WS_GROUP},
        {IDC_LOOKUP_RADIO2, "Button", "Radio 2", 120, 126, 100, 10, kButton | BS_AUTORADIOBUTTON},
        {IDC_LOOKUP_CHECK, "Button", "Check", 7, 150, 236, 10,
         kButton | BS_AUTOCHECKBOX | WS_GROUP},
        {IDOK, "Button", "OK", 85, 169, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 139, 169, 50, 14, kButton},
        {IDC_LOOKUP_SHOW_ALL, "Button", "Show all", 193, 169, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

void registerSelectImage(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_SELECT_IMAGE;
    t.cx = 260;
    t.cy = 180;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "Select image";
    // The list view is a common control, so its class must be registered before the dialog is
    // created, or creation fails. LVS_SINGLESEL limits the choice to one image, and
    // LVS_AUTOARRANGE keeps the icons arranged in icon view.
    t.items = {
        {IDC_SELECT_IMAGE_LIST, WC_LISTVIEW, "", 7, 7, 246, 146,
         kChild | WS_TABSTOP | WS_BORDER | LVS_ICON | LVS_SINGLESEL | LVS_AUTOARRANGE},
        {IDOK, "Button", "OK", 7, 159, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 61, 159, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

void registerCis2(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_CIS2;
    t.cx = 240;
    t.cy = 170;
    t.style = kModal;
    t.caption = "CIS/2";
    // There are two radio pairs, each opened by WS_GROUP and closed by the next control that has
    // it. Without the flag on option 2 and on the first button of option 3, both pairs would form
    // one group and only one of the four could be checked. The order differs: option 1 lists its
    // true button first, option 3 its false button. Everything below option 1 is indented from 7
    // to 17.
    t.items = {
        {IDC_CIS2_TEXT, "Static", "", 7, 7, 226, 24, kLabel},
        {IDC_CIS2_OPTION1_TRUE, "Button", "Option 1", 7, 36, 110, 10,
         kButton | BS_AUTORADIOBUTTON | WS_GROUP},
        {IDC_CIS2_OPTION1_FALSE, "Button", "Not option 1", 123, 36, 110, 10,
         kButton | BS_AUTORADIOBUTTON},
        {IDC_CIS2_OPTION2, "Button", "Option 2", 17, 52, 216, 10,
         kButton | BS_AUTOCHECKBOX | WS_GROUP},
        {IDC_CIS2_OPTION5, "Button", "Option 5", 17, 66, 216, 10, kButton | BS_AUTOCHECKBOX},
        {IDC_CIS2_OPTION3_FALSE, "Button", "Not option 3", 17, 82, 100, 10,
         kButton | BS_AUTORADIOBUTTON | WS_GROUP},
        {IDC_CIS2_OPTION3_TRUE, "Button", "Option 3", 123, 82, 110, 10,
         kButton | BS_AUTORADIOBUTTON},
        {IDC_CIS2_SECTION_NAMES, "Button", "Section names", 17, 98, 100, 14, kButton | WS_GROUP},
        {IDC_CIS2_OPTION4, "Button", "Option 4", 17, 118, 216, 10, kButton | BS_AUTOCHECKBOX},
        {IDOK, "Button", "OK", 129, 149, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 183, 149, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

} // namespace

void registerDlgLookupImageCis2Resources(HINSTANCE module) {
    registerLookUp(module);
    registerSelectImage(module);
    registerCis2(module);
}
