/*
 * Turns a short list of controls into a registered dialog template, and runs the size helpers at
 * the right points of a dialog's life. SizedDialog measures itself, then restores the stored size,
 * answers the tracking limits from what it measured, and stores its size when the window goes.
 */
#include "dialog_support.h"

#include "core/dlg_size.h"

namespace coretest {

void registerDialog(UINT id, const std::vector<Control>& controls, short cx, short cy) {
    win::DialogTemplate t;
    t.id = id;
    t.cx = cx;
    t.cy = cy;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    for (const Control& c : controls) {
        win::DialogItemTemplate item;
        item.id = c.id;
        item.className = c.className;
        item.x = c.x;
        item.y = c.y;
        item.cx = c.cx;
        item.cy = c.cy;
        item.style = WS_CHILD | WS_VISIBLE;
        t.items.push_back(item);
    }
    win::registerDialogTemplate(nullptr, t);
}

CRect controlRect(CWnd& dialog, UINT id) {
    CRect rect;
    CWnd* control = dialog.GetDlgItem(static_cast<int>(id));
    // An id without a control gives an empty rectangle.
    if (!control)
        return rect;
    control->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

BEGIN_MESSAGE_MAP(SizedDialog, CDialog)
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL SizedDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Must come before ChangeDlgSize: measured after the restore, a remembered 500 by 400 would
    // become the minimum.
    getDlgSize(this, minWidth, minHeight, true);
    restored = ChangeDlgSize(this, sizeKey, false);
    return TRUE;
}

void SizedDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = minWidth;
    info->ptMinTrackSize.y = minHeight;
}

void SizedDialog::OnDestroy() {
    // Comes before the base class handler, while the window still has a rectangle to read.
    WriteDlgSize(this, sizeKey);
    CDialog::OnDestroy();
}

} // namespace coretest

void PrintTo(const CRect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
         << ")";
}
