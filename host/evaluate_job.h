#pragma once
// qndhost evaluate: a connection standard evaluated for a macro of a drawing file.
#include "module_host.h"

#include <string>
#include <vector>

extern const char* const kEvaluateArguments;

// Exit code 0 when the standard was evaluated (and the drawing written unless
// --dry-run), 1 when the evaluation or the writing failed, 2 for bad usage or a drawing,
// macro or folder that cannot be read.
int evaluateJob(ModuleHost& host, const std::vector<std::string>& args);
