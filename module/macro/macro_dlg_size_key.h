#pragma once
// The size key part of a macro dialog: a single macro's dialog keeps its own size, a
// dialog over a group of macros the group's size, any other the size of dialogs over
// that many macros.
#include "core/macro_data.h"
#include "core/qnd_string.h"

// "EDITVARS_" and the macro's name, the group ("GROUP_" and its name) or the count
// ("_MACROS" after it). A negative filter index names no group.
Qnd_String makeMacroDlgSizeKey(const MacroData& data);
