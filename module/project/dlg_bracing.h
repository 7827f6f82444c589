#pragma once
// TsBracingDlg: the bracing settings, two members of a type each and, for type 3, a
// name out of the caller's list.
#include "core/bracing_dlg_data.h"
#include "win/afxwin.h"

class TsBracingDlg : public CDialog {
public:
    explicit TsBracingDlg(CWnd* parent = nullptr);

    CComboBox mName1Combo; // 1429
    CComboBox mName2Combo; // 1431
    CComboBox mType1Combo; // 1426
    CComboBox mType2Combo; // 1428
    TsBracingDlgData data;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelchangeType1();
    afx_msg void OnSelchangeType2();
    DECLARE_MESSAGE_MAP()

private:
    void showData();
    void storeData();
};

bool StartDlgBracing(TsBracingDlgData& data);
