#pragma once
// DlgEditLibGroups: the groups page of the section library editor. A list of the
// groups (check mark: enabled) and, for the group chosen, whether it is enabled, its
// image and its name in every library language (a grid, one row per language). The
// controls are written back into the record when the user leaves the group: another
// choice, add, delete, the enabled box, the types tab and OK.
#include "core/check_combo_box.h"
#include "core/dlg_edit_lib_data.h"
#include "frame/dialog_layout.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgEditLibGroups : public CDialog {
public:
    explicit DlgEditLibGroups(CWnd* parent = nullptr);

    DlgEditLibData* data = nullptr;

    int currentGroup() const { return mCurrentGroup; }
    // Shows group index (refilling the list when asked); false without data.
    bool showGroup(int index, bool refill);
    // Writes the controls into group index (nothing without data or outside the groups).
    void storeGroup(int index);
    void storeCurrent() { storeGroup(mCurrentGroup); }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnAdd();
    afx_msg void OnDelete();
    afx_msg void OnEnabled();
    afx_msg void OnSelectGroup();
    DECLARE_MESSAGE_MAP()

private:
    void enableControls(bool all, bool enabled);

    CComboBox mImageCombo;
    CCheckComboBox mGroupList;
    Qnd_Spread mNamesGrid;
    int mCurrentGroup = -1;
    DialogLayout mLayout;
};

// The names grid of the groups and types pages: one column headed by text 87, one row
// per library language, headed by the language.
void setupLibNamesGrid(CWnd* page, Qnd_Spread& grid, int controlId);
