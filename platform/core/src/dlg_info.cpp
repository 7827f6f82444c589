/*
 * Shows a modal report of text lines with one button. The template is built in memory and
 * registered once, then the dialog takes its title, button caption and list lines from the
 * caller's data as it opens.
 */
#include "core/dlg_info.h"

#include "win/afxwin.h"
#include "win/resources.h"

namespace {

// The report's template lives with the core library, so it is registered under the
// application on first use: it is found whichever module's resources are current.
void registerTemplate() {
    static bool registered = false;
    if (registered)
        return;
    win::DialogTemplate t;
    t.id = IDD_DLG_INFO;
    t.cx = 320;
    t.cy = 180;
    t.style = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.caption = "Report";
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    t.items = {
        {IDC_DLG_INFO_LINES, "ListBox", "", 7, 7, 306, 146,
         kChild | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | WS_BORDER},
        {IDOK, "Button", "OK", 135, 159, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
    };
    win::registerDialogTemplate(nullptr, t);
    registered = true;
}

class InfoDialog : public CDialog {
public:
    explicit InfoDialog(const DlgInfoData& data) : CDialog(IDD_DLG_INFO), mData(data) {}

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetWindowText(mData.title.c_str());
        // The heading becomes the caption of the button and replaces the template's "OK".
        SetDlgItemText(IDOK, mData.heading.c_str());
        auto* list = static_cast<CListBox*>(GetDlgItem(IDC_DLG_INFO_LINES));
        if (list) {
            for (const Qnd_String& line : mData.lines)
                list->AddString(line.c_str());
        }
        return TRUE;
    }

private:
    // A reference, not a copy: the data must outlive the dialog, which holds because DoModal
    // returns before the caller's record can go.
    const DlgInfoData& mData;
};

} // namespace

bool ExportStartDlgInfo(const DlgInfoData& data) {
    registerTemplate();
    InfoDialog dlg(data);
    // DoModal gives -1 when the dialog could not be created.
    return dlg.DoModal() != -1;
}
