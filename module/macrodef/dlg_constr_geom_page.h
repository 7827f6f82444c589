#pragma once
// DlgConstrGeomPage: the geometry page of the definition editor. A grid lists the
// geometry objects of the current module: two read-only description columns, the
// user's name tag, the flexibility choice and a check box. A changed flexibility or
// check box goes to the core library at once and the grid is filled again; the name
// tags are handed over when the editor stores its pages, and before such a refill.
// Selecting a row highlights its object in the drawing.
#include "core/edit_constr_data.h"
#include "frame/dialog_layout.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

class DlgConstrGeomPage : public CDialog {
public:
    explicit DlgConstrGeomPage(CWnd* parent = nullptr);

    bool fillGrid(bool first);
    void storeNameTags();
    void unhighlight();

    int highlightedRow() const { return mHighlightedRow; }
    Qnd_Spread& grid() { return mGrid; }

    EditConstrData* record = nullptr;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnGridDataChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridLeaveCell(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridClick(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void rowChange(int row);
    void checkBoxChange();

    Qnd_Spread mGrid;
    DialogLayout mLayout;
    bool mInitialised = false;
    int mHighlightedRow = -1;
};
