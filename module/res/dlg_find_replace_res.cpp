/*
 * Builds and registers a fixed-size dialog template with two labelled edits and a column of four
 * buttons.
 */
#include "res/dlg_find_replace_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgFindReplaceResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    win::DialogTemplate t;
    t.id = IDD_DLG_FIND_REPLACE;
    t.cx = 260;
    t.cy = 84;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Find";
    // The find button is IDOK and the default button, so Enter searches again, and Esc arrives as
    // IDCANCEL. In a modeless dialog both keys work only if the message loop passes its messages
    // through IsDialogMessage. The labels sit 2 units below the top of their edits to line up the
    // text.
    t.items = {
        {IDC_FIND_LABEL, "Static", "Find", 7, 9, 60, 8, kChild | SS_LEFT},
        {IDC_FIND_TEXT, "Edit", "", 70, 7, 120, 12, kEdit},
        {IDC_REPLACE_LABEL, "Static", "Replace", 7, 27, 60, 8, kChild | SS_LEFT},
        {IDC_REPLACE_TEXT, "Edit", "", 70, 25, 120, 12, kEdit},
        {IDOK, "Button", "Find next", 198, 7, 55, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDC_FIND_REPLACE, "Button", "Replace", 198, 25, 55, 14, kChild | WS_TABSTOP},
        {IDC_FIND_REPLACE_ALL, "Button", "Replace all", 198, 43, 55, 14, kChild | WS_TABSTOP},
        {IDCANCEL, "Button", "Close", 198, 63, 55, 14, kChild | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
