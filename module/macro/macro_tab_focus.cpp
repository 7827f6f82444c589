/*
 * Remembers where the focus stood on each tab's page and puts it back. The list finds a tab's
 * record by name and leaves the work to it: save sorts the focus into a zone and stores what that
 * zone needs, and restore branches on the stored zone. Fields that belong to another zone keep
 * older values, so zone has to be looked at before any of them.
 */
#include "macro/macro_tab_focus.h"

#include "designer/dlg_designer_data.h"
#include "grid/qnd_spread.h"
#include "macro/focus_zones.h"
#include "win/afxwin.h"

namespace {

// The top-level window a window belongs to.
HWND rootOf(HWND hwnd) {
    // The style test matters because GetParent gives a popup's owner. Without it the climb would
    // go on from a modal dialog to the host behind it, and the two would seem to be one window.
    while (hwnd && (::GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) && ::GetParent(hwnd))
        hwnd = ::GetParent(hwnd);
    return hwnd;
}

bool focusOnPage(CWnd* page) {
    HWND focus = ::GetFocus();
    return focus && (focus == page->m_hWnd || ::IsChild(page->m_hWnd, focus));
}

} // namespace

MacroTabFocus::MacroTabFocus() = default;
MacroTabFocus::MacroTabFocus(const MacroTabFocus& other) = default;
MacroTabFocus& MacroTabFocus::operator=(const MacroTabFocus& other) = default;
MacroTabFocus::~MacroTabFocus() = default;

bool MacroTabFocus::save(CWnd* page, Qnd_Spread* grid, Qnd_DlgDesignerData* templ) {
    if (!page)
        return false;
    // Cleared first, so a save made while the focus is elsewhere forgets the earlier place. A null
    // page returned above and left the record alone.
    zone = kNone;
    if (grid && grid->isCreated() && grid->focusIsGrid() && focusOnPage(page)) {
        zone = kGridCell;
        column = grid->getSelectedCol();
        row = grid->getSelectedRow();
        return true;
    }
    const int id = getFocusedCtrlId(page);
    if (id == 0)
        return false;
    controlId = id;
    // Set as the fallback: when the selection of a template edit cannot be read, the control is
    // still remembered by its id.
    zone = kControl;
    if (templ && templ->isTypeBoltCount(id) &&
        getSetEditSelection(templ, id, true, selectionStart, selectionEnd))
        zone = kTemplateEdit;
    return false;
}

bool MacroTabFocus::restore(CWnd* page, Qnd_Spread* grid, Qnd_DlgDesignerData* templ) {
    if (!page || zone == kNone)
        return false;
    // A modal sub-dialog over the host holds the focus; pulling it back behind the
    // sub-dialog would let its keys change the page.
    HWND focus = ::GetFocus();
    // A null focus, as when another application is active, does not stop the restore.
    if (focus && rootOf(focus) != rootOf(page->m_hWnd))
        return false;
    switch (zone) {
    case kGridCell:
        if (!grid || !grid->isCreated())
            return false;
        grid->SetFocus();
        grid->setSelection(column, row, column, row);
        return true;
    case kTemplateEdit:
        getSetEditSelection(templ, controlId, false, selectionStart, selectionEnd);
        return true;
    default:
        focusCtrlSelectAll(page, controlId);
        return true;
    }
}

MacroTabFocusList::MacroTabFocusList() = default;
MacroTabFocusList::~MacroTabFocusList() = default;

bool MacroTabFocusList::find(const Qnd_String& tabName, int& index) const {
    for (int i = 0; i < length(); ++i) {
        if ((*this)[i].tabName.equal(tabName, false)) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool MacroTabFocusList::save(CWnd* page, const Qnd_String& tabName, Qnd_Spread* grid,
                             Qnd_DlgDesignerData* templ) {
    int index = -1;
    if (!find(tabName, index)) {
        // The new record starts with zone kNone and is added even if the save below finds no focus
        // to store. In a list of two it gets index 2, and later saves for that tab overwrite it in
        // place.
        MacroTabFocus record;
        record.tabName = tabName;
        append(record);
        index = length() - 1;
    }
    (*this)[index].save(page, grid, templ);
    return true;
}

bool MacroTabFocusList::restore(CWnd* page, const Qnd_String& tabName, Qnd_Spread* grid,
                                Qnd_DlgDesignerData* templ) {
    int index = -1;
    if (!find(tabName, index))
        return false;
    (*this)[index].restore(page, grid, templ);
    return true;
}
