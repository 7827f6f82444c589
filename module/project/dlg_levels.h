#pragma once
// TsLevelsDlg: the levels of the drawing, one shown at a time. A level can be added
// (its reference level chosen only then) and deleted, and its value edited; the record
// keeps the changes until the caller applies them.
#include "core/button_st.h"
#include "core/levels_dlg_data.h"
#include "win/afxwin.h"

class TsLevelsDlg : public CDialog {
public:
    explicit TsLevelsDlg(CWnd* parent = nullptr);

    CComboBox mReferenceCombo; // 1382
    CComboBox mLevelCombo;     // 1381
    CButtonST mAddButton;
    CButtonST mDeleteButton;
    TsLevelsDlgData data;
    int mCurrentIndex = -1;
    bool mNewLevel = false;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnAddLevel();
    afx_msg void OnDeleteLevel();
    afx_msg void OnSelchangeLevel();
    DECLARE_MESSAGE_MAP()

private:
    void fillLevelCombo();
    void showLevel(int index);
    void clearLevel();
    void storeLevel();
    // The value as it was written into 1001: a value whose text is unchanged is not read
    // back, so the three decimals shown never round the stored value.
    CString mShownValue;
};

bool StartDlgLevels(TsLevelsDlgData& data);
