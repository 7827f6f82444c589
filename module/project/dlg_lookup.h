#pragma once
// TsLookUpDlg: look-up criteria. It ends by OK (result 0) or by its show-all button
// (result 2); both give the record back, and the caller tells them apart by the result.
#include "frame/lookup_dlg_data.h"
#include "win/afxwin.h"

class TsLookUpDlg : public CDialog {
public:
    explicit TsLookUpDlg(CWnd* parent = nullptr);

    CComboBox mText1Combo;   // 1384
    CComboBox mText2Combo;   // 1386
    CComboBox mText3Combo;   // 1387
    CComboBox mText4Combo;   // 1389
    CComboBox mText5Combo;   // 1391
    CComboBox mChoice2Combo; // 1393
    CComboBox mChoice1Combo; // 1398
    TsLookUpDlgData data;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnShowAll();
    afx_msg void updateCheck();
    DECLARE_MESSAGE_MAP()

private:
    void storeControls();
};

bool StartDlgLookUp(TsLookUpDlgData& data);
