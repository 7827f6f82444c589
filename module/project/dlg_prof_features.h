#pragma once
// DlgProfFeatures: a profile's section and up to four labelled values, the first (and,
// when the caller says so, the third) chosen from the drawing's levels; the levels
// dialog can be opened from here. Fields with an empty label are hidden and kept.
#include "core/prof_features_dlg_data.h"
#include "win/afxwin.h"

class DlgProfFeatures : public CDialog {
public:
    explicit DlgProfFeatures(CWnd* parent = nullptr);

    CComboBox mSectionCombo; // 1250
    CComboBox mLevel1Combo;  // 1252
    CComboBox mLevel3Combo;  // 1253
    DlgProfFeaturesData data;
    Qnd_StringArray mSectionNames;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnPickProfile();
    afx_msg void OnAlternative();
    afx_msg void OnLevels();
    DECLARE_MESSAGE_MAP()

private:
    void fillLevelCombos();
    void showField(const Qnd_String& label, const Qnd_String& value, UINT labelId, UINT valueId);
    void readField(const Qnd_String& label, Qnd_String& value, UINT valueId) const;
};

bool StartDlgProfFeatures(DlgProfFeaturesData& data);
