#pragma once
// qndhost macro: the macro dialog run on a macro of a drawing file, a person's actions
// played from a script (macro_script.h), and the drawing written with what the dialog
// applied.
#include "module_host.h"

#include <string>
#include <vector>

extern const char* const kMacroArguments;

// Exit code 0 when every step was done (and the drawing written unless --dry-run); 1
// when a step could not be done, a change was refused or the writing failed (nothing is
// written then); 2 for bad usage, a malformed script (with its line) or a drawing, macro
// or script that cannot be read.
int macroJob(ModuleHost& host, const std::vector<std::string>& args);
