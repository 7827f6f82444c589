/*
 * Reaches the macro dialog host from one of its pages and passes a single request on to it; the
 * helpers all go through getMacroDlgOwner and turn a missing host into null or false.
 */
#include "macro/macro_dlg_owner.h"

#include "core/dlg_owner.h"
#include "core/macro_data.h"

MacroDlgOwner* getMacroDlgOwner(CWnd* page) {
    return dynamic_cast<MacroDlgOwner*>(getDlgOwner(page));
}

MacroTabData* getOwnerTab(CWnd* page, int tabIndex) {
    MacroDlgOwner* owner = getMacroDlgOwner(page);
    return owner ? owner->getTabData(tabIndex) : nullptr;
}

MacroData* getOwnerMacroData(CWnd* page) {
    MacroDlgOwner* owner = getMacroDlgOwner(page);
    return owner ? owner->getMacroData() : nullptr;
}

MacroTabFocusList* getOwnerFocusList(CWnd* page) {
    MacroDlgOwner* owner = getMacroDlgOwner(page);
    return owner ? owner->getFocusList() : nullptr;
}

bool getOwnerMacroIds(CWnd* page, AcArray<AcDbObjectId>& ids) {
    // Emptied before the lookup, so a failure, for want of a host or of its macro data, cannot
    // leave ids from an earlier call.
    ids.setLogicalLength(0);
    MacroData* data = getOwnerMacroData(page);
    if (!data)
        return false;
    ids = data->macroIds;
    return true;
}

bool closeOwner(CWnd* page) {
    MacroDlgOwner* owner = getMacroDlgOwner(page);
    if (!owner)
        return false;
    owner->close();
    return true;
}
