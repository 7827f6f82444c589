#pragma once
// The two filters of the macro dialog. The first lists the module groups (the tabs) of
// the macros chosen, followed by "(all groups)" (text 1807): the data's group names are
// those groups, in the same order, so that an index past them shows every tab. The
// second lists the macros the dialog was opened on or given (MacroData::filterMacroIds),
// by name (numbered "(1)", "(2)", ... where names repeat), followed by "(all macros)"
// (text 1808): an index past them edits all of them.
#include "core/macro_data.h"

// Both lists: the groups of the data's tabs (which become its group names) and the
// macros of these names (parallel to filterMacroIds); the indexes are left alone.
void fillMacroFilterItems(MacroData& data, const Qnd_StringArray& macroNames);

// A filter's index has changed (first: the groups, else the macros): the tabs are read
// again from the drawing for the macros the second filter chooses, and only the group
// the first one chooses keeps its tab. When the macros change, their groups become the
// first filter's list, and the group chosen stays chosen when they have it (else all).
// macroIds and macroNames become the chosen macros, so that every edit goes to them
// only. False, and nothing changed, when the macros cannot be read from the drawing.
bool UpdateAllFilterModified(MacroData& data, bool first);
