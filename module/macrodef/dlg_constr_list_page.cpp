/*
 * Lists the constraints of an EditConstrData record in a grid and edits the selected one in a
 * panel of controls. fillGrid writes the rows and selects the current constraint; showConstraint
 * fills the panel, sets mSelectedRow and highlights the constraint. Changing rows, sorting and
 * refresh first call storePanel, which compares the panel with the record and updates it on a
 * difference. As storePanel writes to mSelectedRow, it must run before that row or the row order
 * changes. The option buttons form at most two groups, described by mSecondGroupStart and
 * mOptionsInUse, which showing, clicking and reading share.
 */
#include "macrodef/dlg_constr_list_page.h"

#include "acad/command_line.h"
#include "acad/main_window.h"
#include "core/dial_string.h"
#include "core/edit_constr_functions.h"
#include "core/en_dis_ctrl.h"
#include "core/module_definition.h"
#include "core/name_checks.h"
#include "core/native_path.h"
#include "frame/dialog_functions.h"
#include "grid/column_widths.h"
#include "grid/grid_functions.h"
#include "grid/spread_notification.h"
#include "macrodef/dlg_edit_constraints.h"
#include "macrodef/editor_handler_guard.h"
#include "macrodef/row_select_guard.h"
#include "res/dlg_edit_constraints_res.h"
#include "win/cursor.h"
#include "win/gdi.h"
#include "win/menu.h"
#include "win/message_box.h"

namespace {

constexpr WPARAM kEscape = 27;
// Button number n is the n-th of these controls.
constexpr int kOptionIds[DlgConstrListPage::kOptionButtons] = {
    IDC_CONSTR_LIST_OPTION1, IDC_CONSTR_LIST_OPTION2, IDC_CONSTR_LIST_OPTION3,
    IDC_CONSTR_LIST_OPTION4, IDC_CONSTR_LIST_OPTION5};
// showConstraint hides these first and then shows those the constraint uses. The delete button is
// not among them, because it depends on there being any rows at all.
constexpr int kDetailControls[] = {
    IDC_CONSTR_LIST_VALUE,      IDC_CONSTR_LIST_VALUE_LABEL,  IDC_CONSTR_LIST_NAME,
    IDC_CONSTR_LIST_NAME_LABEL, IDC_CONSTR_LIST_CHECK1,       IDC_CONSTR_LIST_CHECK2,
    IDC_CONSTR_LIST_CHOICE,     IDC_CONSTR_LIST_CHOICE_LABEL, IDC_CONSTR_LIST_CUTS};

// Gives null when the path has no native form or the picture does not load. The zero sizes keep
// the picture's own width and height.
HBITMAP loadPicture(const Qnd_String& file) {
    std::string native;
    if (!qnd::nativePath(file, native))
        return nullptr;
    return static_cast<HBITMAP>(LoadImageA(nullptr, native.c_str(), IMAGE_BITMAP, 0, 0,
                                           LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

void showControl(CWnd* page, int id, bool show) {
    if (CWnd* control = page->GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The text is ready to show, while the caption is the number of a dialog string.
void warn(CWnd* page, const Qnd_String& text, int caption) {
    MessageBox(page->GetSafeHwnd(), text.c_str(), dialString(caption), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

// The menu ids do not run in step with the action numbers: 32800 belongs to action 5, the last
// one. A handler per id supplies the number that runMenuAction looks up.
BEGIN_MESSAGE_MAP(DlgConstrListPage, CDialog)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_CONSTR_LIST_CHECK1, OnFirstCheck)
ON_BN_CLICKED(IDC_CONSTR_LIST_OPTION1, OnOption1)
ON_BN_CLICKED(IDC_CONSTR_LIST_OPTION2, OnOption2)
ON_BN_CLICKED(IDC_CONSTR_LIST_OPTION3, OnOption3)
ON_BN_CLICKED(IDC_CONSTR_LIST_OPTION4, OnOption4)
ON_BN_CLICKED(IDC_CONSTR_LIST_OPTION5, OnOption5)
ON_BN_CLICKED(IDC_CONSTR_LIST_CUTS, OnCuts)
ON_BN_CLICKED(IDC_CONSTR_LIST_DELETE, OnDelete)
ON_EN_KILLFOCUS(IDC_CONSTR_LIST_NAME, OnNameKillFocus)
ON_COMMAND(32811, OnMenuAction0)
ON_COMMAND(32812, OnMenuAction1)
ON_COMMAND(32816, OnMenuAction2)
ON_COMMAND(32817, OnMenuAction3)
ON_COMMAND(32818, OnMenuAction4)
ON_COMMAND(32800, OnMenuAction5)
ON_MESSAGE(SPREAD_LEAVECELL, OnGridLeaveCell)
ON_MESSAGE(SPREAD_CLICK, OnGridClick)
ON_MESSAGE(SPREAD_RBUTTON, OnGridRightClick)
END_MESSAGE_MAP()

DlgConstrListPage::DlgConstrListPage(CWnd* parent) : CDialog(IDD_DLG_CONSTR_LIST_PAGE, parent) {}

// Valid for n from 1 to kOptionButtons; the index is not checked here, so callers keep to that
// range.
CButtonST& DlgConstrListPage::option(int n) {
    // The fields hold buttons 5 to 1 in that order.
    return mOptions[kOptionButtons - n];
}

void DlgConstrListPage::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // Binds the controls in the reverse order that option() expects: the first field gets the last
    // id, the last field the first.
    for (int i = 0; i < kOptionButtons; ++i)
        DDX_Control(dx, kOptionIds[kOptionButtons - 1 - i], mOptions[i]);
}

LRESULT DlgConstrListPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Covers the whole dispatch, so the handlers of this page run while the guard exists.
    EditorHandlerGuard guard;
    LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    return result;
}

BOOL DlgConstrListPage::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the option buttons. It must come before
    // option() is used below.
    CDialog::OnInitDialog();
    mGrid.createOverCtrl(this, IDC_CONSTR_LIST_GRID, true);
    SetWindowText("Regels editeren");
    SetDlgItemText(IDC_CONSTR_LIST_PANEL, dialString(879));
    SetDlgItemText(IDC_CONSTR_LIST_NAME_LABEL, dialString(221));
    SetDlgItemText(IDC_CONSTR_LIST_VALUE_LABEL, dialString(880));
    SetDlgItemText(IDC_CONSTR_LIST_CHOICE_LABEL, dialString(228));
    SetDlgItemText(IDC_CONSTR_LIST_CHECK1, dialString(881));
    SetDlgItemText(IDC_CONSTR_LIST_CHECK2, dialString(1328));
    SetDlgItemText(IDC_CONSTR_LIST_CUTS, dialString(862));
    setupFlatIconButton(this, &mDeleteButton, IDC_CONSTR_LIST_DELETE, IDI_EDIT_CONSTR_REMOVE,
                        dialString(882));

    mLayout.attach(m_hWnd);
    mLayout.setAnchor(IDC_CONSTR_LIST_GRID, 6, 6);
    mLayout.setAnchor(IDC_CONSTR_LIST_PANEL, 6, 5);
    mLayout.setAnchor(IDC_CONSTR_LIST_NAME_LABEL, 3, 5);
    mLayout.setAnchor(IDC_CONSTR_LIST_NAME, 6, 5);
    mLayout.setAnchor(IDC_CONSTR_LIST_VALUE_LABEL, 5, 5);
    mLayout.setAnchor(IDC_CONSTR_LIST_VALUE, 5, 5);
    mLayout.setAnchor(IDC_CONSTR_LIST_CHOICE_LABEL, 3, 5);
    mLayout.setAnchor(IDC_CONSTR_LIST_CHOICE, 6, 5);
    mLayout.setAnchor(IDC_CONSTR_LIST_CUTS, 6, 5);
    mLayout.setAnchor(IDC_CONSTR_LIST_CHECK1, 5, 5);
    mLayout.setAnchor(IDC_CONSTR_LIST_CHECK2, 5, 5);
    mLayout.setAnchor(IDC_CONSTR_LIST_DELETE, 5, 5);
    for (int id : kOptionIds)
        mLayout.setAnchor(id, 3, 5);

    for (int n = 1; n <= kOptionButtons; ++n) {
        CButtonST& button = option(n);
        button.SetTooltipText(CString((std::string("Enum ") + std::to_string(n)).c_str()), TRUE);
        button.OffsetColor(0, 30, TRUE);
        button.DrawFlatFocus(TRUE, TRUE);
    }
    // fillGrid and selectRow do nothing until this is set, so it precedes the first fill and
    // follows the creation of the grid.
    mInitialised = true;
    fillGrid(true);
    // FALSE keeps the dialog manager from moving the focus to its default control.
    return FALSE;
}

// Leaves out the base class call, so Enter does not end this page; OnCancel does the same for
// Escape.
void DlgConstrListPage::OnOK() {
    acutPrintf("Ok\n");
}

void DlgConstrListPage::OnCancel() {
    acutPrintf("cancel\n");
}

void DlgConstrListPage::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // A size message can come in before OnInitDialog has created the grid.
    if (!mInitialised)
        return;
    mLayout.onSize();
    fitColumnsToWidth(&mGrid, true, -1);
}

void DlgConstrListPage::OnDestroy() {
    UnHighlightConstraints();
    CDialog::OnDestroy();
}

// With first set, the grid is set up anew; otherwise its counts are adjusted and the cells
// rewritten. Either way it ends by selecting a row, which reloads the panel, so edits not yet
// stored with storePanel are replaced.
bool DlgConstrListPage::fillGrid(bool first) {
    if (!mInitialised || !record)
        return false;
    const int rows = record->constraintRows.length();
    // The first row sets the column count for the whole grid. Longer rows are cut off at that
    // width.
    const int columns = rows > 0 ? record->constraintRows[0].length() : 0;
    if (first) {
        setupParameterGrid(&mGrid, columns, rows, false);
    } else {
        const int oldRows = mGrid.GetMaxRows();
        if (mGrid.GetMaxCols() != columns)
            mGrid.SetMaxCols(columns);
        if (oldRows != rows)
            mGrid.SetMaxRows(rows);
        // Just the added rows get the font: from 4 to 6 rows, that is rows 5 and 6.
        if (rows > oldRows)
            setCellFont(&mGrid, SS_HEADER, oldRows + 1, columns, rows, {"Tahoma", 15, false, true});
    }
    fitColumnsToWidth(&mGrid, true, -1);
    mGrid.SetData(1, SS_HEADER, dialString(87));
    mGrid.SetData(2, SS_HEADER, dialString(883));
    mGrid.SetData(3, SS_HEADER, (Qnd_String(string(2333)) + Qnd_String(1)).c_str());
    mGrid.SetData(4, SS_HEADER, (Qnd_String(string(2333)) + Qnd_String(2)).c_str());
    for (int r = 0; r < rows; ++r) {
        const Qnd_StringArray& cells = record->constraintRows[r];
        for (int c = 0; c < cells.length() && c < columns; ++c)
            mGrid.SetData(c + 1, r + 1, cells[c].c_str());
    }
    // showConstraint turns away a row equal to mSelectedRow. Clearing it makes the panel load
    // again even when the selection stays on the same index.
    mSelectedRow = -1;
    int row = 0;
    // Found by id rather than by index, because a sort or a deletion moves constraints to other
    // rows. When the id is not found, the first row is taken.
    for (int i = 0; i < record->constraintIds.length(); ++i) {
        if (record->constraintIds[i] == record->currentConstraint) {
            row = i;
            break;
        }
    }
    selectRow(row);
    return true;
}

// Takes a row counted from 0; the grid cell is one higher.
void DlgConstrListPage::selectRow(int row) {
    if (!mInitialised)
        return;
    startRowSelectGuard();
    mGrid.SetActiveCell(1, row + 1);
    if (showConstraint(row))
        mSelectedRow = row;
}

// The record keeps one list per property, with the same row index in each. A row counts as valid
// only when it lies within all the lists tested here, so showConstraint and storePanel can index
// them without further checks.
bool DlgConstrListPage::isValidRow(int row) const {
    if (!record || row < 0 || row >= record->constraintRows.length())
        return false;
    const EditConstrData& d = *record;
    return row < d.constraintIds.length() && row < d.constraintHasCuts.length() &&
           row < d.optionPictures.length() && row < d.detailKinds.length() &&
           row < d.valueTexts.length() && row < d.constraintVarNames.length() &&
           row < d.choiceIndexes.length() && row < d.firstChecks.length() &&
           row < d.secondChecks.length() && row < d.choiceLists.length() &&
           row < d.optionValues.length();
}

// Tells whether the constraint uses a part of the panel: kind 0 is the value, 1 the name, 2 the
// choice and 3 the pair of check boxes. The record must be set and the row must lie within
// detailKinds.
bool DlgConstrListPage::hasDetail(int row, int kind) const {
    const AcArray<int>& kinds = record->detailKinds[row];
    for (int i = 0; i < kinds.length(); ++i) {
        if (kinds[i] == kind)
            return true;
    }
    return false;
}

// Loads a row, counted from 0, into the panel. Returns false when there is no record, the row is
// already shown or the row is not valid; in the last case the panel is cleared but mSelectedRow
// keeps its value.
bool DlgConstrListPage::showConstraint(int row) {
    if (!record || row == mSelectedRow)
        return false;
    // The first column is written again from the record, so a text that an update changed there
    // appears without a full refill.
    for (int r = 0; r < record->constraintRows.length(); ++r) {
        if (record->constraintRows[r].length() >= 1)
            mGrid.SetData(1, r + 1, record->constraintRows[r][0].c_str());
    }
    // Resets all the buttons, since the next constraint may have fewer pictures and the rest must
    // not keep the old ones.
    for (int n = 1; n <= kOptionButtons; ++n) {
        option(n).SetCheck(BST_UNCHECKED);
        option(n).SetBitmaps(CreateBitmap(0, 0, 1, 1, nullptr), RGB(255, 255, 255));
        option(n).EnableWindow(FALSE);
    }
    for (int id : kDetailControls)
        showControl(this, id, false);
    showControl(this, IDC_CONSTR_LIST_DELETE, record->constraintRows.length() > 0);
    // Cleared before the validity check, so that no option buttons count as in use when the row
    // turns out not to be valid.
    mOptionsInUse = 0;
    if (!isValidRow(row))
        return false;

    const EditConstrData& d = *record;
    if (d.constraintHasCuts[row] == 1)
        showControl(this, IDC_CONSTR_LIST_CUTS, true);
    if (hasDetail(row, 0)) {
        showControl(this, IDC_CONSTR_LIST_VALUE, true);
        showControl(this, IDC_CONSTR_LIST_VALUE_LABEL, true);
        SetDlgItemText(IDC_CONSTR_LIST_VALUE, d.valueTexts[row].c_str());
    } else {
        // A hidden field is emptied too, because readPanel reads it whether it is visible or not
        // and would pick up the text of the constraint shown before.
        SetDlgItemText(IDC_CONSTR_LIST_VALUE, "");
    }
    if (hasDetail(row, 1)) {
        showControl(this, IDC_CONSTR_LIST_NAME, true);
        showControl(this, IDC_CONSTR_LIST_NAME_LABEL, true);
        SetDlgItemText(IDC_CONSTR_LIST_NAME, d.constraintVarNames[row].c_str());
    } else {
        SetDlgItemText(IDC_CONSTR_LIST_NAME, "");
    }
    if (hasDetail(row, 3)) {
        showControl(this, IDC_CONSTR_LIST_CHECK1, true);
        CheckDlgButton(IDC_CONSTR_LIST_CHECK1, d.firstChecks[row] ? BST_CHECKED : BST_UNCHECKED);
        showControl(this, IDC_CONSTR_LIST_CHECK2, true);
        CheckDlgButton(IDC_CONSTR_LIST_CHECK2, d.secondChecks[row] ? BST_CHECKED : BST_UNCHECKED);
    } else {
        CheckDlgButton(IDC_CONSTR_LIST_CHECK1, BST_UNCHECKED);
        CheckDlgButton(IDC_CONSTR_LIST_CHECK2, BST_UNCHECKED);
    }
    auto* choice = static_cast<CComboBox*>(GetDlgItem(IDC_CONSTR_LIST_CHOICE));
    if (choice)
        choice->ResetContent();
    if (hasDetail(row, 2) && choice) {
        showControl(this, IDC_CONSTR_LIST_CHOICE, true);
        showControl(this, IDC_CONSTR_LIST_CHOICE_LABEL, true);
        const Qnd_StringArray& entries = d.choiceLists[row];
        for (int i = 0; i < entries.length(); ++i)
            choice->InsertString(i, entries[i].c_str());
        choice->SetCurSel(d.choiceIndexes[row]);
    }

    // Option pictures; a group end checks the button its group's entry names. An
    // entry missing from the option values checks nothing, and pictures past the
    // fifth button are not loaded while a group end after them still counts by its
    // index.
    mSecondGroupStart = -1;
    int next = 1;
    bool firstGroupEnded = false;
    const Qnd_StringArray& pictures = d.optionPictures[row];
    const AcArray<int>& values = d.optionValues[row];
    // Entries are button numbers counted over both groups, not positions within a group. A missing
    // entry becomes 0, which no button has.
    auto checkGroup = [&](int from, int to, int entry) {
        const int chosen = entry < values.length() ? values[entry] : 0;
        for (int n = from; n <= to && n <= kOptionButtons; ++n) {
            if (n >= 1)
                option(n).SetCheck(n == chosen ? BST_CHECKED : BST_UNCHECKED);
        }
    };
    // Example: two pictures, a break, two pictures and a break, with option values 2 and 3. The
    // break at index 2 closes buttons 1 to 2 and checks button 2; the second group then starts at
    // button 3. The break at index 5 closes buttons 3 to 4 and checks button 3.
    for (int i = 0; i < pictures.length(); ++i) {
        if (pictures[i].equal(kRadioBreak, false)) {
            if (!firstGroupEnded) {
                // With no break before it, index i equals the number of pictures so far and thus
                // the last button of the first group.
                checkGroup(1, i, 0);
                firstGroupEnded = true;
                mSecondGroupStart = i + 1;
            } else {
                // The first break took up one index, so the last button is one lower than i: index
                // 5 means button 4.
                checkGroup(mSecondGroupStart, i - 1, 1);
            }
            continue;
        }
        if (next >= 1 && next <= kOptionButtons) {
            // Magenta is passed as the picture's transparent colour.
            option(next).SetBitmaps(loadPicture(pictures[i]), RGB(255, 0, 255));
            ++next;
        }
    }
    // next is the number of the first unused button, so one less is the count in use.
    mOptionsInUse = next - 1;
    for (int n = 1; n <= mOptionsInUse; ++n)
        option(n).EnableWindow(TRUE);
    // Must follow the setting of the first check box above, whose state it reads.
    EnDisCtrl(this, IDC_CONSTR_LIST_CHECK2, IsDlgButtonChecked(IDC_CONSTR_LIST_CHECK1) != 0);

    mSelectedRow = row;
    // Remembered by id, so that fillGrid finds the same constraint again after the rows have
    // moved.
    if (row < record->constraintIds.length())
        record->currentConstraint = record->constraintIds[row];
    HighlightConstraint(*record, row);
    acedUpdateDisplay();
    return true;
}

// Makes the buttons of a group act as radio buttons: the clicked one is checked, the others of its
// group are unchecked. With the second group starting at 3 and four buttons in use, button 4
// affects 3 and 4, button 1 affects 1 and 2.
void DlgConstrListPage::onOptionClick(int n) {
    // Without any group end a button only toggles itself.
    if (mSecondGroupStart < 0)
        return;
    const bool firstGroup = n < mSecondGroupStart;
    const int from = firstGroup ? 1 : mSecondGroupStart;
    const int to = firstGroup ? mSecondGroupStart - 1 : mOptionsInUse;
    for (int k = from; k <= to && k <= kOptionButtons; ++k)
        option(k).SetCheck(k == n ? BST_CHECKED : BST_UNCHECKED);
}

void DlgConstrListPage::OnOption1() {
    onOptionClick(1);
}
void DlgConstrListPage::OnOption2() {
    onOptionClick(2);
}
void DlgConstrListPage::OnOption3() {
    onOptionClick(3);
}
void DlgConstrListPage::OnOption4() {
    onOptionClick(4);
}
void DlgConstrListPage::OnOption5() {
    onOptionClick(5);
}

void DlgConstrListPage::OnFirstCheck() {
    EnDisCtrl(this, IDC_CONSTR_LIST_CHECK2, IsDlgButtonChecked(IDC_CONSTR_LIST_CHECK1) != 0);
}

// Takes the state of the controls as they are, hidden ones included, without touching the record.
// The option part relies on the group limits set by the last showConstraint.
ConstrPanel DlgConstrListPage::readPanel() {
    ConstrPanel panel;
    CString text;
    GetDlgItemText(IDC_CONSTR_LIST_VALUE, text);
    panel.value = text.str();
    GetDlgItemText(IDC_CONSTR_LIST_NAME, text);
    panel.variable = text.str();
    panel.firstCheck = IsDlgButtonChecked(IDC_CONSTR_LIST_CHECK1) != 0;
    panel.secondCheck = IsDlgButtonChecked(IDC_CONSTR_LIST_CHECK2) != 0;
    auto* choice = static_cast<CComboBox*>(GetDlgItem(IDC_CONSTR_LIST_CHOICE));
    panel.choice = choice ? choice->GetCurSel() : -1;
    for (int n = 1; n <= mOptionsInUse && n <= kOptionButtons; ++n) {
        const int group = (mSecondGroupStart >= 0 && n >= mSecondGroupStart) ? 1 : 0;
        // Adds a 0 for a group when its first button is met, so a group with nothing checked is
        // stored as 0. With the second group starting at 3, two buttons in use give one entry and
        // four give two.
        while (panel.options.length() <= group)
            panel.options.append(0);
        // If several buttons of a group are checked, which can happen when there is no group end,
        // the highest number is kept.
        if (option(n).GetCheck() == BST_CHECKED)
            panel.options[group] = n;
    }
    return panel;
}

// Returns whether the list has rows, not whether anything changed: an invalid selection or an
// unchanged panel also gives true.
bool DlgConstrListPage::storePanel() {
    if (!record || record->constraintRows.length() == 0)
        return false;
    const ConstrPanel panel = readPanel();
    const int row = mSelectedRow;
    if (!isValidRow(row))
        return true;
    EditConstrData& d = *record;
    bool changed = false;
    // Only details that the constraint uses are compared, and the first difference ends the
    // search. The options come last; if their count differs from the stored one, a message is
    // printed and the panel is not stored.
    if (hasDetail(row, 0) && !panel.value.equal(d.valueTexts[row], false))
        changed = true;
    else if (hasDetail(row, 1) && !panel.variable.equal(d.constraintVarNames[row], false))
        changed = true;
    else if (hasDetail(row, 3) && (panel.firstCheck != (d.firstChecks[row] != 0) ||
                                   panel.secondCheck != (d.secondChecks[row] != 0)))
        changed = true;
    else if (hasDetail(row, 2) && panel.choice != d.choiceIndexes[row])
        changed = true;
    else if (panel.options.length() != d.optionValues[row].length())
        acutPrintf("*Error* Array size mismatch.\n");
    else
        changed = !(panel.options == d.optionValues[row]);
    if (changed) {
        // Everything is copied, not just the field that differed, because the comparison stopped
        // at the first difference and later ones may exist. The record must hold the new values
        // before UpdateConstraint is given the row.
        d.valueTexts[row] = panel.value;
        d.constraintVarNames[row] = panel.variable;
        d.firstChecks[row] = panel.firstCheck ? 1 : 0;
        d.secondChecks[row] = panel.secondCheck ? 1 : 0;
        d.choiceIndexes[row] = panel.choice;
        d.optionValues[row] = panel.options;
        UpdateConstraint(d, row);
    }
    return true;
}

void DlgConstrListPage::refresh() {
    if (!record || !mInitialised)
        return;
    // The refill reloads the panel from the record, so what the user entered has to be stored
    // first.
    storePanel();
    fillGrid(false);
}

void DlgConstrListPage::focusNameEdit() {
    if (CWnd* edit = GetDlgItem(IDC_CONSTR_LIST_NAME)) {
        edit->SetFocus();
        // Selects the whole text, so typing replaces the old name.
        static_cast<CEdit*>(edit)->SetSel(0, -1);
    }
}

void DlgConstrListPage::unhighlight() {
    UnHighlightConstraints();
    acedUpdateDisplay();
}

LRESULT DlgConstrListPage::OnGridLeaveCell(WPARAM, LPARAM lParam) {
    const SpreadNotification n = spreadNotification(lParam);
    startRowSelectGuard();
    const int row = n.newRow - 1;
    if (record && row >= 0 && row < record->constraintRows.length() && row != mSelectedRow &&
        mInitialised) {
        // mSelectedRow still names the row being left, so the panel is stored there.
        // showConstraint below moves on to the new row and must stay after it.
        if (storePanel())
            mGrid.SetActiveCell(1, row + 1);
        showConstraint(row);
        // Gives the focus back to the grid once the panel has been filled.
        mGrid.SetFocus();
    }
    return 0;
}

LRESULT DlgConstrListPage::OnGridClick(WPARAM, LPARAM lParam) {
    const SpreadNotification n = spreadNotification(lParam);
    const int c = n.col;
    // Sorting starts from a click in the header row, columns 1 to 4. A second click on the same
    // column does nothing, so the order is not reversed.
    if (n.row != 0 || c < 1 || c > 4 || c == mLastSortColumn || !record)
        return 0;
    // The first sort has no earlier column to pass along, so the next one is used: column 2 goes
    // with 3, and column 4 wraps round to 1.
    if (mLastSortColumn == -1)
        mLastSortColumn = c == 4 ? 1 : c + 1;
    // Stored before the sort, because mSelectedRow refers to the old order. fillGrid afterwards
    // finds the constraint by its id.
    storePanel();
    SortConstraints(*record, c, mLastSortColumn);
    mLastSortColumn = c;
    fillGrid(false);
    return 0;
}

LRESULT DlgConstrListPage::OnGridRightClick(WPARAM, LPARAM lParam) {
    const SpreadNotification n = spreadNotification(lParam);
    if (n.row < 1 || n.col < 1 || n.col > 3 || !mInitialised || !record)
        return 0;
    startRowSelectGuard();
    // The row becomes the selected one before the menu opens, since runMenuAction works on
    // mSelectedRow.
    showConstraint(n.row - 1);
    mGrid.SetActiveCell(n.col, n.row);
    POINT at{0, 0};
    GetCursorPos(&at);
    Qnd_StringArray items;
    AcArray<int> checked;
    AcArray<int> levels;
    std::vector<MenuEntry> entries;
    // The codes stay in mMenuCodes after this handler ends, for runMenuAction to look up when a
    // menu command arrives.
    if (ConstrContextMenu(*record, n.row - 1, items, mMenuCodes, checked)) {
        for (int i = 0; i < items.length(); ++i) {
            MenuEntry entry;
            entry.text = items[i].c_str();
            if (items[i] == "%BREAK%") {
                entry.kind = MenuEntry::kSeparator;
            } else {
                bool isChecked = false;
                // The checked list holds item positions, with separators counted too. Positions
                // must therefore stay those of the items list.
                for (int k = 0; k < checked.length(); ++k)
                    isChecked = isChecked || checked[k] == i;
                entry.kind = isChecked ? MenuEntry::kChecked : MenuEntry::kItem;
            }
            entries.push_back(entry);
            // Added for separators as well, which keeps levels and entries equally long.
            levels.append(1);
        }
    }
    mMenu.show(8, at.x, at.y, this, levels, entries);
    return 0;
}

void DlgConstrListPage::runMenuAction(int action) {
    // The menu may have fewer codes than there are command handlers; an action beyond the list is
    // ignored.
    if (action >= mMenuCodes.length() || !record)
        return;
    auto* editor = dynamic_cast<DlgEditConstraints*>(GetTopLevelParent());
    // The editor window is out of the way while the action runs and comes back after it. If the
    // top-level parent is of another type, the action runs without this.
    if (editor)
        editor->hideForPick();
    ContextMenuAction(*record, mSelectedRow, mMenuCodes[action]);
    if (editor)
        editor->showAfterPick();
}

void DlgConstrListPage::OnMenuAction0() {
    runMenuAction(0);
}
void DlgConstrListPage::OnMenuAction1() {
    runMenuAction(1);
}
void DlgConstrListPage::OnMenuAction2() {
    runMenuAction(2);
}
void DlgConstrListPage::OnMenuAction3() {
    runMenuAction(3);
}
void DlgConstrListPage::OnMenuAction4() {
    runMenuAction(4);
}
void DlgConstrListPage::OnMenuAction5() {
    runMenuAction(5);
}

// Checks a changed name when its field loses the focus and warns about the first rule it breaks.
// It neither stores the name nor puts the old one back; storing is left to storePanel.
void DlgConstrListPage::OnNameKillFocus() {
    const int row = mSelectedRow;
    if (row < 0 || !record || row >= record->detailKinds.length() || !hasDetail(row, 1) ||
        row >= record->constraintVarNames.length())
        return;
    CString text;
    GetDlgItemText(IDC_CONSTR_LIST_NAME, text);
    const Qnd_String name(text.str());
    // An unchanged name ends the check, so a constraint's own name is not reported as already in
    // use.
    if (name.equal(record->constraintVarNames[row], false))
        return;
    const Qnd_String quoted = Qnd_String("\"") + name + "\"\n";
    bool inUse = false;
    // The flag counts only when the call itself succeeds; otherwise the name goes on to the
    // spelling checks.
    if (VarNameInUse(*record, name, inUse) && inUse) {
        const Qnd_String message = quoted + dialString(857) + ".\n" + dialString(858) + ".";
        warn(this, message, 856);
        return;
    }
    if (!hasOnlyLettersNumbers(name)) {
        const Qnd_String message =
            quoted + dialString(1455) + ".\n" + dialString(1456) + ".\n\n" + dialString(888) + ".";
        warn(this, message, 884);
        return;
    }
    if (startsWithNumber(name)) {
        const Qnd_String message = quoted + dialString(885) + ".\n" + dialString(886) + ".\n" +
                                   dialString(887) + ".\n\n" + dialString(888) + ".";
        warn(this, message, 884);
    }
}

void DlgConstrListPage::OnDelete() {
    if (!mInitialised || !record)
        return;
    // Worked out before the deletion and the refill, which change mSelectedRow: deleting row 3
    // leads to row 2, deleting row 0 gives -1 and is corrected to 0 below.
    int previous = mSelectedRow - 1;
    DeleteConstraint(*record, mSelectedRow);
    fillGrid(false);
    // Compared with the row count after the deletion. With no rows left, 0 is used and
    // showConstraint just clears the panel.
    if (previous < 0 || previous >= record->constraintRows.length())
        previous = 0;
    mGrid.SetActiveCell(1, previous + 1);
    // Returns at once if fillGrid has already selected this row.
    showConstraint(previous);
}

void DlgConstrListPage::OnCuts() {
    if (!record)
        return;
    bool closedByEsc = false;
    StartEditMacroCutDlg(record->macroId, record->currentModule, record->currentConstraint,
                         closedByEsc);
    // Remembers that Escape closed the cut dialog, so that PreTranslateMessage does not let the
    // same key press close the editor as well.
    mSkipNextEsc = closedByEsc;
}

BOOL DlgConstrListPage::PreTranslateMessage(MSG* msg) {
    EditorHandlerGuard guard;
    if (msg->wParam == kEscape && !gRowSelectBusy) {
        if (mSkipNextEsc) {
            // Skips one Escape only; the next one closes the owner again.
            mSkipNextEsc = false;
            return CDialog::PreTranslateMessage(msg);
        }
        closeDlgOwner(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
