#pragma once
// DlgEditConstraints: the macro definition editor. It edits the definition of one
// module of a macro at a time (chosen in its module combo) on four pages of its own
// tab control: constraints, geometry, variables and equations, and the tool palette.
// Every change goes to the drawing at once through the core library, on the record
// the editor holds; the record is never copied back to the caller.
//
// It runs modally (StartDlgEditConstrModal) or as the single modeless editor
// (StartDlgEditConstraints / EndDlgEditConstraints, gEditConstraintsDlg). Escape on a
// page ends it as confirmed (its OnOK); the title bar's close box or Escape on the
// editor itself as cancelled.
#include "acad/ui_tab_main_dialog.h"
#include "core/button_st.h"
#include "core/edit_constr_data.h"
#include "frame/dialog_layout.h"
#include "macrodef/dlg_constr_geom_page.h"
#include "macrodef/dlg_constr_list_page.h"
#include "macrodef/dlg_constr_tools_page.h"
#include "macrodef/dlg_constr_vars_page.h"
#include "win/afxwin.h"
#include "win/tab_control.h"

class DlgEditConstraints : public CAcUiTabMainDialog {
public:
    explicit DlgEditConstraints(CWnd* parent = nullptr, HINSTANCE instance = nullptr);

    void runCommand(int index);
    void hideForPick();
    void showAfterPick();

    void fillModuleCombo();
    void refreshFromData();
    void loadCurrentModule();
    void createPages();
    void placePages();
    void showSelectedPage();
    void unhighlightPage();
    void storePages();

    EditConstrData& record() { return mRecord; }
    void setRecord(const EditConstrData& record) { mRecord = record; }
    bool isModeless() const { return mModeless; }
    void setModeless(bool modeless) { mModeless = modeless; }
    int selectedTab() const { return mSelectedTab; }

    DlgConstrListPage& listPage() { return mListPage; }
    DlgConstrGeomPage& geomPage() { return mGeomPage; }
    DlgConstrVarsPage& varsPage() { return mVarsPage; }
    DlgConstrToolsPage& toolsPage() { return mToolsPage; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnDestroy();
    afx_msg void OnTabChange(NMHDR* header, LRESULT* result);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnClose();
    afx_msg void OnRemoveModule();
    afx_msg void OnSelectMacro();
    afx_msg void OnModuleChange();
    afx_msg void OnSettings();
    afx_msg void OnRenameModule();
    afx_msg void OnAddModule();
    afx_msg void OnZoom();
    DECLARE_MESSAGE_MAP()

private:
    CButtonST mSelectMacroButton;
    CComboBox mModuleCombo;
    CTabCtrl mTabs;
    CButtonST mAddModuleButton;
    CButtonST mRemoveModuleButton;
    CButtonST mZoomButton;
    EditConstrData mRecord;
    bool mModeless = false;
    int mSelectedTab = -1;
    int mZoomRunning = 0;
    DlgConstrListPage mListPage;
    DlgConstrGeomPage mGeomPage;
    DlgConstrVarsPage mVarsPage;
    DlgConstrToolsPage mToolsPage;
    int mMinWidth = 50;
    int mMinHeight = 50;
    DialogLayout mLayout;
};
