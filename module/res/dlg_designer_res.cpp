/*
 * Builds the template of the dialog designer window and registers it under IDD_DLG_DESIGNER. The
 * items start at y 116 of 164, which leaves the area above them free for drawing.
 */
#include "res/dlg_designer_res.h"

#include "win/messages.h"
#include "win/resources.h"
#include "win/styles.h"

void registerDlgDesignerResource(HINSTANCE module) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kButton = kChild | WS_TABSTOP;
    // A BS_ICON button shows an image in place of text, and that image has to be assigned at run
    // time; until then the button is blank.
    constexpr DWORD kIconButton = kButton | BS_ICON;
    win::DialogTemplate t;
    t.id = IDD_DLG_DESIGNER;
    t.cx = 296;
    t.cy = 164;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.caption = "Dialog designer";
    // ALIGN_BOTTOMS and STICK_RIGHT use kButton because their faces are drawn from text, which
    // BS_ICON would suppress. The hidden Cancel covers x 224 to 274 and so overlaps Close, which
    // starts at 243; it would need another place if it were ever made visible. The type list's
    // height of 103 includes its opened part.
    t.items = {
        {IDC_DESIGNER_TYPE_GROUP, "Button", "Type", 3, 116, 122, 25, kChild | BS_GROUPBOX},
        {IDC_DESIGNER_TYPE, "ComboBox", "", 9, 126, 111, 103,
         kButton | CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_DESIGNER_CONTENTS_GROUP, "Button", "", 130, 116, 58, 25, kChild | BS_GROUPBOX},
        {IDC_DESIGNER_CONTENTS, "Edit", "", 135, 126, 48, 13, kButton | WS_BORDER | ES_AUTOHSCROLL},
        {IDC_DESIGNER_EXTENDED_GROUP, "Button", "", 193, 116, 100, 25, kChild | BS_GROUPBOX},
        {IDC_DESIGNER_EXTENDED, "Edit", "", 198, 126, 91, 12, kButton | WS_BORDER | ES_AUTOHSCROLL},
        {IDC_DESIGNER_OPEN, "Button", "", 3, 147, 15, 14, kIconButton},
        {IDC_DESIGNER_SAVE, "Button", "", 23, 147, 15, 14, kIconButton},
        {IDC_DESIGNER_ADD, "Button", "", 51, 147, 15, 14, kIconButton},
        {IDC_DESIGNER_REMOVE, "Button", "", 71, 147, 15, 14, kIconButton},
        {IDC_DESIGNER_WIDTH, "Button", "", 92, 147, 15, 14, kIconButton},
        {IDC_DESIGNER_HEIGHT, "Button", "", 111, 147, 15, 14, kIconButton},
        {IDC_DESIGNER_ALIGN_BOTTOMS, "Button", "_ _", 131, 147, 15, 14, kButton},
        {IDC_DESIGNER_STICK_RIGHT, "Button", "| |", 152, 147, 15, 14, kButton},
        {IDC_DESIGNER_COPY, "Button", "", 174, 147, 15, 14, kIconButton},
        {IDC_DESIGNER_PICTURE, "Button", "", 201, 147, 15, 14, kIconButton},
        {IDOK, "Button", "Close", 243, 147, 50, 14, kButton | BS_DEFPUSHBUTTON},
        // Never shown: it only gives the close box and Cancel their usual end.
        {IDCANCEL, "Button", "Cancel", 224, 147, 50, 14, WS_CHILD | WS_TABSTOP},
    };
    win::registerDialogTemplate(module, t);
}
