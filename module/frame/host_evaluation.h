#pragma once
// The door through which qndhost evaluates a standard for a macro of a drawing file, the
// way the product's other modules call StartDlgStandardsSS. The host loads the module
// rather than linking it, so only platform types pass and the host finds the function
// by its C name (kHostEvaluateSymbol) and this file alone.
#include "acad/transaction.h"
#include "core/drawing_macro.h"
#include "core/macro_data.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// A macro of a drawing, open for write in a transaction, with its macro data.
struct TsHostMacro {
    Qnd_DbMacro* dbMacro = nullptr;
    AcTransaction* transaction = nullptr;
    MacroData* macroData = nullptr;
};

struct TsHostEvaluation {
    // What is evaluated: a standards file, or a name in the standards folder, and a
    // mapping key ("Module." and a group name for a module group).
    Qnd_String standard;
    Qnd_String key;
    // The macro evaluated, whose outputs are written into it and its macro data, and the
    // same macro as the drawing was before, from which the old values are read.
    TsHostMacro macro;
    TsHostMacro before;

    // Every output variable with its value in the macro before and after (the empty
    // text where the macro has no property for it: the new value is then the computed
    // one, which went nowhere).
    Qnd_StringArray outputs;
    Qnd_StringArray oldValues;
    Qnd_StringArray newValues;
    // The step timers of the evaluation that ran, one line each ("gLoadFile: 1 x, ...").
    Qnd_StringArray timers;
    // Every equation that failed, children's too ("name = expression (file, line n)"):
    // the evaluation still succeeds and writes the outputs that were computed.
    Qnd_StringArray failedEquations;
    // Why a failed evaluation failed, also a mapping that cannot bind any variable (no
    // mapping file, no line for the key, no binding that can be read): what such an
    // evaluation computed is not to be kept.
    Qnd_String reason;
};

// True when the evaluation succeeded.
using TsHostEvaluate = bool (*)(TsHostEvaluation& evaluation);
constexpr const char* kHostEvaluateSymbol = "qndHostEvaluate";
