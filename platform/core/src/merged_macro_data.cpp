/*
 * Loads the tabs and names of a set of macros and copies them into the dialog's data. editMacros
 * relies on readMergedMacroTabs, which reads in a transaction of its own and writes its outputs
 * only on success, so a failed load leaves the dialog's data as it was.
 */
#include "core/merged_macro_data.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/drawing_macro.h"
#include "core/drawing_macro_data.h"
#include "core/macro_filters.h"
#include "core/macro_tab_merge.h"
#include "macro_lookup.h"

void mergeMacroTabs(Qnd_Array<MacroTabData>& into, const Qnd_Array<MacroTabData>& other) {
    mergeItemsByName(into, other, mergeMacroTab);
}

bool readMergedMacroTabs(const AcArray<AcDbObjectId>& ids, Qnd_Array<MacroTabData>& tabs,
                         Qnd_StringArray& names) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database || ids.isEmpty())
        return false;
    AcDbTransactionManager* manager = database->transactionManager();
    AcTransaction* tr = manager->startTransaction();
    MacroData read;
    const bool ok = getMacroData(ids, read, tr) == Acad::eOk;
    // Ended before the result is tested, so that a failed read leaves no transaction open.
    manager->endTransaction();
    if (!ok)
        return false;
    tabs = read.tabs;
    names = read.macroNames;
    return true;
}

bool editMacros(MacroData& data, const AcArray<AcDbObjectId>& ids) {
    Qnd_Array<MacroTabData> tabs;
    Qnd_StringArray names;
    if (!readMergedMacroTabs(ids, tabs, names))
        return false;
    data.tabs = tabs;
    data.macroIds = ids;
    data.filterMacroIds = ids;
    data.macroNames = names;
    fillMacroFilterItems(data, names);
    // Both indexes lie one past the end of their list: with 3 ids, secondFilterIndex is 3.
    data.firstFilterIndex = data.groupNames.length();
    data.secondFilterIndex = ids.length();
    return true;
}
