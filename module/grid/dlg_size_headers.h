#pragma once
// DlgGridSize: a grid's column and row counts, the pixel height of its header row and
// width of its header column, and its header names, edited in two preview grids of
// the dialog's own resource (one row of column names, one column of row names).
// editGridSize runs it on a grid and applies what the user confirmed.
#include "grid/tspread.h"
#include "win/afxwin.h"

#include <vector>

class Qnd_Spread;

class DlgGridSize : public CDialog {
public:
    explicit DlgGridSize(CWnd* parent = nullptr);

    int columnCount = 0;
    int rowCount = 0;
    int headerRowHeight = 0;   // pixels
    int headerColumnWidth = 0; // pixels
    // The names the grid has; after OK, the names the previews show.
    std::vector<CString> givenColumnNames;
    std::vector<CString> givenRowNames;
    // Every name typed so far, also those of columns or rows that a smaller count
    // hides for now, so that a larger count brings them back.
    std::vector<CString> editedColumnNames;
    std::vector<CString> editedRowNames;

    // The largest counts a grid takes.
    static constexpr int kMaxColumns = 100000;
    static constexpr int kMaxRows = 1000000;

protected:
    BOOL OnInitDialog() override;
    // Counts that are no whole numbers from 1 to the grid's limits keep the dialog
    // open, with the edit that holds one focused.
    void OnOK() override;
    void setupColumnPreview();
    void setupRowPreview();
    void fillNames(bool columns);
    void readNames(bool columns);
    void setTexts();
    afx_msg void OnColumnsChange();
    afx_msg void OnRowsChange();
    afx_msg void OnHeaderHeightChange();
    afx_msg void OnHeaderWidthChange();
    DECLARE_MESSAGE_MAP()

private:
    // The count in the edit, when it is a whole number from 1 to the limit.
    bool readCount(UINT editId, int limit, int& count) const;
    TSpread mColumnPreview;
    TSpread mRowPreview;
};

// Runs the dialog on the grid's counts, header sizes and header names; on OK the grid
// takes them and is marked changed. True on OK; false, the grid unchanged, otherwise.
bool editGridSize(Qnd_Spread* grid);
