/*
 * Loads a sheet file into a grid inside a modal dialog and computes it or reads it out. Callers
 * fill the public fields, then OnInitDialog does the work chosen by mode: reading copies the sheet
 * out and ends the dialog at once, while compute and lookup leave it open for the user. Automatic
 * calculation starts off, so cells are computed by explicit calls. Each load is followed by
 * registerFromTable, an order that a new load path should keep.
 */
#include "grid/dlg_formulas.h"

#include "acad/command_line.h"
#include "core/global_strings.h"
#include "frame/resource_scope.h"
#include "grid/fromtable.h"
#include "grid/grid_functions.h"
#include "res/dlg_formulas_res.h"
#include "win/foreground.h"

namespace {
constexpr short kOptionAutoCalc = SSB_AUTOCALC;
constexpr short kOptionComputeSheet = 12;
// The grid's notification of a formula cell that it computed; nothing to do here.
constexpr UINT kGridCalcNotification = 56;

Qnd_String cellText(TSpread* grid, int column, int row) {
    Qnd_String text;
    getGridCellText(grid, column, row, text, kSpreadText);
    return text;
}

Qnd_String cellFormula(TSpread* grid, int column, int row) {
    Qnd_String text;
    getGridCellText(grid, column, row, text, kSpreadFormula);
    return text;
}
} // namespace

BEGIN_MESSAGE_MAP(DlgFormulas, CDialog)
ON_BN_CLICKED(IDC_FORMULAS_STYLE_DEFAULT, OnStyleDefault)
ON_BN_CLICKED(IDC_FORMULAS_STYLE_A1, OnStyleA1)
ON_BN_CLICKED(IDC_FORMULAS_STYLE_R1C1, OnStyleR1C1)
ON_BN_CLICKED(IDC_FORMULAS_SAVE, OnSaveToFile)
ON_BN_CLICKED(IDC_FORMULAS_LOAD, OnLoadFromFile)
ON_BN_CLICKED(IDC_FORMULAS_AUTO_CALC, OnAutoCalculate)
ON_BN_CLICKED(IDC_FORMULAS_RECALC, OnRecalculate)
ON_CONTROL(kGridCalcNotification, IDC_FORMULAS_GRID, OnGridNotification)
END_MESSAGE_MAP()

DlgFormulas::DlgFormulas(CWnd* parent) : CDialog(IDD_DLG_FORMULAS, parent) {}

BOOL DlgFormulas::OnInitDialog() {
    CDialog::OnInitDialog();
    // Opened from a formula of a hidden grid, the dialog must come to the front by
    // itself: the foreground window's thread is joined to this one's input first.
    const DWORD foregroundThread = GetWindowThreadProcessId(::GetForegroundWindow(), nullptr);
    AttachThreadInput(foregroundThread, GetCurrentThreadId(), TRUE);
    ::SetForegroundWindow(m_hWnd);
    SetFocus();
    SetDlgItemText(IDC_FORMULAS_FILE, fileName.c_str());
    grid.createOverCtrl(this, IDC_FORMULAS_GRID, true);
    grid.SetBool(kOptionComputeSheet, TRUE);
    grid.SetBool(kOptionAutoCalc, FALSE);
    CheckDlgButton(IDC_FORMULAS_AUTO_CALC, BST_UNCHECKED);
    CheckRadioButton(IDC_FORMULAS_STYLE_DEFAULT, IDC_FORMULAS_STYLE_R1C1,
                     IDC_FORMULAS_STYLE_DEFAULT);
    registerFromTable(&grid);
    grid.SetMaxRows(10);
    grid.SetMaxCols(8);
    grid.SetAutoSizeVisible(4, 5);
    SSCELLTYPE number;
    if (grid.SetTypeNumber(&number, 0x10000200, 2, -9999, 9999, TRUE))
        grid.SetCellTypeRange(1, 1, 6, 6, &number);

    bool loaded = false;
    if (!fileName.isEmpty())
        loaded = grid.LoadFromFile(fileName.c_str()) != FALSE;
    acutPrintf("Loading spreadsheet:%s\n", fileName.c_str());
    registerFromTable(&grid);

    if (mode == kModeRead) {
        // A sheet that could not be read is no sheet: the prepared grid is not handed
        // out as if it were the file's.
        if (!loaded) {
            // Ending the dialog inside OnInitDialog keeps it from being shown, and IDABORT makes
            // ReadSSFile return false. An empty file name ends here too, since loaded stays false.
            EndDialog(IDABORT);
            return TRUE;
        }
        readSheet();
        EndDialog(IDOK);
        return TRUE;
    }
    FormulaGridScope computing(&grid);
    if (mode == kModeCompute) {
        grid.ReCalcCell(cellColumn, cellRow);
        resultText = cellText(&grid, cellColumn, cellRow);
    } else if (mode == kModeLookup) {
        evalFromTable(callingGrid, result, arguments, argumentCount);
    }
    return TRUE;
}

// Takes the sheet at the grid's full size, so each row gets as many texts as there are column
// names. Cell (1, 1) is used twice: as the title and as the first text of the first row.
void DlgFormulas::readSheet() {
    if (!columnNamesOut || !rowsOut)
        return;
    columnNamesOut->setLogicalLength(0);
    rowsOut->setLogicalLength(0);
    title = cellText(&grid, 1, 1);
    const int columns = grid.GetMaxCols();
    const int rowCount = grid.GetMaxRows();
    for (int c = 1; c <= columns; ++c)
        columnNamesOut->append(cellText(&grid, c, SS_HEADER));
    for (int r = 1; r <= rowCount; ++r) {
        Qnd_StringArray texts;
        for (int c = 1; c <= columns; ++c)
            texts.append(cellText(&grid, c, r));
        rowsOut->append(texts);
    }
}

// The argument count selects the form. Two arguments are file and cell; three add a cell of the
// calling grid that receives the text; four are file, key column name, value column name and key
// value. Any other count leaves column and row at 0 and ends as an error.
void DlgFormulas::evalFromTable(TSpread* calling, SS_VALUE* resultRecord, SS_VALUE* args,
                                short count) {
    if (!calling || !resultRecord || !args)
        return;
    // The error status is set before the checks, so a rejected argument or a failed lookup below
    // can simply return.
    resultRecord->Status = SS_VALUE_STATUS_ERROR;
    if (count < 1)
        return;
    for (short i = 0; i < count; ++i)
        if (args[i].Status != SS_VALUE_STATUS_OK)
            return;
    Qnd_String table;
    if (args[0].Type != SS_VALUE_TYPE_STR || !getGlobalStr(args[0].Val.hText, table))
        return;
    if (!grid.LoadFromFile(table.c_str()))
        return;
    registerFromTable(&grid);

    int column = 0;
    int row = 0;
    if (count == 2 || count == 3) {
        if (args[1].Type != SS_VALUE_TYPE_CELL)
            return;
        column = args[1].Val.Cell.Col;
        row = args[1].Val.Cell.Row;
    } else if (count == 4) {
        Qnd_String key, columnName, keyValue;
        if (!argToText(calling, args[1], key) || !argToText(calling, args[2], columnName) ||
            !argToText(calling, args[3], keyValue))
            return;
        const int keyColumn = findTableKey(&grid, key);
        column = findTableKey(&grid, columnName);
        // A key column of 0 means that the name was not found; the row then becomes 0 too and the
        // check below rejects it.
        row = keyColumn ? findTableRow(&grid, keyColumn, keyValue) : 0;
    }
    if (column < 1 || row < 1)
        return;
    // With automatic calculation off, the cell has to be computed here before its value is read.
    grid.ReCalcCell(column, row);

    if (count == 3) {
        // The three-argument form delivers its value into the calling grid and does not fill in
        // the result record.
        if (args[2].Type == SS_VALUE_TYPE_CELL)
            calling->SetData(args[2].Val.Cell.Col, args[2].Val.Cell.Row,
                             cellText(&grid, column, row).c_str());
        return;
    }
    const FormulaValue value = readCellValue(&grid, column, row);
    resultRecord->Status = value.status;
    resultRecord->Type = value.type;
    if (value.type == SS_VALUE_TYPE_LONG) {
        resultRecord->Val.Long = static_cast<std::int32_t>(value.integer);
    } else if (value.type == SS_VALUE_TYPE_DOUBLE) {
        resultRecord->Val.Double = value.real;
    } else {
        // Any type other than long and double is passed as text, through a handle made by
        // setGlobalStr. A null handle overrides the status copied above with the failed one.
        resultRecord->Val.hText = setGlobalStr(value.text);
        if (!resultRecord->Val.hText) {
            acutPrintf("Reallocate failed\n");
            resultRecord->Status = SS_VALUE_STATUS_FAILED;
        }
    }
    if (resultRecord->Status != SS_VALUE_STATUS_OK)
        return;
    if (value.type == SS_VALUE_TYPE_LONG)
        acutPrintf("Result is long: %i\n", static_cast<int>(value.integer));
    else if (value.type == SS_VALUE_TYPE_DOUBLE)
        acutPrintf("Result is double: %f\n", value.real);
    else
        acutPrintf("Result is string: %s\n", value.text.c_str());
}

// Shows how the formulas of column 4 are written in the chosen style by copying their text into
// column 1, then fits that column's width to its text. Rows 1 to 4 are overwritten in any case,
// row 5 only if its cell in column 4 has a formula.
void DlgFormulas::setRefStyle(short style) {
    grid.SetRefStyle(style);
    for (int row = 1; row <= 4; ++row)
        grid.SetData(1, row, cellFormula(&grid, 4, row).c_str());
    const Qnd_String fifth = cellFormula(&grid, 4, 5);
    if (!fifth.isEmpty())
        grid.SetData(1, 5, fifth.c_str());
    double width = 0;
    if (grid.GetMaxTextColWidth(1, &width))
        grid.SetColWidth(1, width);
}

Qnd_String DlgFormulas::editedFileName() const {
    CString text;
    GetDlgItemText(IDC_FORMULAS_FILE, text);
    return Qnd_String(text.str());
}

void DlgFormulas::OnStyleDefault() {
    setRefStyle(0);
}

void DlgFormulas::OnStyleA1() {
    setRefStyle(1);
}

void DlgFormulas::OnStyleR1C1() {
    setRefStyle(2);
}

void DlgFormulas::OnSaveToFile() {
    if (!grid.SaveToFile(editedFileName().c_str(), FALSE))
        acutPrintf("Save failed\n");
}

void DlgFormulas::OnLoadFromFile() {
    if (!grid.LoadFromFile(editedFileName().c_str()))
        acutPrintf("Load failed\n");
    registerFromTable(&grid);
}

void DlgFormulas::OnAutoCalculate() {
    const bool on = IsDlgButtonChecked(IDC_FORMULAS_AUTO_CALC) == BST_CHECKED;
    grid.SetBool(kOptionAutoCalc, on);
    // Manual recalculation is offered only while the automatic one is off.
    GetDlgItem(IDC_FORMULAS_RECALC)->EnableWindow(!on);
}

void DlgFormulas::OnRecalculate() {
    FormulaGridScope computing(&grid);
    grid.ReCalc();
}

void DlgFormulas::OnGridNotification() {}

// Both arrays are emptied before the dialog runs, and title is taken from the dialog, which fills
// it only in readSheet, so a failed read leaves no old content in any of the three. A dialog that
// cannot be created also gives false, as DoModal then does not return IDOK.
bool ReadSSFile(const Qnd_String& path, Qnd_String& title, Qnd_StringArray& columnNames,
                Qnd_Array<Qnd_StringArray>& rows) {
    ResourceScope resources;
    columnNames.setLogicalLength(0);
    rows.setLogicalLength(0);
    DlgFormulas dlg(nullptr);
    dlg.fileName = path;
    dlg.mode = DlgFormulas::kModeRead;
    dlg.columnNamesOut = &columnNames;
    dlg.rowsOut = &rows;
    const INT_PTR result = dlg.DoModal();
    title = dlg.title;
    return result == IDOK;
}

void EvaluateSS() {
    ResourceScope resources;
    DlgFormulas dlg(nullptr);
    dlg.fileName = "c:\\a\\t3.sss";
    dlg.mode = DlgFormulas::kModeCompute;
    dlg.cellColumn = 1;
    dlg.cellRow = 1;
    dlg.DoModal();
}
