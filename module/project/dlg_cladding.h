#pragma once
// TsCladdingDlg: the cladding settings. The constraint type lists offer only the types
// the purlin type allows; nothing is stored while no section is selected.
#include "core/cladding_dlg_data.h"
#include "core/qnd_string_array.h"
#include "win/afxwin.h"

class TsCladdingDlg : public CDialog {
public:
    explicit TsCladdingDlg(CWnd* parent = nullptr);

    CComboBox mChoice2Combo; // 1253
    CComboBox mChoice1Combo; // 1252
    CComboBox mSectionCombo; // 1250
    TsCladdingDlgData data;
    Qnd_StringArray mSectionNames;
    CComboBox mType1Combo; // 1254
    CComboBox mType2Combo; // 1255

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnPickProfile();
    afx_msg void OnSelchangeChoice();
    DECLARE_MESSAGE_MAP()

private:
    void showData();
    void storeData();
};

// The text of a constraint type (empty for a value outside 0 to 4).
Qnd_String constraintTypeText(int type);
// The texts of the types the purlin type allows, in type order.
void constraintTypeTexts(TsPurlinType purlin, bool flag, Qnd_StringArray& texts);
// The first type whose text is the text, ignoring case; 0 when none is.
TsCladConstrainType constraintTypeFromText(const Qnd_String& text);

bool StartDlgCladdingSettings(TsCladdingDlgData& data);
