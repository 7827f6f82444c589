// MacroData::reApply: the macros being edited are applied again, with the dialog's
// values, at members the user picks. The picks come first and change nothing; the
// drawing is changed only once every pick is made, in one transaction that a refused
// value undoes as a whole.
#include "acad/command_line.h"
#include "acad/database.h"
#include "acad/editor_view.h"
#include "acad/host_application_services.h"
#include "core/db_profile.h"
#include "core/dial_string.h"
#include "core/drawing_macro.h"
#include "core/macro_data.h"
#include "core/update_module.h"
#include "open_as.h"
#include "win/message_box.h"

namespace {

constexpr int kPickProfilePrompt = 1800;
constexpr int kNoProfileText = 1801;
constexpr int kNotReappliedText = 1802;

// The name and the number of base profiles of a macro of the drawing.
bool readMacro(AcDbDatabase& database, AcDbObjectId id, Qnd_String& name, int& profiles) {
    AcDbTransactionManager* manager = database.transactionManager();
    AcTransaction* tr = manager->startTransaction();
    const auto* dbMacro = openAs<Qnd_DbMacro>(tr, id, AcDb::kForRead);
    if (dbMacro) {
        name = dbMacro->macro()->name;
        profiles = dbMacro->mapBaseProfIds().length();
    }
    manager->endTransaction();
    return dbMacro != nullptr;
}

bool isProfile(AcDbDatabase& database, AcDbObjectId id) {
    AcDbTransactionManager* manager = database.transactionManager();
    AcTransaction* tr = manager->startTransaction();
    const bool profile = openAs<Qnd_DbProfile>(tr, id, AcDb::kForRead) != nullptr;
    manager->endTransaction();
    return profile;
}

// The user's new members of one macro, one for each of its base profiles; false when
// the user cancels.
bool pickMembers(AcDbDatabase& database, const Qnd_String& macroName, int count,
                 AcArray<AcDbObjectId>& members) {
    for (int k = 0; k < count; ++k) {
        Qnd_String prompt = dialString(kPickProfilePrompt);
        prompt += " " + Qnd_String(k + 1) + " (" + macroName + ")";
        AcDbObjectId picked;
        for (;;) {
            if (!acad::pickEntity(prompt.c_str(), picked))
                return false;
            if (isProfile(database, picked))
                break;
            acutPrintf("%s\n", dialString(kNoProfileText));
        }
        members.append(picked);
    }
    return true;
}

} // namespace

bool MacroData::reApply() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database || macroIds.isEmpty())
        return false;
    Qnd_Array<AcArray<AcDbObjectId>> bindings;
    for (AcDbObjectId id : macroIds) {
        Qnd_String name;
        int count = 0;
        if (!readMacro(*database, id, name, count))
            return false;
        HighlightObject(id);
        AcArray<AcDbObjectId> members;
        const bool picked = pickMembers(*database, name, count, members);
        UnHighlightObject(id);
        if (!picked)
            return false;
        bindings.append(members);
    }

    AcDbTransactionManager* manager = database->transactionManager();
    AcTransaction* tr = manager->startTransaction();
    bool ok = true;
    for (int m = 0; ok && m < macroIds.length(); ++m) {
        auto* dbMacro = openAs<Qnd_DbMacro>(tr, macroIds[m], AcDb::kForWrite);
        ok = dbMacro && dbMacro->setBaseProfIds(bindings[m]);
    }
    // The values the dialog shows, written once more into the modules at their new
    // place (what merged macros differ in stays each one's own).
    AcArray<int> kinds;
    kinds.append(kMacroItemCell);
    kinds.append(kMacroItemPattern);
    kinds.append(kMacroItemFlexFix);
    kinds.append(kMacroItemProfData);
    kinds.append(kMacroItemBoltData);
    kinds.append(kMacroItemArray);
    for (int t = 0; ok && t < tabs.length(); ++t) {
        AcArray<int> cells;
        for (int c = 0; c < tabs[t].cells.length(); ++c)
            cells.append(c);
        ok = UpdateModule(tabs[t].name, *this, kinds, cells);
    }
    if (!ok) {
        manager->abortTransaction();
        AfxMessageBox(dialString(kNotReappliedText), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    manager->endTransaction();
    for (AcDbObjectId id : macroIds)
        acad::logEditorEvent("reapplied " + std::to_string(id.asOldId()));
    return true;
}
