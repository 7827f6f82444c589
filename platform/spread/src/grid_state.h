#pragma once
// The state behind one "fpSpread70" window, shared by the window procedure
// (grid_window.cpp) and the SS* functions (ss.cpp).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "spread/grid_model.h"
#include "spread/grid_window.h"
#include "win/gdi.h"
#include "win/messages.h"

namespace spread {

struct TextTip {
    WORD status = 0;
    LONG delay = 0;
    LOGFONT font{};
    COLORREF back = kDefaultColor, fore = kDefaultColor;
};

struct ActionKey {
    bool shift = false, control = false;
    WORD key = 0;
};

struct GridSettings {
    WORD enterAction = 0;
    WORD operationMode = 0;
    // 0 clears the active cell, 1 edits it, 2 toggles its check box.
    std::map<WORD, ActionKey> actionKeys{
        {0, {false, false, VK_DELETE}}, {1, {false, false, VK_F2}}, {2, {false, false, VK_SPACE}}};
    COLORREF grayBack = kDefaultColor, grayFore = kDefaultColor;
    COLORREF lockBack = kDefaultColor, lockFore = kDefaultColor;
    COLORREF selBack = kDefaultColor, selFore = kDefaultColor;
    WORD backColorStyle = 0;
    COLORREF gridColor = 0;
    WORD gridType = 0;
    WORD appearance = 0;
    WORD noteIndicator = 0;
    TextTip textTip;
    WORD cursorType = 0;
    HCURSOR cursor = nullptr;
    int visibleCols = 0, visibleRows = 0;
};

class GridState {
public:
    explicit GridState(HWND h) : hwnd(h) {}

    HWND hwnd;
    GridModel model;

    // Active cell and selected block (the block is empty while none is selected).
    int activeCol = 1, activeRow = 1;
    bool hasBlock = false;
    int blockCol1 = 0, blockRow1 = 0, blockCol2 = 0, blockRow2 = 0;

    // Edit mode: the cell edited, the editor's text and selection.
    bool editing = false;
    HWND editor = nullptr;
    std::string editText;
    int selStart = 0, selEnd = 0;

    // Settings stored for the look and the keys; a reset puts back a new grid's.
    GridSettings set;

    // The cells of the notifications being handled, innermost last.
    std::vector<std::pair<int, int>> sending;

    // Geometry (see grid_window.h).
    int colLeft(int col) const; // 0: the header column
    int rowTop(int row) const;
    bool cellAt(int x, int y, int& col, int& row) const;
    bool cellRect(int col, int row, RECT& out) const;
    int cellsWidth() const;
    int cellsHeight() const;
    bool vScrollShown() const;
    bool hScrollShown() const;

    // Editing by the user. The cell accepts typing: unlocked, not read-only, a type that
    // edits. startEdit opens the editor with the cell's text (or `initial`).
    bool editable(int col, int row) const;
    bool startEdit(bool keepText);
    // Ends edit mode; with commit a changed text is stored (SSM_DATACHANGE).
    // refocus: the editor's focus goes back to the grid (not while the focus leaves).
    void endEdit(bool commit, bool refocus = true);
    void editTextChanged();

    // Everything a user changes goes through here: option 30, then the notification.
    void userSetData(int col, int row, const std::string& text);
    // Moves the active cell as the user does (SSM_LEAVECELL when it moves).
    bool userMoveTo(int col, int row);
    void userToggle(int col, int row, UINT viaCode);
    // The user picks item `index` of a combo cell's list.
    void userChoose(int col, int row, int index);

    // Notifications. False when the grid died while the parent handled it.
    bool notify(UINT message, SSNOTIFY record);
    bool command(UINT code);
    bool alive() const { return IsWindow(hwnd) != FALSE; }

    bool copyToClipboard();
    bool pasteFromClipboard();
};

// The state of a live grid window; null for anything else.
GridState* gridState(HWND hwnd);
// The same, kept alive for as long as the caller holds it: for calls that notify the
// parent, which may destroy the grid meanwhile.
std::shared_ptr<GridState> holdGridState(HWND hwnd);

} // namespace spread
