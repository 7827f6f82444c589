#pragma once
// TsDlgCis2: the five CIS/2 export options, and the editor of the CIS/2 section-name
// file, which writes that file whatever the dialog ends with.
#include "frame/dlg_cis2_data.h"
#include "win/afxwin.h"

class TsDlgCis2 : public CDialog {
public:
    explicit TsDlgCis2(CWnd* parent = nullptr);

    TsDlgCis2Data data;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnModeRadio();
    afx_msg void OnSectionNames();
    DECLARE_MESSAGE_MAP()

private:
    void showOptions();
    void readOptions();
    void updateOptionControls();
};

bool StartDlgCis2Info(TsDlgCis2Data& data);
