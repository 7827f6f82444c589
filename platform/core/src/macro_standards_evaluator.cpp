// MacroData::loadFromStandards and the evaluation the module lends it.
#include "core/macro_standards_evaluator.h"

#include "acad/command_line.h"
#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/dial_string.h"
#include "core/document_settings.h"
#include "core/drawing_macro_data.h"
#include "core/macro_filters.h"
#include "open_as.h"
#include "win/message_box.h"

namespace {

constexpr int kNoStandardText = 1803;
constexpr int kNotEvaluatedText = 1806;

MacroStandardsEvaluator gEvaluator = nullptr;

// A failed evaluation: always on the command line, in a box only when the document
// wants evaluation failures shown.
void reportFailure(const Qnd_String& standard, const Qnd_String& macroName) {
    const Qnd_String text =
        Qnd_String(dialString(kNotEvaluatedText)) + " " + macroName + ": " + standard + ".";
    acutPrintf("*Error* %s\n", text.c_str());
    if (Qnd_DocSettings::current().standardsMessages())
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

enum class Loaded { kOk, kFailed, kNoStandard };

// Every standard the macro's settings name, evaluated for it; then the values its own
// macro data took put into the drawing as well.
Loaded loadMacro(Qnd_DbMacro& dbMacro, AcTransaction* tr, int& named) {
    const MacroSettingsData* settings = dbMacro.settings();
    if (!settings)
        return Loaded::kNoStandard;
    const TabMappingData& mapping = settings->mappingPart;
    MacroData own;
    if (getMacroData(&dbMacro, own, tr) != Acad::eOk)
        return Loaded::kFailed;
    const int before = named;
    for (int i = 0; i < mapping.sheetNames.length(); ++i) {
        const Qnd_String key = mapping.getMapping(mapping.sheetNames[i], i);
        if (mapping.sheetNames[i].isEmpty() || key.isEmpty())
            continue;
        ++named;
        if (!gEvaluator(&dbMacro, mapping.sheetNames[i], key, own, tr)) {
            reportFailure(mapping.sheetNames[i], dbMacro.macro()->name);
            return Loaded::kFailed;
        }
    }
    if (named == before)
        return Loaded::kNoStandard;
    return setMacroData(&dbMacro, own, tr) == Acad::eOk ? Loaded::kOk : Loaded::kFailed;
}

} // namespace

void setMacroStandardsEvaluator(MacroStandardsEvaluator evaluator) {
    gEvaluator = evaluator;
}

MacroStandardsEvaluator macroStandardsEvaluator() {
    return gEvaluator;
}

bool MacroData::loadFromStandards() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!gEvaluator) {
        acutPrintf("*Error* No evaluation of standards is available.\n");
        return false;
    }
    if (!database || macroIds.isEmpty())
        return false;
    AcDbTransactionManager* manager = database->transactionManager();
    AcTransaction* tr = manager->startTransaction();
    int named = 0;
    bool ok = true;
    for (int m = 0; ok && m < macroIds.length(); ++m) {
        auto* dbMacro = openAs<Qnd_DbMacro>(tr, macroIds[m], AcDb::kForWrite);
        ok = dbMacro && loadMacro(*dbMacro, tr, named) != Loaded::kFailed;
    }
    if (!ok || named == 0) {
        manager->abortTransaction();
        if (ok)
            AfxMessageBox(dialString(kNoStandardText), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    manager->endTransaction();
    // The tabs show what the standards made of the macros, as the filters choose them.
    UpdateAllFilterModified(*this, false);
    return true;
}
