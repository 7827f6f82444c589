#include "res/dlg_text_input_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

namespace {

win::DialogItemTemplate control(UINT id, const char* className, const char* text, short x, short y,
                                short cx, short cy, DWORD style) {
    win::DialogItemTemplate item;
    item.id = id;
    item.className = className;
    item.text = text;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.style = WS_CHILD | WS_VISIBLE | style;
    return item;
}

} // namespace

void registerDlgTextInputResource(HINSTANCE module) {
    win::DialogTemplate t;
    t.id = IDD_DLG_TEXT_INPUT;
    t.cx = 220;
    t.cy = 66;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Input";
    t.items = {
        control(IDC_TEXT_INPUT_PROMPT, "Static", "Prompt", 7, 7, 206, 18, SS_LEFT),
        control(IDC_TEXT_INPUT_VALUE, "Edit", "", 7, 27, 206, 14,
                WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL),
        control(IDOK, "Button", "OK", 109, 47, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON),
        control(IDCANCEL, "Button", "Cancel", 163, 47, 50, 14, WS_TABSTOP),
    };
    win::registerDialogTemplate(module, t);
}
