#pragma once
// The grid window class "fpSpread70": one sheet (spread/grid_model.h) with an active
// cell, a selected block, an in-cell editor and the user's input. Dialog templates
// can hold it (the class is registered with the window layer as soon as the grid
// library is loaded), and CreateWindowEx creates it over a placeholder. Everything
// the application does with a grid goes through the SS* functions (spread/ss.h).
//
// Geometry and text metrics are fixed: the header column and header row come first,
// then the cells at their widths and heights (sheet.h: 8 pixels per width unit, 4/3
// pixel per height unit). Every character of every font is one width unit wide and a
// line of text is one default row high (12 units, 16 pixels); a picture needs its
// pixel size. The grid does not scroll: a cell lies where the widths before it put it.
// Scroll bars are as wide as the system says (SM_CXVSCROLL) and are shown only when the cells do
// not fit the client area.
//
// While a cell is edited, the focus is on the in-cell editor, a child window of class
// kEditorClassName whose keys go to the grid; its class name begins with "SPR32", as
// code that asks whether the focus is in a grid expects.
//
// Notifications. User actions are reported to the parent window as the messages
// below; wParam's low word is the grid's control id, lParam points to an SSNOTIFY
// whose first two fields are the cell concerned. Actions made by code (SSSetData,
// SSSetActiveCell, ...) send nothing, except that an edit the user typed is taken with
// the notifications of an edit's end however it ends, and SSSetEditMode reports the
// edit it starts. While the parent handles one, SSGetCellSendingMsg gives that cell.
// In order, for each user action:
//
//   a click on a cell      SSM_LEAVECELL (when the active cell moves; Col/Row the old
//                          cell, NewCol/NewRow the new one), then SSM_CLICK; on a
//                          check-box cell the box toggles (unless locked or the grid is
//                          read-only), then SSM_BUTTONCLICKED, WM_COMMAND with
//                          SSN_BUTTONCLICKED and SSM_DATACHANGE; on a button cell
//                          SSM_BUTTONCLICKED and WM_COMMAND SSN_BUTTONCLICKED
//   a click on a header    SSM_CLICK with row 0 (column header) or column 0 (row header)
//   a double click         SSM_DBLCLK; an editable cell then enters edit mode
//   a right click          SSM_RBUTTON (the cell under the mouse)
//   a key                  SSM_KEYDOWN (Key: the virtual key) before the grid acts on it
//   typing into a cell     the first character starts edit mode (SSM_EDITMODEON);
//                          each change of the editor's text SSM_EDITCHANGE
//   ending an edit         Enter, Tab, an arrow up or down, a click elsewhere or the
//                          focus leaving the grid take the text; Escape drops it. With a
//                          changed text the cell takes it, SSM_DATACHANGE; then always
//                          SSM_EDITMODEOFF; then the move, if any (enter action 5: one
//                          row down; Tab: to the next cell, Shift+Tab back, as below)
//   Tab, Shift+Tab         the active cell moves in reading order to the next (previous)
//                          unlocked cell, a span counted at its anchor; WM_GETDLGCODE
//                          asks for Tab (DLGC_WANTTAB) only while there is such a cell,
//                          so that at the last (first) one the dialog moves the focus on
//   other keys             arrows move the active cell; Delete clears it, F2 edits it,
//                          space toggles its check box (the action keys, see ss.h);
//                          Ctrl+C and Ctrl+V copy and paste
//   space on a check box   as a click, with WM_COMMAND SSN_BUTTONCLICKEDKEY
//   choosing a combo item  SSM_COMBOSELCHANGE, then SSM_DATACHANGE, then SSM_COMBOCLOSEUP
//                          as the item list closes
//   a paste                SSM_DATACHANGE for every cell that changed
//   focus                  SSM_SETFOCUS and SSM_KILLFOCUS when the focus enters or
//                          leaves the grid (moves to and from its editor are no change)
//
// WM_COMMAND notifications (code << 16 | id, the grid's handle) pass through the grid
// window itself before they reach the parent, so that a class serving the grid sees
// them in its OnCommand; unhandled there, the grid's own procedure hands them on.
//
// Every user edit (typing, toggling, choosing, pasting, clearing) sets option 30.
#include "win/types.h"
#include "win/window.h"

#define SSM_SETFOCUS 0x0502
#define SSM_KILLFOCUS 0x0503
#define SSM_EDITMODEOFF 0x0508
#define SSM_LEAVECELL 0x0509
#define SSM_CLICK 0x050A
#define SSM_DBLCLK 0x050B
#define SSM_BUTTONCLICKED 0x050C
#define SSM_RBUTTON 0x050D
#define SSM_KEYDOWN 0x050E
#define SSM_EDITMODEON 0x0515
#define SSM_COMBOSELCHANGE 0x0516
#define SSM_COMBOCLOSEUP 0x0518
#define SSM_DATACHANGE 0x0517
#define SSM_EDITCHANGE 0x0521

// WM_COMMAND notification codes.
#define SSN_BUTTONCLICKED 59
#define SSN_BUTTONCLICKEDKEY 60

typedef int SS_COORD;

struct SSNOTIFY {
    SS_COORD Col = 0;
    SS_COORD Row = 0;
    SS_COORD NewCol = 0; // SSM_LEAVECELL
    SS_COORD NewRow = 0;
    int Key = 0; // SSM_KEYDOWN
};

namespace spread {

constexpr const char* kGridClassName = "fpSpread70";
constexpr const char* kEditorClassName = "SPR32D70EditHScroll";

// Registers both window classes (done when the library loads; a second call does
// nothing). True when they are registered.
bool registerGridWindowClass();

// The cell's rectangle in the grid's client coordinates (a span's anchor covers the
// span); false for a cell outside the grid or a dead window.
bool gridCellRect(HWND grid, int col, int row, RECT& out);

} // namespace spread
