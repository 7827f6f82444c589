#pragma once
// The door through which qndhost runs the macro dialog on a macro of a drawing file, a
// person's actions played from a script. The host loads the module rather than linking
// it, so only platform types pass and the host finds the function by its C name
// (kHostMacroDialogSymbol) and this file alone. The drawing is the working database;
// every change the dialog applies goes into it.
#include "acad/object_id.h"
#include "core/macro_data.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// One action of the person: "set" (item, value), "tab" (item: a tab's name or caption),
// "ok" or "cancel"; line is the script's line, for what is reported.
struct TsHostMacroStep {
    Qnd_String action;
    Qnd_String item;
    Qnd_String value;
    int line = 0;
};

struct TsHostMacroRun {
    AcDbObjectId macroId;
    MacroData* macroData = nullptr; // filled from the drawing; takes the dialog's
    bool modeless = false;
    Qnd_Array<TsHostMacroStep> steps;

    // What the person saw, in order: "applied\tITEM\tOLD\tNEW" for each value that went
    // into the drawing, "message\tTEXT" for each message box.
    Qnd_StringArray report;
    // The step that could not be done (its line) and why; 0 when every step was done.
    int failedLine = 0;
    Qnd_String reason;
};

// True when the dialog ran and every step was done.
using TsHostMacroDialog = bool (*)(TsHostMacroRun& run);
constexpr const char* kHostMacroDialogSymbol = "qndHostMacroDialog";
