#pragma once
// The bolt table of the library: the bolt assemblies and the diameters that each comes
// in, read from the library folder's "BoltTable.txt", one assembly a line:
//
//   <assembly name>=<diameter>;<diameter>;...
//
// Diameters are given as texts in their shortest number form ("20", "22.5"). Lines
// without "=", or with an empty name, are no assembly; a diameter that is no positive
// number is left out. A missing or unreadable file, or one without any assembly, gives
// empty lists and one line on the command line, so that a page shows empty combos.
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

class MacroData;

// The assembly names in file order.
void GetAssemblies(Qnd_StringArray& assemblies);
// The diameters of an assembly (name ignoring case), ascending; empty for an unknown one.
void GetDiameters(const Qnd_String& assembly, Qnd_StringArray& diameters);
// The diameters offered for a tab's bolts: those of its assembly; when the tab's
// macros differ in assembly (the mixed marker) or it names none, those of every
// assembly together, each once, ascending. Empty for a tab that is not there.
void GetMergedDiameters(const MacroData* data, const Qnd_String& tabName,
                        Qnd_StringArray& diameters);
// The shortest text of a number: no trailing zeros, no trailing point.
Qnd_String shortestNumberText(double value);
