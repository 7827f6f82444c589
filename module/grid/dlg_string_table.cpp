/*
 * Runs a modal dialog in which the user edits a table of texts in a grid. The data passes through
 * two copies: startGridDialog puts the caller's rows into the dialog, OnInitDialog writes them to
 * the grid, OnOK reads the grid back, and startGridDialog hands the result over after IDOK.
 * Between those steps the grid alone holds the edits, so adding or removing a row does not touch
 * the row array. The arrays count from 0, the grid's data cells from 1, with its headers ahead of
 * them.
 */
#include "grid/dlg_string_table.h"

#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "frame/resource_scope.h"
#include "grid/column_widths.h"
#include "grid/grid_functions.h"
#include "grid/spread_redraw_guard.h"
#include "res/dlg_string_table_res.h"

namespace {
constexpr unsigned kStretch = kLayoutKeepNearEdge | kLayoutFollowFarEdge;
constexpr unsigned kStayNear = kLayoutKeepSize | kLayoutKeepNearEdge;
constexpr unsigned kFollowFar = kLayoutKeepSize | kLayoutFollowFarEdge;
} // namespace

// OK has no entry here because CDialog's own map already routes IDOK to the virtual OnOK.
BEGIN_MESSAGE_MAP(DlgSSStringArray, CDialog)
ON_BN_CLICKED(IDC_STRING_TABLE_ADD, OnAdd)
ON_BN_CLICKED(IDC_STRING_TABLE_REMOVE, OnRemove)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgSSStringArray::DlgSSStringArray(CWnd* parent) : CDialog(IDD_DLG_STRING_TABLE, parent) {}

BOOL DlgSSStringArray::OnInitDialog() {
    CDialog::OnInitDialog();
    grid.createOverCtrl(this, IDC_STRING_TABLE_GRID, false);
    grid.setDefaultLook(1);
    grid.setFitMode(1);
    // Measured before ChangeDlgSize can alter the window, so that OnGetMinMaxInfo does not take a
    // remembered size as the minimum.
    getDlgSize(this, mMinWidth, mMinHeight, true);
    mLayout.attach(m_hWnd);
    mLayout.setAnchor(IDC_STRING_TABLE_GRID, kStretch, kStretch);
    mLayout.setAnchor(IDOK, kStayNear, kFollowFar);
    mLayout.setAnchor(IDCANCEL, kStayNear, kFollowFar);
    mLayout.setAnchor(IDC_STRING_TABLE_ADD, kFollowFar, kFollowFar);
    mLayout.setAnchor(IDC_STRING_TABLE_REMOVE, kFollowFar, kFollowFar);
    ChangeDlgSize(this, sizeKey.c_str(), false);

    SetWindowText(title.c_str());
    SetDlgItemText(IDC_STRING_TABLE_ADD, dialString(606));
    SetDlgItemText(IDC_STRING_TABLE_REMOVE, dialString(607));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    if (!canAddRemove) {
        GetDlgItem(IDC_STRING_TABLE_ADD)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_STRING_TABLE_REMOVE)->ShowWindow(SW_HIDE);
    }

    // The grid gets its column and row counts here, so this has to come before the texts are
    // written.
    setupGrid();
    // Array index 0 belongs to grid column 1, hence the i + 1; the row headers are shifted in the
    // same way.
    for (int i = 0; i < columnHeaders.length(); ++i)
        grid.SetData(i + 1, SS_HEADER, columnHeaders[i].c_str());
    for (int i = 0; i < rowHeaders.length(); ++i)
        grid.SetData(SS_HEADER, i + 1, rowHeaders[i].c_str());
    // rows[0] exists only when there are rows. Three rows of two texts give the edit range from
    // column 1, row 1 to column 2, row 3.
    if (rows.length() > 0)
        grid.setEditRange(1, 1, rows[0].length(), rows.length());
    for (int i = 0; i < rows.length(); ++i)
        for (int j = 0; j < rows[i].length(); ++j)
            grid.SetData(j + 1, i + 1, rows[i][j].c_str());
    return TRUE;
}

void DlgSSStringArray::setupGrid() {
    {
        // The inner block ends the guard's life before fitColumnsToWidth runs.
        SpreadRedrawGuard redraw(&grid);
        for (short option : {kOptionComputeSheet, SSB_AUTOCALC, 26, 10})
            grid.SetBool(option, FALSE);
        for (short option : {25, 21, kOptionF8, 32, 18, 0, 11, 22})
            grid.SetBool(option, TRUE);
        grid.SetEditEnterAction(SS_ENTERACTION_NEXTROW);
        grid.SetCursor(1, reinterpret_cast<HCURSOR>(-1));
        grid.SetGrayAreaColor(0xC0C0C0, SS_DEFAULT_COLOR);
        grid.SetMaxCols(columnHeaders.length());
        grid.SetBool(SSB_HEADERCOLCOUNTED, !rowHeaders.isEmpty());
        grid.SetMaxRows(rows.length());
        const int columns = grid.GetMaxCols();
        // Starts at column 0 so that the corner above the row headers gets the bold font too.
        setCellFont(&grid, 0, SS_HEADER, columns, SS_HEADER,
                    {kGridFontFace, kGridFontHeight, true, false});
        setCellFont(&grid, 1, 1, columns, grid.GetMaxRows(),
                    {kGridFontFace, kGridFontHeight, false, true});
    }
    fitColumnsToWidth(&grid, false, -1);
}

void DlgSSStringArray::OnAdd() {
    // A table without rows has no active row to insert below: its first row is added.
    if (grid.GetMaxRows() < 1) {
        grid.SetMaxRows(1);
        // setupGrid set fonts only for the rows it knew of, so a row added later needs its own,
        // row header included.
        setCellFont(&grid, 0, 1, grid.GetMaxCols(), 1,
                    {kGridFontFace, kGridFontHeight, false, false});
        grid.SetFocus();
        grid.SetActiveCell(1, 1);
        return;
    }
    insertRowBelowActive(&grid);
}

void DlgSSStringArray::OnRemove() {
    // With no rows left deleteActiveRow returns false and changes nothing, so the result needs no
    // check.
    deleteActiveRow(&grid);
}

void DlgSSStringArray::OnOK() {
    // Empties only the dialog's own copy; the caller's rows are still intact at this point.
    rows.setLogicalLength(0);
    const int rowCount = grid.GetMaxRows();
    const int columnCount = grid.GetMaxCols();
    for (int r = 1; r <= rowCount; ++r) {
        Qnd_StringArray texts;
        for (int c = 1; c <= columnCount; ++c) {
            Qnd_String text;
            // An empty cell still adds an empty text, so each row read back has exactly
            // columnCount texts, even if it came in shorter.
            getGridCellText(&grid, c, r, text, kSpreadText);
            texts.append(text);
        }
        rows.append(texts);
    }
    // Comes last because it ends the modal loop, and the grid must be read while its window
    // exists.
    CDialog::OnOK();
}

void DlgSSStringArray::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mLayout.onSize();
}

void DlgSSStringArray::OnGetMinMaxInfo(MINMAXINFO* info) {
    // Until OnInitDialog has measured the dialog, these are the initial 50 by 50.
    info->ptMinTrackSize.x = mMinWidth;
    info->ptMinTrackSize.y = mMinHeight;
}

void DlgSSStringArray::OnDestroy() {
    // The window still exists during WM_DESTROY, so its size can be stored, whether the dialog was
    // left by OK or Cancel.
    WriteDlgSize(this, sizeKey.c_str());
    CDialog::OnDestroy();
}

bool startGridDialog(const Qnd_StringArray& columnHeaders, const Qnd_StringArray& rowHeaders,
                     Qnd_Array<Qnd_StringArray>& rows, bool canAddRemove, Qnd_String sizeKey,
                     Qnd_String title) {
    // Declared before the dialog and therefore destroyed after it, so the scope covers the
    // dialog's whole life.
    ResourceScope resources;
    if (columnHeaders.isEmpty())
        return false;
    if (sizeKey.isEmpty())
        sizeKey = "DLG_SS_STRINGARRAY";
    DlgSSStringArray dlg;
    dlg.canAddRemove = canAddRemove;
    dlg.sizeKey = sizeKey;
    dlg.title = title;
    dlg.columnHeaders = columnHeaders;
    dlg.rowHeaders = rowHeaders;
    for (int i = 0; i < rows.length(); ++i)
        dlg.rows.append(rows[i]);
    if (dlg.DoModal() != IDOK)
        return false;
    // Reached only after IDOK: emptying the array any earlier would lose the caller's rows on
    // Cancel.
    rows.setLogicalLength(0);
    for (int i = 0; i < dlg.rows.length(); ++i)
        rows.append(dlg.rows[i]);
    return true;
}
