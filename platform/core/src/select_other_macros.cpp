/*
 * Lets the user add macros to the set being edited by picking them in the drawing, then hands the
 * enlarged list to editMacros. The starting set is the filtered list, or the full one when the
 * filter is empty, and its members stay highlighted until picking ends. A pick that is no macro or
 * is already in the set gets a message, and picking goes on.
 */
#include "core/select_other_macros.h"

#include "acad/command_line.h"
#include "acad/database.h"
#include "acad/editor_view.h"
#include "acad/host_application_services.h"
#include "core/dial_string.h"
#include "core/drawing_macro.h"
#include "core/merged_macro_data.h"
#include "open_as.h"

namespace {

constexpr int kPickMacroPrompt = 1804;
constexpr int kNoMacroText = 1805;
constexpr int kAlreadyEditedText = 1809;

bool isMacroOfDrawing(AcDbObjectId id) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database)
        return false;
    AcDbTransactionManager* manager = database->transactionManager();
    AcTransaction* tr = manager->startTransaction();
    const bool macro = openAs<Qnd_DbMacro>(tr, id, AcDb::kForRead) != nullptr;
    manager->endTransaction();
    return macro;
}

} // namespace

bool SelectOtherMacros(MacroData& data) {
    AcArray<AcDbObjectId> ids = data.filterMacroIds.isEmpty() ? data.macroIds : data.filterMacroIds;
    for (AcDbObjectId id : ids)
        HighlightObject(id);
    const int before = ids.length();
    AcDbObjectId picked;
    while (acad::pickEntity(dialString(kPickMacroPrompt), picked)) {
        if (!isMacroOfDrawing(picked)) {
            acutPrintf("%s\n", dialString(kNoMacroText));
            continue;
        }
        if (ids.contains(picked)) {
            acutPrintf("%s\n", dialString(kAlreadyEditedText));
            continue;
        }
        ids.append(picked);
        HighlightObject(picked);
    }
    for (AcDbObjectId id : ids)
        UnHighlightObject(id);
    // Picks only ever append, so an equal length means nothing was added and editMacros is not
    // called.
    if (ids.length() == before)
        return false;
    return editMacros(data, ids);
}
