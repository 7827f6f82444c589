/*
 * Describes the resizable bill window, a grid placeholder above OK and Cancel, and registers it as
 * a dialog template.
 */
#include "res/dlg_bill_output_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgBillOutputResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    win::DialogTemplate t;
    t.id = IDD_DLG_BILL_OUTPUT;
    t.cx = 400;
    t.cy = 240;
    // WS_VISIBLE makes the window appear on creation, without a separate ShowWindow call.
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE;
    t.caption = "Bill";
    t.items = {
        {IDC_BILL_OUTPUT_GRID, "Static", "", 7, 7, 386, 206, kChild | SS_LEFT},
        {IDOK, "Button", "OK", 289, 219, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 343, 219, 50, 14, kChild | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
