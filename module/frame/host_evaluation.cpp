#include "frame/host_evaluation.h"

#include "core/file_system.h"
#include "frame/export.h"
#include "frame/standards_launchers.h"
#include "standards/dlg_standards_data.h"
#include "standards/equations.h"
#include "standards/evaluation_timers.h"
#include "standards/mapping_file.h"
#include "standards/ss_mapping.h"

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

// Why the mapping of a macro call cannot bind a single variable, or the empty text. The
// evaluation would otherwise run with every variable unbound and write what its
// equations make of nothing. The mapping is read as the evaluation reads it.
Qnd_String unusableMapping(const TsDlgStandardsData& data) {
    if (!data.moduleGroup.isEmpty())
        return Qnd_String();
    const Qnd_String file = mappingFilePath(data.file);
    Qnd_StringArray lines;
    if (readMappingLines(data.file, lines) != Acad::eOk) {
        return qnd::fileExists(file) ? "the mapping file " + file + " cannot be read"
                                     : "there is no mapping file " + file;
    }
    Qnd_StringArray keys;
    mappingKeys(lines, keys);
    int index = 0;
    if (!keys.find(data.mappingKey, index, true)) {
        Qnd_String known;
        for (const Qnd_String& key : keys) {
            if (!key.isEmpty())
                known += (known.isEmpty() ? "" : ", ") + key;
        }
        return "the mapping file " + file + " has no key " + data.mappingKey +
               (known.isEmpty() ? Qnd_String(" (it has no keys)")
                                : " (its keys, matching case: " + known + ")");
    }
    TsSSMapping mapping;
    if (mapping.initMappingFromLine(lines[index]) != Acad::eOk ||
        mapping.mappedObjects().length() == 0)
        return "no binding of the key " + data.mappingKey + " in the mapping file " + file +
               " can be read";
    return Qnd_String();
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
    forgetFailedEquations();
    const bool succeeded = StartDlgStandardsSS(data);
    evaluation.failedEquations = failedEquations();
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
    // Asked once the standard has proved loadable, so that a standard that is not there
    // is reported as such; the caller then keeps the drawing as it was.
    evaluation.reason = unusableMapping(data);
    if (!evaluation.reason.isEmpty())
        return false;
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
