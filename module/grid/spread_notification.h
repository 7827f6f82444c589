#pragma once
// The notifications that a grid sends to its parent window. wParam's low word is the
// grid's control id (parents with several grids compare it); lParam points to a
// record whose first ints are the cell concerned. Parents handle them in their
// message maps (ON_MESSAGE) and answer 0. While a handler runs, the grid's
// GetCellSendingMsg gives the same cell.
#include "spread/grid_window.h"
#include "win/types.h"

constexpr UINT SPREAD_SETFOCUS = SSM_SETFOCUS;             // 0x502: the focus enters the grid
constexpr UINT SPREAD_KILLFOCUS = SSM_KILLFOCUS;           // 0x503: the focus leaves it
constexpr UINT SPREAD_EDITMODEOFF = SSM_EDITMODEOFF;       // 0x508: an edit ended
constexpr UINT SPREAD_LEAVECELL = SSM_LEAVECELL;           // 0x509: cell, then the new cell
constexpr UINT SPREAD_CLICK = SSM_CLICK;                   // 0x50A: row 0 is a column header
constexpr UINT SPREAD_DBLCLK = SSM_DBLCLK;                 // 0x50B
constexpr UINT SPREAD_BUTTONCLICKED = SSM_BUTTONCLICKED;   // 0x50C: a check box or button
constexpr UINT SPREAD_RBUTTON = SSM_RBUTTON;               // 0x50D: right click
constexpr UINT SPREAD_KEYDOWN = SSM_KEYDOWN;               // 0x50E
constexpr UINT SPREAD_COMBOSELCHANGE = SSM_COMBOSELCHANGE; // 0x516
constexpr UINT SPREAD_COMBOCLOSEUP = SSM_COMBOCLOSEUP;     // 0x518: a combo's list closed
constexpr UINT SPREAD_DATACHANGE = SSM_DATACHANGE;         // 0x517: the user changed a cell
constexpr UINT SPREAD_EDITCHANGE = SSM_EDITCHANGE;         // 0x521: the edited text changed

// WM_COMMAND codes that a grid sends for a check box or button cell: clicked with the
// mouse, or with the space key.
constexpr UINT SPREAD_CMD_BUTTONCLICKED = SSN_BUTTONCLICKED;       // 59
constexpr UINT SPREAD_CMD_BUTTONCLICKEDKEY = SSN_BUTTONCLICKEDKEY; // 60

struct SpreadNotification {
    int col = 0;
    int row = 0;
    // SPREAD_LEAVECELL only: the cell the user moves to.
    int newCol = 0;
    int newRow = 0;
};

// The record of a notification's lParam; all zero for none.
SpreadNotification spreadNotification(LPARAM lParam);
// The control id of the grid that sent it.
inline int spreadGridId(WPARAM wParam) {
    return LOWORD(wParam);
}
