#pragma once
// DlgMacroSettingsOptionsPage: two choice lists, a number (0 to 3, or typed) and a grid
// of named numbers of the macro settings, written back when the page is destroyed.
#include "core/button_st.h"
#include "core/macro_settings_data.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgMacroSettingsOptionsPage : public CDialog {
public:
    explicit DlgMacroSettingsOptionsPage(CWnd* parent = nullptr);

    Qnd_Spread& grid() { return mGrid; }

    MacroSettingsOptionsPart* record = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnAddRow();
    afx_msg void OnRemoveRow();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void store();

    CComboBox mNumberCombo;
    CComboBox mSecondCombo;
    CComboBox mFirstCombo;
    CButtonST mRemoveButton;
    CButtonST mAddButton;
    Qnd_Spread mGrid;
};
