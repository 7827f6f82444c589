/*
 * Runs a modal editor in which the grids themselves hold the edits. Opening copies the lists of
 * the record into grid columns, one list per column; the row buttons and the filter buttons then
 * change grid cells only, and OK copies the columns back into the lists. StartDlgGenVars hands the
 * dialog a copy of the caller's record and takes it back only after OK, so Cancel needs no undo.
 * Every change of rows must end in refreshGenVarGrid, which rebuilds the merged cells and the
 * button column.
 */
#include "standards/dlg_gen_vars.h"

#include "core/dial_string.h"
#include "core/dlg_open_multi.h"
#include "core/dlg_size.h"
#include "core/qnd_settings.h"
#include "core/text_functions.h"
#include "frame/dialog_functions.h"
#include "frame/resource_scope.h"
#include "grid/spread_notification.h"
#include "res/dlg_gen_vars_res.h"

#include <iterator>
#include <vector>

namespace {

const char* const kSizeKey = "DLG_GENVARS";
// Both column counts include the button column at the end, which has no list behind it. That is
// why filling and reading pass the count less one: 4 columns take 3 lists, 5 columns take 4.
constexpr int kDwgColumns = 4;
constexpr int kStdColumns = 5;
// Grid columns count from 1, so a filter column equals the place of the filter list in the arrays
// of OnInitDialog and OnOK: third for drawings, fourth for standards. A list put in before it
// shifts this number too.
constexpr int kDwgFilterColumn = 3;
constexpr int kStdFilterColumn = 4;
constexpr int kButtonColumnWidth = 16;
constexpr short kOptionHeaderColumnCounted = 4;

// Each side: kind, related control (0 the dialog), side of it.
const CResizer::CBorderInfo kResizeRules[] = {
    {IDC_GEN_VARS_DWG_GROUP, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {2, 0, 4}},
    {IDC_GEN_VARS_STD_GROUP, {1, 0, 1}, {1, IDC_GEN_VARS_DWG_GROUP, 4}, {1, 0, 3}, {1, 0, 4}},
    {IDC_GEN_VARS_DWG_GRID,
     {1, IDC_GEN_VARS_DWG_GROUP, 1},
     {1, IDC_GEN_VARS_DWG_GROUP, 2},
     {1, IDC_GEN_VARS_DWG_GROUP, 3},
     {1, IDC_GEN_VARS_DWG_GROUP, 4}},
    {IDC_GEN_VARS_STD_GRID,
     {1, IDC_GEN_VARS_STD_GROUP, 1},
     {1, IDC_GEN_VARS_STD_GROUP, 2},
     {1, IDC_GEN_VARS_STD_GROUP, 3},
     {1, IDC_GEN_VARS_STD_GROUP, 4}},
    {IDC_GEN_VARS_DWG_ADD,
     {1, 0, 3},
     {1, IDC_GEN_VARS_DWG_GROUP, 4},
     {3, 0, 3},
     {4, IDC_GEN_VARS_DWG_GROUP, 4}},
    {IDC_GEN_VARS_DWG_REMOVE,
     {1, 0, 3},
     {1, IDC_GEN_VARS_DWG_GROUP, 4},
     {3, 0, 3},
     {4, IDC_GEN_VARS_DWG_GROUP, 4}},
    {IDC_GEN_VARS_STD_ADD,
     {1, 0, 3},
     {1, IDC_GEN_VARS_STD_GRID, 4},
     {3, 0, 3},
     {4, IDC_GEN_VARS_STD_GRID, 4}},
    {IDC_GEN_VARS_STD_REMOVE,
     {1, 0, 3},
     {1, IDC_GEN_VARS_STD_GRID, 4},
     {3, 0, 3},
     {4, IDC_GEN_VARS_STD_GRID, 4}},
    {IDC_GEN_VARS_DWG_UP,
     {1, 0, 3},
     {2, IDC_GEN_VARS_DWG_GROUP, 2},
     {3, 0, 3},
     {4, IDC_GEN_VARS_DWG_GROUP, 2}},
    {IDC_GEN_VARS_DWG_DOWN,
     {1, 0, 3},
     {2, IDC_GEN_VARS_DWG_GROUP, 2},
     {3, 0, 3},
     {4, IDC_GEN_VARS_DWG_GROUP, 2}},
    {IDC_GEN_VARS_STD_UP,
     {1, 0, 3},
     {2, IDC_GEN_VARS_STD_GRID, 2},
     {3, 0, 3},
     {4, IDC_GEN_VARS_STD_GRID, 2}},
    {IDC_GEN_VARS_STD_DOWN,
     {1, 0, 3},
     {2, IDC_GEN_VARS_STD_GRID, 2},
     {3, 0, 3},
     {4, IDC_GEN_VARS_STD_GRID, 2}},
    {IDOK, {1, 0, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDCANCEL, {1, 0, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
};

// Header texts by dialog string number; 0 gives an empty header, used for the button column.
Qnd_StringArray headers(std::initializer_list<int> numbers) {
    Qnd_StringArray texts;
    for (int number : numbers)
        texts.append(number ? Qnd_String(dialString(number)) : Qnd_String());
    return texts;
}

} // namespace

BEGIN_MESSAGE_MAP(DlgGenVars, CDialog)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_BN_CLICKED(IDC_GEN_VARS_DWG_ADD, OnDwgAdd)
ON_BN_CLICKED(IDC_GEN_VARS_DWG_REMOVE, OnDwgRemove)
ON_BN_CLICKED(IDC_GEN_VARS_DWG_UP, OnDwgUp)
ON_BN_CLICKED(IDC_GEN_VARS_DWG_DOWN, OnDwgDown)
ON_BN_CLICKED(IDC_GEN_VARS_STD_ADD, OnStdAdd)
ON_BN_CLICKED(IDC_GEN_VARS_STD_REMOVE, OnStdRemove)
ON_BN_CLICKED(IDC_GEN_VARS_STD_UP, OnStdUp)
ON_BN_CLICKED(IDC_GEN_VARS_STD_DOWN, OnStdDown)
// A "..." button pressed with the mouse or with the key.
ON_CONTROL(SPREAD_CMD_BUTTONCLICKED, IDC_GEN_VARS_DWG_GRID, OnDwgFilterButton)
ON_CONTROL(SPREAD_CMD_BUTTONCLICKEDKEY, IDC_GEN_VARS_DWG_GRID, OnDwgFilterButton)
ON_CONTROL(SPREAD_CMD_BUTTONCLICKED, IDC_GEN_VARS_STD_GRID, OnStdFilterButton)
ON_CONTROL(SPREAD_CMD_BUTTONCLICKEDKEY, IDC_GEN_VARS_STD_GRID, OnStdFilterButton)
END_MESSAGE_MAP()

DlgGenVars::DlgGenVars(CWnd* parent) : CDialog(IDD_DLG_GEN_VARS, parent) {}

BOOL DlgGenVars::OnInitDialog() {
    CDialog::OnInitDialog();
    // The size is taken before ChangeDlgSize applies the remembered one, so the minimum for
    // OnGetMinMaxInfo comes from the dialog as it was created and not from the last session.
    getDlgSize(this, mMinWidth, mMinHeight, true);
    mResizer.Init(this, nullptr, kResizeRules, int(std::size(kResizeRules)), false);
    ChangeDlgSize(this, kSizeKey, false);

    mDwgGrid.createOverCtrl(this, IDC_GEN_VARS_DWG_GRID, false);
    mStdGrid.createOverCtrl(this, IDC_GEN_VARS_STD_GRID, false);
    mDwgGrid.setDefaultLook(1);
    mStdGrid.setDefaultLook(1);
    mDwgGrid.setFitMode(4, kDwgColumns, kButtonColumnWidth);
    mStdGrid.setFitMode(4, kStdColumns, kButtonColumnWidth);

    setupFlatIconButton(this, &mDwgUp, IDC_GEN_VARS_DWG_UP, IDI_GEN_VARS_UP, dialString(173));
    setupFlatIconButton(this, &mDwgDown, IDC_GEN_VARS_DWG_DOWN, IDI_GEN_VARS_DOWN, dialString(174));
    setupFlatIconButton(this, &mStdUp, IDC_GEN_VARS_STD_UP, IDI_GEN_VARS_UP, dialString(173));
    setupFlatIconButton(this, &mStdDown, IDC_GEN_VARS_STD_DOWN, IDI_GEN_VARS_DOWN, dialString(174));
    SetWindowText(dialString(1764));
    SetDlgItemText(IDC_GEN_VARS_DWG_GROUP, dialString(1762));
    SetDlgItemText(IDC_GEN_VARS_STD_GROUP, dialString(1763));
    for (UINT id : {IDC_GEN_VARS_DWG_ADD, IDC_GEN_VARS_STD_ADD})
        SetDlgItemText(id, dialString(606));
    for (UINT id : {IDC_GEN_VARS_DWG_REMOVE, IDC_GEN_VARS_STD_REMOVE})
        SetDlgItemText(id, dialString(607));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));

    // The columns have to exist before the lists are written into them.
    setupGenVarGrids();
    // The order of the lists is the order of the columns. OnOK names the same lists in the same
    // order; if the two differ, values come back in the wrong list.
    const Qnd_StringArray* const dwgLists[] = {&data.dwgGenVars(), &data.dwgGenValues(),
                                               &data.dwgGenFilters()};
    fillGenVarGrid(mDwgGrid, dwgLists, kDwgColumns - 1);
    const Qnd_StringArray* const stdLists[] = {&data.stdGenVars(), &data.stdGenValues(),
                                               &data.stdGenOverrides(), &data.stdGenFilters()};
    fillGenVarGrid(mStdGrid, stdLists, kStdColumns - 1);
    return TRUE;
}

// Sets column counts before headers, and fits the widths last, when both are known.
void DlgGenVars::setupGenVarGrids() {
    mDwgGrid.SetBool(kOptionHeaderColumnCounted, FALSE);
    mStdGrid.SetBool(kOptionHeaderColumnCounted, FALSE);
    mDwgGrid.setMaxCols(kDwgColumns, false);
    mStdGrid.setMaxCols(kStdColumns, false);
    mDwgGrid.setColumnHeaders(headers({1543, 86, 347, 0}));
    mStdGrid.setColumnHeaders(headers({1543, 86, 1765, 347, 0}));
    mDwgGrid.fitColumns();
    mStdGrid.fitColumns();
}

void DlgGenVars::fillGenVarGrid(Qnd_Spread& grid, const Qnd_StringArray* const lists[], int count) {
    // The first list, the names, decides the number of rows for all columns.
    grid.setMaxRows(lists[0]->length(), false);
    for (int i = 0; i < count; ++i)
        grid.setColumnTexts(i + 1, *lists[i]);
    // With no variables there would be no row to select or type in, so one empty row is put in.
    if (lists[0]->isEmpty())
        grid.insertRow(1, false, false);
    refreshGenVarGrid(grid);
}

void DlgGenVars::readGenVarGrid(Qnd_Spread& grid, Qnd_StringArray* const lists[], int count) {
    // Every row is stored as the grid shows it, empty ones too: nothing is validated,
    // and each list keeps one entry per row.
    for (int i = 0; i < count; ++i) {
        // The column is read into a fresh array, and the list is then replaced as a whole, so
        // entries of removed rows do not linger.
        Qnd_StringArray column;
        grid.getColumnValues(i + 1, column);
        *lists[i] = column;
    }
}

// Brings the look of the grid in line with its rows after filling, adding, removing or moving.
// Neighbouring rows with the same name in column 1 are shown as one merged cell.
void DlgGenVars::refreshGenVarGrid(Qnd_Spread& grid) {
    // Old spans go first: they belong to the earlier row order and would otherwise cover the wrong
    // rows.
    grid.removeAllSpans();
    grid.mergeEqualCells(1);
    // The button column is set again for the whole grid, so that a newly inserted row gets its
    // "..." as well.
    grid.setButtonColumn(grid.getMaxCols(), "...", true);
}

// The grids are read while their windows still exist; the base class call then ends the dialog
// with IDOK, which StartDlgGenVars waits for.
void DlgGenVars::OnOK() {
    Qnd_StringArray* const dwgLists[] = {&data.dwgGenVars(), &data.dwgGenValues(),
                                         &data.dwgGenFilters()};
    readGenVarGrid(mDwgGrid, dwgLists, kDwgColumns - 1);
    Qnd_StringArray* const stdLists[] = {&data.stdGenVars(), &data.stdGenValues(),
                                         &data.stdGenOverrides(), &data.stdGenFilters()};
    readGenVarGrid(mStdGrid, stdLists, kStdColumns - 1);
    CDialog::OnOK();
}

// The selected row gives the place of the new one, and the refresh follows because the insertion
// may split a group of equal names.
void DlgGenVars::addRow(Qnd_Spread& grid) {
    grid.insertRow(grid.getSelectedRow(), false, false);
    refreshGenVarGrid(grid);
}

void DlgGenVars::removeRow(Qnd_Spread& grid) {
    grid.deleteSelectedRow();
    refreshGenVarGrid(grid);
}

// Moving a row can part or join equal names, so the merged cells are worked out again afterwards.
void DlgGenVars::moveRow(Qnd_Spread& grid, bool up) {
    if (up)
        grid.moveSelectedRowUp();
    else
        grid.moveSelectedRowDown();
    refreshGenVarGrid(grid);
}

void DlgGenVars::OnDwgAdd() {
    addRow(mDwgGrid);
}
void DlgGenVars::OnDwgRemove() {
    removeRow(mDwgGrid);
}
void DlgGenVars::OnDwgUp() {
    moveRow(mDwgGrid, true);
}
void DlgGenVars::OnDwgDown() {
    moveRow(mDwgGrid, false);
}
void DlgGenVars::OnStdAdd() {
    addRow(mStdGrid);
}
void DlgGenVars::OnStdRemove() {
    removeRow(mStdGrid);
}
void DlgGenVars::OnStdUp() {
    moveRow(mStdGrid, true);
}
void DlgGenVars::OnStdDown() {
    moveRow(mStdGrid, false);
}
// The pressed cell lies in the button column, so the column to change is passed along; only the
// row is asked from the grid.
void DlgGenVars::OnDwgFilterButton() {
    selectGenVarFilter(mDwgGrid, kDwgFilterColumn);
}
void DlgGenVars::OnStdFilterButton() {
    selectGenVarFilter(mStdGrid, kStdFilterColumn);
}

Acad::ErrorStatus DlgGenVars::selectGenVarFilter(Qnd_Spread& grid, int filterColumn) {
    SS_COORD column = 0;
    SS_COORD row = 0;
    // Gives the cell that sent the notification, which need not be in the selected row.
    grid.GetCellSendingMsg(&column, &row);
    Qnd_String folder = gSettings.libDir() + "Macros\\";
    // The prefix is kept apart from the variable given to the file dialog, so the test below does
    // not depend on what the dialog does with it.
    const Qnd_String base = folder;
    Qnd_StringArray chosen;
    if (!DlgOpenMulti(true, "dwg", "AutoCAD Drawing",
                      "Select the drawings and folders that apply to this general variable", folder,
                      chosen))
        return Acad::eInvalidInput;
    Qnd_String filter;
    grid.getCellText(filterColumn, row, filter, kSpreadValue);
    Qnd_StringArray entries;
    // Existing entries come first and new ones are added behind them. A path chosen twice is
    // listed twice.
    strToArr(filter, ';', entries);
    for (Qnd_String path : chosen) {
        // A path outside the folder is passed over without a message. The length test leaves out
        // the folder itself, which would become an empty entry. With "C:\Lib\Macros\" as base,
        // "C:\Lib\Macros\Stairs\A.dwg" loses 14 characters and is stored as "Stairs\A.dwg".
        if (path.startsWith(base, false) && path.length() > base.length()) {
            path.removeAt(0, base.length());
            entries.append(path);
        }
    }
    Qnd_String joined;
    // Separators go between entries only: "A.dwg" and "Stairs" become "A.dwg;Stairs".
    for (int i = 0; i < entries.length(); ++i) {
        if (i > 0)
            joined += ';';
        joined += entries[i];
    }
    // Only the cell changes here; the record gets the filter when OK reads the grid.
    grid.SetData(filterColumn, row, joined.c_str());
    return Acad::eOk;
}

void DlgGenVars::OnDestroy() {
    // The size has to be written while the window is still there to be measured, and this happens
    // after Cancel as well as after OK.
    WriteDlgSize(this, kSizeKey);
    CDialog::OnDestroy();
}

void DlgGenVars::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // The controls are moved by the resize rules first, then the whole dialog is repainted at
    // their new places.
    mResizer.Move();
    Invalidate();
}

// Windows can ask for this before OnInitDialog has measured the dialog; the starting values of 50
// apply until then.
void DlgGenVars::OnGetMinMaxInfo(MINMAXINFO* info) {
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = mMinWidth;
    info->ptMinTrackSize.y = mMinHeight;
}

bool StartDlgGenVars(TsAutoStandardsData& data) {
    // Declared before the dialog, so it is in force while the dialog is built and is released
    // after the dialog is gone.
    ResourceScope resources;
    DlgGenVars dlg;
    dlg.data = data;
    if (dlg.DoModal() != IDOK)
        return false;
    data = dlg.data;
    return true;
}
