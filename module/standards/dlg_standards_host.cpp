/*
 * Runs one evaluation on the sheet that takes the place of the dialog's placeholder grid: the file
 * is loaded, and the record's mode then decides where inputs come from and outputs go.
 */
#include "standards/dlg_standards_host.h"

#include "res/dlg_standards_host_res.h"
#include "standards/call_child.h"
#include "standards/equations.h"
#include "standards/evaluation_timers.h"
#include "standards/profiling_timers.h"
#include "standards/sheet_evaluation.h"

DlgStandardsHost::DlgStandardsHost(CWnd* parent) : CDialog(IDD_DLG_STANDARDS_HOST, parent) {}

BOOL DlgStandardsHost::OnInitDialog() {
    CDialog::OnInitDialog();
    sheet.createOverCtrl(this, IDC_STANDARDS_HOST_GRID, false);
    return TRUE;
}

Acad::ErrorStatus DlgStandardsHost::evaluateStandard() {
    forgetFailedEvaluationStep();
    // A child's failed equations belong to the evaluation that called it.
    if (TsEvaluationChain::depth() == 0)
        forgetFailedEquations();
    TsEvaluationStep load(gLoadFile);
    if (sheet.loadFile(record.file) != Acad::eOk)
        return Acad::eInvalidInput;
    // Only end() marks the step as passed. The return above skips it, which makes loading the step
    // that failedEvaluationStep() reports.
    load.end();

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
