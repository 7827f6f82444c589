/*
 * Moves variables, dimension values and equations between the editor's record and the controls.
 * fillGrids copies the record into both grids and the equation text; storeVarsEqs reads the
 * variables and equations back and hands them to UpdateVarsEqs, while dimension values are never
 * read back. Adding or removing a row changes only the grid, so the record learns of it at the
 * next store. Both directions do nothing until OnInitDialog has created the grids and a record is
 * set.
 */
#include "macrodef/dlg_constr_vars_page.h"

#include "core/dial_string.h"
#include "core/edit_constr_functions.h"
#include "frame/dialog_functions.h"
#include "grid/column_widths.h"
#include "grid/grid_functions.h"
#include "macrodef/editor_handler_guard.h"
#include "res/dlg_edit_constraints_res.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr WPARAM kEscape = 27;
constexpr int kVarColumns = 3;
constexpr int kDimColumns = 2;
constexpr int kValueColumn = 2;
constexpr int kTypeColumn = 3;

// The order of these names matters: fillGrids writes a type into its combo cell as a number, not
// as a name, so moving an entry would change what stored types mean.
Qnd_StringArray typeNames() {
    Qnd_StringArray names;
    for (int number : {900, 895, 893, 901, 902, 1325, 1326, 1327})
        names.append(dialString(number));
    return names;
}

// The exact value behind a shown one, as the tag of its cell keeps it.
Qnd_String exactText(double value) {
    // Seventeen significant digits are enough to get the same double back from the text; 0.1
    // becomes 0.10000000000000001. The longest result is well below 40 characters.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return Qnd_String(text);
}

} // namespace

BEGIN_MESSAGE_MAP(DlgConstrVarsPage, CDialog)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_CONSTR_VARS_ADD, OnAddRow)
ON_BN_CLICKED(IDC_CONSTR_VARS_REMOVE, OnRemoveRow)
END_MESSAGE_MAP()

DlgConstrVarsPage::DlgConstrVarsPage(CWnd* parent) : CDialog(IDD_DLG_CONSTR_VARS_PAGE, parent) {
    // The rich-edit window class must be registered before the dialog template is instantiated,
    // otherwise creating the equations control fails and the dialog with it.
    AfxInitRichEdit2();
}

LRESULT DlgConstrVarsPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    EditorHandlerGuard guard;
    LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    return result;
}

void DlgConstrVarsPage::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CONSTR_VARS_ADD, mAddButton);
    DDX_Control(dx, IDC_CONSTR_VARS_REMOVE, mRemoveButton);
    DDX_Control(dx, IDC_CONSTR_VARS_EQUATIONS, mEquations);
}

BOOL DlgConstrVarsPage::OnInitDialog() {
    CDialog::OnInitDialog();
    mDimsGrid.createOverCtrl(this, IDC_CONSTR_VARS_DIMS_GRID, true);
    mVarsGrid.createOverCtrl(this, IDC_CONSTR_VARS_GRID, true);
    mAddButton.SetTooltipText(dialString(896), TRUE);
    mRemoveButton.SetTooltipText(dialString(897), TRUE);
    mAddButton.SetIcon(IDI_EDIT_CONSTR_ADD, 0);
    mRemoveButton.SetIcon(IDI_EDIT_CONSTR_REMOVE, 0);
    SetDlgItemText(IDC_CONSTR_VARS_GROUP, dialString(875));
    SetDlgItemText(IDC_CONSTR_VARS_DIMS_GROUP, dialString(898));
    SetDlgItemText(IDC_CONSTR_VARS_EQUATIONS_GROUP, dialString(899));
    mLayout.attach(m_hWnd);
    mLayout.setAnchor(IDC_CONSTR_VARS_GRID, 6, 2);
    mLayout.setAnchor(IDC_CONSTR_VARS_GROUP, 6, 2);
    mLayout.setAnchor(IDC_CONSTR_VARS_ADD, 5, 3);
    mLayout.setAnchor(IDC_CONSTR_VARS_REMOVE, 5, 3);
    mLayout.setAnchor(IDC_CONSTR_VARS_DIMS_GRID, 6, 4);
    mLayout.setAnchor(IDC_CONSTR_VARS_DIMS_GROUP, 6, 4);
    mLayout.setAnchor(IDC_CONSTR_VARS_EQUATIONS, 6, 5);
    mLayout.setAnchor(IDC_CONSTR_VARS_EQUATIONS_GROUP, 6, 5);
    // Set before the first fill, because fillGrids returns at once while it is false, and after
    // both grids exist, because OnSize uses it to decide whether they can be resized.
    mInitialised = true;
    fillGrids(true);
    return TRUE;
}

void DlgConstrVarsPage::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mLayout.onSize();
    if (mInitialised) {
        fitColumnsToWidth(&mVarsGrid, true, -1);
        fitColumnsToWidth(&mDimsGrid, true, -1);
    }
}

// Gives the value and type cells of a row range their edit and combo types. An empty range, such
// as 1 to 0 for a module without variables, is ignored.
void DlgConstrVarsPage::setVariableCellTypes(int firstRow, int lastRow) {
    if (lastRow < firstRow)
        return;
    setEditCellRange(&mVarsGrid, kValueColumn, firstRow, kValueColumn, lastRow);
    setComboCellRange(&mVarsGrid, kTypeColumn, firstRow, kTypeColumn, lastRow, typeNames(), false);
}

void DlgConstrVarsPage::prepareGrid(Qnd_Spread& grid, int rows, int columns, bool first,
                                    bool variables) {
    if (first) {
        setupParameterGrid(&grid, columns, rows, variables);
        grid.SetBool(18, TRUE);
    }
    // Read before the row count changes, since the difference tells which rows are new: going from
    // 3 to 5 rows, only rows 4 and 5 get the font.
    const int oldRows = grid.GetMaxRows();
    if (grid.GetMaxCols() != columns)
        grid.SetMaxCols(columns);
    if (oldRows != rows)
        grid.SetMaxRows(rows);
    if (rows > oldRows) {
        setCellFont(&grid, 1, oldRows + 1, columns, rows, {"Tahoma", 15, false, true});
        if (variables)
            setVariableCellTypes(1, rows);
    }
}

void DlgConstrVarsPage::fillGrids(bool first) {
    if (!mInitialised || !record)
        return;
    const EditConstrData& d = *record;
    const int rows = d.varNames.length();
    prepareGrid(mVarsGrid, rows, kVarColumns, first, true);
    mVarsGrid.SetData(1, SS_HEADER, dialString(87));
    mVarsGrid.SetData(2, SS_HEADER, dialString(86));
    mVarsGrid.SetData(3, SS_HEADER, dialString(101));
    // prepareGrid sets the cell types only when rows were added; repeating it here makes sure that
    // each type cell is a combo before a number is written into it.
    if (rows > 0)
        setVariableCellTypes(1, rows);
    for (int n = 0; n < rows; ++n) {
        mVarsGrid.SetData(1, n + 1, d.varNames[n].c_str());
        // The three variable arrays are parallel but may differ in length. The names decide the
        // row count, and a missing value or type is shown as 0.
        const double value = n < d.varValues.length() ? d.varValues[n] : 0.0;
        mVarsGrid.setCellDouble(kValueColumn, n + 1, value);
        // The tag keeps the full value beside the rounded text, for storeVarsEqs to compare and
        // restore.
        mVarsGrid.SetCellTag(kValueColumn, n + 1, exactText(value).c_str());
        const int type = n < d.varTypes.length() ? d.varTypes[n] : 0;
        mVarsGrid.SetValue(kTypeColumn, n + 1, Qnd_String(type).c_str());
    }

    const int dims = d.dimNames.length();
    prepareGrid(mDimsGrid, dims, kDimColumns, first, false);
    mDimsGrid.SetData(1, SS_HEADER, dialString(87));
    mDimsGrid.SetData(2, SS_HEADER, dialString(86));
    for (int n = 0; n < dims; ++n) {
        mDimsGrid.SetData(1, n + 1, d.dimNames[n].c_str());
        mDimsGrid.SetData(2, n + 1, n < d.dimValues.length() ? d.dimValues[n].c_str() : "");
    }

    Qnd_String text;
    for (const Qnd_String& line : d.equations) {
        text += line;
        text += '\n';
        text += '\r';
    }
    mEquations.SetWindowText(text.c_str());
}

// Rebuilds the variable arrays and the equations from the controls, then passes them on in one
// call. The early return also protects the record: without it, a store before the grids exist
// would empty the arrays.
void DlgConstrVarsPage::storeVarsEqs() {
    if (!mInitialised || !record)
        return;
    EditConstrData& d = *record;
    d.varNames.setLogicalLength(0);
    d.varValues.removeAll();
    d.varTypes.removeAll();
    const int rows = mVarsGrid.GetMaxRows();
    for (int r = 1; r <= rows; ++r) {
        Qnd_String name;
        getGridCellText(&mVarsGrid, 1, r, name, 0);
        double value = 0.0;
        if (!mVarsGrid.getCellDouble(kValueColumn, r, value))
            value = 0.0;
        // A value still shown as it was filled in keeps the exact value behind it.
        Qnd_String shown, tag;
        mVarsGrid.getCellText(kValueColumn, r, shown, kSpreadText);
        getGridCellText(&mVarsGrid, kValueColumn, r, tag, kSpreadTag);
        // Example: 12.3456 is shown as 12.35. If the cell still reads 12.35, the tag's 12.3456 is
        // stored; if the user typed 12.4, the texts differ and 12.4 is stored. A cell without a
        // tag keeps the number read from the grid.
        if (!tag.isEmpty() && shown == Qnd_String(tag.toDouble(), 2, true))
            value = tag.toDouble();
        Qnd_String typeText;
        getGridCellText(&mVarsGrid, kTypeColumn, r, typeText, 3);
        d.varNames.append(name);
        d.varValues.append(value);
        // Empty text gives 0, so a row without a chosen type is stored as type 0.
        d.varTypes.append(static_cast<short>(std::atoi(typeText.c_str())));
    }
    d.equations.setLogicalLength(0);
    const int lines = mEquations.GetLineCount();
    for (int i = 0; i < lines; ++i) {
        CString line = mEquations.GetLineText(i);
        // Skipping blank lines also drops the empty line that follows the last equation, because
        // fillGrids ends every equation with a line break.
        if (line.GetLength() >= 1)
            d.equations.append(Qnd_String(line.str()));
    }
    UpdateVarsEqs(d);
}

// Stores first, because filling from the record would otherwise overwrite edits that exist only in
// the controls.
void DlgConstrVarsPage::refresh() {
    storeVarsEqs();
    fillGrids(false);
}

void DlgConstrVarsPage::OnAddRow() {
    if (!insertRowBelowActive(&mVarsGrid))
        return;
    int column = 0, row = 0;
    // The row that is active after the insertion is taken as the new one. It needs its cell types
    // here, since prepareGrid does not run for it.
    mVarsGrid.GetActiveCell(&column, &row);
    setVariableCellTypes(row, row);
}

void DlgConstrVarsPage::OnRemoveRow() {
    deleteActiveRow(&mVarsGrid);
}

BOOL DlgConstrVarsPage::PreTranslateMessage(MSG* msg) {
    EditorHandlerGuard guard;
    if (msg->wParam == kEscape) {
        closeDlgOwner(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
