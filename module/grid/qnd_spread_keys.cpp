// The grid window's changes-made flag, visibility, focus, its first and last free
// cells, leaving it with Tab, and its function keys with the find dialog they open.
#include "grid/qnd_spread.h"

#include "grid/dlg_find_replace.h"
#include "win/message_loop.h"

void Qnd_Spread::setModified(bool on) {
    SetBool(SSB_CHANGEMADE, on);
}

bool Qnd_Spread::isModified() {
    return GetBool(SSB_CHANGEMADE) != FALSE;
}

bool Qnd_Spread::getF8Option() {
    return GetBool(kOptionF8) != FALSE;
}

void Qnd_Spread::setF8Option(bool on) {
    SetBool(kOptionF8, on);
}

bool Qnd_Spread::isVisible() {
    return mCreated && m_hWnd && (GetStyle() & WS_VISIBLE) != 0;
}

void Qnd_Spread::hide() {
    if (m_hWnd)
        ShowWindow(SW_HIDE);
}

void Qnd_Spread::show() {
    if (m_hWnd)
        ShowWindow(SW_SHOW);
}

// The grid window and its in-cell editor both have class names of the grid library.
bool Qnd_Spread::focusIsGrid() {
    HWND focus = ::GetFocus();
    char name[64] = "";
    if (!focus || !::GetClassName(focus, name, int(sizeof name)))
        return false;
    Qnd_String className(name);
    return className.startsWith("SPR32", false) || className.startsWith("fpSpr", false);
}

// An unlocked cell counts unless it lies in a span whose anchor is locked.
bool Qnd_Spread::isFreeCell(int column, int row, int& anchorColumn) {
    anchorColumn = column;
    if (GetLock(column, row))
        return false;
    SS_COORD c = 0, r = 0, columns = 0, rows = 0;
    if (!GetCellSpan(column, row, &c, &r, &columns, &rows))
        return true;
    anchorColumn = c;
    return !GetLock(c, r);
}

bool Qnd_Spread::getFirstFreeCell(int& column, int& row) {
    if (!mCreated)
        return false;
    for (int r = 1; r <= getMaxRows(); ++r) {
        for (int c = 1; c <= getMaxCols(); ++c) {
            int anchor = 0;
            if (isFreeCell(c, r, anchor)) {
                column = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

bool Qnd_Spread::getLastFreeCell(int& column, int& row) {
    if (!mCreated)
        return false;
    for (int r = getMaxRows(); r >= 1; --r) {
        for (int c = getMaxCols(); c >= 1; --c) {
            int anchor = 0;
            if (isFreeCell(c, r, anchor)) {
                column = anchor;
                row = r;
                return true;
            }
        }
    }
    return false;
}

bool Qnd_Spread::activateEdgeCell(bool first) {
    int column = 0, row = 0;
    if (!isVisible() || !(first ? getFirstFreeCell(column, row) : getLastFreeCell(column, row)))
        return false;
    SetFocus();
    SetActiveCell(column, row);
    return true;
}

bool Qnd_Spread::checkTabExit(UINT key, int& code) {
    code = kSpreadTabNotHere;
    if (key != VK_TAB || !mCreated || !isVisible() || !focusIsGrid())
        return false;
    int column = 0, row = 0;
    getActiveCell(column, row);
    int edgeColumn = 0, edgeRow = 0;
    if (GetKeyState(VK_SHIFT) < 0) {
        bool first =
            getFirstFreeCell(edgeColumn, edgeRow) && edgeColumn == column && edgeRow == row;
        code = first ? kSpreadTabBackward : kSpreadTabStay;
    } else {
        bool last = getLastFreeCell(edgeColumn, edgeRow) && edgeColumn == column && edgeRow == row;
        code = last ? kSpreadTabForward : kSpreadTabStay;
    }
    return true;
}

// The grid library takes Tab while it has a cell to move to; at this grid's exit cells
// the key is left to the dialog, which moves the focus to the next (previous) control.
LRESULT Qnd_Spread::OnGetDlgCode(WPARAM wParam, LPARAM) {
    LRESULT result = Default();
    int code = kSpreadTabNotHere;
    if (checkTabExit(UINT(wParam), code) && code != kSpreadTabStay)
        result &= ~LRESULT(DLGC_WANTTAB);
    return result;
}

// F3 finds the next occurrence and F5 replaces, through the grid's find dialog (the
// first press only opens it); F8 switches option 13 and goes on like any other key.
BOOL Qnd_Spread::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN) {
        switch (msg->wParam) {
        case VK_F3:
        case VK_F5:
            showFindReplace(*this, msg->wParam == VK_F5);
            return TRUE;
        case VK_F8:
            if (mF8Allowed)
                SetBool(kOptionF8, !GetBool(kOptionF8));
            break;
        default:
            break;
        }
    }
    return TSpread::PreTranslateMessage(msg);
}

// The find dialog belongs to the grid's window and ends with it.
void Qnd_Spread::OnDestroy() {
    destroyFindReplace(*this);
    TSpread::OnDestroy();
}
