/*
 * Edits one array of a tab in the array dialog and passes the states before and after to
 * applyTabDifferences.
 */
#include "macro/tab_page_array.h"

#include "acad/command_line.h"
#include "macro/dlg_array.h"
#include "macro/macro_dlg_owner.h"
#include "macro/tab_page_apply.h"

bool openArrayDialog(CWnd* page, MacroTabData* tab, int index) {
    acedPostCommand("CANCELCMD");
    if (!page || !tab || index < 0 || index >= tab->arrays.length())
        return false;
    AcArray<AcDbObjectId> ids;
    getOwnerMacroIds(page, ids);
    // Must be copied before the dialog gets the tab's own array.
    const MacroTabData before = *tab;
    if (!StartArrayDlg(tab->arrays[index], ids, tab->name))
        return false;
    // The result is dropped: true means confirmed, even when the drawing refused the change.
    applyTabDifferences(page, tab->name, before, *tab);
    return true;
}

bool openArrayDialogForButton(CWnd* page, MacroTabData* tab, int ref) {
    int index = 0;
    if (!tab || !tab->findArrayWithBtnId(ref, index))
        return false;
    return openArrayDialog(page, tab, index);
}
