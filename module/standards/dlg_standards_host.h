#pragma once
// The hidden host of one standards evaluation: a dialog of resource 253, never shown,
// holding the standards sheet in place of its placeholder and the record of the
// evaluation it runs. The pool (frame/ss_dlgs_mgr.h) keeps hosts between evaluations;
// every evaluation loads its file afresh.
#include "acad/error_status.h"
#include "standards/dlg_standards_data.h"
#include "standards/standards_ss.h"
#include "win/afxwin.h"

class DlgStandardsHost : public CDialog {
public:
    explicit DlgStandardsHost(CWnd* parent);

    // Runs the evaluation of the record: the file loaded, then for a macro call (mode 0)
    // the sheet prepared from the macro, computed and the outputs written into the macro,
    // the record then holding the sheet's variables; for a child call (mode 1) prepared
    // from the record's arguments, computed and the outputs put back into them. Other
    // modes load the file only. eInvalidInput at the first step that fails.
    Acad::ErrorStatus evaluateStandard();

    TsStandardsSS sheet;
    TsDlgStandardsData record;

protected:
    BOOL OnInitDialog() override;
};
