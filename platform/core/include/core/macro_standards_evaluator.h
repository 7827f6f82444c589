#pragma once
// How MacroData::loadFromStandards has a standard evaluated. The evaluation of
// connection standards belongs to the module (its standards sheets, mappings and
// custom functions), which sits above the core library and may not be linked by it;
// so the module hands the core its evaluation when it is attached and takes it back
// when it is detached. While none is set, loading from standards fails.
#include "acad/transaction.h"
#include "core/drawing_macro.h"
#include "core/macro_data.h"
#include "core/qnd_string.h"

// Evaluates the standard (a spreadsheet named relative to the standards folder, without
// extension) for the macro, open for write in the transaction, through the mapping of
// key ("Module." and a group name for a module group), its outputs written into the
// macro and into data (that macro's own macro data). True when it succeeded.
using MacroStandardsEvaluator = bool (*)(Qnd_DbMacro* dbMacro, const Qnd_String& standard,
                                         const Qnd_String& key, MacroData& data,
                                         AcTransaction* transaction);

// Null clears it.
void setMacroStandardsEvaluator(MacroStandardsEvaluator evaluator);
MacroStandardsEvaluator macroStandardsEvaluator();
