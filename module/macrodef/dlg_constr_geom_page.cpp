/*
 * Shows the geometry rows of an EditConstrData record in a grid and hands the user's edits to the
 * core functions. Once the owner has set the record, fillGrid copies it into the grid; a
 * flexibility or check box edit saves the typed name tags, updates the record and calls fillGrid
 * again. Clicks and cell changes end in rowChange, which moves the highlight in the drawing.
 * mInitialised keeps the handlers idle until the grid exists. Grid rows count from 1 and the
 * record's lists from 0, hence the many steps of one.
 */
#include "macrodef/dlg_constr_geom_page.h"

#include "acad/editor_view.h"
#include "acad/main_window.h"
#include "core/dial_string.h"
#include "core/edit_constr_functions.h"
#include "frame/dialog_functions.h"
#include "grid/column_widths.h"
#include "grid/grid_functions.h"
#include "grid/spread_notification.h"
#include "macrodef/editor_handler_guard.h"
#include "macrodef/row_select_guard.h"
#include "res/dlg_edit_constraints_res.h"

#include <cstdlib>

namespace {

// Column numbers as the grid counts them, from 1; columns 1 to 3 hold plain text.
constexpr int kColumns = 5;
constexpr int kFlexibilityColumn = 4;
constexpr int kCheckColumn = 5;
constexpr WPARAM kEscape = 27;

// The leading decimal digits of a value text; 0 when there are none.
int leadingNumber(const Qnd_String& text) {
    return std::atoi(text.c_str());
}

} // namespace

BEGIN_MESSAGE_MAP(DlgConstrGeomPage, CDialog)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_MESSAGE(SPREAD_DATACHANGE, OnGridDataChange)
ON_MESSAGE(SPREAD_LEAVECELL, OnGridLeaveCell)
ON_MESSAGE(SPREAD_CLICK, OnGridClick)
END_MESSAGE_MAP()

DlgConstrGeomPage::DlgConstrGeomPage(CWnd* parent) : CDialog(IDD_DLG_CONSTR_GEOM_PAGE, parent) {}

LRESULT DlgConstrGeomPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Lives until the base class has dispatched the message, so the page's handlers run within its
    // scope.
    EditorHandlerGuard guard;
    LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    return result;
}

BOOL DlgConstrGeomPage::OnInitDialog() {
    CDialog::OnInitDialog();
    mGrid.createOverCtrl(this, IDC_CONSTR_GEOM_GRID, true);
    mGrid.setDefaultLook(1);
    mLayout.attach(m_hWnd);
    mLayout.setAnchor(IDC_CONSTR_GEOM_GRID, 6, 6);
    // Must be set after the grid and layout are ready and before fillGrid, which returns at once
    // without it.
    mInitialised = true;
    fillGrid(true);
    return TRUE;
}

void DlgConstrGeomPage::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // Size messages can arrive during creation, before there is a grid to resize.
    if (!mInitialised)
        return;
    mLayout.onSize();
    fitColumnsToWidth(&mGrid, false, 20);
}

void DlgConstrGeomPage::OnDestroy() {
    // Done before the window goes, while the highlighted row is still known.
    unhighlight();
    CDialog::OnDestroy();
}

// With first set, the grid is built from scratch; later calls adjust the row and column counts and
// write the cells again. Returns false, with nothing done, before initialisation or without a
// record.
bool DlgConstrGeomPage::fillGrid(bool first) {
    if (!mInitialised || !record)
        return false;
    const EditConstrData& d = *record;
    const int rows = d.geomRows.length();
    const int columns = rows > 0 ? kColumns : 0;
    if (first) {
        setupParameterGrid(&mGrid, columns, rows, true);
    } else {
        const int oldRows = mGrid.GetMaxRows();
        if (mGrid.GetMaxCols() != columns)
            mGrid.SetMaxCols(columns);
        if (oldRows != rows)
            mGrid.SetMaxRows(rows);
        // Only added rows need the font: growing from 3 to 5 rows formats rows 4 and 5, from the
        // row header to the last column.
        if (rows > oldRows)
            setCellFont(&mGrid, SS_HEADER, oldRows + 1, columns, rows, {"Tahoma", 15, false, true});
    }
    mGrid.SetLockRange(1, 1, 2, rows, TRUE);
    fitColumnsToWidth(&mGrid, false, 20);
    const int headers[kColumns] = {889, 890, 87, 891, 892};
    for (int c = 0; c < columns; ++c)
        mGrid.SetData(c + 1, SS_HEADER, dialString(headers[c]));
    for (int n = 0; n < rows; ++n) {
        const Qnd_StringArray& cells = d.geomRows[n];
        for (int c = 0; c < 3 && c < cells.length(); ++c)
            mGrid.SetData(c + 1, n + 1, cells[c].c_str());
        // Overwrites the third cell of the row with the name tag; a row without a tag gets an
        // empty text. This is why unsaved tags are lost on a refill unless storeNameTags ran
        // first.
        mGrid.SetData(3, n + 1, n < d.geomNameTags.length() ? d.geomNameTags[n].c_str() : "");
    }
    if (rows > 0) {
        Qnd_StringArray choices;
        for (int number : {893, 894, 895})
            choices.append(dialString(number));
        setComboCellRange(&mGrid, kFlexibilityColumn, 1, kFlexibilityColumn, rows, choices, false);
    }
    for (int n = 0; n < d.geomFlexibility.length() && n < rows; ++n) {
        mGrid.SetValue(kFlexibilityColumn, n + 1, Qnd_String(d.geomFlexibility[n]).c_str());
        mGrid.setCheckBoxCell(kCheckColumn, n + 1, false);
        // Anything but a stored 1 shows as unchecked, as does a row the list does not reach.
        const bool set = n < d.geomConstrained.length() && d.geomConstrained[n] == 1;
        mGrid.SetValue(kCheckColumn, n + 1, set ? "1" : "0");
    }
    return true;
}

void DlgConstrGeomPage::storeNameTags() {
    if (!mInitialised || !record)
        return;
    Qnd_StringArray tags;
    mGrid.getColumnValues(3, tags);
    // Tags and object ids are passed as two lists, matched by their position, so the grid rows
    // must still be in the order of geomIds.
    SetNameTags(*record, record->geomIds, tags);
}

void DlgConstrGeomPage::unhighlight() {
    // The index is checked against the present list, since the record may have become shorter
    // after the row was highlighted.
    if (!record || mHighlightedRow < 0 || mHighlightedRow >= record->geomIds.length())
        return;
    UnHighlightObject(record->geomIds[mHighlightedRow]);
    acedUpdateDisplay();
}

void DlgConstrGeomPage::rowChange(int row) {
    const int n = row - 1;
    // The header row gives -1 and is turned away here, as is the row already highlighted, which
    // avoids a needless redraw.
    if (!record || !mInitialised || n < 0 || n >= record->geomRows.length() || n == mHighlightedRow)
        return;
    startRowSelectGuard();
    // Must come before mHighlightedRow changes, because it uses that index to find the old object.
    unhighlight();
    if (n < record->geomIds.length()) {
        HighlightObject(record->geomIds[n]);
        mHighlightedRow = n;
        acedUpdateDisplay();
    }
}

LRESULT DlgConstrGeomPage::OnGridLeaveCell(WPARAM, LPARAM lParam) {
    // On leaving a cell the row being entered counts, not the one left.
    rowChange(spreadNotification(lParam).newRow);
    return 0;
}

LRESULT DlgConstrGeomPage::OnGridClick(WPARAM, LPARAM lParam) {
    rowChange(spreadNotification(lParam).row);
    return 0;
}

LRESULT DlgConstrGeomPage::OnGridDataChange(WPARAM, LPARAM lParam) {
    const SpreadNotification note = spreadNotification(lParam);
    // Other columns need no action here: a typed name tag stays in the grid until storeNameTags
    // collects it.
    if (!mInitialised || !record || note.col != kFlexibilityColumn)
        return 0;
    const int n = note.row - 1;
    if (n < 0 || n >= record->geomIds.length() || n >= record->geomKeys.length())
        return 0;
    Qnd_String text;
    getGridCellText(&mGrid, note.col, note.row, text, 3);
    const int value = leadingNumber(text);
    // Id and key are taken before the calls below receive the record, so they stay those of the
    // edited row.
    const AcDbObjectId object = record->geomIds[n];
    const long key = record->geomKeys[n];
    // The refill below shows the record's name tags: the typed ones go over first.
    storeNameTags();
    // The core call takes a number one above the cell's value: 0 is passed as 1, 2 as 3.
    UpdateGeomFlexibility(*record, object, key, value + 1);
    fillGrid(false);
    return 0;
}

void DlgConstrGeomPage::checkBoxChange() {
    int column = 0, row = 0;
    // The command message names the grid but not the cell, so the grid is asked which one was
    // clicked.
    mGrid.GetCellSendingMsg(&column, &row);
    if (column != kCheckColumn || !record)
        return;
    const int n = row - 1;
    if (n < 0 || n >= record->geomConstrained.length() || n >= record->geomIds.length())
        return;
    const int stored = record->geomConstrained[n];
    // A row whose stored state is neither 0 nor 1 cannot be switched from here.
    if (stored != 0 && stored != 1)
        return;
    Qnd_String text;
    getGridCellText(&mGrid, column, row, text, 3);
    const int value = leadingNumber(text);
    if (value == stored)
        return;
    const AcDbObjectId object = record->geomIds[n];
    storeNameTags();
    UpdateConstrGeom(*record, object, value != 0);
    fillGrid(false);
}

BOOL DlgConstrGeomPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT code = HIWORD(wParam);
    // Button clicks in the grid arrive as a command with a notification code, not as one of the
    // grid messages in the message map.
    if (mInitialised && LOWORD(wParam) == IDC_CONSTR_GEOM_GRID &&
        (code == SPREAD_CMD_BUTTONCLICKED || code == SPREAD_CMD_BUTTONCLICKEDKEY)) {
        checkBoxChange();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL DlgConstrGeomPage::PreTranslateMessage(MSG* msg) {
    EditorHandlerGuard guard;
    // Escape closes the owning dialog from here because OnCancel is empty. While gRowSelectBusy is
    // set it takes the normal route instead.
    if (msg->wParam == kEscape && !gRowSelectBusy) {
        closeDlgOwner(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
