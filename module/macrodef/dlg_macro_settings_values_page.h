#pragma once
// DlgMacroSettingsValuesPage: two texts and a grid of keys (locked), entries and
// positions (a combo per row: none, or 1 to the number of rows) of the macro settings,
// written back when the page is destroyed.
#include "core/macro_settings_data.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgMacroSettingsValuesPage : public CDialog {
public:
    explicit DlgMacroSettingsValuesPage(CWnd* parent = nullptr);

    Qnd_Spread& grid() { return mGrid; }

    MacroSettingsValuesPart* record = nullptr;

protected:
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void store();

    Qnd_Spread mGrid;
};
