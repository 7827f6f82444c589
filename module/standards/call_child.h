#pragma once
// A child standard called from an equation: CallChild(file, variable, ...). The file is
// named with its extension, between double quotes or not; the variables are this
// sheet's, in the order of the child's inputs followed by its outputs. The child is
// evaluated on a host of its own (frame/standards_launchers.h) while the caller's host
// stays busy, and the child's outputs come back into the caller's output variables.
//
// Standards that call each other in a cycle, or child calls nested deeper than
// kMaxChildDepth, fail the calling equation with a message instead of nesting on until
// the hosts or the stack run out.
#include "acad/error_status.h"
#include "core/qnd_string.h"

class TsStandardsSS;

constexpr int kMaxChildDepth = 16;

// Runs the child call of the expression; eInvalidInput for a malformed call, a file that
// is not there, an argument that is no variable of the sheet, a cycle, too deep a
// nesting or a failed child evaluation. Nothing is written back on failure.
Acad::ErrorStatus callChild(TsStandardsSS& sheet, Qnd_String& expression, Qnd_String& functionName);
// The first of: the name itself, the name beside the sheet's file, in the standards
// folder, in its "Childs\", "Data\" and "Parents\" folders; else the name unchanged.
Qnd_String findChildFile(const TsStandardsSS& sheet, const Qnd_String& name);

// The standards files being evaluated on this thread, outermost first. Each evaluation
// takes its place in the chain for its duration (TsEvaluationLink).
class TsEvaluationChain {
public:
    static bool contains(const Qnd_String& file);
    static int depth();
    // The files joined by " -> ".
    static Qnd_String describe();
};

class TsEvaluationLink {
public:
    explicit TsEvaluationLink(const Qnd_String& file);
    ~TsEvaluationLink();
    TsEvaluationLink(const TsEvaluationLink&) = delete;
    TsEvaluationLink& operator=(const TsEvaluationLink&) = delete;
};
