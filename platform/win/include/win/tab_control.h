#pragma once
// The tab control ("SysTabControl32") and CTabCtrl over it. TCM_SETCURSEL from code
// is silent; a tab chosen by the user first asks the parent with TCN_SELCHANGING
// (a true answer keeps the current tab), then tells it TCN_SELCHANGE, both as
// WM_NOTIFY. Tabs have fixed metrics: 20 pixels high, 6 pixels a character plus 12.
#include "win/cwnd.h"

#define WC_TABCONTROL "SysTabControl32"
#define TCM_FIRST 0x1300
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETITEM (TCM_FIRST + 5)
#define TCM_SETITEM (TCM_FIRST + 6)
#define TCM_INSERTITEM (TCM_FIRST + 7)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_ADJUSTRECT (TCM_FIRST + 40)
#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
#define TCIF_PARAM 0x0008

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    LONG InsertItem(int index, LPCTSTR text);
    LONG InsertItem(int index, TCITEM* item);
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL SetItem(int index, TCITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    BOOL GetItemRect(int index, LPRECT rect) const;
    // larger false: the window rectangle becomes the display area of the pages;
    // larger true: the other way round.
    void AdjustRect(BOOL larger, LPRECT rect);
};
