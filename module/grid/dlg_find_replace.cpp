/*
 * Finds and replaces text in a grid from a modeless dialog, with the open dialogs kept in a map
 * keyed by the grid's HWND. A dialog holds only that handle and resolves it again whenever it
 * needs the grid. Searches run from findNext or replace through findFrom to show, which records
 * the occurrence in mShown; selection reads that record back as the starting point of the next
 * step. The object deletes itself once its window is gone, so a dialog pointer must not be used
 * after that.
 */
#include "grid/dlg_find_replace.h"

#include "core/dial_string.h"
#include "core/dlg_size.h"
#include "grid/qnd_spread.h"
#include "res/dlg_find_replace_res.h"

#include <map>

namespace {

const char* const kSizeKey = "DLG_FINDREPLACE";

// The open dialog of each grid, by the grid's window.
std::map<HWND, DlgFindReplace*>& dialogs() {
    static std::map<HWND, DlgFindReplace*> open;
    return open;
}

} // namespace

BEGIN_MESSAGE_MAP(DlgFindReplace, CDialog)
ON_BN_CLICKED(IDC_FIND_REPLACE, OnReplace)
ON_BN_CLICKED(IDC_FIND_REPLACE_ALL, OnReplaceAll)
END_MESSAGE_MAP()

DlgFindReplace::DlgFindReplace(Qnd_Spread* ownerGrid)
    : CDialog(IDD_DLG_FIND_REPLACE, ownerGrid),
      mOwnerGrid(ownerGrid ? ownerGrid->m_hWnd : nullptr) {}

// MFC returns null for a handle with no permanent CWnd, so a grid that was destroyed first gives
// null here and the callers stop instead of touching a dead object.
Qnd_Spread* DlgFindReplace::grid() const {
    return dynamic_cast<Qnd_Spread*>(CWnd::FromHandlePermanent(mOwnerGrid));
}

Qnd_String DlgFindReplace::dialogText(UINT id) const {
    CString text;
    GetDlgItemText(static_cast<int>(id), text);
    return Qnd_String(text.str());
}

BOOL DlgFindReplace::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(dialString(1136));
    SetDlgItemText(IDC_FIND_LABEL, dialString(1137));
    SetDlgItemText(IDC_REPLACE_LABEL, dialString(1138));
    SetDlgItemText(IDOK, dialString(1139));
    SetDlgItemText(IDC_FIND_REPLACE, dialString(1140));
    SetDlgItemText(IDC_FIND_REPLACE_ALL, dialString(1141));
    SetDlgItemText(IDCANCEL, dialString(285));
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (Qnd_Spread* g = grid()) {
        mOptionWasOn = g->GetBool(kOptionF8) != FALSE;
        g->SetBool(kOptionF8, TRUE);
        g->SetBool(kOptionListGrid, FALSE);
    }
    ChangeDlgSize(this, kSizeKey, true);
    return TRUE;
}

BOOL DlgFindReplace::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F3) {
        findNext(true);
        return TRUE;
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F5) {
        replace(true);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// Enter searches instead of closing. The base handler is not called, because its EndDialog would
// only hide a modeless dialog and leave window and object alive.
void DlgFindReplace::OnOK() {
    findNext(true);
}

void DlgFindReplace::OnReplace() {
    replace(true);
}

void DlgFindReplace::OnReplaceAll() {
    replaceAll();
}

void DlgFindReplace::OnCancel() {
    close();
}

bool DlgFindReplace::show(Qnd_Spread& g, const Qnd_String& text, int column, int row, int start) {
    int position = -1;
    if (!g.findInCell(text, column, row, start, position) ||
        !g.selectFoundText(text, column, row, position))
        return false;
    mShown = {column, row, position, position + text.length()};
    return true;
}

// Column and row are filled in before anything can fail: findNext relies on them to search the
// active cell even when this returns false.
bool DlgFindReplace::selection(Qnd_Spread& g, int& column, int& row, int& start, int& end) const {
    g.getActiveCell(column, row);
    if (g.getEditSelection(start, end))
        return true;
    if (column != mShown.column || row != mShown.row)
        return false;
    start = mShown.start;
    end = mShown.end;
    return true;
}

// Searches the rest of the given cell, then from the next column on, then, after a yes, from cell
// (1, 1). Only the first stage uses start; a hit found later is shown from position 0.
bool DlgFindReplace::findFrom(Qnd_Spread& g, const Qnd_String& text, int column, int row, int start,
                              bool ask) {
    if (show(g, text, column, row, start))
        return true;
    int foundColumn = 0;
    int foundRow = 0;
    if (g.findPart(text, column + 1, row, foundColumn, foundRow))
        return show(g, text, foundColumn, foundRow, 0);
    if (!ask)
        return false;
    const CString question = CString(dialString(1142)) + "\n" + dialString(1143) + "\n";
    if (MessageBox(question, dialString(1144), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (g.findPart(text, 1, 1, foundColumn, foundRow))
        return show(g, text, foundColumn, foundRow, 0);
    MessageBox(dialString(1145), dialString(1146), MB_OK);
    return false;
}

bool DlgFindReplace::findNext(bool ask) {
    Qnd_Spread* g = grid();
    const Qnd_String text = dialogText(IDC_FIND_TEXT);
    if (!g || text.isEmpty())
        return false;
    g->SetFocus();
    int column = 0;
    int row = 0;
    int start = 0;
    int end = 0;
    // After a selection the search goes on behind it; otherwise the active cell is
    // searched from its start.
    const int from = selection(*g, column, row, start, end) ? end : 0;
    // Starting at the end of the occurrence skips overlaps: "aa" found at 0 in "aaa" has end 2, so
    // the match at 1 is not reported.
    return findFrom(*g, text, column, row, from, ask);
}

bool DlgFindReplace::replace(bool ask) {
    Qnd_Spread* g = grid();
    const Qnd_String text = dialogText(IDC_FIND_TEXT);
    if (!g || text.isEmpty())
        return false;
    const Qnd_String replacement = dialogText(IDC_REPLACE_TEXT);
    g->SetFocus();
    int column = 0;
    int row = 0;
    int start = 0;
    int end = 0;
    Qnd_String value;
    Qnd_String selected;
    // The characters at the remembered place are compared with the search text again, since the
    // cell or the text in the dialog may have changed since the find. Without a match this call
    // only moves on.
    const bool showing = selection(*g, column, row, start, end) &&
                         g->getCellText(column, row, value, kSpreadValue) &&
                         value.getSubStringAt(start, end - start, selected) &&
                         selected.equal(text, false);
    if (!showing) {
        findNext(ask);
        return false;
    }
    // The edit ends first, so that it cannot write the old text back over the new.
    g->SetEditMode(FALSE);
    // With value "abcabc", search text "bc" and replacement "x", start 1 and end 3 give "aabc"
    // after the removal and "axabc" after the insertion.
    value.removeAt(start, end - start);
    value.insertAt(start, replacement);
    if (!g->SetData(column, row, value.c_str()))
        return false;
    g->setModified(true);
    // The search resumes behind the inserted text, so replacing "a" with "aa" does not find its
    // own result. Its outcome does not affect the return value.
    findFrom(*g, text, column, row, start + replacement.length(), ask);
    return true;
}

int DlgFindReplace::replaceAll() {
    Qnd_Spread* g = grid();
    const Qnd_String text = dialogText(IDC_FIND_TEXT);
    if (!g || text.isEmpty())
        return 0;
    const Qnd_String replacement = dialogText(IDC_REPLACE_TEXT);
    g->SetEditMode(FALSE);
    int count = 0;
    int column = 1;
    int row = 1;
    int foundColumn = 0;
    int foundRow = 0;
    while (g->findPart(text, column, row, foundColumn, foundRow)) {
        if (g->replaceInCell(foundColumn, foundRow, text, replacement))
            ++count;
        // Going on at the next column leaves the cell behind even when the replacement contains
        // the search text, which would otherwise be found there forever.
        column = foundColumn + 1;
        row = foundRow;
    }
    CString report;
    report.Format("%s %d %s", dialString(1147), count, dialString(1148));
    MessageBox(report, dialString(1149), MB_OK);
    g->setModified(true);
    return count;
}

void DlgFindReplace::close() {
    WriteDlgSize(this, kSizeKey);
    Qnd_Spread* g = grid();
    if (!g) {
        DestroyWindow();
        return;
    }
    if (!mOptionWasOn)
        g->SetBool(kOptionF8, FALSE);
    // Destroying the window deletes this object through PostNcDestroy, so no member may be used
    // after this call.
    destroyFindReplace(*g);
}

void DlgFindReplace::PostNcDestroy() {
    auto& open = dialogs();
    auto it = open.find(mOwnerGrid);
    if (it != open.end() && it->second == this)
        open.erase(it);
    delete this;
}

bool createFindReplace(Qnd_Spread& grid) {
    if (findReplaceOf(grid) || !grid.m_hWnd)
        return false;
    auto* dialog = new DlgFindReplace(&grid);
    if (!dialog->Create(IDD_DLG_FIND_REPLACE, nullptr)) {
        delete dialog;
        return false;
    }
    dialogs()[grid.m_hWnd] = dialog;
    dialog->ShowWindow(SW_SHOW);
    return true;
}

bool destroyFindReplace(Qnd_Spread& grid) {
    DlgFindReplace* dialog = findReplaceOf(grid);
    if (!dialog)
        return false;
    // Unregistering comes first, so findReplaceOf does not hand out the dialog while its window is
    // being destroyed.
    dialogs().erase(grid.m_hWnd);
    dialog->DestroyWindow();
    return true;
}

bool showFindReplace(Qnd_Spread& grid, bool replace) {
    DlgFindReplace* dialog = findReplaceOf(grid);
    if (!dialog) {
        createFindReplace(grid);
        return true;
    }
    if (replace)
        dialog->replace(true);
    else
        dialog->findNext(true);
    return true;
}

DlgFindReplace* findReplaceOf(const Qnd_Spread& grid) {
    auto& open = dialogs();
    auto it = open.find(grid.m_hWnd);
    return it == open.end() ? nullptr : it->second;
}
