#pragma once
// Property lists of macros: the cell values of a macro dialog's tabs kept in a text
// file, to be loaded into another macro later. The files live in the library folder's
// "Macros\" with the extension ".qpl"; the format is described at its reader
// (macro_prop_list.cpp).
#include "acad/ac_array.h"
#include "core/macro_data.h"
#include "core/qnd_string.h"

// The library folder's "Macros\".
Qnd_String macroPropListFolder();
// Every tab's changes (kinds and cell indexes per tab, as MacroData::differences gives
// them) into the drawing; false when a tab's change was refused.
bool setAllToMacro(MacroData& data, const AcArray<AcArray<int>>& kinds,
                   const AcArray<AcArray<int>>& cellIndexes);
