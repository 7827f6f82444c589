#pragma once
// The profiling timers of a standards evaluation (standards/profiling_timers.h) as one
// list, for whoever prints them, and the step a failed evaluation stopped at.
#include "core/qnd_string.h"
#include "core/qnd_timer.h"

#include <span>

// Every step timer, in the order the steps first run.
std::span<Qnd_Timer* const> evaluationTimers();
void resetEvaluationTimers();
// What failed, in a person's words, read from the step timers left running by a failed
// evaluation (the innermost step that tells most); the empty text when none is running.
Qnd_String failedEvaluationStep();
