// The menu table, the menu functions and CMenu.
#include "win/menu.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "win/cwnd.h"
#include "win/message_loop.h"
#include "win/scripted_user.h"
#include "win/window.h"

namespace {

// One entry of a menu, of three kinds. A non-null popup makes it a sub-menu entry, whose id stays
// 0; a separator starts with no id and no text; anything else is a command.
struct MenuItem {
    UINT flags = 0; // MF_... state and kind bits, MFT_RADIOCHECK
    UINT id = 0;
    HMENU popup = nullptr;
    std::string text;
};

// A menu can sit in one holder at most: makeItem refuses a sub-menu whose holder is set, and
// DestroyMenu uses the link to find the list it must leave.
struct Menu {
    std::vector<MenuItem> items;
    HMENU holder = nullptr; // the menu that holds this one as a sub-menu
};

struct MenuTable {
    // Adding or erasing other entries leaves the address of a Menu in this map unchanged, so
    // pointers from find stay good until that very menu is destroyed.
    std::unordered_map<std::uintptr_t, Menu> menus;
    // Counts up and is not wound back, so the handle of a destroyed menu finds nothing instead of
    // some newer menu.
    std::uintptr_t next = 0x20000;
};

// Never destroyed: objects with static lifetime may still destroy their menus while
// the process exits.
MenuTable& table() {
    static MenuTable* t = new MenuTable;
    return *t;
}

std::uintptr_t key(HMENU m) {
    return reinterpret_cast<std::uintptr_t>(m);
}

// Doubles as the validity test for handles: null, destroyed and foreign ones all give nullptr,
// since the keys start at 0x20000.
Menu* find(HMENU m) {
    auto& menus = table().menus;
    auto it = menus.find(key(m));
    return it == menus.end() ? nullptr : &it->second;
}

HMENU create() {
    auto& t = table();
    std::uintptr_t k = t.next++;
    // Indexing alone makes the entry, an empty menu without a holder.
    t.menus[k];
    return reinterpret_cast<HMENU>(k);
}

// The state bits an item keeps from a caller's flags. Lookup bits such as MF_BYPOSITION are masked
// off in makeItem, so GetMenuState does not hand them back.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MFT_RADIOCHECK;

// Where an item is: its menu and position.
struct ItemRef {
    // Use a found item before the list changes: an insertion or removal can shift the position,
    // and destroying the menu leaves the pointer dangling.
    Menu* menu = nullptr;
    HMENU handle = nullptr;
    size_t position = 0;
    explicit operator bool() const { return menu != nullptr; }
    MenuItem& item() const { return menu->items[position]; }
};

// Searches depth first in item order, and the first match wins. With items 10, a sub-menu holding
// 20, and another 20, the id 20 gives position 0 of the sub-menu, not position 2 here. The result
// carries the handle of the menu that really holds the item.
ItemRef byCommand(HMENU handle, UINT id) {
    Menu* m = find(handle);
    if (!m)
        return {};
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        // A sub-menu entry is not compared itself, only searched, so looking for id 0 does not
        // stop at it.
        if (it.popup) {
            if (ItemRef inner = byCommand(it.popup, id))
                return inner;
        } else if (!(it.flags & MF_SEPARATOR) && it.id == id) {
            return {m, handle, i};
        }
    }
    return {};
}

// Finds by command unless MF_BYPOSITION is given. A position counts in this menu alone, while a
// command is also looked for in its sub-menus.
ItemRef locate(HMENU handle, UINT item, UINT flags) {
    if (!(flags & MF_BYPOSITION))
        return byCommand(handle, item);
    Menu* m = find(handle);
    if (!m || item >= m->items.size())
        return {};
    return {m, handle, item};
}

// Builds an item from the flags of AppendMenu and InsertMenu; false when a sub-menu is
// no menu or is held by another menu already.
bool makeItem(HMENU target, UINT flags, UINT_PTR idOrPopup, LPCSTR text, MenuItem& out) {
    out.flags = flags & (kStateBits | MF_POPUP | MF_SEPARATOR);
    // A separator is settled first, so text, id and MF_POPUP given along with it are ignored.
    if (flags & MF_SEPARATOR) {
        out.flags = MF_SEPARATOR;
        return true;
    }
    out.text = text ? text : "";
    if (flags & MF_POPUP) {
        HMENU sub = reinterpret_cast<HMENU>(idOrPopup);
        Menu* m = find(sub);
        // The last test keeps a menu from being put directly into itself, which would send
        // byCommand and collectCommands round without end.
        if (!m || m->holder || sub == target)
            return false;
        out.popup = sub;
        return true;
    }
    out.id = static_cast<UINT>(idOrPopup);
    return true;
}

// Positions past the end are clamped, which is why callers pass SIZE_MAX to append.
BOOL insertItem(HMENU menu, size_t position, MenuItem item) {
    Menu* m = find(menu);
    if (!m)
        return FALSE;
    // The lookup needs no null test because makeItem has just found this sub-menu. The holder is
    // the menu that gets the item, which for InsertMenu by command may lie deeper than the one the
    // caller named.
    if (item.popup)
        find(item.popup)->holder = menu;
    position = std::min(position, m->items.size());
    m->items.insert(m->items.begin() + (std::ptrdiff_t)position, std::move(item));
    return TRUE;
}

// Flattens the menu into the commands that can be chosen, in item order. A greyed or disabled
// sub-menu entry hides everything below it, even commands that are enabled themselves.
void collectCommands(HMENU handle, std::vector<std::pair<UINT, std::string>>& out) {
    Menu* m = find(handle);
    if (!m)
        return;
    for (const MenuItem& it : m->items) {
        if (it.flags & (MF_GRAYED | MF_DISABLED))
            continue;
        if (it.popup)
            collectCommands(it.popup, out);
        else if (!(it.flags & MF_SEPARATOR))
            out.emplace_back(it.id, it.text);
    }
}

} // namespace

HMENU CreatePopupMenu() {
    return create();
}
HMENU CreateMenu() {
    return create();
}

// Destroys the menu with all its sub-menus; FALSE for a handle that is no menu, such as one
// destroyed before.
BOOL DestroyMenu(HMENU menu) {
    Menu* m = find(menu);
    if (!m)
        return FALSE;
    // The items are moved out because the table entry goes before the sub-menus do. Each sub-menu
    // then finds no holder when its turn comes, so nothing edits the list while the loop below
    // walks it.
    std::vector<MenuItem> items = std::move(m->items);
    // A sub-menu destroyed on its own leaves its holder's list.
    if (Menu* holder = find(m->holder))
        std::erase_if(holder->items, [&](const MenuItem& it) { return it.popup == menu; });
    table().menus.erase(key(menu));
    for (const MenuItem& it : items)
        if (it.popup)
            DestroyMenu(it.popup);
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    return find(menu) != nullptr;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    MenuItem item;
    // Everything that can fail is tested before the list is touched, so a refused call leaves the
    // menu as it was.
    if (!find(menu) || !makeItem(menu, flags, idOrPopup, text, item))
        return FALSE;
    return insertItem(menu, SIZE_MAX, std::move(item));
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    MenuItem item;
    if (!find(menu) || !makeItem(menu, flags, idOrPopup, text, item))
        return FALSE;
    // By position, -1 appends and the item count is still allowed: with three items 0 to 3 are
    // accepted and 4 is refused.
    if (flags & MF_BYPOSITION) {
        if (position == (UINT)-1)
            return insertItem(menu, SIZE_MAX, std::move(item));
        if (position > find(menu)->items.size())
            return FALSE;
        return insertItem(menu, position, std::move(item));
    }
    // By command, the new item goes in front of the one found, in whichever sub-menu that lies.
    ItemRef at = byCommand(menu, position);
    if (!at)
        return FALSE;
    return insertItem(at.handle, at.position, std::move(item));
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    ItemRef at = locate(menu, position, flags);
    if (!at)
        return FALSE;
    // Read before the erase, which destroys the item.
    HMENU popup = at.item().popup;
    at.menu->items.erase(at.menu->items.begin() + (std::ptrdiff_t)at.position);
    if (popup) {
        // The entry has already left the list, so the link is cleared and DestroyMenu has no
        // holder to tidy. The sub-menu must still exist, as DestroyMenu takes a dead one out of
        // its holder's items.
        find(popup)->holder = nullptr;
        DestroyMenu(popup);
    }
    return TRUE;
}

// Sets or clears the check mark alone and returns its earlier state, MF_CHECKED or 0; (DWORD)-1
// means no such item. The radio bit stays as it is.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    ItemRef at = locate(menu, item, flags);
    if (!at)
        return (DWORD)-1;
    MenuItem& it = at.item();
    DWORD old = it.flags & MF_CHECKED;
    it.flags = (it.flags & ~(UINT)MF_CHECKED) | (flags & MF_CHECKED);
    return old;
}

// Both bits are replaced together, so flags with neither of them enable the item. The earlier bits
// are returned, or -1 when the item is not found.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    ItemRef at = locate(menu, item, flags);
    if (!at)
        return -1;
    MenuItem& it = at.item();
    BOOL old = (BOOL)(it.flags & (MF_GRAYED | MF_DISABLED));
    it.flags = (it.flags & ~(UINT)(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return old;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    ItemRef from = locate(menu, first, flags);
    if (!from)
        return FALSE;
    // The other two are looked up from the menu that holds the first, so an equal id elsewhere
    // cannot win. They may still turn up in a sub-menu of it, hence the test that all three share
    // one menu.
    ItemRef to = locate(from.handle, last, flags);
    ItemRef mark = locate(from.handle, check, flags);
    if (!to || !mark || to.menu != from.menu || mark.menu != from.menu)
        return FALSE;
    // The ends may come in either order.
    size_t lo = std::min(from.position, to.position), hi = std::max(from.position, to.position);
    if (mark.position < lo || mark.position > hi)
        return FALSE;
    for (size_t i = lo; i <= hi; ++i) {
        MenuItem& it = from.menu->items[i];
        if (it.popup || (it.flags & MF_SEPARATOR))
            continue;
        it.flags &= ~(UINT)(MF_CHECKED | MFT_RADIOCHECK);
        if (i == mark.position)
            it.flags |= MF_CHECKED | MFT_RADIOCHECK;
    }
    return TRUE;
}

int GetMenuItemCount(HMENU menu) {
    Menu* m = find(menu);
    return m ? (int)m->items.size() : -1;
}

// A sub-menu entry gives (UINT)-1, like a bad position, while a separator gives its id of 0.
UINT GetMenuItemID(HMENU menu, int position) {
    Menu* m = find(menu);
    if (!m || position < 0 || (size_t)position >= m->items.size())
        return (UINT)-1;
    const MenuItem& it = m->items[(size_t)position];
    return it.popup ? (UINT)-1 : it.id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    ItemRef at = locate(menu, item, flags);
    if (!at)
        return (UINT)-1;
    const MenuItem& it = at.item();
    if (!it.popup)
        return it.flags;
    // The number of items goes into bits 8 to 15: a sub-menu of three adds 0x300. Capping at 255
    // keeps it from spilling into higher bits.
    return it.flags | ((UINT)std::min(GetMenuItemCount(it.popup), 255) << 8);
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags) {
    ItemRef at = locate(menu, item, flags);
    if (!at)
        return 0;
    const std::string& text = at.item().text;
    // Without a buffer the full length is returned, terminator not counted; CMenu::GetMenuString
    // sizes its buffer this way.
    if (!buffer || maxCount <= 0)
        return (int)text.size();
    // maxCount includes the terminator: "Open" with room for 3 becomes "Op", and 2 is returned.
    size_t n = std::min(text.size(), (size_t)maxCount - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return (int)n;
}

HMENU GetSubMenu(HMENU menu, int position) {
    Menu* m = find(menu);
    if (!m || position < 0 || (size_t)position >= m->items.size())
        return nullptr;
    return m->items[(size_t)position].popup;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, LPCRECT) {
    if (!find(menu) || !IsWindow(owner))
        return FALSE;
    win::PopupMenuRequest request;
    request.owner = owner;
    request.x = x;
    request.y = y;
    request.menu = menu;
    request.flags = flags;
    collectCommands(menu, request.items);
    // Zero counts as no choice. A chosen command is either returned at once or posted, in which
    // case the owner handles it from the message loop after this call has ended.
    UINT command = win::askPopupMenu(request);
    if (flags & TPM_RETURNCMD)
        return (BOOL)command;
    if (command)
        PostMessage(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    return TRUE;
}

namespace win {

// Sub-menus count too, since each has its own entry in the table.
std::size_t liveMenuCount() {
    return table().menus.size();
}

} // namespace win

// CMenu

CMenu::~CMenu() {
    DestroyMenu();
}

BOOL CMenu::CreatePopupMenu() {
    // The test comes first so that no menu is made that this object could not hold.
    return !m_hMenu && Attach(::CreatePopupMenu());
}
BOOL CMenu::CreateMenu() {
    return !m_hMenu && Attach(::CreateMenu());
}

BOOL CMenu::DestroyMenu() {
    // Detaching first leaves the object empty and ready for another menu, whatever the destruction
    // returns.
    return m_hMenu && ::DestroyMenu(Detach());
}

BOOL CMenu::Attach(HMENU menu) {
    if (m_hMenu || !IsMenu(menu))
        return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach() {
    // From here the caller owns the menu; the destructor no longer destroys it.
    HMENU m = m_hMenu;
    m_hMenu = nullptr;
    return m;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    // The leading :: picks the global function; without it the method would call itself. An empty
    // CMenu passes null, which the global functions refuse.
    return ::AppendMenu(m_hMenu, flags, idOrPopup, text);
}
BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    return ::InsertMenu(m_hMenu, position, flags, idOrPopup, text);
}
BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    return ::DeleteMenu(m_hMenu, position, flags);
}
UINT CMenu::CheckMenuItem(UINT item, UINT flags) {
    return (UINT)::CheckMenuItem(m_hMenu, item, flags);
}
UINT CMenu::EnableMenuItem(UINT item, UINT flags) {
    return (UINT)::EnableMenuItem(m_hMenu, item, flags);
}
BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT check, UINT flags) {
    return ::CheckMenuRadioItem(m_hMenu, first, last, check, flags);
}
int CMenu::GetMenuItemCount() const {
    return ::GetMenuItemCount(m_hMenu);
}
UINT CMenu::GetMenuItemID(int position) const {
    return ::GetMenuItemID(m_hMenu, position);
}
UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    return ::GetMenuState(m_hMenu, item, flags);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
    // Asks for the length first, then for the text with one more byte for the terminator. An item
    // that is not found gives length 0 and leaves text empty.
    int n = ::GetMenuString(m_hMenu, item, nullptr, 0, flags);
    std::string buffer((size_t)n + 1, '\0');
    n = ::GetMenuString(m_hMenu, item, buffer.data(), n + 1, flags);
    text = CString(buffer.c_str(), n);
    return n;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
    // A null owner becomes a null window, and the call then fails.
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, rect);
}
