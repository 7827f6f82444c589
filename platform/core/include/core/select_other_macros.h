#pragma once
// "Select other macros" of the macro dialog: the user adds macros of the drawing to
// those being edited.
#include "core/macro_data.h"

// The user picks macros in the drawing one after the other (text 1804); Enter or a
// cancel ends the picking. Picks of objects that are no macro, or of a macro already
// edited, are told on the command line and ignored. The macros being edited stay
// highlighted while the user picks. Then the data is set up for all of them together
// (editMacros, core/merged_macro_data.h): values that differ show the mixed-values
// marker. False, and nothing changed, when no new macro was picked or the macros cannot
// be read.
bool SelectOtherMacros(MacroData& data);
