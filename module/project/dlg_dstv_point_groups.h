#pragma once
// DlgDstvPointGroups: the groups of DSTV weld points, one file each. Groups are made
// (empty), deleted and made the standard group at once on disk; a group's points are
// edited in DlgDstvPointEdit and written when that ends with OK.
#include "core/check_combo_box.h"
#include "core/dstv_points.h"
#include "win/afxwin.h"

class DlgDstvPointGroups : public CDialog {
public:
    explicit DlgDstvPointGroups(CWnd* parent = nullptr);

    CCheckComboBox mGroupCombo; // 1336
    DlgDstvPoints mPoints;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnAddGroup();
    afx_msg void OnDeleteGroup();
    afx_msg void OnEditGroup();
    afx_msg void OnUseGroup();
    DECLARE_MESSAGE_MAP()

private:
    void fillGroupCombo(int index);
    // The selected group's name; false when none is selected.
    bool selectedGroup(Qnd_String& name) const;
    Qnd_String groupFilePath(const Qnd_String& name) const;
};

void StartDSTVPointsDlg();
