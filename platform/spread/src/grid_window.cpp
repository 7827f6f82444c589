/*
 * Runs the spreadsheet grid window and the child window used to edit a cell. A table maps each
 * grid's HWND to its GridState from WM_NCCREATE to WM_NCDESTROY, and gridProc takes a shared hold
 * on that state before dispatching a message. Keys and clicks become calls such as userMoveTo,
 * startEdit and userSetData, which change the state first and then notify the parent. A
 * notification is synchronous and its handler may destroy the grid, so callers test the returned
 * flag or alive() before they go on. The editor window forwards its keys and focus changes to the
 * grid, which keeps the text.
 */
#include "grid_state.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "win/clipboard.h"
#include "win/message_loop.h"

namespace spread {
namespace {

// Shared: a window procedure keeps its grid's state alive while it runs, even when a
// parent destroys the grid from a notification handler.
std::unordered_map<HWND, std::shared_ptr<GridState>>& grids() {
    // Allocated once and not deleted, so the table stays usable while other static objects are
    // being destroyed at exit.
    static auto* map = new std::unordered_map<HWND, std::shared_ptr<GridState>>;
    return *map;
}

// Consults the table alone, without IsWindow, and returns an owning copy, or null for a window
// that has no entry.
std::shared_ptr<GridState> holdState(HWND hwnd) {
    auto it = grids().find(hwnd);
    return it == grids().end() ? nullptr : it->second;
}

bool ctrlDown() {
    // A negative result means the high bit is set, which is how GetKeyState reports a key that is
    // down.
    return GetKeyState(VK_CONTROL) < 0;
}
bool shiftDown() {
    return GetKeyState(VK_SHIFT) < 0;
}

LRESULT editorProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT gridProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace

std::shared_ptr<GridState> holdGridState(HWND hwnd) {
    return IsWindow(hwnd) ? holdState(hwnd) : nullptr;
}

GridState* gridState(HWND hwnd) {
    return holdGridState(hwnd).get(); // the table keeps it alive
}

GridModel* gridModel(HWND grid) {
    GridState* s = gridState(grid);
    return s ? &s->model : nullptr;
}

bool gridCellRect(HWND grid, int col, int row, RECT& out) {
    GridState* s = gridState(grid);
    return s && s->cellRect(col, row, out);
}

bool registerGridWindowClass() {
    // The static makes registration run once; later calls return the first outcome. It is true
    // when both classes registered, and a failure of the grid class skips the editor class.
    static const bool done = [] {
        WNDCLASS grid;
        grid.lpfnWndProc = &gridProc;
        grid.lpszClassName = kGridClassName;
        WNDCLASS editor;
        editor.lpfnWndProc = &editorProc;
        editor.lpszClassName = kEditorClassName;
        return RegisterClass(&grid) != 0 && RegisterClass(&editor) != 0;
    }();
    return done;
}

namespace {
// Initialising this constant registers the classes during static initialisation, without an
// explicit call.
const bool registeredAtLoad = registerGridWindowClass();
}

// ---- geometry

namespace {

// Pixels of lines 0 to end - 1: every line at the default size but those the sheet
// keeps a size for, so that a million rows cost no more than the sizes set.
int pixelsBefore(const SparseLine<double>& sizes, int end, double defaultUnits, double perUnit) {
    // Each size is rounded to whole pixels before it is added up: three lines of 10.4 pixels take
    // 30, not 31.
    auto px = [&](double units) { return int(std::lround(units * perUnit)); };
    long long total = (long long)std::max(end, 0) * px(defaultUnits);
    for (const auto& e : sizes.entries())
        if (e.index < end)
            total += px(e.item) - px(defaultUnits);
    // The sum is kept in 64 bits and capped, so a very large sheet gives INT_MAX instead of
    // overflowing.
    return int(std::min<long long>(total, INT_MAX));
}

} // namespace

int GridState::colLeft(int col) const {
    const Sheet& s = model.sheet();
    return pixelsBefore(s.colWidths(), std::min(col, s.maxCols() + 1), Sheet::kDefaultColWidth,
                        Sheet::kPixelsPerWidthUnit);
}

int GridState::rowTop(int row) const {
    const Sheet& s = model.sheet();
    return pixelsBefore(s.rowHeights(), std::min(row, s.maxRows() + 1), Sheet::kDefaultRowHeight,
                        Sheet::kPixelsPerHeightUnit);
}

int GridState::cellsWidth() const {
    return colLeft(model.sheet().maxCols() + 1);
}
int GridState::cellsHeight() const {
    return rowTop(model.sheet().maxRows() + 1);
}

bool GridState::vScrollShown() const {
    RECT r;
    ::GetClientRect(hwnd, &r);
    // The client rectangle starts at 0, so bottom is its height. The cells' height includes the
    // header row, and an exact fit needs no scroll bar.
    return cellsHeight() > r.bottom;
}
bool GridState::hScrollShown() const {
    RECT r;
    ::GetClientRect(hwnd, &r);
    return cellsWidth() > r.right;
}

bool GridState::cellAt(int x, int y, int& col, int& row) const {
    const Sheet& s = model.sheet();
    if (x < 0 || y < 0)
        return false;
    col = -1, row = -1;
    // Walks from the header column and adds up widths until x lies left of the running edge. With
    // widths 40 and 64, x = 39 is column 0 and x = 40 is column 1. A column of zero width can't be
    // hit.
    for (int c = 0, left = 0; c <= s.maxCols(); ++c) {
        left += s.colWidthInPixels(c);
        if (x < left) {
            col = c;
            break;
        }
    }
    for (int r = 0, top = 0; r <= s.maxRows(); ++r) {
        top += s.rowHeightInPixels(r);
        if (y < top) {
            row = r;
            break;
        }
    }
    if (col < 0 || row < 0)
        return false;
    // A point in a cell covered by a span is reported as the span's anchor.
    Span span;
    if (s.getSpan(col, row, span))
        col = span.col, row = span.row;
    return true;
}

bool GridState::cellRect(int col, int row, RECT& out) const {
    const Sheet& s = model.sheet();
    // kHeader and 0 both name the header line here.
    col = col == Sheet::kHeader ? 0 : col, row = row == Sheet::kHeader ? 0 : row;
    if (col < 0 || row < 0 || col > s.maxCols() || row > s.maxRows())
        return false;
    // Just the anchor of a span gets the whole span's size; a covered cell gets its own rectangle.
    int cols = 1, rows = 1;
    Span span;
    if (s.getSpan(col, row, span) && span.col == col && span.row == row)
        cols = span.cols, rows = span.rows;
    out.left = colLeft(col);
    out.top = rowTop(row);
    // colLeft stops at the sheet's edge, so a span that reaches past the last column is clipped
    // there.
    out.right = colLeft(col + cols);
    out.bottom = rowTop(row + rows);
    return true;
}

// ---- notifications

bool GridState::notify(UINT message, SSNOTIFY record) {
    HWND parent = GetParent(hwnd);
    if (!parent)
        return alive();
    // The cell stays on the stack while the parent handles the message, and nested notifications
    // stack above it. The pop after SendMessage touches this object even if the window is gone by
    // then, so the caller must hold the shared state.
    sending.emplace_back(record.Col, record.Row);
    SendMessage(parent, message, MAKEWPARAM(GetDlgCtrlID(hwnd), 0), (LPARAM)&record);
    sending.pop_back();
    return alive();
}

bool GridState::command(UINT code) {
    sending.emplace_back(activeCol, activeRow);
    // Goes to the grid's own window first; gridProc then passes it on to the parent. The cell
    // recorded for it is the active one.
    SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), (LPARAM)hwnd);
    sending.pop_back();
    return alive();
}

// ---- user edits

bool GridState::editable(int col, int row) const {
    const Sheet& s = model.sheet();
    // Operation mode 3 refuses edits in the whole grid. The range tests come before locked() and
    // cellType(), so those see cells of the sheet and not headers.
    if (set.operationMode == 3 || col < 1 || row < 1 || col > s.maxCols() || row > s.maxRows() ||
        s.locked(col, row))
        return false;
    switch (s.cellType(col, row)->kind()) {
    case CellKind::Edit:
    case CellKind::Number:
        return true;
    case CellKind::ComboBox:
        return static_cast<const ComboBoxCellType&>(*s.cellType(col, row)).editable();
    default:
        return false;
    }
}

void GridState::userSetData(int col, int row, const std::string& text) {
    // Text and modified flag are stored before the notification, so the parent's handler already
    // reads the new state. The grid may be gone when this returns.
    model.sheet().setData(col, row, text);
    model.setOption(Sheet::Modified, 1);
    notify(SSM_DATACHANGE, {col, row});
}

bool GridState::startEdit(bool keepText) {
    if (editing)
        return true;
    if (!editable(activeCol, activeRow))
        return false;
    // The range was checked by editable(), so cellRect below fills r. editText is the text being
    // edited; the editor window just shows it.
    editing = true;
    editText = keepText ? model.sheet().data(activeCol, activeRow) : std::string();
    // Puts the caret after the last character with nothing selected.
    selStart = selEnd = int(editText.size());
    RECT r;
    cellRect(activeCol, activeRow, r);
    editor =
        CreateWindowEx(0, kEditorClassName, editText.c_str(), WS_CHILD | WS_VISIBLE, r.left, r.top,
                       r.right - r.left, r.bottom - r.top, hwnd, nullptr, nullptr, nullptr);
    // The editor handle must be stored before the focus moves: the grid's WM_KILLFOCUS then
    // recognises its own editor and doesn't end the edit that is just starting.
    if (editor)
        SetFocus(editor);
    return notify(SSM_EDITMODEON, {activeCol, activeRow});
}

void GridState::editTextChanged() {
    if (editor)
        SetWindowText(editor, editText.c_str());
    notify(SSM_EDITCHANGE, {activeCol, activeRow});
}

void GridState::endEdit(bool commit, bool refocus) {
    if (!editing)
        return;
    // Cleared first, so that a nested call made while focus moves or the editor is destroyed
    // returns at once.
    editing = false;
    HWND ed = editor;
    if (refocus && ed && GetFocus() == ed)
        SetFocus(hwnd); // still known as the editor: no focus notification
    editor = nullptr;
    if (ed)
        DestroyWindow(ed);
    // Copied because a handler of SSM_DATACHANGE may move the active cell, while SSM_EDITMODEOFF
    // has to name the cell that was edited.
    int col = activeCol, row = activeRow;
    // Text equal to the stored data is not written back and raises no SSM_DATACHANGE.
    if (commit && editText != model.sheet().data(col, row))
        userSetData(col, row, editText);
    if (alive())
        notify(SSM_EDITMODEOFF, {col, row});
}

bool GridState::userMoveTo(int col, int row) {
    const Sheet& s = model.sheet();
    // The inner max keeps the bounds of clamp in order for a sheet without columns. Callers may
    // step past an edge: going down from row 10 of 10 asks for 11, gets 10, and so returns true
    // with no notification.
    col = std::clamp(col, 1, std::max(s.maxCols(), 1));
    row = std::clamp(row, 1, std::max(s.maxRows(), 1));
    if (col == activeCol && row == activeRow)
        return true;
    // The edit must end before activeCol and activeRow change, since endEdit stores the text in
    // the active cell.
    endEdit(true);
    if (!alive())
        return false;
    // Records the old cell before it is overwritten. When the parent gets SSM_LEAVECELL, the
    // active cell is already the new one and the block is cleared.
    SSNOTIFY leave{activeCol, activeRow, col, row};
    activeCol = col, activeRow = row;
    hasBlock = false;
    return notify(SSM_LEAVECELL, leave);
}

void GridState::userToggle(int col, int row, UINT viaCode) {
    const Sheet& s = model.sheet();
    CellKind kind = s.cellType(col, row)->kind();
    bool readOnly = set.operationMode == 3 || s.locked(col, row);
    if (kind == CellKind::CheckBox && !readOnly) {
        // Just "1" counts as checked, so an empty value turns into "1". The data is written here
        // and not through userSetData because SSM_DATACHANGE has to follow the click
        // notifications.
        model.sheet().setData(col, row, s.value(col, row) == "1" ? "0" : "1");
        model.setOption(Sheet::Modified, 1);
        if (notify(SSM_BUTTONCLICKED, {col, row}) && command(viaCode))
            notify(SSM_DATACHANGE, {col, row});
    } else if (kind == CellKind::Button && !readOnly) {
        if (notify(SSM_BUTTONCLICKED, {col, row}))
            command(viaCode);
    }
}

void GridState::userChoose(int col, int row, int index) {
    // Commits typed text first, so that it can't later overwrite the choice made from the list.
    endEdit(true);
    if (!alive())
        return;
    model.sheet().setValue(col, row, std::to_string(index));
    model.setOption(Sheet::Modified, 1);
    // The order is selection change, data change, close up; the chain stops as soon as the grid is
    // gone.
    if (notify(SSM_COMBOSELCHANGE, {col, row}) && notify(SSM_DATACHANGE, {col, row}))
        notify(SSM_COMBOCLOSEUP, {col, row});
}

// ---- clipboard: tab between cells, CR LF after each row

bool GridState::copyToClipboard() {
    int c1 = activeCol, r1 = activeRow, c2 = activeCol, r2 = activeRow;
    const Sheet& s = model.sheet();
    if (hasBlock) {
        // A block that starts at a header or takes whole lines starts at the first cell.
        c1 = std::max(blockCol1, 1), r1 = std::max(blockRow1, 1);
        // A negative end stands for a whole line and becomes the last column or row.
        c2 = blockCol2 < 0 ? s.maxCols() : blockCol2, r2 = blockRow2 < 0 ? s.maxRows() : blockRow2;
    }
    // A 2 by 2 block gives "a\tb\r\nc\td\r\n"; the last row gets its line end too, and a single
    // cell gives "a\r\n".
    std::string text;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            if (c > c1)
                text += '\t';
            text += s.data(c, r);
        }
        text += "\r\n";
    }
    return win::setClipboardText(text);
}

bool GridState::pasteFromClipboard() {
    if (!IsClipboardFormatAvailable(CF_TEXT))
        return false;
    std::string text = win::clipboardText();
    // Pasting starts at the block's first cell or at the active cell. The size of the text decides
    // how far it reaches, not the end of the block.
    int col0 = hasBlock ? std::max(blockCol1, 1) : activeCol;
    int row0 = hasBlock ? std::max(blockRow1, 1) : activeRow;
    const Sheet& s = model.sheet();
    int row = row0;
    size_t pos = 0;
    while (pos < text.size() && alive()) {
        // With "a\tb\r\nc" pasted at column 2, row 5, a goes to (2,5), b to (3,5) and c to (2,6).
        // A line end at the very end of the text adds no further row.
        size_t eol = text.find('\n', pos);
        std::string line =
            text.substr(pos, eol == std::string::npos ? std::string::npos : eol - pos);
        pos = eol == std::string::npos ? text.size() : eol + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        int col = col0;
        size_t f = 0;
        // Lines past the last row are dropped. An empty line still holds one empty field, which
        // clears the cell in the first pasted column if that cell can be written.
        while (row <= s.maxRows() && alive()) {
            size_t tab = line.find('\t', f);
            std::string field =
                line.substr(f, tab == std::string::npos ? std::string::npos : tab - f);
            // A cell that is locked, of the picture kind or unchanged is skipped but still uses up
            // its field, so later fields stay in their columns. The column test comes first to
            // keep the lookups inside the sheet.
            if (col <= s.maxCols() && !s.locked(col, row) && set.operationMode != 3 &&
                s.cellType(col, row)->kind() != CellKind::Picture && field != s.data(col, row))
                userSetData(col, row, field);
            if (tab == std::string::npos)
                break;
            f = tab + 1, ++col;
        }
        ++row;
    }
    return true;
}

namespace {

bool matchesAction(const GridState& s, WORD action, UINT vk) {
    auto it = s.set.actionKeys.find(action);
    // A key of 0 matches nothing, and both modifiers must be exactly as set: Shift+F2 doesn't
    // trigger an action bound to plain F2.
    return it != s.set.actionKeys.end() && it->second.key != 0 && it->second.key == vk &&
           it->second.shift == shiftDown() && it->second.control == ctrlDown();
}

// Tab moves in reading order (on along the row, then to the next row) to the next
// cell the user can reach: one that is not locked and that no span covers but as its
// anchor. False when there is none that way, and Tab then leaves the grid.
bool tabTarget(const GridState& s, bool back, int& col, int& row) {
    const Sheet& sheet = s.model.sheet();
    const long long cols = sheet.maxCols();
    const long long cells = cols * sheet.maxRows();
    const int step = back ? -1 : 1;
    // Cells are numbered from 0 in reading order. With 5 columns, column 5 of row 2 is 9; one step
    // on is 10, which line by line converts back to column 1 of row 3. Without columns, cells is 0
    // and the loop body with its division isn't entered.
    for (long long at = (s.activeRow - 1) * cols + (s.activeCol - 1) + step; at >= 0 && at < cells;
         at += step) {
        int c = int(at % cols) + 1, r = int(at / cols) + 1;
        Span span;
        if (sheet.locked(c, r) || (sheet.getSpan(c, r, span) && (span.col != c || span.row != r)))
            continue;
        col = c, row = r;
        return true;
    }
    return false;
}

void tabMove(GridState& s) {
    int col = 0, row = 0;
    if (tabTarget(s, shiftDown(), col, row))
        s.userMoveTo(col, row);
}

void keyDown(GridState& s, UINT vk) {
    // The parent hears of the key before the grid acts on it. Its handler may start or end an
    // edit, so s.editing is read afterwards.
    if (!s.notify(SSM_KEYDOWN, {s.activeCol, s.activeRow, 0, 0, int(vk)}))
        return;
    if (s.editing) {
        switch (vk) {
        case VK_RETURN:
            s.endEdit(true);
            // An enterAction of 5 moves one row down; other values leave the active cell where it
            // is.
            if (s.alive() && s.set.enterAction == 5)
                s.userMoveTo(s.activeCol, s.activeRow + 1);
            return;
        case VK_ESCAPE:
            s.endEdit(false);
            return;
        case VK_BACK:
            // Deletes the selection, or the character before the caret when nothing is selected:
            // "abcd" with the caret at 3 becomes "abd" with the caret at 2. At position 0 without
            // a selection nothing changes and no SSM_EDITCHANGE is sent.
            if (s.selStart != s.selEnd || s.selStart > 0) {
                int lo = std::min(s.selStart, s.selEnd), hi = std::max(s.selStart, s.selEnd);
                if (lo == hi)
                    --lo;
                s.editText.erase(size_t(lo), size_t(hi - lo));
                s.selStart = s.selEnd = lo;
                s.editTextChanged();
            }
            return;
        case VK_UP:
        case VK_DOWN:
            // endEdit notifies the parent, so the grid must be checked before the move.
            s.endEdit(true);
            if (s.alive())
                s.userMoveTo(s.activeCol, s.activeRow + (vk == VK_UP ? -1 : 1));
            return;
        case VK_TAB:
            s.endEdit(true);
            if (s.alive())
                tabMove(s);
            return;
        default:
            return;
        }
    }
    // Tested before the action keys, so an action bound to Ctrl+C or Ctrl+V isn't reached. While a
    // cell is being edited the code above has already returned.
    if (ctrlDown() && vk == 'C') {
        s.copyToClipboard();
        return;
    }
    if (ctrlDown() && vk == 'V') {
        s.pasteFromClipboard();
        return;
    }
    // The key is used up even when the cell can't be edited; an empty cell is left alone and
    // raises no notification.
    if (matchesAction(s, 0, vk)) {
        if (s.editable(s.activeCol, s.activeRow) &&
            !s.model.sheet().data(s.activeCol, s.activeRow).empty())
            s.userSetData(s.activeCol, s.activeRow, "");
        return;
    }
    if (matchesAction(s, 1, vk)) {
        s.startEdit(true);
        return;
    }
    if (matchesAction(s, 2, vk)) {
        s.userToggle(s.activeCol, s.activeRow, SSN_BUTTONCLICKEDKEY);
        return;
    }
    switch (vk) {
    case VK_TAB:
        tabMove(s);
        break;
    case VK_LEFT:
        s.userMoveTo(s.activeCol - 1, s.activeRow);
        break;
    case VK_RIGHT:
        s.userMoveTo(s.activeCol + 1, s.activeRow);
        break;
    case VK_UP:
        s.userMoveTo(s.activeCol, s.activeRow - 1);
        break;
    case VK_DOWN:
        s.userMoveTo(s.activeCol, s.activeRow + 1);
        break;
    case VK_RETURN:
        if (s.set.enterAction == 5)
            s.userMoveTo(s.activeCol, s.activeRow + 1);
        break;
    default:
        break;
    }
}

// The cast to unsigned char keeps characters from 0x80 up, which are negative where char is
// signed, from being taken for control characters.
void typed(GridState& s, char ch) {
    // Control characters, and letters typed with Ctrl held (the clipboard keys), type nothing.
    if ((unsigned char)ch < 0x20 || ctrlDown())
        return;
    // Typing on a cell that isn't being edited opens the editor empty, so the first character
    // replaces the old content.
    if (!s.editing && !s.startEdit(false))
        return;
    // A handler of SSM_EDITMODEON may already have ended the edit again.
    if (!s.alive() || !s.editing)
        return;
    const CellType& type = *s.model.sheet().cellType(s.activeCol, s.activeRow);
    int lo = std::min(s.selStart, s.selEnd), hi = std::max(s.selStart, s.selEnd);
    // Selection ends beyond the text are pulled back, so that replace gets a valid position.
    lo = std::min(lo, int(s.editText.size())), hi = std::min(hi, int(s.editText.size()));
    if (type.kind() == CellKind::Edit) {
        const auto& edit = static_cast<const EditCellType&>(type);
        // Selected characters don't count, as they are about to be replaced. With a limit of 5,
        // "abcde" takes no more, but with two characters selected 3 remain and one fits. A limit
        // of 0 means none.
        if (edit.maxLength() > 0 && int(s.editText.size()) - (hi - lo) >= edit.maxLength())
            return;
    }
    s.editText.replace(size_t(lo), size_t(hi - lo), 1, ch);
    s.selStart = s.selEnd = lo + 1;
    s.editTextChanged();
}

void mouseDown(GridState& s, LPARAM lParam, bool right) {
    HWND focus = GetFocus();
    // Focus that is already on the grid or its editor stays there. Otherwise SetFocus can notify
    // the parent, hence the check that follows.
    if (focus != s.hwnd && (!s.editor || focus != s.editor))
        SetFocus(s.hwnd);
    if (!s.alive())
        return;
    int col, row;
    // The casts to short keep negative coordinates negative; -1 would otherwise read as 65535.
    if (!s.cellAt((short)LOWORD(lParam), (short)HIWORD(lParam), col, row))
        return;
    if (right) {
        s.notify(SSM_RBUTTON, {col, row});
        return;
    }
    // A click on a header ends the edit and is reported, but doesn't move the active cell.
    if (col == 0 || row == 0) {
        s.endEdit(true);
        if (s.alive())
            s.notify(SSM_CLICK, {col, row});
        return;
    }
    if (!s.userMoveTo(col, row))
        return;
    // In mode 3 a click selects the whole row. This must follow userMoveTo, which clears the block
    // when it moves.
    if (s.set.operationMode == 3) {
        s.hasBlock = true;
        s.blockCol1 = 1, s.blockRow1 = row, s.blockCol2 = s.model.sheet().maxCols(),
        s.blockRow2 = row;
    }
    if (s.notify(SSM_CLICK, {col, row}))
        s.userToggle(col, row, SSN_BUTTONCLICKED);
}

void doubleClick(GridState& s, LPARAM lParam) {
    int col, row;
    if (!s.cellAt((short)LOWORD(lParam), (short)HIWORD(lParam), col, row))
        return;
    // startEdit works on the active cell, so a handler that moved it, or a cell that never became
    // active, prevents the edit.
    if (s.notify(SSM_DBLCLK, {col, row}) && col == s.activeCol && row == s.activeRow)
        s.startEdit(true);
}

bool inGrid(const GridState& s, HWND h) {
    // A null handle, as when focus comes from or goes to no window of this thread, counts as
    // outside.
    return h && (h == s.hwnd || (s.editor && h == s.editor));
}

LRESULT gridProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The state must exist before other messages can use it, and TRUE lets the creation continue.
    // Messages outside its lifetime fall through to DefWindowProc.
    if (message == WM_NCCREATE) {
        grids()[hwnd] = std::make_shared<GridState>(hwnd);
        return TRUE;
    }
    std::shared_ptr<GridState> held = holdState(hwnd);
    if (!held)
        return DefWindowProc(hwnd, message, wParam, lParam);
    GridState& s = *held;
    switch (message) {
    case WM_NCDESTROY:
        // Drops the table's reference only; outer calls of this procedure still on the stack keep
        // the state until they return.
        grids().erase(hwnd);
        return 0;
    case WM_GETDLGCODE:
        if (s.editing)
            return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS;
        {
            // Tab is the grid's while it has a cell to move to (wParam: the key asked about).
            int col = 0, row = 0;
            bool tab = wParam == VK_TAB && tabTarget(s, shiftDown(), col, row);
            return DLGC_WANTARROWS | DLGC_WANTCHARS | (tab ? DLGC_WANTTAB : 0);
        }
    case WM_SETFOCUS:
        // Focus passing between the grid and its own editor is not reported to the parent.
        if (!inGrid(s, (HWND)wParam))
            s.notify(SSM_SETFOCUS, {s.activeCol, s.activeRow});
        return 0;
    case WM_KILLFOCUS:
        if (!inGrid(s, (HWND)wParam)) {
            s.endEdit(true, false); // leaving the grid ends an edit as Enter would
            if (s.alive())
                s.notify(SSM_KILLFOCUS, {s.activeCol, s.activeRow});
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        mouseDown(s, lParam, message == WM_RBUTTONDOWN);
        return 0;
    case WM_LBUTTONDBLCLK:
        doubleClick(s, lParam);
        return 0;
    case WM_KEYDOWN:
        keyDown(s, (UINT)wParam);
        return 0;
    case WM_CHAR:
        typed(s, (char)wParam);
        return 0;
    case WM_COMMAND:
        // The grid's own notifications go on to the parent once the grid's object
        // (when one serves it) has seen them.
        if ((HWND)lParam == hwnd && GetParent(hwnd))
            return SendMessage(GetParent(hwnd), WM_COMMAND, wParam, lParam);
        return 0;
    case SSM_DATACHANGE:
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT editorProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        // Asks a dialog to leave Enter, Escape, Tab and the arrows to the editor, which hands them
        // on to keyDown.
        return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The grid sees its editor's keys and focus changes as its own.
        if (HWND grid = GetParent(hwnd))
            return SendMessage(grid, message, wParam, lParam);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace
} // namespace spread
