/*
 * Small helpers that dialogs call to dress buttons, query controls and convert values. The two
 * button functions first attach the button object to its control, then set its look, because the
 * later calls need a window. Picture files go through one loader, used both for showing a bitmap
 * and for measuring it. Most helpers answer a missing window or control with false or by doing
 * nothing.
 */
#include "frame/dialog_functions.h"

#include "core/dlg_owner.h"
#include "core/qnd_settings.h"
#include "win/gdi.h"

namespace {

// The file as a bitmap (a device-independent section); null when it does not load.
HBITMAP loadBitmapFile(const Qnd_String& path) {
    // Zero width and height without LR_DEFAULTSIZE load the picture at its own size.
    return static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                          LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

} // namespace

bool setupFlatIconButton(CWnd* parent, CButtonST* button, int controlId, int iconId,
                         const CString& tooltip) {
    if (!parent || !button)
        return false;
    // A button that did not subclass has no window: reporting it set up would leave
    // the dialog with a plain button that the caller believes is an icon button.
    if (!button->SubclassDlgItem(static_cast<UINT>(controlId), parent))
        return false;
    button->SetFlat(FALSE, TRUE);
    button->DrawFlatFocus(FALSE);
    if (!tooltip.IsEmpty())
        button->SetTooltipText(tooltip, TRUE);
    button->SetIcon(iconId);
    return true;
}

void setupBitmapButton(CWnd* parent, CButtonST* button, int controlId, const Qnd_String& fileName,
                       bool underIcons, bool whiteTransparent, bool subclass) {
    if (!parent || !button)
        return;
    // Without underIcons the name is used as it stands, so it must already carry any folder it
    // needs.
    Qnd_String path = underIcons ? gSettings.qndDir() + "icons\\" + fileName : fileName;
    // With subclass false the button must already be attached to its window, since the calls below
    // act on it.
    if (subclass)
        button->SubclassDlgItem(static_cast<UINT>(controlId), parent);
    button->DrawDisabledInColor(TRUE);
    button->SetBitmaps(loadBitmapFile(path),
                       whiteTransparent ? RGB(255, 255, 255) : RGB(192, 192, 192));
    button->DrawBorder(FALSE);
    button->EnableWindow(FALSE);
}

void getBitmapFileSize(const CString& path, int& width, int& height) {
    width = height = 0;
    HBITMAP bitmap = loadBitmapFile(Qnd_String(path.str()));
    if (!bitmap)
        return;
    BITMAP info;
    // If the query fails, both sizes keep the 0 set at the start.
    if (GetObject(bitmap, sizeof info, &info)) {
        width = info.bmWidth;
        height = info.bmHeight;
    }
    // The bitmap was loaded only to be measured, and its GDI handle would leak if it were not
    // freed here.
    DeleteObject(bitmap);
}

bool enableCtrl(CWnd* dialog, const int& controlId, const int& enable) {
    CWnd* control = dialog ? dialog->GetDlgItem(controlId) : nullptr;
    if (!control)
        return false;
    control->EnableWindow(enable);
    return true;
}

void closeDlgOwner(CWnd* page) {
    if (CDialog* owner = getDlgOwner(page))
        owner->OnOK();
}

void stringArrayToVector(const Qnd_StringArray& strings, std::vector<CString>& out) {
    out.clear();
    for (const Qnd_String& s : strings)
        out.emplace_back(s.str());
}

bool getComboValue(CComboBox* combo, const Qnd_StringArray& values, Qnd_String& value) {
    // A null combo counts as no selection. The index is applied to the values directly, so the
    // combo must list its items in the same order as the array.
    const int selected = combo ? combo->GetCurSel() : -1;
    if (selected < 0 || selected >= values.length())
        return false;
    value = values[selected];
    return true;
}

Qnd_String ctrlText(CWnd* dialog, UINT controlId) {
    CString text;
    dialog->GetDlgItemText(controlId, text);
    return Qnd_String(text.GetString());
}
