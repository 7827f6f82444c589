#pragma once
// DlgConstrVarsPage: the variables page of the definition editor. One grid edits the
// module's variables (name, value, type), a second one shows the dimension values the
// geometry gives, read-only, and a rich-edit control holds the equations, one a line.
// The whole set goes back to the core library in one call (storeVarsEqs).
//
// Values are shown with two decimals; a value that the user leaves as it was shown
// keeps its exact value when it is stored (the cell's tag holds it), so that merely
// opening and closing the editor never rounds a variable.
#include "core/button_st.h"
#include "core/edit_constr_data.h"
#include "frame/dialog_layout.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"
#include "win/rich_edit.h"

class DlgConstrVarsPage : public CDialog {
public:
    explicit DlgConstrVarsPage(CWnd* parent = nullptr);

    void fillGrids(bool first);
    void storeVarsEqs();
    void refresh();

    Qnd_Spread& varsGrid() { return mVarsGrid; }
    Qnd_Spread& dimsGrid() { return mDimsGrid; }

    EditConstrData* record = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnAddRow();
    afx_msg void OnRemoveRow();
    DECLARE_MESSAGE_MAP()

private:
    void prepareGrid(Qnd_Spread& grid, int rows, int columns, bool first, bool variables);
    void setVariableCellTypes(int firstRow, int lastRow);

    CRichEditCtrl mEquations;
    CButtonST mAddButton;
    CButtonST mRemoveButton;
    Qnd_Spread mVarsGrid;
    Qnd_Spread mDimsGrid;
    DialogLayout mLayout;
    bool mInitialised = false;
};
