#pragma once
// Dialog size memory: a resizable dialog restores the size it had when the user last
// closed it, under a size key of its own ("DLG_GENVARS"), and enforces a minimum
// tracking size, as a rule the size its template gives it. The values are kept in the
// user's settings file (core/user_settings.h); dialogs may keep a few switches of
// their own under their size key too ("LARGE_DLG" under "DLG_SELECT_MACRO").
//
// Typical use:
//   OnInitDialog:     getDlgSize(this, m_minWidth, m_minHeight, true);
//                     ...resizer set up...
//                     ChangeDlgSize(this, "DLG_GENVARS", false);
//   OnGetMinMaxInfo:  info->ptMinTrackSize = {m_minWidth, m_minHeight};
//   OnDestroy:        WriteDlgSize(this, "DLG_GENVARS");
#include "win/types.h"

class CWnd;

// Restores the size kept under the key: the window keeps its place and takes the
// stored width and height; withPosition moves it to the stored place too. The size
// is held to the dialog's minimum tracking size (WM_GETMINMAXINFO), as a drag with the
// mouse would be. False, and the window unchanged, when nothing usable is stored or
// the window is gone.
bool ChangeDlgSize(CWnd* dialog, LPCTSTR sizeKey, bool withPosition);
// Keeps the window's place and size under the key; false for a window that is gone,
// an empty key or a failed write.
bool WriteDlgSize(CWnd* dialog, LPCTSTR sizeKey);
// The minimum tracking size: the window's present size, so called in OnInitDialog
// before ChangeDlgSize it is the template's size. wholeWindow true gives the window
// rectangle (what WM_GETMINMAXINFO takes), false the client area. False, width and
// height unchanged (the caller's default, 50 by 50, stays), for a window that is gone.
bool getDlgSize(CWnd* dialog, int& width, int& height, bool wholeWindow);

// A named switch under a size key; readDlgRegBool gives fallback when none is stored.
bool readDlgRegBool(LPCTSTR sizeKey, LPCTSTR name, bool fallback = false);
bool writeDlgRegBool(LPCTSTR sizeKey, LPCTSTR name, bool value);

// getDlgSize of the whole window, held to at least the width and height passed in (the
// caller's default minimum): a dialog measured before it has its size never gets a
// minimum tracking size smaller than that.
bool getSafeDlgSize(CWnd* dialog, int& width, int& height);
