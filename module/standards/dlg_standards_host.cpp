#include "standards/dlg_standards_host.h"

#include "res/dlg_standards_host_res.h"
#include "standards/call_child.h"
#include "standards/profiling_timers.h"
#include "standards/sheet_evaluation.h"

namespace {

constexpr DWORD kSheetStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;

// The sheet takes the placeholder's place, inset the way grids over placeholders are.
bool createSheetOverPlaceholder(CDialog& host, TSpread& sheet) {
    CWnd* placeholder = host.GetDlgItem(IDC_STANDARDS_HOST_GRID);
    if (!placeholder)
        return false;
    CRect rect;
    CRect hostRect;
    placeholder->GetWindowRect(&rect);
    host.GetWindowRect(&hostRect);
    rect.OffsetRect(-hostRect.left - 5, -hostRect.top - 20);
    placeholder->DestroyWindow();
    return sheet.Create(kSheetStyle, rect, &host, IDC_STANDARDS_HOST_GRID) != FALSE;
}

} // namespace

DlgStandardsHost::DlgStandardsHost(CWnd* parent) : CDialog(IDD_DLG_STANDARDS_HOST, parent) {}

BOOL DlgStandardsHost::OnInitDialog() {
    CDialog::OnInitDialog();
    createSheetOverPlaceholder(*this, sheet);
    return TRUE;
}

Acad::ErrorStatus DlgStandardsHost::evaluateStandard() {
    gLoadFile.start();
    if (sheet.loadFile(record.file) != Acad::eOk)
        return Acad::eInvalidInput;
    gLoadFile.end();

    TsEvaluationLink link(sheet.file);
    if (record.mode == 0) {
        if (sheet.initSSForInput(record) != Acad::eOk || calcMain(sheet, record) != Acad::eOk)
            return Acad::eInvalidInput;
        record.varCells = sheet.varCells();
    } else if (record.mode == 1) {
        if (sheet.getFromVars(record) != Acad::eOk ||
            calcChild(sheet, record.varCells) != Acad::eOk)
            return Acad::eInvalidInput;
    }
    return Acad::eOk;
}
