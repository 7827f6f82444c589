/*
 * Plays a user's mouse and keyboard actions on a grid by feeding window messages through
 * win::processInput and then pumping the queue. Mouse actions name a cell and aim at the middle of
 * its rectangle; keys go to the window that has the focus at that moment. An action that finds no
 * fitting cell, item or focus is reported through unexpected, which records it with the current
 * scripted user and drops it when there is none. What a message sets off can end the grid, so its
 * state is fetched after the click, not before.
 */
#include "spread/grid_driver.h"

#include <cstdio>

#include "grid_state.h"
#include "win/clipboard.h"
#include "win/message_loop.h"
#include "win/timer.h"

namespace spread {

GridDriver::GridDriver(HWND grid) : grid_(grid) {}

LOGFONT GridDriver::font(int col, int row) const {
    LOGFONT lf{};
    GridModel* model = gridModel(grid_);
    if (!model)
        return lf;
    const Sheet& sheet = model->sheet();
    // Headers count as 0 for the range test only; the sheet is still asked with the original col
    // and row. Outside the sheet the font stays all zeros.
    int c = col == Sheet::kHeader ? 0 : col, r = row == Sheet::kHeader ? 0 : row;
    if (c < 0 || r < 0 || c > sheet.maxCols() || r > sheet.maxRows())
        return lf;
    Font f = sheet.font(col, row);
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", f.face.c_str());
    lf.lfHeight = f.size;
    lf.lfWeight = f.bold ? 700 : 400;
    lf.lfItalic = f.italic;
    lf.lfUnderline = f.underline;
    return lf;
}

void GridDriver::unexpected(const std::string& what) {
    if (win::ScriptedUser* user = win::ScriptedUser::current())
        user->recordUnexpected(what);
}

// Sets at on success only; a cell without a rectangle is reported here, so callers just stop.
bool GridDriver::point(int col, int row, const char* action, LPARAM& at) {
    RECT r;
    if (!gridCellRect(grid_, col, row, r)) {
        char text[128];
        std::snprintf(text, sizeof text, "%s cell %d,%d: no such cell in the grid", action, col,
                      row);
        unexpected(text);
        return false;
    }
    at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    return true;
}

namespace {
void input(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    win::processInput(win::makeMessage(h, message, wParam, lParam));
}

// A mouse button pressed (down: the button's down or double-click message) and let go
// at the point; what the press does may end the grid, and then nothing more reaches it.
void press(HWND h, LPARAM at, UINT down, WPARAM button, UINT up) {
    if (IsWindow(h))
        input(h, down, button, at);
    if (IsWindow(h))
        input(h, up, 0, at);
    win::pumpMessages();
}
} // namespace

void GridDriver::click(int col, int row) {
    LPARAM at;
    if (point(col, row, "click", at))
        press(grid_, at, WM_LBUTTONDOWN, MK_LBUTTON, WM_LBUTTONUP);
}

void GridDriver::doubleClick(int col, int row) {
    LPARAM at;
    if (!point(col, row, "double click", at))
        return;
    // Windows delivers an ordinary press and release before the double-click message, so a full
    // click goes first.
    click(col, row);
    press(grid_, at, WM_LBUTTONDBLCLK, MK_LBUTTON, WM_LBUTTONUP);
}

void GridDriver::rightClick(int col, int row) {
    LPARAM at;
    if (point(col, row, "right click", at))
        press(grid_, at, WM_RBUTTONDOWN, MK_RBUTTON, WM_RBUTTONUP);
}

void GridDriver::typeChars(const std::string& text) {
    for (char ch : text) {
        // Asked again for each character, since handling one may move the focus, for instance into
        // an editor.
        HWND target = GetFocus();
        if (!target) {
            unexpected("type: nothing has the focus");
            return;
        }
        // The cast keeps bytes from 0x80 up from being sign-extended.
        input(target, WM_CHAR, (unsigned char)ch, 1);
    }
    win::pumpMessages();
}

void GridDriver::type(int col, int row, const std::string& text, bool commit) {
    click(col, row);
    auto held = holdGridState(grid_);
    GridState* s = held.get();
    if (!s)
        return;
    // The click has already taken place, so a refused cell may still have become the active one.
    if (!s->editable(col, row)) {
        char what[128];
        std::snprintf(what, sizeof what, "type into cell %d,%d: the cell takes no typing", col,
                      row);
        unexpected(what);
        return;
    }
    typeChars(text);
    if (commit)
        key(VK_RETURN);
}

void GridDriver::key(UINT vk, bool shift, bool control) {
    // The modifiers go down before the key and up after it, so code that asks for the key state
    // while handling the message sees them held.
    if (shift)
        win::setKeyState(VK_SHIFT, true);
    if (control)
        win::setKeyState(VK_CONTROL, true);
    HWND target = GetFocus() ? GetFocus() : grid_;
    win::setKeyState(int(vk), true);
    input(target, WM_KEYDOWN, vk, 1);
    win::pumpMessages();
    win::setKeyState(int(vk), false);
    // Handling the key down may have moved the focus or destroyed the window, so the target of the
    // key up is looked up afresh.
    target = GetFocus() ? GetFocus() : grid_;
    if (IsWindow(target))
        input(target, WM_KEYUP, vk, (LPARAM)0xC0000001);
    if (control)
        win::setKeyState(VK_CONTROL, false);
    if (shift)
        win::setKeyState(VK_SHIFT, false);
    win::pumpMessages();
}

void GridDriver::choose(int col, int row, int index) {
    click(col, row);
    auto held = holdGridState(grid_);
    GridState* s = held.get();
    if (!s)
        return;
    const CellTypePtr& type = s->model.sheet().cellType(col, row);
    const auto* combo = dynamic_cast<const ComboBoxCellType*>(type.get());
    // combo is null for any other cell type. Items count from 0, so a list of three takes 0 to 2.
    if (!combo || index < 0 || index >= int(combo->items().size()) || s->set.operationMode == 3 ||
        s->model.sheet().locked(col, row)) {
        char what[128];
        std::snprintf(what, sizeof what, "choose item %d in cell %d,%d: no such item to choose",
                      index, col, row);
        unexpected(what);
        return;
    }
    // The choice goes straight to the grid's state; no list is opened or clicked.
    s->userChoose(col, row, index);
    win::pumpMessages();
}

// Replaces the clipboard's text, then presses Ctrl+V in the focused window; a cell has to be
// chosen beforehand.
void GridDriver::paste(const std::string& text) {
    win::setClipboardText(text);
    key('V', false, true);
}

} // namespace spread
