/*
 * Registers a dialog that works as a hidden parent window: a placeholder for the grid with OK and
 * Cancel below it.
 */
#include "res/dlg_standards_host_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgStandardsHostResource(HINSTANCE module) {
    // WS_VISIBLE on the children does not bring them on screen, because a child of a hidden window
    // stays hidden too.
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    win::DialogTemplate t;
    t.id = IDD_DLG_STANDARDS_HOST;
    t.cx = 260;
    t.cy = 207;
    // No WS_VISIBLE: the host evaluates out of sight.
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Standards";
    t.items = {
        {IDOK, "Button", "OK", 149, 186, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 203, 186, 50, 14, kChild | WS_TABSTOP},
        {IDC_STANDARDS_HOST_GRID, "Static", "", 7, 7, 246, 173, kChild | SS_LEFT},
    };
    win::registerDialogTemplate(module, t);
}
