// The grid window's context menu: entries of the kinds given, built with the popup
// menu builder at a right click, and the action of the chosen entry. Also the
// re-locking of a check-box link when the user toggles a box.
#include "grid/qnd_spread.h"

#include "core/dial_string.h"
#include "grid/popup_menu_builder.h"
#include "grid/spread_notification.h"
#include "win/cursor.h"

#include <vector>

namespace {

// The ids that the popup menu builder hands out, in its order: the item at position
// p (counting items only) sends the p-th.
constexpr UINT kMenuIds[] = {32811, 32812, 32816, 32817, 32818, 32800, 32801, 32802, 32803, 32804};

// 0 means that a kind has no text. The separator gets 0 too, which is why OnRButtonUp has to test
// for it before asking here.
int textOf(int kind) {
    switch (kind) {
    case kSpreadMenuCopy:
        return 1154;
    case kSpreadMenuPaste:
        return 1155;
    case kSpreadMenuInsertRow:
        return 774;
    case kSpreadMenuDeleteRow:
        return 775;
    case kSpreadMenuInsertColumn:
        return 1156;
    case kSpreadMenuDeleteColumn:
        return 1157;
    case kSpreadMenuCheckAll:
        return 1400;
    case kSpreadMenuUncheckAll:
        return 1401;
    default:
        return 0;
    }
}

} // namespace

// The old builder is deleted first, so the menu can be set again; the order of kinds is the order
// of the entries.
void Qnd_Spread::setContextMenu(const AcArray<int>& kinds) {
    delete mContextMenu;
    mContextMenu = new PopupMenuBuilder;
    mMenuKinds = kinds;
}

// mMenuKinds stays filled; the null builder alone keeps OnRButtonUp from showing a menu.
void Qnd_Spread::deleteContextMenu() {
    delete mContextMenu;
    mContextMenu = nullptr;
}

void Qnd_Spread::OnRButtonUp(UINT flags, CPoint point) {
    if (mContextMenu && !mMenuKinds.isEmpty()) {
        AcArray<int> levels;
        std::vector<MenuEntry> entries;
        for (int i = 0; i < mMenuKinds.length(); ++i) {
            int kind = mMenuKinds[i];
            MenuEntry entry;
            if (kind == kSpreadMenuSeparator) {
                entry.kind = MenuEntry::kSeparator;
            } else if (textOf(kind)) {
                entry.kind = MenuEntry::kItem;
                entry.text = dialString(textOf(kind));
            } else {
                continue;
            }
            // levels and entries grow together, one each per menu line, so both keep the same
            // length and indexes.
            levels.append(1);
            entries.push_back(entry);
        }
        // show gets the cursor's screen position; point is relative to the grid's client area.
        POINT cursor{};
        GetCursorPos(&cursor);
        mContextMenu->show(0, cursor.x, cursor.y, this, levels, entries);
    }
    TSpread::OnRButtonUp(flags, point);
}

// position counts without separators: for Copy, separator, Paste, position 1 is Paste.
void Qnd_Spread::runMenuAction(int position) {
    AcArray<int> items;
    for (int i = 0; i < mMenuKinds.length(); ++i)
        if (mMenuKinds[i] != kSpreadMenuSeparator)
            items.append(mMenuKinds[i]);
    // kMenuIds has ten ids whatever the menu's length, so a position may lie past its last item.
    if (position < 0 || position >= items.length())
        return;
    switch (items[position]) {
    case kSpreadMenuCopy:
        ClipboardCopy();
        break;
    case kSpreadMenuPaste:
        ClipboardPaste();
        break;
    // A row goes in without asking for a name, while a column asks for its header; both request
    // the neighbour's format.
    case kSpreadMenuInsertRow:
        insertRow(getSelectedRow(), false, true);
        break;
    case kSpreadMenuDeleteRow:
        deleteSelectedRow();
        break;
    case kSpreadMenuInsertColumn:
        insertColumn(getSelectedCol(), true, true);
        break;
    case kSpreadMenuDeleteColumn:
        deleteColumn(getSelectedCol());
        break;
    case kSpreadMenuCheckAll:
        setCheckInSelection(true);
        break;
    case kSpreadMenuUncheckAll:
        setCheckInSelection(false);
        break;
    default:
        break;
    }
}

BOOL Qnd_Spread::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    for (int position = 0; position < int(std::size(kMenuIds)); ++position)
        if (kMenuIds[position] == id)
            runMenuAction(position);
    UINT code = HIWORD(wParam);
    // The link is live once linkCheckColumn has stored two columns from 1 up.
    if (mCheckColumn >= 1 && mTargetColumn >= 1 &&
        (code == SPREAD_CMD_BUTTONCLICKED || code == SPREAD_CMD_BUTTONCLICKEDKEY)) {
        int column = 0, row = 0;
        getActiveCell(column, row);
        if (column == mCheckColumn) {
            // The lock is brought up to date before the move, so the target cell already has its
            // new state when it becomes active.
            applyCheckLock(mCheckColumn, mTargetColumn, row);
            SetActiveCell(mTargetColumn, row);
        }
    }
    return TSpread::OnCommand(wParam, lParam);
}
