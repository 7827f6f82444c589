#pragma once
// The profiling timers of a standards evaluation: one for every step, started before and
// ended after it, also when the step fails (standards/evaluation_timers.h keeps which
// step that was). Nothing in the module reads them; they are exported for whoever
// profiles an evaluation.
#include "core/qnd_timer.h"
#include "frame/export.h"

extern QND_EXPORT Qnd_Timer gLoadFile;                     // loading the standards file
extern QND_EXPORT Qnd_Timer gInitMapping;                  // setting up the mapping
extern QND_EXPORT Qnd_Timer gInitSSForInput;               // general variables and variable cells
extern QND_EXPORT Qnd_Timer gInitFromMacro;                // reading the values from the macro
extern QND_EXPORT Qnd_Timer gSSSGetFromMacro;              // the whole reading from the macro
extern QND_EXPORT Qnd_Timer gSetMacroValuelsToSS;          // values into the declaration cells
extern QND_EXPORT Qnd_Timer gSSSreplaceGenVars;            // replacing the general variables
extern QND_EXPORT Qnd_Timer gCalcMain;                     // equations and outputs (macro call)
extern QND_EXPORT Qnd_Timer gSetToMacro;                   // outputs into the macro
extern QND_EXPORT Qnd_Timer gGetFromVars;                  // preparing a child call
extern QND_EXPORT Qnd_Timer gCalcChild;                    // equations (child call)
extern QND_EXPORT Qnd_Timer gSetToVars;                    // outputs back into the arguments
extern QND_EXPORT Qnd_Timer gRegisterFuntions;             // registering the custom functions
extern QND_EXPORT Qnd_Timer gFindDuplicates;               // the duplicate-name check
extern QND_EXPORT Qnd_Timer gCalcCells;                    // computing the "Calc" section
extern QND_EXPORT Qnd_Timer gCalcCellSplitSymbol;          // dividing an equation at "="
extern QND_EXPORT Qnd_Timer gCalcCellFindVarCell;          // the variable left of "="
extern QND_EXPORT Qnd_Timer gCalcCellFindFunctions;        // looking for "CallChild"
extern QND_EXPORT Qnd_Timer gCalcCellCalcNativeFunctions;  // running a "CallChild"
extern QND_EXPORT Qnd_Timer gCalcCellCalcFunctionsPrepare; // typing and naming an equation
extern QND_EXPORT Qnd_Timer gCalcCellCalcFunctions;        // reading an equation's result
extern QND_EXPORT Qnd_Timer gCalcCellGetVarNames;          // collecting the variable names
extern QND_EXPORT Qnd_Timer gCalcCellGetVarCoordName;      // one name to its cell address
extern QND_EXPORT Qnd_Timer gCalcCellGetVarCoords;         // all names to addresses
extern QND_EXPORT Qnd_Timer gCalcCellReplaceVariables;     // names replaced by addresses
