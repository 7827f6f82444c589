#include "grid/popup_menu_builder.h"

#include <algorithm>

PopupMenuBuilder::PopupMenuBuilder() {
    for (int id : {32811, 32812, 32816, 32817, 32818, 32800, 32801, 32802, 32803, 32804})
        mCommandIds.append(id);
}

PopupMenuBuilder::~PopupMenuBuilder() {
    release();
}

void PopupMenuBuilder::release() {
    // The root menu takes its sub-menus with it; destroying them again is harmless.
    delete mRootMenu;
    mRootMenu = nullptr;
    for (int i = 0; i < mSubMenus.length(); ++i)
        delete mSubMenus[i];
    mSubMenus.removeAll();
}

void PopupMenuBuilder::show(UINT flags, int x, int y, CWnd* owner, const AcArray<int>& levels,
                            const std::vector<MenuEntry>& entries) {
    release();
    mRootMenu = new PopupMenu;
    if (!mRootMenu->createPopup())
        return;
    build(levels, entries);
    mRootMenu->TrackPopupMenu(flags, x, y, owner, nullptr);
}

void PopupMenuBuilder::build(const AcArray<int>& levels, const std::vector<MenuEntry>& entries) {
    mCurrentLevel = 1;
    mIdPosition = -1;
    mSubMenuLevels.removeAll();
    // Lists of different lengths are a caller's slip: only the pairs that exist count.
    const int count = std::min(levels.length(), static_cast<int>(entries.size()));
    for (int i = 0; i < count; ++i) {
        if (CMenu* target = addEntry(levels[i]))
            addItem(*target, entries[static_cast<size_t>(i)]);
    }
}

CMenu* PopupMenuBuilder::addEntry(int level) {
    if (level < 1 || level > mCurrentLevel)
        return nullptr;
    if (level == 1) {
        mCurrentLevel = 1;
        return mRootMenu;
    }
    // Also at the current level the sub-menu is found by its level, not taken as the
    // last one created: after a deeper sub-menu has ended, entries of this level
    // belong to the sub-menu of this level again.
    int index = findLevel(level);
    if (index < 0)
        return nullptr;
    mCurrentLevel = level;
    return mSubMenus[index];
}

void PopupMenuBuilder::addItem(CMenu& target, const MenuEntry& entry) {
    if (mCommandIds.length() < mIdPosition + 2)
        return;
    switch (entry.kind) {
    case MenuEntry::kSubMenuEnd:
        ++mIdPosition;
        break;
    case MenuEntry::kSubMenu: {
        PopupMenu* sub = new PopupMenu;
        if (!sub->createPopup()) {
            delete sub;
            break;
        }
        // One level per sub-menu, at the same index.
        mSubMenus.append(sub);
        mSubMenuLevels.append(++mCurrentLevel);
        target.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub->m_hMenu), entry.text);
        break;
    }
    case MenuEntry::kSeparator:
        target.InsertMenu(static_cast<UINT>(-1), MF_BYPOSITION | MF_SEPARATOR);
        break;
    case MenuEntry::kItem:
    case MenuEntry::kChecked:
    case MenuEntry::kRadio:
    case MenuEntry::kGrayed: {
        const UINT id = static_cast<UINT>(mCommandIds[++mIdPosition]);
        const UINT state = entry.kind == MenuEntry::kChecked  ? MF_CHECKED
                           : entry.kind == MenuEntry::kGrayed ? MF_GRAYED
                                                              : 0;
        target.AppendMenu(MF_STRING | state, id, entry.text);
        if (entry.kind == MenuEntry::kRadio)
            target.CheckMenuRadioItem(id, id, id, MF_BYCOMMAND);
        break;
    }
    default:
        break;
    }
}

int PopupMenuBuilder::findLevel(int level) const {
    for (int i = mSubMenuLevels.length() - 1; i >= 0; --i)
        if (mSubMenuLevels[i] == level)
            return i;
    return -1;
}
