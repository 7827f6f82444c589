#pragma once
// What a person does to a grid window, for tests and scripts: the scripted user's
// input for "fpSpread70" windows. Every action goes in as the window messages the
// real input makes (mouse messages at the cell's centre, key and character messages
// through the message loop's PreTranslateMessage and dialog manager), and the message
// queue is pumped afterwards. An action that cannot happen (a dead grid, a cell
// outside it, a combo item that does not exist) is recorded in the scripted user's
// unexpected() list when one is installed.
#include <string>

#include "win/gdi.h"
#include "win/scripted_user.h"
#include "win/types.h"

namespace spread {

class GridDriver {
public:
    explicit GridDriver(HWND grid);

    HWND hwnd() const { return grid_; }

    // A click on a cell, or on a header cell (row 0: the column's header; column 0:
    // the row's header). A click on a check box toggles it.
    void click(int col, int row);
    void doubleClick(int col, int row);
    void rightClick(int col, int row);
    // Clicks the cell, types the text (the first character starts edit mode,
    // replacing the cell's text) and, with commit, presses Enter.
    void type(int col, int row, const std::string& text, bool commit = true);
    // Characters typed where the focus is.
    void typeChars(const std::string& text);
    void key(UINT virtualKey, bool shift = false, bool control = false);
    // Clicks a combo cell and picks the item from its list.
    void choose(int col, int row, int index);
    // Puts the text on the clipboard and presses Ctrl+V in the grid.
    void paste(const std::string& text);

    // What the person sees: the font a cell is painted in (the grid's default font for
    // a cell without one of its own), with its size in lfHeight and a weight of 700
    // for bold, 400 otherwise. Empty for a dead grid or a cell outside it.
    LOGFONT font(int col, int row) const;

private:
    bool point(int col, int row, const char* action, LPARAM& at);
    void unexpected(const std::string& what);
    HWND grid_;
};

} // namespace spread
