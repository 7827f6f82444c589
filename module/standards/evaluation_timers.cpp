/*
 * Keeps the list of step timers and remembers which step of an evaluation failed first. A
 * TsEvaluationStep destroyed without end() stores its timer in gFailedStep, and
 * failedEvaluationStep() turns that timer into words. The stored step stays until it is forgotten
 * or the timers are reset, so a new evaluation has to clear it first.
 */
#include "standards/evaluation_timers.h"

#include "standards/profiling_timers.h"

namespace {

Qnd_Timer* const kTimers[] = {
    &gLoadFile,
    &gInitSSForInput,
    &gSSSGetFromMacro,
    &gInitMapping,
    &gInitFromMacro,
    &gSetMacroValuelsToSS,
    &gSSSreplaceGenVars,
    &gGetFromVars,
    &gCalcMain,
    &gCalcChild,
    &gRegisterFuntions,
    &gFindDuplicates,
    &gCalcCells,
    &gCalcCellSplitSymbol,
    &gCalcCellFindVarCell,
    &gCalcCellFindFunctions,
    &gCalcCellCalcNativeFunctions,
    &gCalcCellCalcFunctionsPrepare,
    &gCalcCellGetVarNames,
    &gCalcCellGetVarCoords,
    &gCalcCellGetVarCoordName,
    &gCalcCellReplaceVariables,
    &gCalcCellCalcFunctions,
    &gSetToVars,
    &gSetToMacro,
};

// Steps that fail an evaluation. The steps of single equations are not among them: a
// failed equation does not fail the evaluation.
const struct {
    // Matched by address against the failed step, so each entry must point to the very timer that
    // its step was built with.
    Qnd_Timer* timer;
    const char* reason;
} kFailures[] = {
    {&gLoadFile, "the standards file could not be loaded"},
    {&gCalcCells, "the standard has no \"Calc\" section"},
    {&gInitSSForInput, "the standard lacks an \"Input\" or \"Output\" section"},
    {&gSSSGetFromMacro, "the standard's values could not be read from the macro"},
    {&gSetMacroValuelsToSS, "the macro's values could not be written into the sheet"},
    {&gGetFromVars, "the arguments do not fit the child standard"},
    {&gSetToVars, "the child standard's outputs have no arguments to go to"},
    {&gCalcMain, "the outputs could not be read from the sheet"},
};

// The first step to fail since the evaluation began; steps unwind innermost first.
const Qnd_Timer* gFailedStep = nullptr;

} // namespace

std::span<Qnd_Timer* const> evaluationTimers() {
    return kTimers;
}

void resetEvaluationTimers() {
    for (Qnd_Timer* timer : kTimers)
        timer->reset();
    forgetFailedEvaluationStep();
}

Qnd_String failedEvaluationStep() {
    for (const auto& failure : kFailures) {
        if (failure.timer == gFailedStep)
            return failure.reason;
    }
    // Reached when no step failed, or when the failed step has no entry in the table.
    return Qnd_String();
}

void forgetFailedEvaluationStep() {
    gFailedStep = nullptr;
}

TsEvaluationStep::TsEvaluationStep(Qnd_Timer& timer) : mTimer(timer), mRun(timer) {}

TsEvaluationStep::~TsEvaluationStep() {
    // This body runs before mRun is destroyed, so a timer still running here means that end() was
    // not called. An outer step finds gFailedStep already set and leaves the inner, more exact
    // reason in place.
    if (mRun.isRunning() && !gFailedStep)
        gFailedStep = &mTimer;
}
