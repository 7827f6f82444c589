/*
 * Builds the template of the two-direction dialog and registers it under IDD_DLG_MACRO_PATTERN.
 * The two halves hold the same eight controls in the same order, with the options and the closing
 * buttons below them.
 */
#include "res/dlg_macro_pattern_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgMacroPatternResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_MACRO_PATTERN;
    t.cx = 267;
    t.cy = 285;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Pattern";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // BS_AUTO3STATE adds a third, indeterminate state to checked and unchecked, and a click cycles
    // through all three. Code reading these boxes must handle BST_INDETERMINATE and not treat the
    // result as a plain yes or no.
    constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTO3STATE;
    constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    // Each control of the second direction sits 133 units right of its twin, 7 becoming 140, so a
    // row moved on one side has to move on the other. The ids have no such fixed step: TEXT1 goes
    // from 1264 to 1267, but GRID from 1357 to 1358. Cancel lacks WS_VISIBLE and starts hidden,
    // yet Esc still sends IDCANCEL.
    t.items = {
        // First direction, left half.
        {IDC_PATTERN_CHOICE_LABEL_FIRST, "Static", "", 7, 7, 120, 10, kChild | SS_LEFT},
        {IDC_PATTERN_CHOICE_FIRST, "ComboBox", "", 7, 19, 120, 80, kList},
        {IDC_PATTERN_SWITCH_FIRST, "Button", "", 7, 37, 120, 10, kCheck},
        {IDC_PATTERN_TEXT1_FIRST, "Edit", "", 7, 49, 120, 14, kEdit},
        {IDC_PATTERN_LABEL_FIRST, "Static", "", 7, 67, 120, 10, kChild | SS_LEFT},
        {IDC_PATTERN_GRID_FIRST, "Static", "", 7, 79, 120, 100, kChild},
        {IDC_PATTERN_TEXT2_FIRST, "Edit", "", 7, 183, 120, 14, kEdit},
        {IDC_PATTERN_FLAG_FIRST, "Button", "", 7, 201, 120, 10, kCheck},
        // Second direction, right half.
        {IDC_PATTERN_CHOICE_LABEL_SECOND, "Static", "", 140, 7, 120, 10, kChild | SS_LEFT},
        {IDC_PATTERN_CHOICE_SECOND, "ComboBox", "", 140, 19, 120, 80, kList},
        {IDC_PATTERN_SWITCH_SECOND, "Button", "", 140, 37, 120, 10, kCheck},
        {IDC_PATTERN_TEXT1_SECOND, "Edit", "", 140, 49, 120, 14, kEdit},
        {IDC_PATTERN_LABEL_SECOND, "Static", "", 140, 67, 120, 10, kChild | SS_LEFT},
        {IDC_PATTERN_GRID_SECOND, "Static", "", 140, 79, 120, 100, kChild},
        {IDC_PATTERN_TEXT2_SECOND, "Edit", "", 140, 183, 120, 14, kEdit},
        {IDC_PATTERN_FLAG_SECOND, "Button", "", 140, 201, 120, 10, kCheck},
        // Options.
        {IDC_PATTERN_OPTION1, "Button", "", 7, 219, 120, 10, kCheck},
        {IDC_PATTERN_OPTION2, "Button", "", 7, 233, 120, 10, kCheck},
        {IDC_PATTERN_OPTION3, "Button", "", 140, 219, 120, 10, kCheck},
        {IDC_PATTERN_OPTION4, "Button", "", 140, 233, 120, 10, kCheck},
        {IDOK, "Button", "OK", 156, 264, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 210, 264, 50, 14, WS_CHILD | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
