#pragma once
// Puts what a macro dialog changed on one tab into the drawing: the tab's values go into
// every module of the tab's group (the group named like the tab) in each macro that the
// dialog edits, all in one transaction of the working drawing.
//
// kinds and cellIndexes are what MacroTabData::differences gave: which kinds of items
// changed and the indexes of the changed cells. A value that stands for differing
// macros (text 695, a negative or other mixed state) is never written; those modules
// keep their own values. A value the drawing cannot take (a number cell or a number of
// bolts that is no number, a section name that is empty) refuses the whole change:
// false, and nothing of it is written. False too when the tab, the working drawing or a
// macro cannot be found or opened.
#include "acad/ac_array.h"
#include "core/macro_data.h"
#include "core/qnd_string.h"

bool UpdateModule(const Qnd_String& tabName, MacroData& data, const AcArray<int>& kinds,
                  const AcArray<int>& cellIndexes);

// How many times UpdateModule wrote into the drawing (its transaction ended), for the
// host's and tests' record.
int updateModuleCount();
