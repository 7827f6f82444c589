#pragma once
// DlgMacroSettingsSizePage: the path-distance filters (two values each) and the
// section-size filters (four values each) of the macro settings, stored back into the
// record as the angle page does.
#include "core/button_st.h"
#include "core/check_combo_box.h"
#include "core/macro_settings_data.h"
#include "win/afxwin.h"

class DlgMacroSettingsSizePage : public CDialog {
public:
    explicit DlgMacroSettingsSizePage(CWnd* parent = nullptr);

    MacroSettingsFilterPart* record = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnPathChange();
    afx_msg void OnSizeChange();
    afx_msg void OnPathActive();
    afx_msg void OnSizeActive();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool isPathFilter(int i) const;
    bool isSizeFilter(int i) const;
    void showPathFilter(int i);
    void storePathFilter(int i);
    void showSizeFilter(int i);
    void storeSizeFilter(int i);

    CButtonST mSizePicture;
    CButtonST mPathPicture;
    CCheckComboBox mSizeCombo;
    CCheckComboBox mPathCombo;
    int mSelectedPath = -1;
    int mSelectedSize = -1;
};
