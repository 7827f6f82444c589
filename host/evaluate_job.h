#pragma once
// qndhost evaluate: a connection standard evaluated for a macro of a drawing file.
#include "module_host.h"

#include <string>
#include <vector>

extern const char* const kEvaluateArguments;

// Exit code 0 when the standard was evaluated with every equation computed (and the
// drawing written unless --dry-run); 1 when the evaluation failed, the mapping binds no
// variable or the writing failed (the drawing then stays as it was), or when equations
// failed (the outputs that were computed are written); 2 for bad usage or a drawing,
// macro or folder that cannot be read.
int evaluateJob(ModuleHost& host, const std::vector<std::string>& args);
