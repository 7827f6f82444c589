#pragma once
// One dynamic array of a macro: its type, template, dimension names, values and
// entries. The caller's array changes only when the user confirms (StartArrayDlg).
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/macro_array_data.h"
#include "core/qnd_string.h"
#include "frame/export.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"
#include "win/combo_box.h"

class DlgArray : public CDialog {
public:
    DlgArray();
    ~DlgArray() override;

    DynArrayData array;
    AcArray<AcDbObjectId> ids;
    Qnd_String tabName;

    Qnd_Spread& getGrid() { return grid; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnTypeChanged();
    afx_msg void OnInsertEntry();
    afx_msg void OnNothing();
    DECLARE_MESSAGE_MAP()

private:
    void fillControls();
    void showTypeControls(TsUIArrayType type);
    void fillDimCombo(CComboBox& combo, TsUIArrayType type, int dimension,
                      const Qnd_String& current);
    void readControls();

    CComboBox dim2Combo;
    CComboBox dim3Combo;
    CComboBox dim1Combo;
    CComboBox typeCombo;
    CComboBox templateCombo;
    Qnd_Spread grid;
};

// Runs the array dialog on the array of the macros with those ids on the named tab;
// true, and the array replaced by the dialog's, when the user confirms.
QND_EXPORT bool StartArrayDlg(DynArrayData& array, const AcArray<AcDbObjectId>& ids,
                              const Qnd_String& tabName);
