#pragma once
// DlgGenVars: the general variables that the standards use by name, in two grids: the
// variables that apply to drawings (name, value, filter) and those that apply to
// standards (name, value, override, filter). Each row ends in a "..." button that adds
// drawings and folders of the library's "Macros\" folder to the row's filter. The
// dialog works on its own copy of the record; OK reads the grids back into it. It is
// resizable and remembers its size under "DLG_GENVARS".
#include "acad/error_status.h"
#include "core/auto_standards_data.h"
#include "core/button_st.h"
#include "core/resizer.h"
#include "frame/export.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgGenVars : public CDialog {
public:
    explicit DlgGenVars(CWnd* parent = nullptr);

    TsAutoStandardsData data;

    // Asks for drawings and folders and appends those inside the library's "Macros\"
    // folder, relative to it, to the filter cell of the row whose button was pressed;
    // eInvalidInput when the user cancels.
    Acad::ErrorStatus selectGenVarFilter(Qnd_Spread& grid, int filterColumn);

protected:
    BOOL OnInitDialog() override;
    // Reads both grids back into the record, then closes.
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDwgAdd();
    afx_msg void OnDwgRemove();
    afx_msg void OnDwgUp();
    afx_msg void OnDwgDown();
    afx_msg void OnStdAdd();
    afx_msg void OnStdRemove();
    afx_msg void OnStdUp();
    afx_msg void OnStdDown();
    afx_msg void OnDwgFilterButton();
    afx_msg void OnStdFilterButton();
    DECLARE_MESSAGE_MAP()

private:
    void setupGenVarGrids();
    // The grid's rows from the lists, one list per column; a grid never opens without
    // a row to type into.
    void fillGenVarGrid(Qnd_Spread& grid, const Qnd_StringArray* const lists[], int count);
    // The lists from the grid's columns. A row without a name is no variable and is
    // left out.
    void readGenVarGrid(Qnd_Spread& grid, Qnd_StringArray* const lists[], int count);
    void refreshGenVarGrid(Qnd_Spread& grid);
    void addRow(Qnd_Spread& grid);
    void removeRow(Qnd_Spread& grid);
    void moveRow(Qnd_Spread& grid, bool up);

    CResizer mResizer;
    int mMinWidth = 50;
    int mMinHeight = 50;
    CButtonST mDwgUp;
    CButtonST mDwgDown;
    CButtonST mStdUp;
    CButtonST mStdDown;
    Qnd_Spread mDwgGrid;
    Qnd_Spread mStdGrid;
};

// Edits the general variables of the record. True, with the record replaced by the
// edited one, when the user confirms; otherwise false and the record as it was.
QND_EXPORT bool StartDlgGenVars(TsAutoStandardsData& data);
