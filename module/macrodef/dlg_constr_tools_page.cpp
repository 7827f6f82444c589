/*
 * Turns clicks on picture buttons into macro commands of the editor that owns the palette.
 * OnInitDialog walks a table to subclass, paint, caption and anchor the buttons. From then on a
 * click arrives in OnTool, which derives the command number from the control id and passes it to
 * the top-level DlgEditConstraints, where the command runs and the other pages are brought up to
 * date.
 */
#include "macrodef/dlg_constr_tools_page.h"

#include "core/dial_string.h"
#include "core/native_path.h"
#include "core/qnd_settings.h"
#include "frame/dialog_functions.h"
#include "macrodef/dlg_edit_constraints.h"
#include "macrodef/editor_handler_guard.h"
#include "res/dlg_edit_constraints_res.h"
#include "win/gdi.h"

namespace {

constexpr WPARAM kEscape = 27;

struct Tool {
    int controlId;
    const char* picture;
    // Number of the text that dialString looks up.
    int caption;
};

// 1034 (command 10) has no picture and is not set up.
const Tool kToolTable[DlgConstrToolsPage::kTools] = {
    {1024, "Parallel.bmp", 903},    {1025, "Perpendicular.bmp", 904},
    {1026, "Coincident.bmp", 905},  {1027, "Symmetric.bmp", 906},
    {1028, "Tangent.bmp", 907},     {1029, "Concentric.bmp", 908},
    {1030, "EqualRadius.bmp", 909}, {1031, "Distance.bmp", 910},
    {1032, "Angle.bmp", 911},       {1033, "Radius.bmp", 912},
    {1035, "AddModule.bmp", 913},   {1036, "BoltPattern.bmp", 914},
    {1037, "CoordSys.bmp", 915},
};

} // namespace

BEGIN_MESSAGE_MAP(DlgConstrToolsPage, CDialog)
ON_WM_SIZE()
ON_CONTROL_RANGE(BN_CLICKED, IDC_CONSTR_TOOL_FIRST, IDC_CONSTR_TOOL_LAST, OnTool)
END_MESSAGE_MAP()

DlgConstrToolsPage::DlgConstrToolsPage(CWnd* parent) : CDialog(IDD_DLG_CONSTR_TOOLS_PAGE, parent) {}

LRESULT DlgConstrToolsPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    EditorHandlerGuard guard;
    LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    return result;
}

BOOL DlgConstrToolsPage::OnInitDialog() {
    CDialog::OnInitDialog();
    mLayout.attach(m_hWnd);
    const Qnd_String folder = gSettings.qndDir() + "icons\\";
    // Here i counts table rows, not commands: after the gap at 1034 the two differ, so row 10 is
    // control 1035, which runs command 11.
    for (int i = 0; i < kTools; ++i) {
        const Tool& t = kToolTable[i];
        CButtonST& button = mTools[i];
        button.SubclassDlgItem(static_cast<UINT>(t.controlId), this);
        std::string native;
        HBITMAP picture = nullptr;
        // A path that cannot be converted leaves picture null, just like a file that fails to
        // load.
        if (qnd::nativePath(folder + t.picture, native))
            picture = static_cast<HBITMAP>(LoadImageA(nullptr, native.c_str(), IMAGE_BITMAP, 0, 0,
                                                      LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        // A picture that does not load leaves a button that still runs its command.
        if (picture)
            button.SetBitmaps(picture, RGB(192, 192, 192));
        button.SetAlign(CButtonST::ST_ALIGN_VERT, TRUE);
        button.SetWindowText(dialString(t.caption));
        mLayout.setAnchor(t.controlId, 1, 1);
    }
    return TRUE;
}

void DlgConstrToolsPage::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mLayout.onSize();
}

void DlgConstrToolsPage::OnTool(UINT id) {
    // The direct parent is the tab control, so the editor is sought at the top level; if another
    // class is found there, the cast gives null and the click does nothing.
    if (auto* editor = dynamic_cast<DlgEditConstraints*>(GetTopLevelParent()))
        editor->runCommand(static_cast<int>(id) - IDC_CONSTR_TOOL_FIRST);
}

BOOL DlgConstrToolsPage::PreTranslateMessage(MSG* msg) {
    EditorHandlerGuard guard;
    if (msg->wParam == kEscape) {
        closeDlgOwner(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
