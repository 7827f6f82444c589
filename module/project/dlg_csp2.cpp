/*
 * Edits the three tables of each cutting-stock set and exchanges them with files in the set's
 * folder. All sets live in data, where a row belongs to the set whose id stands at the same index
 * of ownerSetIds; the grids hold just the selected set. Switching sets, saving, running and OK
 * therefore store the grids into data first, while loading and deleting redraw them afterwards. In
 * export mode the run writes the middle table of the sets; otherwise it reads the newest middle
 * and right files and shows a report.
 */
#include "project/dlg_csp2.h"

#include "acad/command_line.h"
#include "core/dial_string.h"
#include "core/dlg_info.h"
#include "core/dlg_size.h"
#include "core/file_system.h"
#include "core/path_names.h"
#include "core/text_functions.h"
#include "frame/dlg_text_input.h"
#include "frame/resource_scope.h"
#include "grid/spread_redraw_guard.h"
#include "project/cutting_stock_files.h"
#include "res/dlg_csp2_res.h"
#include "win/file_dialog.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>

namespace {

// Passed to both ChangeDlgSize and WriteDlgSize, which have to use the same key for the dialog's
// size.
const char* const kSizeKey = "DLG_OPTIMIZECSP2";
constexpr int kColumns = 3;
constexpr short kOptionHeaderColumnCounted = 4;
// The file name buffer of the file dialog.
constexpr int kFileBufferSize = 2048;
// The rule line between the sets of the import report.
constexpr int kReportRuleLength = 116;

// Each side: kind, related control (0 the dialog), side of it.
const CResizer::CBorderInfo kResizeRules[] = {
    {IDC_CSP2_SET_LABEL, {1, 0, 1}, {1, 0, 2}, {3, 0, 1}, {4, 0, 2}},
    {IDC_CSP2_SET, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {4, 0, 2}},
    {IDC_CSP2_NEW_SET, {1, 0, 3}, {1, 0, 2}, {3, 0, 3}, {4, 0, 2}},
    {IDC_CSP2_DELETE_SET, {1, 0, 3}, {1, 0, 2}, {3, 0, 3}, {4, 0, 2}},
    {IDC_CSP2_TABLES, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}},
    {IDC_CSP2_LEFT_GROUP, {1, 0, 1}, {1, 0, 2}, {2, 0, 1}, {1, 0, 4}},
    {IDC_CSP2_MIDDLE_GROUP, {1, IDC_CSP2_LEFT_GROUP, 3}, {1, 0, 2}, {2, 0, 1}, {1, 0, 4}},
    {IDC_CSP2_RIGHT_GROUP, {1, IDC_CSP2_MIDDLE_GROUP, 3}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}},
    {IDC_CSP2_LEFT_GRID,
     {1, IDC_CSP2_LEFT_GROUP, 1},
     {1, IDC_CSP2_LEFT_GROUP, 2},
     {1, IDC_CSP2_LEFT_GROUP, 3},
     {1, IDC_CSP2_LEFT_GROUP, 4}},
    {IDC_CSP2_MIDDLE_GRID,
     {1, IDC_CSP2_MIDDLE_GROUP, 1},
     {1, IDC_CSP2_MIDDLE_GROUP, 2},
     {1, IDC_CSP2_MIDDLE_GROUP, 3},
     {1, IDC_CSP2_MIDDLE_GROUP, 4}},
    {IDC_CSP2_RIGHT_GRID,
     {1, IDC_CSP2_RIGHT_GROUP, 1},
     {1, IDC_CSP2_RIGHT_GROUP, 2},
     {1, IDC_CSP2_RIGHT_GROUP, 3},
     {1, IDC_CSP2_RIGHT_GROUP, 4}},
    {IDC_CSP2_LEFT_ADD, {1, IDC_CSP2_LEFT_GRID, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_CSP2_LEFT_DELETE, {1, IDC_CSP2_LEFT_GRID, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_CSP2_MIDDLE_ADD, {1, IDC_CSP2_MIDDLE_GRID, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_CSP2_MIDDLE_DELETE, {1, IDC_CSP2_MIDDLE_GRID, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_CSP2_OPEN_SHP, {1, IDC_CSP2_MIDDLE_GRID, 3}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_CSP2_SAVE_SHP, {1, IDC_CSP2_MIDDLE_GRID, 3}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_CSP2_RIGHT_ADD, {1, IDC_CSP2_RIGHT_GRID, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_CSP2_RIGHT_DELETE, {1, IDC_CSP2_RIGHT_GRID, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_CSP2_OPEN_BUY, {1, IDC_CSP2_RIGHT_GRID, 3}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_CSP2_SAVE_BUY, {1, IDC_CSP2_RIGHT_GRID, 3}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDOK, {1, 0, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDCANCEL, {1, 0, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
    {IDC_CSP2_ASK_NAMES, {1, 0, 3}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
    {IDC_CSP2_RUN, {1, 0, 3}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
};

// The controls an export run leaves no use for: only the middle table, its buttons, the
// check box, the run, OK and Cancel stay usable.
const UINT kExportDisabled[] = {
    IDC_CSP2_NEW_SET,     IDC_CSP2_DELETE_SET,  IDC_CSP2_TABLES,       IDC_CSP2_LEFT_GROUP,
    IDC_CSP2_LEFT_GRID,   IDC_CSP2_RIGHT_GROUP, IDC_CSP2_RIGHT_GRID,   IDC_CSP2_LEFT_ADD,
    IDC_CSP2_LEFT_DELETE, IDC_CSP2_RIGHT_ADD,   IDC_CSP2_RIGHT_DELETE, IDC_CSP2_OPEN_BUY,
    IDC_CSP2_SAVE_BUY,
};

Qnd_String text(int number) {
    return Qnd_String(dialString(number));
}

Qnd_String quoted(const Qnd_String& s) {
    return Qnd_String("\"") + s + Qnd_String("\"");
}

// filterText(626, "shp") gives string 626 followed by " (*.shp)"; the pattern the dialog filters
// by is added separately in loadOrSaveTable.
Qnd_String filterText(int number, const char* extension) {
    return text(number) + Qnd_String(" (*.") + Qnd_String(extension) + Qnd_String(")");
}

// A file's time as the report shows it, in local time and the "C" locale's month names.
Qnd_String reportTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::put_time(&local, "%d %B, %Y (%H:%M)");
    return Qnd_String(out.str());
}

// The default path put into a buffer of the given size; a path too long for it is cut
// after a path separator, so that it names a folder on the way and never another file.
void fillFileBuffer(const Qnd_String& path, char* buffer, int size) {
    std::string s = path.str();
    // A buffer of 2048 holds 2047 characters and the end mark. A longer path is cut after the last
    // separator at index 2046 or before, so the result never exceeds 2047 characters; with no
    // separator there it becomes empty.
    if (static_cast<int>(s.size()) >= size) {
        std::size_t cut = s.find_last_of("\\/", static_cast<std::size_t>(size - 2));
        s = cut == std::string::npos ? std::string() : s.substr(0, cut + 1);
    }
    std::memcpy(buffer, s.c_str(), s.size() + 1);
}

} // namespace

// Owner ids and rows are removed at the same index, which keeps the two lists parallel. After a
// removal the next row has moved to i, so i advances only past rows that stay.
void removeRowsOfSet(DlgCSP2Table& table, int setId) {
    int i = 0;
    while (i < table.ownerSetIds.length() && i < table.rows.length()) {
        if (table.ownerSetIds[i] == setId) {
            table.ownerSetIds.removeAt(i);
            table.rows.removeAt(i);
        } else {
            ++i;
        }
    }
}

void rowsOfSet(const DlgCSP2Table& table, int setId, Qnd_Array<Qnd_StringArray>& rows) {
    rows.setLogicalLength(0);
    for (int i = 0; i < table.ownerSetIds.length() && i < table.rows.length(); ++i) {
        if (table.ownerSetIds[i] == setId)
            rows.append(table.rows[i]);
    }
}

// The new rows go to the end of the table, which gathers the set into one block, as fillTableGrid
// needs. With owners 1, 1, 2, replacing set 1 by a single row gives owners 2, 1. The rows argument
// must not be the table's own list, since the removal would shrink it before it is copied.
void replaceRowsOfSet(DlgCSP2Table& table, int setId, const Qnd_Array<Qnd_StringArray>& rows) {
    removeRowsOfSet(table, setId);
    for (int i = 0; i < rows.length(); ++i) {
        table.ownerSetIds.append(setId);
        table.rows.append(rows[i]);
    }
}

BEGIN_MESSAGE_MAP(DlgCSP2, CDialog)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_GETMINMAXINFO()
ON_CBN_SELCHANGE(IDC_CSP2_SET, OnSelchangeSet)
ON_BN_CLICKED(IDC_CSP2_LEFT_ADD, OnAddRowLeft)
ON_BN_CLICKED(IDC_CSP2_MIDDLE_ADD, OnAddRowMiddle)
ON_BN_CLICKED(IDC_CSP2_RIGHT_ADD, OnAddRowRight)
ON_BN_CLICKED(IDC_CSP2_LEFT_DELETE, OnDeleteRowLeft)
ON_BN_CLICKED(IDC_CSP2_MIDDLE_DELETE, OnDeleteRowMiddle)
ON_BN_CLICKED(IDC_CSP2_RIGHT_DELETE, OnDeleteRowRight)
ON_BN_CLICKED(IDC_CSP2_NEW_SET, OnNewSet)
ON_BN_CLICKED(IDC_CSP2_DELETE_SET, OnDeleteSet)
ON_BN_CLICKED(IDC_CSP2_OPEN_SHP, OnOpenShp)
ON_BN_CLICKED(IDC_CSP2_OPEN_BUY, OnOpenBuy)
ON_BN_CLICKED(IDC_CSP2_SAVE_SHP, OnSaveShp)
ON_BN_CLICKED(IDC_CSP2_SAVE_BUY, OnSaveBuy)
ON_BN_CLICKED(IDC_CSP2_RUN, OnRun)
END_MESSAGE_MAP()

DlgCSP2::DlgCSP2(CWnd* parent) : CDialog(IDD_DLG_CSP2, parent) {}

void DlgCSP2::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CSP2_SET, mSetCombo);
}

BOOL DlgCSP2::OnInitDialog() {
    CDialog::OnInitDialog();
    // The grids take the placeholders' exact place, so the resizer's rules relate to
    // the grids themselves.
    mLeftGrid.createOverCtrl(this, IDC_CSP2_LEFT_GRID, true);
    mMiddleGrid.createOverCtrl(this, IDC_CSP2_MIDDLE_GRID, true);
    mRightGrid.createOverCtrl(this, IDC_CSP2_RIGHT_GRID, true);
    setupTableGrid(mLeftGrid);
    setupTableGrid(mMiddleGrid);
    setupTableGrid(mRightGrid);

    // Taken before ChangeDlgSize below can alter the window, so the smallest size a user can drag
    // to does not depend on a size kept from earlier. The fallback is 200 by 130 pixels.
    if (!getDlgSize(this, mMinTrackWidth, mMinTrackHeight, true)) {
        mMinTrackWidth = 200;
        mMinTrackHeight = 130;
    }
    mResizer.Init(this, nullptr, kResizeRules, int(std::size(kResizeRules)), false);

    struct IconButton {
        CButtonST& button;
        UINT id;
        int icon;
        int tooltip;
    };
    const IconButton buttons[] = {
        {mLeftAdd, IDC_CSP2_LEFT_ADD, IDI_CSP2_ADD_ROW, 616},
        {mLeftDelete, IDC_CSP2_LEFT_DELETE, IDI_CSP2_DELETE_ROW, 617},
        {mMiddleAdd, IDC_CSP2_MIDDLE_ADD, IDI_CSP2_ADD_ROW, 616},
        {mMiddleDelete, IDC_CSP2_MIDDLE_DELETE, IDI_CSP2_DELETE_ROW, 617},
        {mOpenShp, IDC_CSP2_OPEN_SHP, IDI_CSP2_OPEN, 618},
        {mSaveShp, IDC_CSP2_SAVE_SHP, IDI_CSP2_SAVE, 619},
        {mRightAdd, IDC_CSP2_RIGHT_ADD, IDI_CSP2_ADD_ROW, 616},
        {mRightDelete, IDC_CSP2_RIGHT_DELETE, IDI_CSP2_DELETE_ROW, 617},
        {mOpenBuy, IDC_CSP2_OPEN_BUY, IDI_CSP2_OPEN, 618},
        {mSaveBuy, IDC_CSP2_SAVE_BUY, IDI_CSP2_SAVE, 619},
    };
    for (const IconButton& b : buttons) {
        b.button.SubclassDlgItem(b.id, this);
        b.button.SetIcon(b.icon, 0);
        b.button.SetTooltipText(dialString(b.tooltip), TRUE);
    }

    setTexts();
    fillSetCombo();
    showCurrentSet();

    // OnRun reads the check box for asking names only in an export, so it is hidden otherwise.
    if (data.exportMode) {
        for (UINT id : kExportDisabled) {
            if (CWnd* control = GetDlgItem(int(id)))
                control->EnableWindow(FALSE);
        }
    } else if (CWnd* ask = GetDlgItem(IDC_CSP2_ASK_NAMES)) {
        ask->ShowWindow(SW_HIDE);
    }

    ChangeDlgSize(this, kSizeKey, false);
    // Windows can ask for size limits while the window is still being created; until this flag is
    // set, OnGetMinMaxInfo leaves the defaults alone.
    mInitialised = true;
    return TRUE;
}

void DlgCSP2::setupTableGrid(Qnd_Spread& grid) {
    grid.setDefaultLook(1);
    grid.SetBool(kOptionHeaderColumnCounted, FALSE);
    grid.setFitMode(1, 0, 0);
    grid.setMaxCols(kColumns, false);
}

void DlgCSP2::setTexts() {
    SetWindowText(dialString(620));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    const std::pair<UINT, int> texts[] = {
        {IDC_CSP2_SET_LABEL, 621},   {IDC_CSP2_NEW_SET, 622},    {IDC_CSP2_DELETE_SET, 623},
        {IDC_CSP2_TABLES, 624},      {IDC_CSP2_LEFT_GROUP, 625}, {IDC_CSP2_MIDDLE_GROUP, 626},
        {IDC_CSP2_RIGHT_GROUP, 627}, {IDC_CSP2_ASK_NAMES, 630},
    };
    for (const auto& [id, number] : texts)
        SetDlgItemText(int(id), dialString(number));
    SetDlgItemText(IDC_CSP2_RUN, dialString(data.exportMode ? 628 : 629));
}

void DlgCSP2::fillSetCombo() {
    mSetCombo.ResetContent();
    // Names are added in the order of data.setNames, because the combo index is used directly as
    // the index into setIds and setNames.
    for (const Qnd_String& name : data.setNames)
        mSetCombo.AddString(name.c_str());
    mSetCombo.SetCurSel(0);
    if (mSetCombo.GetCount() > 0) {
        const int index = selectedSetIndex();
        // Recorded here since SetCurSel sends no selection message, so OnSelchangeSet does not
        // run.
        currentSetId = index >= 0 ? data.setIds[index] : -1;
    }
}

int DlgCSP2::selectedSetIndex() const {
    const int index = mSetCombo.GetCurSel();
    // No selection and an index past the ids both become -1, so callers need to test only for a
    // negative result.
    return index >= 0 && index < data.setIds.length() ? index : -1;
}

void DlgCSP2::showCurrentSet() {
    const int index = selectedSetIndex();
    if (mSetCombo.GetCount() > 0 && index >= 0) {
        const int setId = data.setIds[index];
        fillTableGrid(setId, mLeftGrid, data.left);
        fillTableGrid(setId, mMiddleGrid, data.middle);
        fillTableGrid(setId, mRightGrid, data.right);
        mLeftGrid.fitColumns();
        mMiddleGrid.fitColumns();
        mRightGrid.fitColumns();
    } else {
        // With no set selected the grids are emptied, so rows of a deleted set do not stay on
        // screen.
        mLeftGrid.setMaxRows(0, false);
        mMiddleGrid.setMaxRows(0, false);
        mRightGrid.setMaxRows(0, false);
    }
}

void DlgCSP2::fillTableGrid(int setId, Qnd_Spread& grid, const DlgCSP2Table& table) {
    SpreadRedrawGuard redraw(&grid);
    grid.setMaxRows(0, false);
    grid.setColumnHeaders(table.headers);
    const int count = std::min(table.ownerSetIds.length(), table.rows.length());
    int k = 0;
    // With owners 1, 2, 2 and set 2, k stops at 1, and grid rows 1 and 2 take table rows 1 and 2:
    // grid rows count from 1, table rows from 0. If the set has no rows, k reaches count and the
    // grid stays empty.
    while (k < count && table.ownerSetIds[k] != setId)
        ++k;
    // Only the set's first block is shown: rows of it further on are not the dialog's
    // (it keeps every set in one block) and are replaced when the set is stored.
    for (int row = 1; k < count && table.ownerSetIds[k] == setId; ++row, ++k) {
        grid.insertRow(row, false, false);
        grid.setRowTexts(row, table.rows[k]);
    }
}

void DlgCSP2::storeCurrentSet(int setId) {
    storeTableGrid(setId, mLeftGrid, data.left);
    storeTableGrid(setId, mMiddleGrid, data.middle);
    storeTableGrid(setId, mRightGrid, data.right);
}

void DlgCSP2::storeTableGrid(int setId, Qnd_Spread& grid, DlgCSP2Table& table) {
    Qnd_Array<Qnd_StringArray> rows;
    // The grid holds the set's complete content, so whatever it no longer has disappears from the
    // table, and an empty grid removes all the set's rows.
    grid.getRows(rows);
    replaceRowsOfSet(table, setId, rows);
}

void DlgCSP2::OnSelchangeSet() {
    const int index = selectedSetIndex();
    if (index < 0)
        return;
    // The combo already points at the new set while the grids still show the old one, which
    // currentSetId names. Storing must therefore come before showCurrentSet refills the grids, and
    // the id changes last.
    if (currentSetId != -1)
        storeCurrentSet(currentSetId);
    showCurrentSet();
    currentSetId = data.setIds[index];
}

void DlgCSP2::OnAddRowLeft() {
    mLeftGrid.insertRowAfterSelection(false);
}
void DlgCSP2::OnAddRowMiddle() {
    mMiddleGrid.insertRowAfterSelection(false);
}
void DlgCSP2::OnAddRowRight() {
    mRightGrid.insertRowAfterSelection(false);
}
void DlgCSP2::OnDeleteRowLeft() {
    mLeftGrid.deleteSelectedRow();
}
void DlgCSP2::OnDeleteRowMiddle() {
    mMiddleGrid.deleteSelectedRow();
}
void DlgCSP2::OnDeleteRowRight() {
    mRightGrid.deleteSelectedRow();
}

void DlgCSP2::OnNewSet() {
    Qnd_String name(dialString(171));
    for (;;) {
        DlgTextInput prompt(nullptr);
        prompt.title = dialString(631);
        prompt.prompt = dialString(632);
        prompt.value = name.c_str();
        prompt.okText = dialString(1);
        prompt.cancelText = dialString(2);
        prompt.editable = true;
        // Nothing in data has changed yet, so cancelling needs no undo.
        if (prompt.DoModal() != IDOK || !prompt.accepted)
            return;
        name = Qnd_String(prompt.value.GetString());
        if (isSafeSetName(name))
            break;
        // The name is the set's folder under "Cutting Stock\": one that leads
        // elsewhere is refused, and the prompt asks again with it.
        MessageBox(dialString(642), dialString(620), MB_OK | MB_ICONEXCLAMATION);
    }

    // Ids 1 and 4 give 5, and an empty list gives 1, so the new id differs from each id in use and
    // cannot pick up another set's rows.
    int highest = 0;
    for (int i = 0; i < data.setIds.length(); ++i)
        highest = std::max(highest, data.setIds[i]);
    data.setIds.append(highest + 1);
    data.setNames.append(name);
    mSetCombo.AddString(name.c_str());

    // The combo still selects the previous set here. Its id is taken so that OnSelchangeSet below
    // stores the grids under that set; with no previous set it is -1 and nothing is stored.
    const int index = selectedSetIndex();
    currentSetId = index >= 0 ? data.setIds[index] : -1;
    mSetCombo.SetCurSel(mSetCombo.GetCount() - 1);
    OnSelchangeSet();
    showCurrentSet();
}

void DlgCSP2::OnDeleteSet() {
    int index = selectedSetIndex();
    if (index < 0)
        return;
    // Read before the lists shrink, because afterwards this index belongs to the next set.
    const int setId = data.setIds[index];
    removeRowsOfSet(data.left, setId);
    removeRowsOfSet(data.middle, setId);
    removeRowsOfSet(data.right, setId);
    mSetCombo.DeleteString(UINT(index));
    data.setIds.removeAt(index);
    data.setNames.removeAt(index);
    if (data.setIds.length() > 0) {
        // Deleting the last of three sets, index 2, selects index 1; deleting index 0 or 1 keeps
        // the index, which then names the following set.
        if (index >= data.setIds.length())
            index = index - 1;
        mSetCombo.SetCurSel(index);
        // Set by hand: going through OnSelchangeSet would store the grids, which still show the
        // deleted set, back under its old id.
        currentSetId = data.setIds[index];
    } else {
        currentSetId = -1;
    }
    showCurrentSet();
}

void DlgCSP2::openOrSave(bool open, bool middle) {
    const int index = selectedSetIndex();
    if (index < 0)
        return;
    // Saving writes from data, not from the grid, so the edits on screen have to be stored first.
    storeCurrentSet(data.setIds[index]);
    // The middle table goes with .shp files and the right one with .buy files; the left one is
    // neither loaded nor saved here.
    const char* extension = middle ? "shp" : "buy";
    loadOrSaveTable(index, middle ? data.middle : data.right, middle ? mMiddleGrid : mRightGrid,
                    open, true, extension, filterText(middle ? 626 : 627, extension),
                    text(open ? 618 : 619));
}

void DlgCSP2::OnOpenShp() {
    openOrSave(true, true);
}
void DlgCSP2::OnOpenBuy() {
    openOrSave(true, false);
}
void DlgCSP2::OnSaveShp() {
    openOrSave(false, true);
}
void DlgCSP2::OnSaveBuy() {
    openOrSave(false, false);
}

// Loads or saves one table of one set. With dialog set the user picks the path, starting from a
// suggested one; without it the suggested path is used directly. The result is false when an
// argument check fails, the dialog is cancelled or the write fails. A load that gets as far as the
// file returns true even if the file could not be read.
bool DlgCSP2::loadOrSaveTable(int setIndex, DlgCSP2Table& table, Qnd_Spread& grid, bool open,
                              bool dialog, const Qnd_String& extension,
                              const Qnd_String& filterText, const Qnd_String& title) {
    if (setIndex < 0 || setIndex >= data.setIds.length() || setIndex >= data.setNames.length())
        return false;
    const int setId = data.setIds[setIndex];
    const Qnd_String& setName = data.setNames[setIndex];
    if (!isSafeSetName(setName)) {
        acutPrintf("*Error* The cutting-stock set \"%s\" has a name that is no folder of "
                   "its own; its file is neither read nor written.\n",
                   setName.c_str());
        return false;
    }

    DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (open)
        flags |= OFN_FILEMUSTEXIST;
    CFileDialog fileDialog(open ? TRUE : FALSE, nullptr, nullptr, flags, nullptr, nullptr);
    if (extension.length() != 3)
        return false;
    // Windows expects a label and a pattern, each ended by a null character, and one more null
    // after the last pair: label, null, *.shp, null, null.
    std::string filter = filterText.str();
    filter += '\0';
    filter += "*." + extension.str();
    filter += '\0';
    filter += '\0';
    char fileName[kFileBufferSize] = {};
    // m_ofn keeps only pointers, so filter, title, extension and fileName have to live until
    // DoModal returns.
    fileDialog.m_ofn.lpstrFilter = filter.c_str();
    fileDialog.m_ofn.lpstrTitle = title.c_str();
    fileDialog.m_ofn.lpstrDefExt = extension.c_str();
    fileDialog.m_ofn.lpstrFile = fileName;
    fileDialog.m_ofn.nMaxFile = kFileBufferSize;

    const Qnd_String folder = cuttingStockFolder(setName);
    ObjectExportCreateDirectory(folder);

    const Qnd_String dotExtension = Qnd_String(".") + extension;
    Qnd_String defaultPath;
    if (open) {
        // Suggests the newest file, or the bare pattern such as *.shp when the folder has none.
        if (!findNewestFile(folder, Qnd_String("*") + dotExtension, defaultPath))
            defaultPath = folder + Qnd_String("*") + dotExtension;
    } else {
        // With Stock1.shp and Stock7.shp present the suggestion is Stock8.shp, in an empty folder
        // Stock1.shp. The extension was checked above to have three characters, so
        // highestFileNumber does not return -1 here.
        const int highest = highestFileNumber(folder, "Stock", extension);
        defaultPath = folder + Qnd_String("Stock") + Qnd_String(highest + 1) + dotExtension;
    }

    Qnd_String path;
    if (dialog) {
        fillFileBuffer(defaultPath, fileName, kFileBufferSize);
        if (fileDialog.DoModal() != IDOK)
            return false;
        path = Qnd_String(fileDialog.GetPathName().GetString());
    } else {
        path = defaultPath;
    }

    path.makeLower();
    if (!path.endsWith(dotExtension, true))
        path += dotExtension;

    if (open) {
        // A file that cannot be read gives no rows: what the grid shows is the file.
        Qnd_Array<Qnd_StringArray> rows;
        readTableFile(path, rows);
        replaceRowsOfSet(table, setId, rows);
        fillTableGrid(setId, grid, table);
        showCurrentSet();
        return true;
    }
    return writeTableOfSet(path, table, setIndex);
}

bool DlgCSP2::writeTableOfSet(const Qnd_String& path, const DlgCSP2Table& table, int setIndex) {
    Qnd_Array<Qnd_StringArray> rows;
    rowsOfSet(table, data.setIds[setIndex], rows);
    // The separator, CR and LF end a cell or a line: a cell holding one would come back
    // as other rows than were written, so such a table is not written at all.
    const int bad = rowsHoldSeparator(rows, kCuttingStockSeparator);
    // A zero or positive value is the row that holds such a character, counted from 0; the message
    // counts from 1, so row 0 is reported as 1.
    if (bad >= 0) {
        Qnd_String message = text(639) + Qnd_String(" ") + quoted(data.setNames[setIndex]) +
                             Qnd_String(", ") + text(640) + Qnd_String(" ") + Qnd_String(bad + 1) +
                             Qnd_String(": ") + text(641);
        MessageBox(message.c_str(), dialString(620), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return writeTableFile(path, rows);
}

// A file that cannot be read leaves the table untouched, unlike a load in loadOrSaveTable, where
// it empties the set.
bool DlgCSP2::readTableOfSet(const Qnd_String& path, DlgCSP2Table& table, int setId) {
    Qnd_Array<Qnd_StringArray> rows;
    if (!readTableFile(path, rows))
        return false;
    replaceRowsOfSet(table, setId, rows);
    return true;
}

void DlgCSP2::OnRun() {
    const int selected = selectedSetIndex();
    if (selected < 0)
        return;
    // Both kinds of run work from data. An import needs this too: a set whose file is missing
    // keeps the rows stored here.
    storeCurrentSet(data.setIds[selected]);
    if (!data.exportMode) {
        runImport(selected);
        return;
    }
    const bool ask = IsDlgButtonChecked(IDC_CSP2_ASK_NAMES) == BST_CHECKED;
    // Goes through all sets, not just the selected one. The result is not looked at, so after a
    // cancelled dialog or a failed write the next set still follows. With the check box off, each
    // file is written under the next free number without asking.
    for (int i = 0; i < data.setIds.length(); ++i)
        loadOrSaveTable(i, data.middle, mMiddleGrid, false, ask, "shp", filterText(626, "shp"),
                        text(619));
}

void DlgCSP2::addReportLines(int setIndex, DlgCSP2Table& table, const char* extension, int readText,
                             int missingText, Qnd_StringArray& lines) {
    const Qnd_String& setName = data.setNames[setIndex];
    const Qnd_String folder = cuttingStockFolder(setName);
    Qnd_String path;
    std::time_t time = 0;
    // A file found but not readable is reported as missing, and the set keeps its rows.
    if (findNewestFile(folder, Qnd_String("*.") + Qnd_String(extension), path, &time) &&
        readTableOfSet(path, table, data.setIds[setIndex])) {
        Qnd_String name;
        getFileName(path, name);
        lines.append(text(readText) + Qnd_String(" ") + quoted(name) + Qnd_String(" ") + text(634) +
                     Qnd_String(" ") + quoted(setName) + Qnd_String(" ") + text(636) +
                     reportTime(time));
    } else {
        lines.append(text(missingText) + Qnd_String(" ") + text(634) + Qnd_String(" ") +
                     quoted(setName) + Qnd_String("."));
    }
}

// Reads the middle and right tables of each set with a usable name, adds one report line per table
// and shows the report at the end. The left tables are not touched.
void DlgCSP2::runImport(int selectedIndex) {
    DlgInfoData report;
    report.title = text(652);
    report.heading = text(285);
    const Qnd_String rule(std::string(kReportRuleLength, '-'));
    report.lines.append(rule);
    for (int i = 0; i < data.setIds.length() && i < data.setNames.length(); ++i) {
        if (!isSafeSetName(data.setNames[i])) {
            acutPrintf("*Error* The cutting-stock set \"%s\" has a name that is no folder of "
                       "its own; its files are not read.\n",
                       data.setNames[i].c_str());
            continue;
        }
        addReportLines(i, data.middle, "shp", 635, 633, report.lines);
        report.lines.append(Qnd_String());
        addReportLines(i, data.right, "buy", 638, 637, report.lines);
        report.lines.append(rule);
    }
    // The grids still show the rows from before the import. They are refilled before the report
    // opens; otherwise the next storeCurrentSet would write the old rows over the imported ones.
    const int setId = data.setIds[selectedIndex];
    fillTableGrid(setId, mMiddleGrid, data.middle);
    fillTableGrid(setId, mRightGrid, data.right);
    showCurrentSet();
    ExportStartDlgInfo(report);
}

void DlgCSP2::OnOK() {
    const int index = selectedSetIndex();
    // StartDlgCSP2 takes its result from data, so edits still in the grids are stored before the
    // dialog ends.
    if (index >= 0)
        storeCurrentSet(data.setIds[index]);
    CDialog::OnOK();
}

void DlgCSP2::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    mResizer.Move();
}

void DlgCSP2::OnGetMinMaxInfo(MINMAXINFO* info) {
    CDialog::OnGetMinMaxInfo(info);
    if (mInitialised) {
        info->ptMinTrackSize.x = mMinTrackWidth;
        info->ptMinTrackSize.y = mMinTrackHeight;
    }
}

void DlgCSP2::OnDestroy() {
    // Written while the window still exists, and for OK and Cancel alike.
    WriteDlgSize(this, kSizeKey);
    CDialog::OnDestroy();
}

namespace {

// ownerSetIds[i] names the set of rows[i], so lists of different length would mean rows without an
// owner or owners without a row.
bool tableIsWhole(const DlgCSP2Table& table) {
    return table.ownerSetIds.length() == table.rows.length();
}

} // namespace

bool StartDlgCSP2(DlgCSP2Data& data) {
    // The dialog walks the parallel lists side by side.
    if (data.setIds.length() != data.setNames.length() || !tableIsWhole(data.left) ||
        !tableIsWhole(data.middle) || !tableIsWhole(data.right)) {
        acutPrintf("*Error* The cutting-stock record's lists differ in length; the dialog "
                   "is not shown.\n");
        return false;
    }
    ResourceScope resources;
    DlgCSP2 dlg;
    // The dialog works on a copy and the caller's record changes only after OK. Files written
    // meanwhile stay, whichever way the dialog ends.
    dlg.data = data;
    if (dlg.DoModal() != IDOK)
        return false;
    data = dlg.data;
    return true;
}
