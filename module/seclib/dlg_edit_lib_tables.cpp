/*
 * Edits the section value tables, kept as ".pr" files in the profile folder, one at a time in a
 * grid. mTableNames lists them and mCurrentTable is the index of the one shown, or -1; the grid
 * holds its working copy until storeTable collects it for writing. Changing to another or a new
 * table first passes askSave, and selectTable then refills the list and, when asked, loads the
 * file. The type combo supplies the section type on saving, with mLoadedType standing in when the
 * combo has no selection. The data pointer must be set before the dialog is initialised.
 */
#include "seclib/dlg_edit_lib_tables.h"

#include "core/dial_string.h"
#include "core/file_system.h"
#include "core/macro_langs.h"
#include "core/name_parts.h"
#include "core/qnd_settings.h"
#include "core/unused_name.h"
#include "frame/dialog_functions.h"
#include "frame/dlg_text_input.h"
#include "grid/dlg_find_replace.h"
#include "grid/dlg_size_headers.h"
#include "res/dlg_edit_lib_res.h"
#include "seclib/section_types.h"
#include "spread/ss.h"
#include "win/data_exchange.h"
#include "win/message_box.h"

namespace {

// The leading headers kept when a type's dimension captions are replaced; getLanguageHeaders may
// keep one more.
constexpr int kLanguageHeaders = 6;
constexpr short kOptionCopyFormatOnInsert = 25;

// Gives a Qnd_String, so that the messages below can be put together with +.
Qnd_String text(int number) {
    return dialString(number);
}

// A name that would put the table file anywhere but directly in "prof\".
bool isUsableTableName(const Qnd_String& name) {
    // Separators and a colon would lead to another folder or drive, and "." and ".." are folder
    // names themselves.
    return !name.isEmpty() && !name.hasSubString("\\", true) && !name.hasSubString("/", true) &&
           !name.hasSubString(":", true) && !name.equal(".", true) && !name.equal("..", true);
}

} // namespace

BEGIN_MESSAGE_MAP(DlgEditLibTables, CDialog)
ON_BN_CLICKED(IDC_EDIT_LIB_TABLES_NEW, OnNewTable)
ON_BN_CLICKED(IDC_EDIT_LIB_TABLES_DELETE, OnDeleteTable)
ON_BN_CLICKED(IDC_EDIT_LIB_TABLES_SIZE, OnGridSize)
ON_WM_SIZE()
ON_CBN_SELCHANGE(IDC_EDIT_LIB_TABLES_LIST, OnChangeTable)
ON_BN_CLICKED(IDC_EDIT_LIB_TABLES_RENAME, OnRenameTable)
ON_BN_CLICKED(IDC_EDIT_LIB_TABLES_COPY, OnCopy)
ON_BN_CLICKED(IDC_EDIT_LIB_TABLES_PASTE, OnPaste)
ON_CBN_SELCHANGE(IDC_EDIT_LIB_TABLES_TYPE, OnChangeType)
ON_BN_CLICKED(IDC_EDIT_LIB_TABLES_INSERT_ROW, OnInsertRow)
ON_BN_CLICKED(IDC_EDIT_LIB_TABLES_DELETE_ROW, OnDeleteRow)
ON_BN_CLICKED(IDC_EDIT_LIB_TABLES_ROW_UP, OnRowUp)
ON_BN_CLICKED(IDC_EDIT_LIB_TABLES_ROW_DOWN, OnRowDown)
ON_BN_CLICKED(IDC_EDIT_LIB_TABLES_FIND, OnFind)
END_MESSAGE_MAP()

DlgEditLibTables::DlgEditLibTables(CWnd* parent) : CDialog(IDD_DLG_EDIT_LIB_TABLES, parent) {}

void DlgEditLibTables::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_LIB_TABLES_TYPE, mTypeCombo);
    DDX_Control(dx, IDC_EDIT_LIB_TABLES_LIST, mTableCombo);
}

BOOL DlgEditLibTables::PreTranslateMessage(MSG* msg) {
    // Escape in a page confirms the whole editor.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        // Returning TRUE keeps the key from the dialog's own handling, where Escape means Cancel
        // and would act on this page alone.
        closeDlgOwner(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL DlgEditLibTables::OnInitDialog() {
    CDialog::OnInitDialog();
    // Returning FALSE does not close the dialog; it only tells Windows that the focus is not to be
    // set. Without data the page stays without its grid and lists.
    if (!data)
        return FALSE;

    setupFlatIconButton(this, &mCopyButton, IDC_EDIT_LIB_TABLES_COPY, IDI_EDIT_LIB_COPY,
                        text(772).c_str());
    setupFlatIconButton(this, &mPasteButton, IDC_EDIT_LIB_TABLES_PASTE, IDI_EDIT_LIB_PASTE,
                        text(773).c_str());
    setupFlatIconButton(this, &mInsertRowButton, IDC_EDIT_LIB_TABLES_INSERT_ROW,
                        IDI_EDIT_LIB_INSERT_ROW, text(774).c_str());
    setupFlatIconButton(this, &mDeleteRowButton, IDC_EDIT_LIB_TABLES_DELETE_ROW,
                        IDI_EDIT_LIB_DELETE_ROW, text(775).c_str());
    setupFlatIconButton(this, &mRowUpButton, IDC_EDIT_LIB_TABLES_ROW_UP, IDI_EDIT_LIB_ROW_UP,
                        text(776).c_str());
    setupFlatIconButton(this, &mRowDownButton, IDC_EDIT_LIB_TABLES_ROW_DOWN, IDI_EDIT_LIB_ROW_DOWN,
                        text(777).c_str());
    setupFlatIconButton(this, &mFindButton, IDC_EDIT_LIB_TABLES_FIND, IDI_EDIT_LIB_FIND,
                        text(778).c_str());

    mGrid.createOverCtrl(this, IDC_EDIT_LIB_TABLES_GRID, true);
    mGrid.setDefaultLook(0);
    mGrid.setFitMode(0);
    mGrid.setMaxCols(1, false);
    mGrid.setMaxRows(4, false);
    AcArray<int> kinds;
    for (int kind : {2, 3, 1, 4, 5, 1, 6, 7, 1, 8, 9})
        kinds.append(kind);
    mGrid.setContextMenu(kinds);
    mGrid.SetBool(kOptionCopyFormatOnInsert, TRUE);

    SetDlgItemText(IDC_EDIT_LIB_TABLES_NEW, dialString(779));
    SetDlgItemText(IDC_EDIT_LIB_TABLES_DELETE, dialString(780));
    SetDlgItemText(IDC_EDIT_LIB_TABLES_SIZE, dialString(781));
    SetDlgItemText(IDC_EDIT_LIB_TABLES_RENAME, dialString(782));
    SetDlgItemText(IDC_EDIT_LIB_TABLES_TYPE_FRAME, dialString(783));

    mLayout.attach(m_hWnd);
    mLayout.setAnchor(IDC_EDIT_LIB_TABLES_LIST, 6, 3);
    for (UINT id : {IDC_EDIT_LIB_TABLES_NEW, IDC_EDIT_LIB_TABLES_DELETE, IDC_EDIT_LIB_TABLES_SIZE})
        mLayout.setAnchor(int(id), 5, 3);
    for (UINT id :
         {IDC_EDIT_LIB_TABLES_RENAME, IDC_EDIT_LIB_TABLES_COPY, IDC_EDIT_LIB_TABLES_PASTE,
          IDC_EDIT_LIB_TABLES_INSERT_ROW, IDC_EDIT_LIB_TABLES_DELETE_ROW,
          IDC_EDIT_LIB_TABLES_ROW_UP, IDC_EDIT_LIB_TABLES_ROW_DOWN, IDC_EDIT_LIB_TABLES_FIND})
        mLayout.setAnchor(int(id), 3, 3);
    mLayout.setAnchor(IDC_EDIT_LIB_TABLES_TYPE_FRAME, 6, 3);
    mLayout.setAnchor(IDC_EDIT_LIB_TABLES_TYPE, 6, 3);
    // The id is that of the placeholder control the grid was created over.
    mLayout.setAnchor(IDC_EDIT_LIB_TABLES_GRID, 6, 6);

    // The type list must be complete before selectTable below, which looks up the loaded table's
    // type in it. Section types come first, then the drawing names.
    for (int code = kFirstSectionType; code <= kLastSectionType; ++code)
        mTypeCombo.AddString(getSectionTypeTag(code).c_str());
    for (const Qnd_String& drawing : data->drawingNames)
        mTypeCombo.AddString(drawing.c_str());
    mTableNames = data->tableNames;

    int start = 0;
    // The part of startText before "-" names the table to open: "tube-50x50x5" opens "tube". The
    // first table is taken when there is no such name.
    if (!mTableNames.find(getSubstrBefore(startText, "-"), start, false))
        start = 0;
    selectTable(start, true);
    selectStartRow();
    return TRUE;
}

void DlgEditLibTables::selectStartRow() {
    if (startText.isEmpty())
        return;
    Qnd_StringArray sysNames;
    mGrid.getColumnValues(1, sysNames);
    const Qnd_String name = currentName();
    for (int i = 0; i < sysNames.length(); ++i) {
        // The full text is compared, table name included, so a fallback to the first table does
        // not select a row that merely has the same system name. Case is ignored. Grid rows count
        // from 1, hence i + 1.
        if ((name + Qnd_String("-") + sysNames[i]).equal(startText, false)) {
            mGrid.selectRow(i + 1);
            return;
        }
    }
}

Qnd_String DlgEditLibTables::currentName() const {
    if (mCurrentTable < 0 || mCurrentTable >= mTableNames.length())
        return Qnd_String();
    return mTableNames[mCurrentTable];
}

// Gives the file name, with the profile folder in front when folder is true. On a bad index it
// returns false and leaves path as it was.
bool DlgEditLibTables::tablePath(int index, Qnd_String& path, bool folder) const {
    if (index < 0 || index >= mTableNames.length())
        return false;
    path = folder ? Qnd_ProfValuesTable::getProfFolder() : Qnd_String();
    path += mTableNames[index] + Qnd_String(".pr");
    return true;
}

void DlgEditLibTables::showProblem(const Qnd_String& message, const Qnd_String& name,
                                   const char* caption) {
    Qnd_String shown = message;
    if (!name.isEmpty())
        shown += Qnd_String(" \"") + name + Qnd_String("\"");
    MessageBox(shown.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}

// True means the caller may replace the grid's contents: nothing was changed, the table was saved,
// or the user chose No and gives up the changes. Cancel and a failed write give false, and the
// callers then leave the grid as it is.
bool DlgEditLibTables::askSave() {
    if (!mGrid.isModified())
        return true;
    const Qnd_String question =
        text(785) + Qnd_String(" <") + currentName() + Qnd_String("> ") + text(786);
    switch (MessageBox(question.c_str(), dialString(784), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return saveTable(mCurrentTable);
    case IDNO:
        return true;
    default:
        return false;
    }
}

// Rebuilds the list from mTableNames in their order, because OnChangeTable uses the combo's
// selection as an index into them. An index outside the list clears the selection and sets
// mCurrentTable to -1. Pass load as false when the grid already shows the right contents, as for a
// new table without a file.
void DlgEditLibTables::selectTable(int index, bool load) {
    mTableCombo.ResetContent();
    for (const Qnd_String& name : mTableNames)
        mTableCombo.AddString(name.c_str());
    const bool inList = index >= 0 && index < mTableNames.length();
    mTableCombo.SetCurSel(inList ? index : -1);
    mCurrentTable = inList ? index : -1;
    if (load && inList) {
        Qnd_ProfValuesTable table;
        table.readFromFile(mTableNames[index] + Qnd_String(".pr"));
        table.setToSS(mGrid);
        // Kept because the combo cannot show a type it has no entry for; storeTable falls back on
        // this value.
        mLoadedType = table.sectionType;
        // A type that is none of the entries shows none; the table keeps its own.
        mTypeCombo.SetCurSel(
            mTypeCombo.FindString(-1, imageValueToText(table.sectionType).c_str()));
    }
    enableTableControls();
}

void DlgEditLibTables::enableTableControls() {
    // The New button is not in the list below, so a first table can still be made when there are
    // none.
    const BOOL any = mTableNames.isEmpty() ? FALSE : TRUE;
    for (UINT id :
         {IDC_EDIT_LIB_TABLES_DELETE, IDC_EDIT_LIB_TABLES_SIZE, IDC_EDIT_LIB_TABLES_RENAME,
          IDC_EDIT_LIB_TABLES_COPY, IDC_EDIT_LIB_TABLES_PASTE, IDC_EDIT_LIB_TABLES_GRID,
          IDC_EDIT_LIB_TABLES_TYPE_FRAME, IDC_EDIT_LIB_TABLES_TYPE})
        enableCtrl(this, int(id), any);
    // The grid lies over its placeholder; it follows the table list as the placeholder.
    if (mGrid.GetSafeHwnd())
        mGrid.EnableWindow(any);
}

bool DlgEditLibTables::storeTable(Qnd_ProfValuesTable& table) {
    // False when the grid yields no table. saveTable then writes nothing, and OnRenameTable reads
    // the stored file instead.
    if (!table.getFromSS(mGrid))
        return false;
    // With no entry selected the type is the one loaded, so saving a table does not wipe a type
    // missing from the list.
    if (mTypeCombo.GetCurSel() < 0) {
        table.sectionType = mLoadedType;
    } else {
        CString shown;
        mTypeCombo.GetWindowText(shown);
        table.sectionType = textToImageValue(shown);
    }
    return true;
}

bool DlgEditLibTables::saveTable(int index) {
    Qnd_String path;
    // True without a table as well: false is reserved for a failed write, which is what holds
    // callers back.
    if (!tablePath(index, path, true))
        return true;
    Qnd_ProfValuesTable table;
    // A grid without a table (an unreadable file shows none) is never written over one.
    if (!storeTable(table))
        return true;
    if (table.writeToFile(mTableNames[index] + Qnd_String(".pr")))
        return true;
    showProblem(text(766), path, dialString(784));
    return false;
}

Qnd_StringArray DlgEditLibTables::getDefaultColumns(const Qnd_ProfValuesTable& table) const {
    Qnd_StringArray columns;
    gMacroLangs.GetAllLanguages(columns);
    // A table that has columns may know fewer languages than the program: with 7 known and 6 in
    // the table, the list is cut to 6, so the columns after them do not shift.
    if (!table.columnNames.isEmpty())
        columns.setLogicalLength(table.getNrLanguages());
    // The two fixed columns go in front after the cut, since the cut counts languages alone.
    columns.insertAt(0, "SysName");
    columns.insertAt(1, "I/O");
    return columns;
}

Qnd_StringArray DlgEditLibTables::getLanguageHeaders() {
    Qnd_StringArray headers;
    mGrid.getColumnHeaders(headers);
    // Drops the captions of the previous type. The first six headers stay, and the seventh too if
    // it is "Korean": of ten headers with "Korean" seventh, seven stay. Six or fewer are kept as
    // they are.
    if (headers.length() > kLanguageHeaders) {
        const bool korean = headers[kLanguageHeaders].equal("Korean", false);
        headers.setLogicalLength(kLanguageHeaders + (korean ? 1 : 0));
    }
    return headers;
}

// Replaces the dimension captions by those of the type shown, widening the grid when it has too
// few columns. With ask true, a coded type and columns left over, the user decides whether the
// surplus goes. Seven leading headers and three captions make n 10, so a grid of 12 columns leads
// to the question and Yes cuts it to 10.
void DlgEditLibTables::applyTypeColumns(bool ask) {
    CString shown;
    mTypeCombo.GetWindowText(shown);
    const Qnd_String type(shown);
    Qnd_StringArray headers = getLanguageHeaders();
    const bool code = isSectionTypeCode(type);
    if (code)
        headers.append(getSectionDimCaptions(findSectionTypeByTag(type)));
    const int n = headers.length();
    if (mGrid.getMaxCols() < n)
        mGrid.setMaxCols(n, true);
    mGrid.setColumnHeaders(headers);
    // Leaves before the question for a type without a code, as it brings no captions that could
    // tell how many columns are needed.
    if (!ask || !code || mGrid.getMaxCols() <= n)
        return;
    const Qnd_String question = text(793) + Qnd_String(" ") + type + Qnd_String(" ") + text(794) +
                                Qnd_String("\n") + text(795);
    if (MessageBox(question.c_str(), dialString(792), MB_YESNO | MB_ICONQUESTION) == IDYES)
        mGrid.setMaxCols(n, false);
}

void DlgEditLibTables::emptyGrid() {
    mGrid.setMaxRows(0, false);
    mGrid.setMaxCols(0, false);
    // Without a table there is nothing to save, so the next askSave must not ask.
    mGrid.setModified(false);
    mLoadedType.setEmpty();
}

void DlgEditLibTables::showRowHeaders() {
    Qnd_StringArray headers;
    // The header of each row is the name of the table.
    for (int i = 0; i < mGrid.getMaxRows(); ++i)
        headers.append(currentName());
    mGrid.setRowHeaders(headers);
}

void DlgEditLibTables::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mLayout.onSize();
}

void DlgEditLibTables::OnChangeTable() {
    // The combo already shows the new choice while mCurrentTable still names the old table, so
    // askSave asks about and saves the right one. If it refuses, the combo is set back to match
    // the grid.
    const int selected = mTableCombo.GetCurSel();
    if (!askSave()) {
        mTableCombo.SetCurSel(mCurrentTable);
        return;
    }
    selectTable(selected, true);
}

void DlgEditLibTables::OnNewTable() {
    if (!askSave())
        return;
    // Chosen against the names already listed, so that the new table does not share a file with
    // another.
    const Qnd_String name = findNonExistingString(mTableNames, text(779));
    mTableNames.append(name);
    Qnd_ProfValuesTable table;
    table.tableName = name;
    table.columnNames.append("SysName");
    table.columnNames.append("I/O");
    Qnd_StringArray languages;
    gMacroLangs.GetAllLanguages(languages);
    table.columnNames.append(languages);
    table.columnNames.append(text(86) + Qnd_String("1"));
    table.columnNames.append(text(86) + Qnd_String("2"));
    Qnd_StringArray row;
    row.append("");
    row.append("1");
    // The row must have a field for each column: empty system name, flag "1", an empty name per
    // language and "0" for both values. The columns are added first because the language count is
    // taken from the table.
    for (int i = 0; i < table.getNrLanguages(); ++i)
        row.append("");
    row.append("0");
    row.append("0");
    table.rows.append(row);
    table.setToSS(mGrid);
    // The table has no file yet; marking the grid as changed makes askSave offer to write it
    // before it is left.
    mGrid.setModified(true);
    // Not loaded, since there is no file to read and the grid is already filled. This call also
    // makes the new table the current one.
    selectTable(mTableNames.length() - 1, false);
    // The new table takes the type shown, whatever the previous table had.
    CString shown;
    mTypeCombo.GetWindowText(shown);
    mLoadedType = mTypeCombo.GetCurSel() < 0 ? Qnd_String() : textToImageValue(shown);
}

void DlgEditLibTables::OnDeleteTable() {
    const Qnd_String question =
        text(788) + Qnd_String(" <") + currentName() + Qnd_String("> ") + text(789);
    if (MessageBox(question.c_str(), dialString(787), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    Qnd_String path;
    // The path is taken before the name is removed, because afterwards the same index would mean
    // the next table.
    if (!tablePath(mCurrentTable, path, true))
        return;
    mTableNames.removeAt(mCurrentTable);
    deleteFile(path);
    if (mTableNames.isEmpty()) {
        // No table is left to show: nothing stays in the grid to be saved by mistake.
        emptyGrid();
        selectTable(-1, false);
        return;
    }
    selectTable(0, true);
}

void DlgEditLibTables::OnRenameTable() {
    if (mCurrentTable < 0 || mCurrentTable >= mTableNames.length())
        return;
    const Qnd_String oldName = mTableNames[mCurrentTable];
    DlgTextInput input(this);
    input.title = dialString(790);
    input.prompt = dialString(791);
    input.value = oldName.c_str();
    input.okText = dialString(1);
    input.cancelText = dialString(2);
    if (input.DoModal() != IDOK)
        return;
    const Qnd_String newName(input.value);
    // Case is ignored here, so a change of case alone ends without a rename. On Windows both
    // spellings are the same file, and the steps below would write it and then delete it.
    if (newName.equal(oldName, false))
        return;
    if (!isUsableTableName(newName)) {
        showProblem(text(767), newName, dialString(790));
        return;
    }
    if (mTableNames.contains(newName, false)) {
        MessageBox((text(857) + Qnd_String(".\n") + text(858) + Qnd_String(".")).c_str(),
                   dialString(856), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    Qnd_ProfValuesTable table;
    // The grid is preferred to the file, so unsaved changes move along with the rename.
    if (!storeTable(table) && !table.readFromFile(oldName + Qnd_String(".pr"))) {
        showProblem(text(766), Qnd_ProfValuesTable::getProfFolder() + newName + Qnd_String(".pr"),
                    dialString(790));
        return;
    }
    // The table is written under its new name before the old file goes, so a failed
    // write loses nothing.
    if (!table.writeToFile(newName + Qnd_String(".pr"))) {
        showProblem(text(766), Qnd_ProfValuesTable::getProfFolder() + newName + Qnd_String(".pr"),
                    dialString(790));
        return;
    }
    Qnd_String oldPath;
    tablePath(mCurrentTable, oldPath, true);
    deleteFile(oldPath);
    mTableNames[mCurrentTable] = newName;
    // Loads the file just written, so the grid, the list and the type show what is stored under
    // the new name.
    selectTable(mCurrentTable, true);
}

void DlgEditLibTables::OnGridSize() {
    editGridSize(&mGrid);
    // The number of rows may have changed, so the row headers are set again; the column captions
    // follow, without a question because the user has just chosen the size.
    showRowHeaders();
    applyTypeColumns(false);
    mGrid.fitAllToText();
}

void DlgEditLibTables::OnChangeType() {
    applyTypeColumns(true);
    // The type is stored with the table, so changing it alone must lead askSave to offer saving.
    mGrid.setModified(true);
}

void DlgEditLibTables::OnCopy() {
    // Copying and pasting are left to the spreadsheet control, which works on the grid's own
    // window handle.
    SSClipboardCopy(mGrid.GetSafeHwnd());
}

void DlgEditLibTables::OnPaste() {
    SSClipboardPaste(mGrid.GetSafeHwnd());
}

void DlgEditLibTables::OnInsertRow() {
    mGrid.insertRowAfterSelection(true);
}

void DlgEditLibTables::OnDeleteRow() {
    mGrid.deleteSelectedRow();
}

void DlgEditLibTables::OnRowUp() {
    mGrid.moveSelectedRowUp();
}

void DlgEditLibTables::OnRowDown() {
    mGrid.moveSelectedRowDown();
}

void DlgEditLibTables::OnFind() {
    showFindReplace(mGrid, false);
}
