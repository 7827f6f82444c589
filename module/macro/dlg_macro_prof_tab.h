#pragma once
// DlgMacroProfTab: the page of a profile tab of the macro dialog. Above, the tab's
// template layout and a values grid for the items without template control; below, a
// band of fixed controls that edit the placement of the tab's profiles: a group, one
// profile of it or the whole group, with section, offset, rotation and base plane, and
// the ways into the advanced placement and the segmented profiles. Every change goes
// into the tab and the drawing at once (applyTabDifferences).
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/macro_prof_data.h"
#include "core/macro_tab_data.h"
#include "core/qnd_string_array.h"
#include "core/resizer.h"
#include "designer/dlg_designer_data.h"
#include "frame/export.h"
#include "grid/qnd_spread.h"
#include "macro/dlg_macro_prof_adv.h"
#include "win/combo_box.h"
#include "win/dialog.h"

class QND_EXPORT DlgMacroProfTab : public CDialog {
public:
    explicit DlgMacroProfTab(CWnd* parent = nullptr);

    // Set by the host right after construction.
    int tabIndex = 0;
    bool eraseAfterAdvanced = false;
    AcDbObjectId eraseObject;

    MacroTabData* getPageTab();
    void focusFirstControl();
    void saveFocus();
    void restoreFocus();
    void refreshPage();
    void getPageSize(int& width, int& height);
    void openProfAdvanced();
    void editSegmentedProfiles();
    // A group's merged record (non-empty name) or the page's current record.
    bool getProfDataForGroup(const Qnd_String& groupName, MacroProfData& props);
    void setProfDataForGroup(const Qnd_String& groupName, const MacroProfData& props);
    void hideHost();
    void showHost();

    void readProfileControls();
    void applyPage();
    void pickBasePlane();

    bool isReady() const { return mReady; }
    const AcArray<int>& fixedControls() const { return mFixedIds; }
    Qnd_DlgDesignerData& layout() { return mTemplate; }
    Qnd_Spread& valuesGrid() { return mGrid; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT colorKind);
    afx_msg void OnChooseSection();
    afx_msg void OnSelectionChange();
    afx_msg void OnApplyChange();
    afx_msg void OnRotationChange();
    afx_msg void OnBasePlaneChange();
    afx_msg void OnNothing();
    afx_msg LRESULT OnGridChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void setTexts();
    void fillPage();
    void fillGroupAndProfileCombos();
    void showProfileData();
    AcDbObjectId getSelectedProfileId() const;
    bool getCurrentProfData(MacroProfData& props);
    bool setCurrentProfData(const MacroProfData& props);
    Qnd_String selectedGroup() const;
    bool onTemplateCommand(int id, int code);
    void onGridButton();
    bool handleTab();
    bool handleEnter(MSG* msg);

    CComboBox mBasePlane, mRotation, mOffset, mSection, mProfile, mGroup;
    AcArray<int> mFixedIds;
    CResizer mResizer;
    Qnd_DlgDesignerData mTemplate;
    Qnd_Spread mGrid;
    int mCurrentGroup = -1;
    bool mReady = false;
    Qnd_StringArray mSectionValues;
    AcArray<AcDbObjectId> mProfileIds;
    bool mPageHasBoltCtrls = false;
};

// The advanced placement dialog for a group of a page's tab, run with macroProfCallBack.
void openProfAdvFromTab(CWnd* page, const Qnd_String& groupName);
// The callback through the page whose window the data names; false when it is gone.
bool macroProfCallBack(TsMACallBackType kind, const TsMACallBackData& data, MacroProfData& props);
