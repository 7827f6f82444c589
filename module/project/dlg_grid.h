#pragma once
// TsGridDlg: the count, spacing and first label of the grid lines along two axes, and
// one option. Nothing is validated: a count that is no number is 0.
#include "frame/grid_dlg_data.h"
#include "win/afxwin.h"

class TsGridDlg : public CDialog {
public:
    explicit TsGridDlg(CWnd* parent = nullptr);

    TsGridDlgData data;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

bool StartDlgGrid(TsGridDlgData& data);
