#pragma once
// DlgConstrListPage: the constraints page of the definition editor. A grid lists the
// constraints of the current module, one row each; the panel below shows the details
// of the selected one (value, variable name, choice list, two check boxes and up to
// five picture option buttons in at most two radio groups) and writes them back into
// the editor's record (storePanel), which hands them to the core library. A right click
// offers the core library's actions for the constraint; a header click sorts.
#include "acad/ac_array.h"
#include "core/button_st.h"
#include "core/edit_constr_data.h"
#include "frame/dialog_layout.h"
#include "grid/popup_menu_builder.h"
#include "grid/qnd_spread.h"
#include "win/afxwin.h"

// What the panel holds, as storePanel compares it with the record.
struct ConstrPanel {
    Qnd_String value;
    Qnd_String variable;
    bool firstCheck = false;
    bool secondCheck = false;
    int choice = -1;
    AcArray<int> options; // entry 0 the first radio group, entry 1 the second
};

class DlgConstrListPage : public CDialog {
public:
    static constexpr int kOptionButtons = 5;

    explicit DlgConstrListPage(CWnd* parent = nullptr);

    bool fillGrid(bool first);
    // False only when there are no constraint rows.
    bool storePanel();
    void refresh();
    void focusNameEdit();
    void unhighlight();
    void selectRow(int row);
    bool showConstraint(int row);
    ConstrPanel readPanel();
    // The row is within constraintRows and every per-constraint array has an entry.
    bool isValidRow(int row) const;

    int selectedRow() const { return mSelectedRow; }
    int secondGroupStart() const { return mSecondGroupStart; }
    int optionsInUse() const { return mOptionsInUse; }
    int lastSortColumn() const { return mLastSortColumn; }
    Qnd_Spread& grid() { return mGrid; }

    EditConstrData* record = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnFirstCheck();
    afx_msg void OnOption1();
    afx_msg void OnOption2();
    afx_msg void OnOption3();
    afx_msg void OnOption4();
    afx_msg void OnOption5();
    afx_msg void OnCuts();
    afx_msg void OnDelete();
    afx_msg void OnNameKillFocus();
    afx_msg void OnMenuAction0();
    afx_msg void OnMenuAction1();
    afx_msg void OnMenuAction2();
    afx_msg void OnMenuAction3();
    afx_msg void OnMenuAction4();
    afx_msg void OnMenuAction5();
    afx_msg LRESULT OnGridLeaveCell(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridClick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridRightClick(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The option button of number n (1 to 5).
    CButtonST& option(int n);
    void onOptionClick(int n);
    void runMenuAction(int action);
    bool hasDetail(int row, int kind) const;

    CButtonST mDeleteButton;
    // Buttons 5, 4, 3, 2, 1 (controls 1086, 1085, 1084, 1077, 1083).
    CButtonST mOptions[kOptionButtons];
    Qnd_Spread mGrid;
    bool mInitialised = false;
    bool mSkipNextEsc = false;
    DialogLayout mLayout;
    int mSelectedRow = -1;
    int mSecondGroupStart = -1;
    int mOptionsInUse = 0;
    int mLastSortColumn = -1;
    PopupMenuBuilder mMenu;
    AcArray<int> mMenuCodes{8};
};
