/*
 * Fills a standards record from the macro, hands it the transaction and the general variables, and
 * starts the evaluation with it; a missing macro or transaction, or a failed initialization, gives
 * false before that start.
 */
#include "standards/macro_standards_evaluation.h"

#include "frame/standards_launchers.h"
#include "standards/dlg_standards_data.h"

bool evaluateMacroStandard(Qnd_DbMacro* dbMacro, const Qnd_String& standard, const Qnd_String& key,
                           MacroData& data, AcTransaction* transaction) {
    const Qnd_Macro* macro = dbMacro ? dbMacro->macro() : nullptr;
    TsDlgStandardsData record;
    if (!macro || !transaction || record.initialize(dbMacro, standard, key, &data) != Acad::eOk)
        return false;
    record.transaction = transaction;
    record.takeGeneralVariables(*macro);
    return StartDlgStandardsSS(record);
}
