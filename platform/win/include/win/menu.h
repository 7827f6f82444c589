#pragma once
// Menus: popup menus behind HMENU handles, their items (command items, sub-menus,
// separators) with check and gray states, and CMenu over them.
//
// Handles are keys into the menu table and are never reused; a destroyed menu is
// invalid at once and every call with it fails quietly. DestroyMenu also destroys
// the sub-menus that the menu holds, as the platform does.
//
// TrackPopupMenu is where a person chooses: it asks the scripted user (see
// win::askPopupMenu), which sees the enabled command items of the menu and its
// sub-menus in order. The chosen command is posted to the owner as WM_COMMAND
// (notification code 0, the command id, no control), or returned with
// TPM_RETURNCMD.
#include <string>

#include "win/cstring.h"
#include "win/types.h"

class CWnd;

#define MF_STRING 0x0000
#define MF_ENABLED 0x0000
#define MF_UNCHECKED 0x0000
#define MF_BYCOMMAND 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800
#define MFT_RADIOCHECK 0x0200

#define TPM_LEFTBUTTON 0x0000
#define TPM_LEFTALIGN 0x0000
#define TPM_TOPALIGN 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008
#define TPM_VCENTERALIGN 0x0010
#define TPM_BOTTOMALIGN 0x0020
#define TPM_NONOTIFY 0x0080
#define TPM_RETURNCMD 0x0100

HMENU CreatePopupMenu();
HMENU CreateMenu();
// Destroys the menu and every sub-menu it holds; false for a bad handle.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// flags: MF_STRING, MF_POPUP (idOrPopup is then the sub-menu's HMENU) or
// MF_SEPARATOR, with MF_CHECKED, MF_GRAYED, MF_DISABLED. A sub-menu belongs to one
// menu only.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
// Before the item at position (MF_BYPOSITION; (UINT)-1 or the item count appends) or
// before the item with that command (MF_BYCOMMAND, searched in sub-menus too).
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// The previous check state (MF_CHECKED or MF_UNCHECKED); (DWORD)-1 when no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
// The previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED); -1 when no such item.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Checks item check with a radio mark and unchecks the other items from first to last
// (by command or by position) in the menu that holds first; false when first, last or
// check is not there.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);

// -1 for a bad handle.
int GetMenuItemCount(HMENU menu);
// The command of the item at the position: (UINT)-1 for a sub-menu or no item, 0 for
// a separator.
UINT GetMenuItemID(HMENU menu, int position);
// The item's flags (MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_SEPARATOR, MF_POPUP,
// MFT_RADIOCHECK); for a sub-menu the item count in the high byte. (UINT)-1 when no
// such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Copies the item's text (at most maxCount - 1 bytes and a zero); returns its length,
// with no buffer the whole length. 0 when no such item.
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags);
// The sub-menu at the position; null when that item is none.
HMENU GetSubMenu(HMENU menu, int position);

// Shows the menu at the screen point for the owner. Without TPM_RETURNCMD: true once
// the menu was tracked (chosen or dismissed), the choice posted to the owner. With
// it: the command chosen, 0 when dismissed. False (0) for a bad menu or owner.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT rect);

namespace win {

// Menus alive in the table, for tests that look for leaks.
std::size_t liveMenuCount();

} // namespace win

// Owns the menu it holds: destroying the object destroys the menu.
class CMenu {
public:
    CMenu() = default;
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }

    // False when the object already holds a menu.
    BOOL CreatePopupMenu();
    BOOL CreateMenu();
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();

    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL DeleteMenu(UINT position, UINT flags);
    UINT CheckMenuItem(UINT item, UINT flags);
    UINT EnableMenuItem(UINT item, UINT flags);
    BOOL CheckMenuRadioItem(UINT first, UINT last, UINT check, UINT flags);
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);
};
