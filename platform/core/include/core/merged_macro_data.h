#pragma once
// The macro data of several macros of the working drawing shown together, as the macro
// dialog edits them at once: each macro is read as getMacroData reads it, and the tabs
// of the same name (ignoring case) become one tab, in the order of their first
// appearance, merged as mergeMacroTab says (core/macro_tab_merge.h): what the macros
// differ in holds its mixed state, a cell read-only in one of them is read-only, profile
// data are kept per profile, the caption, template and kind are the first macro's.
#include "acad/ac_array.h"
#include "acad/object_id.h"
#include "core/macro_data.h"
#include "core/macro_tab_data.h"
#include "core/qnd_array.h"
#include "core/qnd_string_array.h"

// Merges other's tabs into into, by the rules above.
void mergeMacroTabs(Qnd_Array<MacroTabData>& into, const Qnd_Array<MacroTabData>& other);

// The merged tabs of the macros and their names, in the ids' order. False, and nothing
// changed, when there is no working drawing, no id, or an id that is no macro of it.
bool readMergedMacroTabs(const AcArray<AcDbObjectId>& ids, Qnd_Array<MacroTabData>& tabs,
                         Qnd_StringArray& names);

// The data is set up to edit these macros together: they become the macros being
// edited and those the second filter chooses among, the tabs are their merged tabs, and
// both filters list their items (core/macro_filters.h) with "all" chosen. The dialog's
// own fields (title, start tab, flags) are kept. False, and nothing changed, when the
// macros cannot be read.
bool editMacros(MacroData& data, const AcArray<AcDbObjectId>& ids);
