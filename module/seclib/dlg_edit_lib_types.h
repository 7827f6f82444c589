#pragma once
// DlgEditLibTypes: the types page of the section library editor. A list of the section
// types (check mark: enabled) and, for the type chosen, whether it is enabled, its
// image, its group, its value table and its name in every library language. The
// controls are written back into the record when the user leaves the type (another
// choice, add, delete, the enabled box) and at OK.
#include "acad/ac_array.h"
#include "core/check_combo_box.h"
#include "core/dlg_edit_lib_data.h"
#include "frame/dialog_layout.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgEditLibTypes : public CDialog {
public:
    explicit DlgEditLibTypes(CWnd* parent = nullptr);

    DlgEditLibData* data = nullptr;

    int currentType() const { return mCurrentType; }
    bool showType(int index, bool refill);
    void storeType(int index);
    void storeCurrent() { storeType(mCurrentType); }
    // Refills the group combo box from the record's groups and shows the type chosen
    // again; with store, that type is written back first.
    void refillGroups(bool store);
    // The value tables offered, keeping the text shown.
    void setTableNames(const Qnd_StringArray& names);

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
    afx_msg void OnSelectType();
    DECLARE_MESSAGE_MAP()

private:
    void enableControls(bool all, bool enabled);

    CComboBox mTableCombo;
    CComboBox mGroupCombo;
    CComboBox mImageCombo;
    CCheckComboBox mTypeList;
    Qnd_Spread mNamesGrid;
    AcArray<long> mGroupIds;
    DialogLayout mLayout;
    int mCurrentType = -1;
};
