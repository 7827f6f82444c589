#pragma once
// Sample macro records with every field set to a value other than its default, for the
// tests of copying, comparing and looking up.
#include "core/macro_data.h"
#include "core/macro_tab_data.h"

// A bolt tab named "Plate". With references, its items are bound to the template
// controls 33000 and up and its unbound items to grid rows; without, every control
// reference is 0.
MacroTabData makeSampleTab(bool withRefs);
// Two tabs ("Plate" from makeSampleTab and a profile tab "Members") and every field of
// the macro data set.
MacroData makeSampleMacroData();
