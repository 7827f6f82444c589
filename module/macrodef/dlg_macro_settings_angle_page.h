#pragma once
// DlgMacroSettingsAnglePage: the angle filters of the macro settings. One group edits
// the axis-angle filters (active, one of two modes, two values), the other the
// section-angle filters (active, a grid of value pairs); a check-combo box per group
// selects the filter shown and ticks the active ones. A filter's controls go back into
// the record whenever another filter is chosen, its active box is clicked, and when the
// page is destroyed. Indexes outside the record's arrays are ignored.
#include "core/button_st.h"
#include "core/check_combo_box.h"
#include "core/macro_settings_data.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgMacroSettingsAnglePage : public CDialog {
public:
    explicit DlgMacroSettingsAnglePage(CWnd* parent = nullptr);

    Qnd_Spread& grid() { return mGrid; }
    int selectedAxisFilter() const { return mSelectedAxis; }
    int selectedSectionFilter() const { return mSelectedSection; }

    MacroSettingsFilterPart* record = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnAxisChange();
    afx_msg void OnAxisActive();
    afx_msg void OnSectionChange();
    afx_msg void OnSectionActive();
    afx_msg void OnAddRow();
    afx_msg void OnRemoveRow();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool isAxisFilter(int i) const;
    bool isSectionFilter(int i) const;
    void showAxisFilter(int i);
    void storeAxisFilter(int i);
    void enableAxisDetails(bool enable);
    void showSectionFilter(int i);
    void storeSectionFilter(int i);
    void setupSectionGrid(int i);

    CButtonST mSectionPicture;
    CButtonST mPicture180;
    CButtonST mPicture90;
    CButtonST mRemoveButton;
    CButtonST mAddButton;
    CCheckComboBox mSectionCombo;
    CCheckComboBox mAxisCombo;
    int mSelectedAxis = -1;
    int mSelectedSection = -1;
    Qnd_Spread mGrid;
};
