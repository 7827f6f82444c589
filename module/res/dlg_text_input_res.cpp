/*
 * Registers a small dialog of one prompt, one edit line and two buttons.
 */
#include "res/dlg_text_input_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgTextInputResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_TEXT_INPUT;
    t.cx = 220;
    t.cy = 66;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Input";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // The prompt is 18 high, ending at 25 just above the edit at 27, so a longer text is cut off
    // unless the controls are moved.
    t.items = {
        {IDC_TEXT_INPUT_PROMPT, "Static", "Prompt", 7, 7, 206, 18, kChild | SS_LEFT},
        {IDC_TEXT_INPUT_VALUE, "Edit", "", 7, 27, 206, 14,
         kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {IDOK, "Button", "OK", 109, 47, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 163, 47, 50, 14, kChild | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
