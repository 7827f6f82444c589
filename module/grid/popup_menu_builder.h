#pragma once
// PopupMenuBuilder turns a list of entries, each with a nesting level (from 1), a kind
// and a text, into a popup menu with sub-menus and tracks it at a screen point for an
// owner window. The caller gives no command ids: the k-th entry that takes an id
// sends the k-th id of a fixed list of ten, as WM_COMMAND to the owner, and the
// caller maps it back to an entry position. Entries after the tenth id are dropped,
// separators and sub-menus included.
#include "acad/ac_array.h"
#include "win/afxwin.h"
#include "win/menu.h"

#include <vector>

struct MenuEntry {
    // Kinds; every kind but the separator and the sub-menu takes an id.
    static constexpr int kItem = 1;
    static constexpr int kChecked = 2;
    // The checked radio item of a range of itself alone.
    static constexpr int kRadio = 3;
    static constexpr int kGrayed = 4;
    static constexpr int kSeparator = 5;
    // Begins a sub-menu with the entry's text; later entries one level deeper go in.
    static constexpr int kSubMenu = 6;
    // Ends a sub-menu: adds nothing and skips one id.
    static constexpr int kSubMenuEnd = 7;

    CString text;
    int kind = kItem;
};

// A CMenu over a popup menu, destroyed with the object.
class PopupMenu : public CMenu {
public:
    bool createPopup() { return CreatePopupMenu() != FALSE; }
};

class PopupMenuBuilder {
public:
    PopupMenuBuilder();
    virtual ~PopupMenuBuilder();
    PopupMenuBuilder(const PopupMenuBuilder&) = delete;
    PopupMenuBuilder& operator=(const PopupMenuBuilder&) = delete;

    // Builds a fresh menu from the entries (levels[i] is the level of entries[i]) and
    // tracks it with these TPM_... flags; the menus of an earlier show are released
    // first. The choice reaches the owner as WM_COMMAND; nothing waits for it.
    void show(UINT flags, int x, int y, CWnd* owner, const AcArray<int>& levels,
              const std::vector<MenuEntry>& entries);

private:
    void release();
    void build(const AcArray<int>& levels, const std::vector<MenuEntry>& entries);
    // The menu that takes an entry of this level; null when the entry is skipped.
    CMenu* addEntry(int level);
    void addItem(CMenu& target, const MenuEntry& entry);
    // The last sub-menu whose inner level is level, -1 when none.
    int findLevel(int level) const;

    PopupMenu* mRootMenu = nullptr;
    AcArray<PopupMenu*> mSubMenus;
    AcArray<int> mCommandIds;
    // State of one build.
    int mCurrentLevel = 1;
    int mIdPosition = -1;
    AcArray<int> mSubMenuLevels;
};
