#pragma once
// The evaluation of a standard for a macro as the core library's "load from standards"
// asks for it (core/macro_standards_evaluator.h). The module lends it to the core while
// it is attached.
#include "core/macro_standards_evaluator.h"

// A macro call of the standard through the pool of hidden hosts, with the macro's
// general variables; true when the evaluation succeeded.
bool evaluateMacroStandard(Qnd_DbMacro* dbMacro, const Qnd_String& standard, const Qnd_String& key,
                           MacroData& data, AcTransaction* transaction);
