/*
 * Implements image lists and the list view control, with the MFC classes over both. A window's
 * items and image list handle sit in a ListViewState in its extra data, which listViewProc reads
 * and changes in answer to LVM messages. The CListCtrl methods pack their arguments into those
 * messages, using an LVITEM where one is needed. Clicks enter through userClick, which resets the
 * selection and then notifies the parent. An image list owns copies of the bitmaps added to it,
 * whereas the control merely refers to an image list.
 */
#include "win/list_view.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "window_internal.h"

// What an HIMAGELIST points to, hence its place outside the unnamed namespace. The bitmaps belong
// to the record and are deleted with it.
struct ImageListRecord {
    int cx = 0, cy = 0;
    std::vector<HBITMAP> images;
};

namespace {

struct Item {
    std::string text;
    // Stays -1 for an item inserted without LVIF_IMAGE.
    int image = -1;
    LPARAM param = 0;
    UINT state = 0;
};

struct ListViewState : win::detail::WindowExtra {
    std::vector<Item> items;
    // Borrowed: nothing here destroys it with the control, so the list must live as long as the
    // control refers to it.
    HIMAGELIST normal = nullptr;
};

// Requires an existing window, since the lookup is not checked. The state is made on first use.
ListViewState& state(HWND h) {
    win::detail::Window* w = win::detail::find(h);
    if (!w->extra)
        w->extra = std::make_unique<ListViewState>();
    return static_cast<ListViewState&>(*w->extra);
}

bool valid(ListViewState& s, int index) {
    return index >= 0 && index < (int)s.items.size();
}

// The item's text into the caller's buffer, cut to fit with its NUL; the characters
// copied, 0 when there is no buffer.
std::size_t copyText(const std::string& text, LVITEM& item) {
    if (!item.pszText || item.cchTextMax <= 0)
        return 0;
    // The limit cchTextMax includes the NUL: with 4, the text "hello" is stored as "hel" and the
    // result is 3.
    const std::size_t count = std::min(text.size(), (std::size_t)item.cchTextMax - 1);
    std::copy_n(text.begin(), count, item.pszText);
    item.pszText[count] = '\0';
    return count;
}

} // namespace

// Only the image size is used; the flags and the initial and growth counts are ignored.
HIMAGELIST ImageList_Create(int cx, int cy, UINT, int, int) {
    if (cx < 1 || cy < 1)
        return nullptr;
    auto* list = new ImageListRecord;
    list->cx = cx;
    list->cy = cy;
    return list;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    if (!list)
        return FALSE;
    for (HBITMAP image : list->images)
        DeleteObject(image);
    delete list;
    return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP) {
    // Null as well for a handle that does not name a bitmap, so such a call returns -1.
    win::BitmapPixels* pixels = image ? win::bitmapPixels(image) : nullptr;
    if (!list || !pixels)
        return -1;
    // Stores a copy under a new handle, so the caller keeps its bitmap and may delete it at once.
    // The mask is ignored.
    list->images.push_back(win::createBitmap(*pixels));
    return (int)list->images.size() - 1;
}

int ImageList_GetImageCount(HIMAGELIST list) {
    return list ? (int)list->images.size() : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
    if (!list || !cx || !cy)
        return FALSE;
    *cx = list->cx;
    *cy = list->cy;
    return TRUE;
}

namespace win::detail {

namespace {

// The item under the mouse becomes the only selected one (none on empty space), then
// the parent hears the click as WM_NOTIFY with an NMITEMACTIVATE.
bool userClick(HWND h, int index, UINT code) {
    if (!find(h))
        return false;
    ListViewState& s = state(h);
    // Index -1 stands for a click on empty space and is allowed; other indexes outside the list
    // are refused before anything changes.
    if (index != -1 && !valid(s, index))
        return false;
    for (Item& item : s.items)
        item.state &= ~(UINT)(LVIS_SELECTED | LVIS_FOCUSED);
    if (index >= 0)
        s.items[(std::size_t)index].state |= LVIS_SELECTED | LVIS_FOCUSED;
    NMITEMACTIVATE n;
    n.hdr.hwndFrom = h;
    n.hdr.idFrom = (UINT_PTR)GetDlgCtrlID(h);
    n.hdr.code = code;
    n.iItem = index;
    // Sent last, so the parent's handler sees the new selection. The handler may change or clear
    // the items, so s must not be used after this call.
    SendMessage(GetParent(h), WM_NOTIFY, n.hdr.idFrom, (LPARAM)&n);
    return true;
}

} // namespace

bool listViewUserDoubleClick(HWND h, int index) {
    return userClick(h, index, NM_DBLCLK);
}

bool listViewUserClick(HWND h, int index) {
    return userClick(h, index, NM_CLICK);
}

LRESULT listViewProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Its meaning depends on the message: an item index, a start position or an image list kind.
    // Insertion and LVM_GETITEMA take the index from the LVITEM instead.
    const int index = (int)(INT_PTR)wParam;
    switch (msg) {
    case LVM_GETITEMCOUNT:
        return (LRESULT)state(h).items.size();
    case LVM_INSERTITEMA: {
        ListViewState& s = state(h);
        const LVITEM* item = reinterpret_cast<const LVITEM*>(lParam);
        if (!item || item->iItem < 0)
            return -1;
        // A position past the end appends: 10 in a list of 3 items becomes 3.
        const int at = std::min(item->iItem, (int)s.items.size());
        Item entry;
        if ((item->mask & LVIF_TEXT) && item->pszText)
            entry.text = item->pszText;
        if (item->mask & LVIF_IMAGE)
            entry.image = item->iImage;
        if (item->mask & LVIF_PARAM)
            entry.param = item->lParam;
        // Bits outside stateMask are dropped, so the mask must name each state to be set.
        if (item->mask & LVIF_STATE)
            entry.state = item->state & item->stateMask;
        s.items.insert(s.items.begin() + at, entry);
        return at;
    }
    case LVM_DELETEALLITEMS:
        state(h).items.clear();
        return TRUE;
    case LVM_GETITEMA: {
        ListViewState& s = state(h);
        LVITEM* item = reinterpret_cast<LVITEM*>(lParam);
        if (!item || !valid(s, item->iItem))
            return FALSE;
        const Item& entry = s.items[(std::size_t)item->iItem];
        // Only the fields named in the mask are written; the rest of the caller's structure stays
        // as it was.
        if (item->mask & LVIF_IMAGE)
            item->iImage = entry.image;
        if (item->mask & LVIF_PARAM)
            item->lParam = entry.param;
        if (item->mask & LVIF_STATE)
            item->state = entry.state & item->stateMask;
        if (item->mask & LVIF_TEXT)
            copyText(entry.text, *item);
        return TRUE;
    }
    case LVM_GETITEMTEXTA: {
        ListViewState& s = state(h);
        LVITEM* item = reinterpret_cast<LVITEM*>(lParam);
        // The item comes from wParam, not from iItem, and iSubItem is not looked at.
        if (!item || !valid(s, index))
            return 0;
        return (LRESULT)copyText(s.items[(std::size_t)index].text, *item);
    }
    case LVM_SETITEMSTATE: {
        ListViewState& s = state(h);
        const LVITEM* item = reinterpret_cast<const LVITEM*>(lParam);
        if (!item)
            return FALSE;
        for (int i = 0; i < (int)s.items.size(); ++i) {
            // Index -1 applies the change to every item.
            if (index != -1 && i != index)
                continue;
            UINT& st = s.items[(std::size_t)i].state;
            // Replaces just the masked bits: an old state of 3 with mask 2 and new state 0 becomes
            // 1.
            st = (st & ~item->stateMask) | (item->state & item->stateMask);
        }
        // With -1 the answer is true even for an empty list.
        return index == -1 || valid(s, index);
    }
    case LVM_GETNEXTITEM: {
        ListViewState& s = state(h);
        const UINT flags = (UINT)lParam;
        // The search begins after index, so -1 starts at the top and passing back each result
        // walks the list. Without LVNI_SELECTED the next item always matches.
        for (int i = index + 1; i < (int)s.items.size(); ++i)
            if (!(flags & LVNI_SELECTED) || (s.items[(std::size_t)i].state & LVIS_SELECTED))
                return i;
        return -1;
    }
    case LVM_SETIMAGELIST: {
        // Other kinds of image list are not stored, and 0 is returned for them.
        if (index != LVSIL_NORMAL)
            return 0;
        HIMAGELIST old = state(h).normal;
        state(h).normal = reinterpret_cast<HIMAGELIST>(lParam);
        return (LRESULT)old;
    }
    case LVM_GETIMAGELIST:
        return index == LVSIL_NORMAL ? (LRESULT)state(h).normal : 0;
    default:
        return DefWindowProc(h, msg, wParam, lParam);
    }
}

} // namespace win::detail

CImageList::~CImageList() {
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    // Frees any list held before, which would leak once the handle is overwritten.
    DeleteImageList();
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr;
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask) {
    return ImageList_Add(m_hImageList, bitmap ? (HBITMAP)*bitmap : nullptr,
                         mask ? (HBITMAP)*mask : nullptr);
}

int CImageList::GetImageCount() const {
    return ImageList_GetImageCount(m_hImageList);
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList)
        return FALSE;
    ImageList_Destroy(m_hImageList);
    // Clearing the handle makes a later call, including the one from the destructor, do nothing.
    m_hImageList = nullptr;
    return TRUE;
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTVIEW, "", style, rect, parent, id);
}

int CListCtrl::GetItemCount() const {
    return (int)::SendMessage(m_hWnd, LVM_GETITEMCOUNT, 0, 0);
}

int CListCtrl::InsertItem(int index, LPCTSTR text, int image) {
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = index;
    // The cast is harmless because the insertion handler only reads the text; a null text gives an
    // empty item.
    item.pszText = const_cast<LPSTR>(text);
    item.iImage = image;
    return (int)::SendMessage(m_hWnd, LVM_INSERTITEMA, 0, (LPARAM)&item);
}

BOOL CListCtrl::DeleteAllItems() {
    return (BOOL)::SendMessage(m_hWnd, LVM_DELETEALLITEMS, 0, 0);
}

// Text beyond 1023 characters is cut by the local buffer.
CString CListCtrl::GetItemText(int index, int subItem) const {
    char buffer[1024];
    LVITEM item;
    item.iSubItem = subItem;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    // For an invalid index the handler writes nothing, and this makes the result an empty string.
    buffer[0] = '\0';
    ::SendMessage(m_hWnd, LVM_GETITEMTEXTA, (WPARAM)index, (LPARAM)&item);
    return CString(buffer);
}

// An index of -1 changes all items. The mask field of the LVITEM need not be set, as the handler
// uses stateMask alone.
BOOL CListCtrl::SetItemState(int index, UINT st, UINT mask) {
    LVITEM item;
    item.state = st;
    item.stateMask = mask;
    return (BOOL)::SendMessage(m_hWnd, LVM_SETITEMSTATE, (WPARAM)index, (LPARAM)&item);
}

int CListCtrl::GetNextItem(int start, int flags) const {
    return (int)::SendMessage(m_hWnd, LVM_GETNEXTITEM, (WPARAM)start, (LPARAM)flags);
}

// A null list takes the image list away from the control. The result is always null, so a caller
// that needs the previous handle must ask GetImageListHandle beforehand.
CImageList* CListCtrl::SetImageList(CImageList* list, int kind) {
    ::SendMessage(m_hWnd, LVM_SETIMAGELIST, (WPARAM)kind,
                  (LPARAM)(list ? list->m_hImageList : nullptr));
    return nullptr;
}

HIMAGELIST CListCtrl::GetImageListHandle(int kind) const {
    return reinterpret_cast<HIMAGELIST>(::SendMessage(m_hWnd, LVM_GETIMAGELIST, (WPARAM)kind, 0));
}

// The result is -1 both for an invalid index and for an item that has no image.
int CListCtrl::GetItemImage(int index) const {
    LVITEM item;
    item.mask = LVIF_IMAGE;
    item.iItem = index;
    if (!::SendMessage(m_hWnd, LVM_GETITEMA, 0, (LPARAM)&item))
        return -1;
    return item.iImage;
}
