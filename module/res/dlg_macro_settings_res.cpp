/*
 * Registers six templates for the macro settings: a frame dialog with a tab control, and five
 * pages meant to lie inside it. One public function calls a local builder for each template, and
 * the builders share only the style constants and the module handle. The pages have equal sizes,
 * so one can take the place of another. At 296 by 190 they fit the 306 by 214 tab control and
 * leave 24 units of height for the tab strip and borders.
 */
#include "res/dlg_macro_settings_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kChild | WS_TABSTOP;
constexpr DWORD kCheck = kButton | BS_AUTOCHECKBOX;
constexpr DWORD kEdit = kButton | WS_BORDER | ES_AUTOHSCROLL;
// CBS_SORT orders entries by their text, so the index of an entry can change as others are added.
// Keep a value with its entry, for instance as item data, instead of relying on the order of
// adding.
constexpr DWORD kList = kButton | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL;
// Takes typed text as well, so the content may match no entry. Sorting is by text here too: "10"
// comes before "2".
constexpr DWORD kEditCombo = kButton | CBS_DROPDOWN | CBS_SORT | WS_VSCROLL;
constexpr DWORD kLabel = kChild | SS_LEFT;
constexpr DWORD kGroup = kChild | BS_GROUPBOX;
// Used with the Button class, where no further style bits mean a push button. Without WS_TABSTOP
// the pictures can be clicked, but the Tab key passes over them.
constexpr DWORD kPicture = kChild;
// WS_VISIBLE is left out, so a page is created hidden and has to be shown explicitly; otherwise
// all five would appear on top of one another.
constexpr DWORD kPage = WS_CHILD;

void registerSettings(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_SETTINGS;
    t.cx = 320;
    t.cy = 250;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Macro settings";
    // The tab control is a common controls class and must be registered before this dialog is
    // created, or the creation fails.
    t.items = {
        {IDC_MACRO_SETTINGS_TABS, "SysTabControl32", "", 7, 7, 306, 214, kButton},
        {IDOK, "Button", "OK", 209, 229, 50, 14, kButton | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 263, 229, 50, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

void registerAnglePage(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_SETTINGS_ANGLE;
    t.cx = 296;
    t.cy = 190;
    t.style = kPage;
    // The two mode buttons form one radio group, opened by WS_GROUP on MODE0 and closed by
    // WS_GROUP on the first picture. Mode ids count from 0 while the captions count from 1. Each
    // picture belongs to the button on its left, both pairs 36 units apart, so move them together.
    t.items = {
        {IDC_ANGLE_FILTERS_ON, "Button", "Filters on", 4, 2, 200, 10, kCheck},
        {IDC_ANGLE_AXIS_GROUP, "Button", "Axis", 2, 14, 144, 172, kGroup},
        {IDC_ANGLE_AXIS_COMBO, "ComboBox", "", 8, 26, 132, 80, kList},
        {IDC_ANGLE_AXIS_ACTIVE, "Button", "Active", 8, 44, 132, 10, kCheck},
        {IDC_ANGLE_AXIS_MODE0, "Button", "Mode 1", 8, 60, 60, 10,
         kButton | BS_AUTORADIOBUTTON | WS_GROUP},
        {IDC_ANGLE_AXIS_MODE1, "Button", "Mode 2", 8, 96, 60, 10, kButton | BS_AUTORADIOBUTTON},
        {IDC_ANGLE_AXIS_PICTURE0, "Button", "", 80, 56, 32, 32, kPicture | WS_GROUP},
        {IDC_ANGLE_AXIS_PICTURE1, "Button", "", 80, 92, 32, 32, kPicture},
        {IDC_ANGLE_AXIS_LABEL1, "Static", "Value 1", 8, 134, 50, 8, kLabel},
        {IDC_ANGLE_AXIS_VALUE1, "Edit", "", 62, 132, 60, 12, kEdit},
        {IDC_ANGLE_AXIS_LABEL2, "Static", "Value 2", 8, 152, 50, 8, kLabel},
        {IDC_ANGLE_AXIS_VALUE2, "Edit", "", 62, 150, 60, 12, kEdit},
        {IDC_ANGLE_SECTION_GROUP, "Button", "Section", 150, 14, 144, 172, kGroup},
        {IDC_ANGLE_SECTION_COMBO, "ComboBox", "", 156, 26, 132, 80, kList},
        {IDC_ANGLE_SECTION_ACTIVE, "Button", "Active", 156, 44, 132, 10, kCheck},
        {IDC_ANGLE_SECTION_PICTURE, "Button", "", 156, 56, 32, 32, kPicture},
        {IDC_ANGLE_SECTION_GRID, "Static", "", 156, 92, 112, 88, kLabel},
        {IDC_ANGLE_SECTION_ADD, "Button", "", 272, 92, 16, 14, kButton},
        {IDC_ANGLE_SECTION_REMOVE, "Button", "", 272, 108, 16, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

void registerSizePage(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_SETTINGS_SIZE;
    t.cx = 296;
    t.cy = 190;
    t.style = kPage;
    // Value rows are 18 units apart, each edit starting 2 units above its label to line up the
    // text. The right half repeats the left one shifted by 148, so 8 becomes 156. Its four rows
    // end at y 126, which is why its picture is 48 high and not 64: it runs from 132 to 180,
    // inside the frame that ends at 186.
    t.items = {
        {IDC_SIZE_FILTERS_ON, "Button", "Filters on", 4, 2, 200, 10, kCheck},
        {IDC_SIZE_PATH_GROUP, "Button", "Path", 2, 14, 144, 172, kGroup},
        {IDC_SIZE_PATH_COMBO, "ComboBox", "", 8, 26, 132, 80, kList},
        {IDC_SIZE_PATH_ACTIVE, "Button", "Active", 8, 44, 132, 10, kCheck},
        {IDC_SIZE_PATH_LABEL1, "Static", "Value 1", 8, 62, 50, 8, kLabel},
        {IDC_SIZE_PATH_VALUE1, "Edit", "", 62, 60, 60, 12, kEdit},
        {IDC_SIZE_PATH_LABEL2, "Static", "Value 2", 8, 80, 50, 8, kLabel},
        {IDC_SIZE_PATH_VALUE2, "Edit", "", 62, 78, 60, 12, kEdit},
        {IDC_SIZE_PATH_PICTURE, "Button", "", 8, 96, 64, 64, kPicture},
        {IDC_SIZE_SIZE_GROUP, "Button", "Size", 150, 14, 144, 172, kGroup},
        {IDC_SIZE_SIZE_COMBO, "ComboBox", "", 156, 26, 132, 80, kList},
        {IDC_SIZE_SIZE_ACTIVE, "Button", "Active", 156, 44, 132, 10, kCheck},
        {IDC_SIZE_SIZE_LABEL1, "Static", "Value 1", 156, 62, 50, 8, kLabel},
        {IDC_SIZE_SIZE_VALUE1, "Edit", "", 210, 60, 60, 12, kEdit},
        {IDC_SIZE_SIZE_LABEL2, "Static", "Value 2", 156, 80, 50, 8, kLabel},
        {IDC_SIZE_SIZE_VALUE2, "Edit", "", 210, 78, 60, 12, kEdit},
        {IDC_SIZE_SIZE_LABEL3, "Static", "Value 3", 156, 98, 50, 8, kLabel},
        {IDC_SIZE_SIZE_VALUE3, "Edit", "", 210, 96, 60, 12, kEdit},
        {IDC_SIZE_SIZE_LABEL4, "Static", "Value 4", 156, 116, 50, 8, kLabel},
        {IDC_SIZE_SIZE_VALUE4, "Edit", "", 210, 114, 60, 12, kEdit},
        {IDC_SIZE_SIZE_PICTURE, "Button", "", 156, 132, 64, 48, kPicture},
    };
    win::registerDialogTemplate(module, t);
}

void registerOptionsPage(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_SETTINGS_OPTIONS;
    t.cx = 296;
    t.cy = 190;
    t.style = kPage;
    // The grid area ends at x 270, leaving a gap of 4 before the add and remove buttons at 274.
    // Widening it would put it under them.
    t.items = {
        {IDC_OPTIONS_NOTE, "Static", "", 4, 2, 288, 18, kLabel},
        {IDC_OPTIONS_FIRST_LABEL, "Static", "First", 4, 26, 80, 8, kLabel},
        {IDC_OPTIONS_FIRST, "ComboBox", "", 88, 24, 120, 80, kList},
        {IDC_OPTIONS_SECOND_LABEL, "Static", "Second", 4, 44, 80, 8, kLabel},
        {IDC_OPTIONS_SECOND, "ComboBox", "", 88, 42, 120, 80, kList},
        {IDC_OPTIONS_NUMBER_LABEL, "Static", "Number", 4, 62, 80, 8, kLabel},
        {IDC_OPTIONS_NUMBER, "ComboBox", "", 88, 60, 60, 80, kEditCombo},
        {IDC_OPTIONS_GRID, "Static", "", 4, 80, 266, 106, kLabel},
        {IDC_OPTIONS_ADD, "Button", "", 274, 80, 16, 14, kButton},
        {IDC_OPTIONS_REMOVE, "Button", "", 274, 96, 16, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

void registerValuesPage(HINSTANCE module) {
    // ES_WANTRETURN lets Enter start a new line; without it Enter would press the default OK
    // button. ES_AUTOHSCROLL is left out on purpose of wrapping: long lines break at the edge of
    // the box, and such breaks are not part of the text read back unless EM_FMTLINES asks for
    // them.
    constexpr DWORD kMultiLine =
        kButton | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_SETTINGS_VALUES;
    t.cx = 296;
    t.cy = 190;
    t.style = kPage;
    t.items = {
        {IDC_VALUES_FIRST_NOTE, "Static", "", 4, 2, 142, 24, kLabel},
        {IDC_VALUES_FIRST_TEXT, "Edit", "", 4, 28, 142, 40, kMultiLine},
        {IDC_VALUES_SECOND_NOTE, "Static", "", 150, 2, 142, 24, kLabel},
        {IDC_VALUES_SECOND_TEXT, "Edit", "", 150, 28, 142, 40, kMultiLine},
        {IDC_VALUES_NOTE, "Static", "", 4, 72, 288, 24, kLabel},
        {IDC_VALUES_GRID, "Static", "", 4, 98, 288, 88, kLabel},
    };
    win::registerDialogTemplate(module, t);
}

void registerImagesPage(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_SETTINGS_IMAGES;
    t.cx = 296;
    t.cy = 190;
    t.style = kPage;
    // Only the template box accepts typed text; the entry box is limited to its list. The grid
    // area again stops 4 units short of its two buttons.
    t.items = {
        {IDC_IMAGES_NOTE, "Static", "", 4, 2, 288, 18, kLabel},
        {IDC_IMAGES_ENTRY_LABEL, "Static", "Entry", 4, 26, 60, 8, kLabel},
        {IDC_IMAGES_ENTRY, "ComboBox", "", 68, 24, 120, 80, kList},
        {IDC_IMAGES_TEMPLATE_LABEL, "Static", "Template", 4, 44, 60, 8, kLabel},
        {IDC_IMAGES_TEMPLATE, "ComboBox", "", 68, 42, 120, 80, kEditCombo},
        {IDC_IMAGES_LIST_LABEL, "Static", "Images", 4, 62, 60, 8, kLabel},
        {IDC_IMAGES_GRID, "Static", "", 4, 74, 266, 112, kLabel},
        {IDC_IMAGES_ADD, "Button", "", 274, 74, 16, 14, kButton},
        {IDC_IMAGES_REMOVE, "Button", "", 274, 90, 16, 14, kButton},
    };
    win::registerDialogTemplate(module, t);
}

} // namespace

// Call this before the settings dialog or one of its pages is created from its template. A new
// page needs its own builder and a call here.
void registerDlgMacroSettingsResources(HINSTANCE module) {
    registerSettings(module);
    registerAnglePage(module);
    registerSizePage(module);
    registerOptionsPage(module);
    registerValuesPage(module);
    registerImagesPage(module);
}
