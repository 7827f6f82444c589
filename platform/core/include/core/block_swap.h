#pragma once
// Swapping the block of a tab's macros for another drawing of the library.
#include "core/qnd_string.h"

class MacroData;

// The tab's block becomes the drawing at path, given relative to the library folder
// ("Blocks\\Plate.dwg"): its name without folder and extension. Refused (false, nothing
// changed) for no data or tab, an empty name, no ".dwg", and a path that could lead out
// of the library folder: one with a drive, a leading backslash or a ".." component.
// The block is recorded in every module of the tab's group in the data's macros of the
// working drawing too; when that fails, false and the tab's block stays as it was.
bool swapBlockRefs(MacroData* data, const Qnd_String& tabName, const Qnd_String& path);
