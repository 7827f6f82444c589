#pragma once
// The dialog manager: dialogs built from templates, their default procedure, the
// keyboard interface (Tab, Shift+Tab, Enter, Escape) and the dialog item helpers.
#include "win/resources.h"
#include "win/window.h"

typedef INT_PTR (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// The template is looked up through the resource chain (win::findDialogTemplate).
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM param);
#define CreateDialog(inst, name, parent, proc) CreateDialogParam(inst, name, parent, proc, 0)
// Marks the dialog ended with this result and hides it; a modal loop then returns.
// A modeless dialog's window lives on until DestroyWindow.
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Handles a keyboard message meant for the dialog or one of its controls: the
// navigation keys, and dispatch of every other message. True when it was the
// dialog's.
BOOL IsDialogMessage(HWND dialog, LPMSG msg);
// The next (or previous) control with WS_TABSTOP that is visible and enabled,
// wrapping round; the first one for a null control.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// Dialog units to pixels with the fixed base units below.
BOOL MapDialogRect(HWND dialog, LPRECT rect);
LONG GetDialogBaseUnits();

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// The control's text as a number (spaces around it allowed); 0 and *translated
// false when it is no number.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

namespace win {

// Base units of the dialog font: a dialog unit is base/4 pixels across and base/8
// pixels down.
constexpr int kDialogBaseUnitX = 6;
constexpr int kDialogBaseUnitY = 13;

// Builds a dialog from a template: the "#32770" window, then one window of the named
// class per item, then WM_INITDIALOG (focus on the first tab stop when it returns
// true). Null when a class is unknown or an item fails; nothing is left behind.
HWND createDialog(const DialogTemplate& tmpl, HWND parent, DLGPROC proc, LPARAM param,
                  HINSTANCE instance = nullptr);
// The result of EndDialog; false while the dialog has not ended.
bool dialogEnded(HWND dialog, INT_PTR* result = nullptr);
// The first window with this id below root, looking into children in z-order.
HWND findDescendant(HWND root, int id);

} // namespace win
