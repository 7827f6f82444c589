#include "frame/host_evaluation.h"

#include "frame/export.h"
#include "frame/standards_launchers.h"
#include "standards/dlg_standards_data.h"
#include "standards/evaluation_timers.h"

#include <type_traits>

namespace {

// The output's property read from a macro through the mapping the evaluation used.
Qnd_String macroValue(TsVarCells& cells, const TsVarCell& cell, const TsHostMacro& macro,
                      TsDlgStandardsData data) {
    data.dbMacro = macro.dbMacro;
    data.transaction = macro.transaction;
    data.macroData = macro.macroData;
    Qnd_String value;
    if (cells.mapping().getMacroVarValue(cell.name, static_cast<TsValueType>(cell.valueType), value,
                                         data) != Acad::eOk)
        value.setEmpty();
    return value;
}

bool evaluateForHost(TsHostEvaluation& evaluation) {
    const TsHostMacro& macro = evaluation.macro;
    const Qnd_Macro* model = macro.dbMacro ? macro.dbMacro->macro() : nullptr;
    TsDlgStandardsData data;
    if (!model || data.initialize(macro.dbMacro, evaluation.standard, evaluation.key,
                                  macro.macroData) != Acad::eOk) {
        evaluation.reason = "the macro is not open";
        return false;
    }
    data.transaction = macro.transaction;
    data.takeGeneralVariables(*model);

    resetEvaluationTimers();
    const bool succeeded = StartDlgStandardsSS(data);
    for (const Qnd_Timer* timer : evaluationTimers()) {
        if (timer->count() > 0 || timer->isRunning())
            evaluation.timers.append(timer->toString());
    }
    if (!succeeded) {
        evaluation.reason = failedEvaluationStep();
        if (evaluation.reason.isEmpty())
            evaluation.reason = "the evaluation failed";
        return false;
    }
    TsVarCells& cells = data.varCells;
    for (int i = 0; i < cells.length(); ++i) {
        const TsVarCell& cell = cells[i];
        if (!cell.isOutput())
            continue;
        evaluation.outputs.append(cell.name);
        evaluation.oldValues.append(macroValue(cells, cell, evaluation.before, data));
        const Qnd_String written = macroValue(cells, cell, macro, data);
        evaluation.newValues.append(written.isEmpty() ? cell.value : written);
    }
    return true;
}

} // namespace

extern "C" QND_EXPORT bool qndHostEvaluate(TsHostEvaluation& evaluation) {
    try {
        return evaluateForHost(evaluation);
    } catch (...) {
        evaluation.reason = "the evaluation was broken off";
        return false;
    }
}

static_assert(std::is_same_v<decltype(&qndHostEvaluate), TsHostEvaluate>);
