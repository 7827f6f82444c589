#pragma once
// One tab shows the items of several modules of a group, or of several macros edited
// together. Merging folds what one more of them holds into the tab: where they differ,
// the tab holds the mixed state of that field, which the drawing's update never writes:
// the mixed marker (text 695) for a text, 2 for a three-state bolt setting, -1 for a
// pattern's or an array's three-state field, a choice or an array type, -1 for the extra
// option's count and kEntryChoiceMixed for an entry's choice. Lists (slotted holes, hole
// columns, rows, entries) are merged place by place and become as long as the longest;
// a place that one of them lacks is mixed. Fields with no mixed state (flags, a slot's
// kind, an entry's action) keep the value already in the tab.
#include "core/macro_array_data.h"
#include "core/macro_bolt_data.h"
#include "core/macro_items.h"
#include "core/macro_tab_data.h"
#include "core/qnd_array.h"

// The bolt settings beyond the diameter and hole tolerance (those two are tab texts
// that only mergeMacroTab merges).
void mergeBoltSettings(MacroBoltData& merged, const MacroBoltData& other);
// The pattern dialog's fields: which directions it edits, both directions and the four
// options.
void mergePatternProperties(MacroPatternProps& merged, const MacroPatternProps& other);
// Two arrays of one name.
void mergeArray(DynArrayData& merged, const DynArrayData& other);
// Arrays matched by name (ignoring case); one that the tab lacks is added as it is.
void mergeArrays(Qnd_Array<DynArrayData>& merged, const Qnd_Array<DynArrayData>& other);
// The group's block: offered when one of them has a block; its name mixed when two
// blocks differ (a module without block leaves the tab's as it is).
void mergeBlock(MacroTabData& merged, const Qnd_String& blockName);

// A tab of the same name from another macro, every item: cells by name (values mixed),
// flex/fix entries (states 2), the bolt texts and settings, patterns by name (values,
// counts and properties), arrays, the block; profile data are added, since each
// profile is an item of its own. Items the tab lacks are added as they are.
void mergeMacroTab(MacroTabData& merged, const MacroTabData& other);
