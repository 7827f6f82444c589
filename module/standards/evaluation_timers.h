#pragma once
// The profiling timers of a standards evaluation (standards/profiling_timers.h) as one
// list, for whoever prints them, and the step a failed evaluation stopped at.
#include "core/qnd_string.h"
#include "core/qnd_timer.h"

#include <span>

// Every step timer, in the order the steps first run.
std::span<Qnd_Timer* const> evaluationTimers();
void resetEvaluationTimers();
// What failed, in a person's words: the step the last evaluation stopped at (the
// innermost step that tells most); the empty text when no step failed. Resetting the
// timers forgets it.
Qnd_String failedEvaluationStep();
// An evaluation begins, or a child's failure has been taken by the equation that called
// it: the steps failed so far are no reason for what follows.
void forgetFailedEvaluationStep();

// One step of an evaluation, timed for the lifetime of the object. A step left without
// end() returned early and failed: its timer is ended all the same, so that no timer is
// left running, and it is the step failedEvaluationStep() names unless a step inside it
// failed first.
class TsEvaluationStep {
public:
    explicit TsEvaluationStep(Qnd_Timer& timer);
    ~TsEvaluationStep();
    TsEvaluationStep(const TsEvaluationStep&) = delete;
    TsEvaluationStep& operator=(const TsEvaluationStep&) = delete;
    void end() { mRun.end(); }

private:
    Qnd_Timer& mTimer;
    Qnd_ScopedTimer mRun;
};
