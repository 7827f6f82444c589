#pragma once
// The list view ("SysListView32") with an image list of thumbnails, and CListCtrl and
// CImageList over them. An image list keeps its own copies of the bitmaps added to it;
// one cannot be made with a side of 0 (ImageList_Create gives null), as on Windows.
// Selection set from code is silent. A click of the user (the scripted user's select)
// selects the item under the mouse, or nothing on empty space, and tells the parent
// NM_CLICK; a double click (the scripted user's doubleClick) does the same and tells it
// NM_DBLCLK, both as WM_NOTIFY with an NMITEMACTIVATE (iItem -1 for empty space).
#include "win/cwnd.h"
#include "win/gdi.h"

#define WC_LISTVIEW "SysListView32"
#define LVM_FIRST 0x1000
#define LVM_GETIMAGELIST (LVM_FIRST + 2)
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_GETITEMA (LVM_FIRST + 5)
#define LVM_INSERTITEMA (LVM_FIRST + 7)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMTEXTA (LVM_FIRST + 45)
#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVNI_ALL 0x0000
#define LVNI_SELECTED 0x0002
#define LVSIL_NORMAL 0
#define LVS_ICON 0x0000
#define LVS_SINGLESEL 0x0004
#define LVS_AUTOARRANGE 0x0100
#define ILC_COLOR24 0x0018
#define ILC_COLOR32 0x0020

struct ImageListRecord;
using HIMAGELIST = ImageListRecord*;

// Null for a side below 1.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// The index of the copy of the bitmap; -1 for no list or no bitmap.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
    UINT uKeyFlags = 0;
};

class CImageList {
public:
    CImageList() = default;
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    int Add(CBitmap* bitmap, CBitmap* mask);
    int GetImageCount() const;
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    HIMAGELIST m_hImageList = nullptr;
};

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetItemCount() const;
    int InsertItem(int index, LPCTSTR text, int image);
    BOOL DeleteAllItems();
    CString GetItemText(int index, int subItem) const;
    BOOL SetItemState(int index, UINT state, UINT mask);
    // The next item after start (-1: from the first) with the flags.
    int GetNextItem(int start, int flags) const;
    // The list view's normal image list (not owned by it).
    CImageList* SetImageList(CImageList* list, int kind);
    HIMAGELIST GetImageListHandle(int kind) const;
    int GetItemImage(int index) const;
};
