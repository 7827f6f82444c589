/*
 * Keeps three things in step: the list of spreadsheets in the upper grid, the record behind it,
 * and the bindings of one spreadsheet in the lower grid. Before the selection or the list changes,
 * storeRowMapping saves the bindings shown while the row numbers still fit them; storeSheetList
 * then reads the upper grid into the record, and showSheetVariables loads the spreadsheet now
 * selected. Record indexes and currentRow count from 0, grid rows from 1. mShownRow guards the
 * saving: bindings are written only for the row whose variables were really shown.
 */
#include "standards/dlg_ss_mapping_page.h"

#include "core/dial_string.h"
#include "core/object_export_file.h"
#include "core/path_names.h"
#include "core/random_string.h"
#include "frame/dialog_functions.h"
#include "grid/spread_notification.h"
#include "grid/spread_redraw_guard.h"
#include "res/dlg_ss_mapping_page_res.h"
#include "standards/mapping_file.h"
#include "win/message_box.h"

#include <algorithm>
#include <cstring>

namespace {

// Written into the target column and recognised there again by storeSheetList. It is a display
// text only; the record holds a key or an empty text in its place.
const char* const kEntireMacro = "<Entire macro>";
// Marks a target in the record as a module group. The grid shows the name without it, and
// storeSheetList puts it back.
const char* const kModulePrefix = "Module.";
constexpr int kKeyLength = 24;
constexpr int kKeyTries = 9999;
constexpr int kFontHeight = 13;
constexpr short kOptionHeaderColumnCounted = 4;
constexpr short kOptionListGrid = 20;
constexpr COLORREF kDefaultColor = 0x8000000B;
constexpr COLORREF kNameBackColor = 0xF0F0F0;
constexpr long kTitleStyle = 128;
constexpr long kRowHeaderStyle = 132;

// An empty target is no module: it stands for the entire macro with no key stored yet.
bool isModuleTarget(const Qnd_String& target) {
    return target.startsWith(kModulePrefix, false);
}

// Lists compared entry by entry, ignoring case.
bool sameTexts(const Qnd_StringArray& a, const Qnd_StringArray& b) {
    if (a.length() != b.length())
        return false;
    for (int i = 0; i < a.length(); ++i) {
        if (!a[i].equal(b[i], false))
            return false;
    }
    return true;
}

Qnd_StringArray texts(std::initializer_list<const char*> items) {
    Qnd_StringArray out;
    for (const char* item : items)
        out.append(Qnd_String(item));
    return out;
}

// Value types other than whole number and decimal get the text header.
const char* typeHeader(int valueType) {
    switch (valueType) {
    case kTsInt:
        return "Getal";
    case kTsDouble:
        return "Decim";
    default:
        return "Tekst";
    }
}

// The standards spreadsheets of the library, relative to the standards folder and
// without extension.
Qnd_StringArray findStandards() {
    const Qnd_String folder = getStandardsFolder();
    Qnd_StringArray paths;
    ObjectExportFindFilesRecursive(folder, "*.tss", paths);
    Qnd_StringArray names;
    for (Qnd_String path : paths) {
        // What remains is the name as the record holds it: "EN\Bolts.tss" below the standards
        // folder becomes "EN\Bolts". showSheetVariables builds the full path again from the same
        // parts.
        path.removeAt(0, folder.length());
        removeExtension(path);
        names.append(path);
    }
    return names;
}

} // namespace

BEGIN_MESSAGE_MAP(DlgTabMapping, CDialog)
ON_MESSAGE(SPREAD_LEAVECELL, OnSheetCellNotification)
ON_MESSAGE(SPREAD_CLICK, OnSheetCellNotification)
ON_MESSAGE(SPREAD_BUTTONCLICKED, OnSheetCellNotification)
ON_MESSAGE(SPREAD_COMBOSELCHANGE, OnSheetCellNotification)
ON_MESSAGE(SPREAD_COMBOCLOSEUP, OnSheetCellNotification)
ON_MESSAGE(SPREAD_DATACHANGE, OnSheetDataChange)
ON_BN_CLICKED(IDC_SS_MAPPING_DOWN, OnDown)
ON_BN_CLICKED(IDC_SS_MAPPING_UP, OnUp)
ON_BN_CLICKED(IDC_SS_MAPPING_ADD, OnAdd)
ON_BN_CLICKED(IDC_SS_MAPPING_REMOVE, OnRemove)
END_MESSAGE_MAP()

DlgTabMapping::DlgTabMapping(CWnd* parent) : CDialog(IDD_DLG_SS_MAPPING_PAGE, parent) {}

BOOL DlgTabMapping::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without a record the grids are not even created.
    if (!data)
        return TRUE;
    mSheetGrid.createOverCtrl(this, IDC_SS_MAPPING_SHEETS_GRID, true);
    mVarGrid.createOverCtrl(this, IDC_SS_MAPPING_VARS_GRID, true);
    setupFlatIconButton(this, &mUp, IDC_SS_MAPPING_UP, IDI_SS_MAPPING_UP, dialString(173));
    setupFlatIconButton(this, &mDown, IDC_SS_MAPPING_DOWN, IDI_SS_MAPPING_DOWN, dialString(174));
    SetDlgItemText(IDC_SS_MAPPING_SHEETS_GROUP, "Add and edit standards-spreadsheets");
    SetDlgItemText(IDC_SS_MAPPING_VARS_GROUP,
                   "Choose how the Spreadsheet should be mapped to this macro");
    SetDlgItemText(IDC_SS_MAPPING_ADD, dialString(606));
    SetDlgItemText(IDC_SS_MAPPING_REMOVE, dialString(607));
    fillSheetList();
    showSheetVariables(currentRow);
    return TRUE;
}

// Both grids send their notifications to this page. Those of the variable grid are ignored, since
// its combos are read only when the bindings are stored.
bool DlgTabMapping::isSheetGrid(WPARAM wParam) const {
    return spreadGridId(wParam) == int(IDC_SS_MAPPING_SHEETS_GRID);
}

// One action of the user can raise several of these notifications; onSheetRowChanged does nothing
// when the row is still the same, so the repeats do no work.
LRESULT DlgTabMapping::OnSheetCellNotification(WPARAM wParam, LPARAM) {
    if (isSheetGrid(wParam))
        onSheetRowChanged();
    return 0;
}

// Another spreadsheet or target chosen within the same row leaves the row number as it was, which
// onSheetRowChanged would pass over, so the variables are loaded again here.
LRESULT DlgTabMapping::OnSheetDataChange(WPARAM wParam, LPARAM) {
    if (!isSheetGrid(wParam))
        return 0;
    // The bindings shown belong to the spreadsheet the list held before this change:
    // they are stored for it before the list is read again.
    storeRowMapping(currentRow);
    storeSheetList();
    showSheetVariables(currentRow);
    return 0;
}

void DlgTabMapping::fillSheetList() {
    if (!data || !data->candidates)
        return;
    SpreadRedrawGuard redraw(&mSheetGrid);
    Qnd_StringArray sheets = findStandards();
    // A listed spreadsheet whose file is gone stays listed, so that it is not lost.
    for (const Qnd_String& name : data->sheetNames) {
        if (!name.isEmpty() && !sheets.contains(name, false))
            sheets.append(name);
    }
    Qnd_StringArray targetTexts;
    targetTexts.append(Qnd_String(kEntireMacro));
    targetTexts.append(data->moduleNames);

    mSheetGrid.setFitMode(2);
    mSheetGrid.setDefaultLook(1);
    mSheetGrid.setFontHeight(kFontHeight);
    mSheetGrid.SetBool(kOptionHeaderColumnCounted, FALSE);
    mSheetGrid.SetBool(kOptionListGrid, TRUE);
    mSheetGrid.setMaxCols(2, false);
    mSheetGrid.setColumnHeaders(texts({"Spreadsheet", "Maps to"}));
    mSheetGrid.setMaxRows(0, false);
    // A row needs both a name and a target, so the shorter list sets the number of rows.
    const int rows = std::min(data->sheetNames.length(), data->targets.length());
    mSheetGrid.setMaxRows(rows, false);
    mSheetGrid.setComboColumn(1, sheets, false);
    mSheetGrid.setComboColumn(2, targetTexts, false);
    for (int i = 0; i < rows; ++i) {
        int index = -1;
        // The spelling of the list entry is shown, not that of the record, so that the cell
        // matches a choice of its combo. A name not found, such as the empty one of a new row,
        // leaves the cell blank.
        if (sheets.find(data->sheetNames[i], index, false))
            mSheetGrid.SetData(1, i + 1, sheets[index].c_str());
        const Qnd_String& target = data->targets[i];
        const int prefix = int(std::strlen(kModulePrefix));
        Qnd_String shown = kEntireMacro;
        // "Module.Bolts" has 12 characters and the prefix 7, so the last 5, "Bolts", are shown.
        // Any other target, a key included, is shown as the entire macro.
        if (isModuleTarget(target))
            target.getSubStringAt(prefix, target.length() - prefix, shown);
        mSheetGrid.SetData(2, i + 1, shown.c_str());
    }
    mSheetGrid.fitColumns();
}

// Rows, bindings and mShownRow are reset together: with -1 there, storeRowMapping writes nothing,
// so an emptied grid cannot replace stored bindings by none.
void DlgTabMapping::clearVariables() {
    mVarGrid.setMaxRows(0, false);
    mRows.setLogicalLength(0);
    mMapping = TsSSMapping();
    mShownRow = -1;
}

// The grid is used twice: first it loads the spreadsheet so that its variables can be found, then
// the content is replaced by a list of them. A module target or an empty name leaves the grid
// empty and counts as success.
Acad::ErrorStatus DlgTabMapping::showSheetVariables(int index) {
    if (!data || !data->candidates || index < 0 || index >= data->targets.length())
        return Acad::eInvalidInput;
    SpreadRedrawGuard redraw(&mVarGrid);
    clearVariables();
    if (index >= data->sheetNames.length() || data->sheetNames[index].isEmpty() ||
        isModuleTarget(data->targets[index]))
        return Acad::eOk; // nothing to bind
    const Qnd_String& name = data->sheetNames[index];
    if (mVarGrid.loadFile(getStandardsFolder() + name + ".tss") != Acad::eOk)
        return Acad::eInvalidInput;
    // The result is not tested: a spreadsheet without stored bindings must still be shown, so that
    // the user can make them.
    mMapping.getMappingFromFile(name, data->targets[index]);
    // Has to run while the loaded content is still in the grid, before its rows are removed below.
    if (mVarGrid.initVarCells() != Acad::eOk) {
        clearVariables();
        return Acad::eInvalidInput;
    }

    mVarGrid.setFitMode(2);
    mVarGrid.setDefaultLook(1);
    mVarGrid.setFontHeight(kFontHeight);
    mVarGrid.setMaxCols(2, false);
    mVarGrid.setMaxRows(0, false); // the spreadsheet's own rows go
    mVarGrid.SetData(SS_HEADER, SS_HEADER, "Type");
    mVarGrid.setColumnHeaders(texts({"Std Name", "Macro object"}));
    addVariableRows(true);
    addVariableRows(false);
    mVarGrid.applyFonts(true);
    mVarGrid.setStaticTextColumn(SS_HEADER, kRowHeaderStyle);
    mVarGrid.fitColumnWidth(SS_HEADER, false);
    mVarGrid.fitColumnWidth(1, false);
    mVarGrid.fillWidthWithColumn(2);
    // Set last, so that an early return above leaves -1 and nothing is stored for a spreadsheet
    // that failed to load.
    mShownRow = index;
    return Acad::eOk;
}

// Appends an empty row, a title row and one row per matching variable. Two inputs and one output
// give seven rows: blank, "Input", two variables, blank, "Output", one variable.
void DlgTabMapping::addVariableRows(bool inputs) {
    int row = mVarGrid.appendRow(false);
    mVarGrid.SetData(SS_HEADER, row, " ");
    for (int column = 1; column <= 2; ++column) {
        mVarGrid.setStaticTextCell(column, row, 0);
        mVarGrid.SetColor(column, row, kDefaultColor, kDefaultColor);
    }
    row = mVarGrid.appendRow(false);
    mVarGrid.SetData(SS_HEADER, row, inputs ? "Input" : "Output");
    for (int column = 1; column <= 2; ++column)
        mVarGrid.setStaticTextCell(column, row, kTitleStyle);

    TsVarCells& cells = mVarGrid.varCells();
    for (int i = 0; i < cells.length(); ++i) {
        const TsVarCell& cell = cells[i];
        // The two tests are separate, so a cell that is both input and output appears under both
        // titles.
        if (inputs ? !cell.isInput() : !cell.isOutput())
            continue;
        row = mVarGrid.appendRow(false);
        mVarGrid.SetData(SS_HEADER, row, typeHeader(cell.valueType));
        mVarGrid.setStaticTextCell(1, row, 0);
        mVarGrid.SetData(1, row, cell.name.c_str());
        mVarGrid.SetColor(1, row, kNameBackColor, kDefaultColor);
        // mRows has entries for variables only, not for blank and title rows, so its index is not
        // a grid row; each entry is given its own row and the index of its cell.
        MappingGridRow gridRow;
        gridRow.fillObjectCell(mVarGrid, i, cell.name, TsValueType(cell.valueType),
                               data->candidates, &mMapping, 2, row, false);
        mRows.append(gridRow);
    }
}

void DlgTabMapping::collectMapping() {
    // Emptied first, so that a binding the user has cleared in the grid does not stay behind from
    // the earlier mapping.
    mMapping.mappedObjectsWrite().setLogicalLength(0);
    for (int i = 0; i < mRows.length(); ++i)
        mRows[i].addToMapping(mVarGrid, data->candidates, &mMapping);
}

void DlgTabMapping::storeSheetList() {
    if (!data)
        return;
    // The lists are emptied before they are filled again, so the old keys are looked up in this
    // copy.
    const TabMappingData before = *data;
    Qnd_StringArray sheets;
    Qnd_StringArray targetTexts;
    mSheetGrid.getColumn(1, sheets, kSpreadText);
    mSheetGrid.getColumn(2, targetTexts, kSpreadText);
    data->sheetNames.setLogicalLength(0);
    data->targets.setLogicalLength(0);
    for (int i = 0; i < sheets.length() && i < targetTexts.length(); ++i) {
        data->sheetNames.append(sheets[i]);
        if (targetTexts[i].equal(kEntireMacro, false)) {
            // The grid cannot show the key of a row, so it is taken from the earlier record. If
            // that gives a module target, the row has just been switched to the entire macro and
            // starts with an empty key.
            const Qnd_String key = before.getMapping(sheets[i], i);
            data->targets.append(isModuleTarget(key) ? Qnd_String() : key);
        } else {
            data->targets.append(Qnd_String(kModulePrefix) + targetTexts[i]);
        }
    }
    // Once set, the flag stays set: a later reading without differences does not undo an earlier
    // change. Case is ignored because fillSheetList may show a name in the spelling of its file.
    if (!changed)
        changed = !sameTexts(data->sheetNames, before.sheetNames) ||
                  !sameTexts(data->targets, before.targets);
}

// Saves the shown bindings if they differ from the stored ones. The record must still describe the
// row as it was when shown, so callers that change rows call this before they do so.
Acad::ErrorStatus DlgTabMapping::storeRowMapping(int index) {
    if (!data || !data->candidates || index < 0 || index >= data->targets.length())
        return Acad::eInvalidInput;
    if (isModuleTarget(data->targets[index]) || index != mShownRow ||
        index >= data->sheetNames.length())
        return Acad::eOk; // no bindings shown for it
    const Qnd_String sheet = data->sheetNames[index];
    const Qnd_String& oldKey = data->targets[index];
    collectMapping();
    // Equal both ways: a binding removed is a change as much as one added.
    TsSSMapping stored;
    if (!oldKey.isEmpty() && stored.getMappingFromFile(sheet, oldKey) == Acad::eOk &&
        stored.isEqual(mMapping) && mMapping.isEqual(stored))
        return Acad::eOk;

    Qnd_StringArray lines;
    Qnd_StringArray keys;
    // If the file cannot be read, the list of keys stays empty and the first random key is
    // accepted.
    if (readMappingLines(sheet, lines) == Acad::eOk)
        mappingKeys(lines, keys);
    // A new key is used instead of changing the old line, because the page works on a copy of the
    // record: if the settings are cancelled, the original record still finds its bindings under
    // the old key.
    Qnd_String key;
    for (int attempt = 0; attempt < kKeyTries; ++attempt) {
        if (!generateRandomString(kKeyLength, key, true))
            return Acad::eInvalidInput;
        if (!keys.contains(key, true))
            break;
    }
    if (mMapping.setMappingToFile(sheet, key) != Acad::eOk) {
        // The record keeps the key of the line that is still in the file.
        const Qnd_String text = "The bindings of the spreadsheet could not be written to "
                                "its mapping file:\n" +
                                mappingFilePath(sheet);
        AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
        return Acad::eInvalidInput;
    }
    // The key enters the record only after the file holds its line, so the record does not point
    // to bindings that were not written.
    data->targets[index] = key;
    changed = true;
    return Acad::eOk;
}

void DlgTabMapping::onSheetRowChanged() {
    if (!data)
        return;
    const int index = mSheetGrid.getSelectedRow() - 1;
    // A grid row without an entry in the record is ignored, and so is the row already shown.
    if (index < 0 || index >= data->sheetNames.length() || index == currentRow)
        return;
    // Saved under the old row before currentRow moves on. The new row is shown even if saving
    // fails.
    storeRowMapping(currentRow);
    currentRow = index;
    showSheetVariables(currentRow);
}

// The row counts from 1. If the list has become empty, the index check of onSheetRowChanged stops
// there and the variable grid stays empty.
void DlgTabMapping::reselect(int row) {
    fillSheetList();
    mSheetGrid.SetActiveCell(1, row);
    mSheetGrid.SetFocus();
    // The old index may now belong to another spreadsheet. Without this reset and the clearing
    // below, onSheetRowChanged could take the row for unchanged, or store the old bindings under
    // the wrong name.
    currentRow = -1;
    clearVariables();
    onSheetRowChanged();
    changed = true;
}

void DlgTabMapping::moveSheetRow(bool up) {
    if (!data)
        return;
    // Stored before the swap, while currentRow still points to the spreadsheet shown.
    storeRowMapping(currentRow);
    const int from = mSheetGrid.getSelectedRow() - 1;
    storeSheetList();
    const int to = up ? from - 1 : from + 1;
    // The first spreadsheet has none above it, the last none below: nothing moves.
    if (from < 0 || to < 0 || from >= data->sheetNames.length() || to >= data->sheetNames.length())
        return;
    // Names and targets are parallel lists and must move together. Moving grid row 3 up swaps
    // indexes 2 and 1, and grid row 2 is then selected.
    data->sheetNames.swap(from, to);
    data->targets.swap(from, to);
    reselect(to + 1);
}

void DlgTabMapping::OnUp() {
    moveSheetRow(true);
}

void DlgTabMapping::OnDown() {
    moveSheetRow(false);
}

void DlgTabMapping::OnAdd() {
    if (!data)
        return;
    storeRowMapping(currentRow);
    // The new row goes above the selected one and takes its number; in an empty list it becomes
    // row 1.
    const int row = std::max(mSheetGrid.getSelectedRow(), 1);
    storeSheetList();
    // The empty name and target show as a blank spreadsheet that maps to the entire macro, with no
    // variables until one is chosen.
    if (!data->sheetNames.insertAt(row - 1, Qnd_String()) ||
        !data->targets.insertAt(row - 1, Qnd_String()))
        return;
    reselect(row);
}

void DlgTabMapping::OnRemove() {
    if (!data)
        return;
    storeRowMapping(currentRow);
    const int row = mSheetGrid.getSelectedRow();
    storeSheetList();
    if (!data->sheetNames.removeAt(row - 1) || !data->targets.removeAt(row - 1))
        return;
    // Selects the row that moved up into the gap, or the last one: removing row 3 of 3 selects row
    // 2. The lower limit of 1 covers a list that is now empty.
    reselect(std::max(1, std::min(row, data->sheetNames.length())));
}

Acad::ErrorStatus DlgTabMapping::storeMapping(bool& changedOut) {
    Acad::ErrorStatus status = Acad::eOk;
    // The list is read first, so that the target tested by storeRowMapping is the one the grid
    // shows at this moment.
    storeSheetList();
    if (data && currentRow >= 0 && currentRow < data->targets.length())
        status = storeRowMapping(currentRow);
    // Reported even when the bindings could not be written, since the list itself may have
    // changed.
    changedOut = changed;
    return status;
}
