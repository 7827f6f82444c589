#pragma once
// DlgProfCuts: the cuts of one profile of the drawing. The chosen cut is previewed in
// the drawing, a cut can be deleted at once, and another profile can be picked in the
// drawing without leaving the dialog. With the previews kept, every cut chosen stays
// previewed; otherwise only the shown one is, and closing removes it.
#include "acad/ui_dialog.h"
#include "core/button_st.h"
#include "core/prof_cuts_dlg_data.h"
#include "win/afxwin.h"

class DlgProfCuts : public CAcUiDialog {
public:
    explicit DlgProfCuts(CWnd* parent = nullptr, HINSTANCE instance = nullptr);

    CComboBox mCutCombo; // 1339
    CButtonST mOtherButton;
    CButtonST mDeleteButton;
    DlgProfCutsData data;
    bool previewFlag = true;
    int mShownIndex = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSelchangeCut();
    afx_msg void OnKeepPreviews();
    afx_msg void OnDeleteCut();
    afx_msg void OnOtherProfile();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void fillCutList();
    void showCut(int index);
};

// The preview flag of the cuts dialog, kept from one run to the next.
extern bool gProfCutsShowPreview;

bool StartEditProfCutsDlg(DlgProfCutsData& data);
