/*
 * Edits a grid's size, header measures and header names on copies of the values. editGridSize
 * copies them out of the grid, runs the dialog and writes them back only after OK. Inside the
 * dialog the previews hold the names being typed: a changed count first saves them with readNames,
 * then resizes the preview, then refills it with fillNames. Resizing first would lose names not
 * yet saved when the count shrinks.
 */
#include "grid/dlg_size_headers.h"

#include "core/dial_string.h"
#include "grid/grid_functions.h"
#include "grid/qnd_spread.h"
#include "res/dlg_size_headers_res.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(DlgGridSize, CDialog)
ON_EN_CHANGE(IDC_SIZE_COLUMNS, OnColumnsChange)
ON_EN_CHANGE(IDC_SIZE_ROWS, OnRowsChange)
ON_EN_CHANGE(IDC_SIZE_HEADER_HEIGHT, OnHeaderHeightChange)
ON_EN_CHANGE(IDC_SIZE_HEADER_WIDTH, OnHeaderWidthChange)
END_MESSAGE_MAP()

DlgGridSize::DlgGridSize(CWnd* parent) : CDialog(IDD_DLG_SIZE_HEADERS, parent) {}

BOOL DlgGridSize::OnInitDialog() {
    CDialog::OnInitDialog();
    mColumnPreview.SubclassDlgItem(IDC_SIZE_COLUMN_NAMES, this);
    mRowPreview.SubclassDlgItem(IDC_SIZE_ROW_NAMES, this);
    setupColumnPreview();
    setupRowPreview();
    fillNames(true);
    fillNames(false);
    // The edits are filled last: setting them can raise the change handlers, which read and resize
    // the previews, so those must be attached and filled by then.
    setTexts();
    return TRUE;
}

void DlgGridSize::setupColumnPreview() {
    mColumnPreview.SetMaxCols(columnCount);
    mColumnPreview.SetMaxRows(1);
    mColumnPreview.SetBool(10, TRUE);
    for (short option : {11, 3, SSB_HEADERCOLCOUNTED})
        mColumnPreview.SetBool(option, FALSE);
    // Row 1 of the preview stands for the grid's header row, so it takes that row's height.
    mColumnPreview.SetRowHeightInPixels(1, headerRowHeight);
}

void DlgGridSize::setupRowPreview() {
    mRowPreview.SetMaxCols(1);
    mRowPreview.SetMaxRows(rowCount);
    mRowPreview.SetBool(10, FALSE);
    mRowPreview.SetBool(11, TRUE);
    for (short option : {3, SSB_HEADERCOLCOUNTED})
        mRowPreview.SetBool(option, FALSE);
    mRowPreview.SetColWidthInPixels(1, headerColumnWidth);
}

void DlgGridSize::fillNames(bool columns) {
    const std::vector<CString>& edited = columns ? editedColumnNames : editedRowNames;
    const std::vector<CString>& given = columns ? givenColumnNames : givenRowNames;
    const int count = columns ? columnCount : rowCount;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // An edited name wins over a given one, and a position beyond both lists is blank. At the
        // start the edited list is empty, so the given names are shown.
        const CString name = at < edited.size() ? edited[at] : at < given.size() ? given[at] : "";
        if (columns)
            mColumnPreview.SetData(i + 1, 1, name);
        else
            mRowPreview.SetData(1, i + 1, name);
    }
}

void DlgGridSize::readNames(bool columns) {
    TSpread& preview = columns ? mColumnPreview : mRowPreview;
    std::vector<CString>& given = columns ? givenColumnNames : givenRowNames;
    std::vector<CString>& edited = columns ? editedColumnNames : editedRowNames;
    // The count is the preview's own, not columnCount or rowCount, which already hold the new
    // number when a change handler calls this. Going from 5 columns to 3 thus still saves all 5
    // names.
    const int count = columns ? preview.GetMaxCols() : preview.GetMaxRows();
    given.clear();
    // The edited list grows but is never cut. When 5 columns become 3 and then 8, it still has 5
    // entries: names 4 and 5 return, and 6 to 8 are blank.
    if (edited.size() < static_cast<std::size_t>(count))
        edited.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        CString name;
        if (columns)
            getCellStr(&preview, i + 1, 1, name, 0);
        else
            getCellStr(&preview, 1, i + 1, name, 0);
        given.push_back(name);
        edited[static_cast<std::size_t>(i)] = name;
    }
}

void DlgGridSize::setTexts() {
    SetWindowText(dialString(1369));
    SetDlgItemText(IDC_SIZE_COLUMNS_LABEL, dialString(1373));
    SetDlgItemText(IDC_SIZE_ROWS_LABEL, dialString(1374));
    SetDlgItemText(IDC_SIZE_HEIGHT_LABEL, dialString(1375));
    SetDlgItemText(IDC_SIZE_WIDTH_LABEL, dialString(1376));
    SetDlgItemText(IDC_SIZE_NAMES_HINT, CString(dialString(1370)) + "\n" + dialString(1371));
    SetDlgItemText(IDC_SIZE_ROWS_HINT, dialString(1372));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemInt(IDC_SIZE_COLUMNS, static_cast<UINT>(columnCount));
    SetDlgItemInt(IDC_SIZE_ROWS, static_cast<UINT>(rowCount));
    SetDlgItemInt(IDC_SIZE_HEADER_HEIGHT, static_cast<UINT>(headerRowHeight));
    SetDlgItemInt(IDC_SIZE_HEADER_WIDTH, static_cast<UINT>(headerColumnWidth));
}

bool DlgGridSize::readCount(UINT editId, int limit, int& count) const {
    CString text;
    GetDlgItemText(static_cast<int>(editId), text);
    text.Trim();
    // At most nine characters keep the value within int for atoi, as 999999999 is below
    // 2147483647. The digits-only test rejects signs and decimals, and count stays as it was on
    // failure.
    if (text.IsEmpty() || text.GetLength() > 9 || text.SpanIncluding("0123456789") != text)
        return false;
    const int value = std::atoi(text);
    if (value < 1 || value > limit)
        return false;
    count = value;
    return true;
}

// A count being typed may pass through texts that are no count ("", "-"): the
// previews then keep the last good one.
void DlgGridSize::OnColumnsChange() {
    if (!readCount(IDC_SIZE_COLUMNS, kMaxColumns, columnCount))
        return;
    readNames(true);
    setupColumnPreview();
    fillNames(true);
}

void DlgGridSize::OnRowsChange() {
    if (!readCount(IDC_SIZE_ROWS, kMaxRows, rowCount))
        return;
    readNames(false);
    setupRowPreview();
    fillNames(false);
}

void DlgGridSize::OnHeaderHeightChange() {
    CString text;
    GetDlgItemText(IDC_SIZE_HEADER_HEIGHT, text);
    headerRowHeight = std::atoi(text);
    mColumnPreview.SetRowHeightInPixels(1, headerRowHeight);
}

void DlgGridSize::OnHeaderWidthChange() {
    CString text;
    GetDlgItemText(IDC_SIZE_HEADER_WIDTH, text);
    headerColumnWidth = std::atoi(text);
    mRowPreview.SetColWidthInPixels(1, headerColumnWidth);
}

void DlgGridSize::OnOK() {
    int count = 0;
    for (const auto& [id, limit] :
         {std::pair{IDC_SIZE_COLUMNS, kMaxColumns}, std::pair{IDC_SIZE_ROWS, kMaxRows}}) {
        // The check writes to a local count, so columnCount and rowCount keep what the change
        // handlers stored.
        if (!readCount(id, limit, count)) {
            CEdit* edit = static_cast<CEdit*>(GetDlgItem(static_cast<int>(id)));
            GotoDlgCtrl(edit);
            edit->SetSel(0, -1);
            return;
        }
    }
    // Names typed since the last count change exist only in the previews, so they are read before
    // the dialog closes. This also brings the given lists to the current counts for editGridSize.
    readNames(true);
    readNames(false);
    CDialog::OnOK();
}

bool editGridSize(Qnd_Spread* grid) {
    if (!grid)
        return false;
    DlgGridSize dlg;
    dlg.columnCount = grid->GetMaxCols();
    dlg.rowCount = grid->GetMaxRows();
    grid->GetRowHeightInPixels(0, &dlg.headerRowHeight);
    grid->GetColWidthInPixels(0, &dlg.headerColumnWidth);
    for (int i = 1; i <= dlg.columnCount; ++i) {
        CString name;
        getCellStr(grid, i, 0, name, kSpreadValue);
        dlg.givenColumnNames.push_back(name);
    }
    for (int i = 1; i <= dlg.rowCount; ++i) {
        CString name;
        getCellStr(grid, 0, i, name, kSpreadValue);
        dlg.givenRowNames.push_back(name);
    }
    if (dlg.DoModal() != IDOK)
        return false;
    // The counts are set before the names, so that added columns and rows exist when their header
    // texts are written.
    grid->SetMaxCols(dlg.columnCount);
    grid->SetMaxRows(dlg.rowCount);
    grid->SetColWidthInPixels(0, dlg.headerColumnWidth);
    grid->SetRowHeightInPixels(0, dlg.headerRowHeight);
    for (std::size_t i = 0; i < dlg.givenRowNames.size(); ++i)
        grid->SetData(0, static_cast<SS_COORD>(i + 1), dlg.givenRowNames[i]);
    for (std::size_t i = 0; i < dlg.givenColumnNames.size(); ++i)
        grid->SetData(static_cast<SS_COORD>(i + 1), 0, dlg.givenColumnNames[i]);
    grid->setModified(true);
    return true;
}
