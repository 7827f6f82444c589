#pragma once
// DlgTabMapping: the spreadsheet-mapping page of the macro settings. The upper grid
// lists the macro's standards spreadsheets with what each maps to: the entire macro
// (bindings kept in the spreadsheet's mapping file under the key the record holds) or
// a module group (variables taken by name). The lower grid shows the input and output
// variables of the selected spreadsheet, each with a combo of the macro's properties
// that suit its type.
//
// The page works on the settings dialog's copy of the record. The bindings shown are
// written to the spreadsheet's mapping file, under a new key that goes into the record,
// whenever the user leaves that spreadsheet (another row, another spreadsheet or target
// chosen, a move, an add, a remove) or confirms, and only when they differ from the
// line stored under the old key; the file keeps its earlier lines.
#include "acad/error_status.h"
#include "core/button_st.h"
#include "core/qnd_array.h"
#include "core/tab_mapping_data.h"
#include "grid/qnd_spread.h"
#include "standards/mapping_grid_row.h"
#include "standards/ss_mapping.h"
#include "standards/standards_ss.h"
#include "win/afxwin.h"

class DlgTabMapping : public CDialog {
public:
    explicit DlgTabMapping(CWnd* parent = nullptr);

    // When the user confirms the settings: the list and the shown bindings are stored,
    // changed tells whether the record changed. eInvalidInput when the bindings could
    // not be written to the mapping file (the user has been told).
    Acad::ErrorStatus storeMapping(bool& changed);

    // Set by the settings dialog before the page is created; without it, or without its
    // candidates, the page stays empty.
    TabMappingData* data = nullptr;
    // The spreadsheet whose variables are shown.
    int currentRow = 0;
    bool changed = false;

protected:
    BOOL OnInitDialog() override;
    // A page never ends itself.
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg LRESULT OnSheetCellNotification(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSheetDataChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    DECLARE_MESSAGE_MAP()

private:
    void fillSheetList();
    Acad::ErrorStatus showSheetVariables(int index);
    void addVariableRows(bool inputs);
    void clearVariables();
    void collectMapping();
    void storeSheetList();
    Acad::ErrorStatus storeRowMapping(int index);
    void onSheetRowChanged();
    void moveSheetRow(bool up);
    // After the list changed: shows it again with the row selected and its variables.
    void reselect(int row);
    bool isSheetGrid(WPARAM wParam) const;

    CButtonST mUp;
    CButtonST mDown;
    Qnd_Spread mSheetGrid;
    // Loads the selected spreadsheet to find its variables, then shows them in place
    // of its content.
    TsStandardsSS mVarGrid;
    TsSSMapping mMapping;
    Qnd_Array<MappingGridRow> mRows;
    // The list index whose variables the grid shows; -1 for none, so that nothing is
    // stored for a spreadsheet that could not be shown.
    int mShownRow = -1;
};
