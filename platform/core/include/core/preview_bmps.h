#pragma once
// Preview pictures of macro drawings, for lists that show a drawing as a thumbnail
// where it has no picture of its own.
//
// A preview is a 24-bit BMP of the size asked for, drawn from the drawing's content: a
// white field in a grey frame with one band per module of the drawing's macros, from
// the top down, coloured by the module's kind (plain modules blue, bolt modules red,
// profile modules green) and as long as its share of properties (the module with the
// most properties spans the field; none is shorter than a quarter of it). A drawing
// without modules gets the frame alone.
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

#include <string>
#include <utility>
#include <vector>

// For each drawing, writes its preview beside it under the drawing's name with the
// extension ("abm": Plate.dwg gets Plate.abm), replacing an older one through a
// temporary file. A drawing that cannot be read gets none and a line on the command
// line. False when a side is below 1 or above kMaxPreviewSide (nothing is written),
// or when any preview was not written.
constexpr int kMaxPreviewSide = 4096;

bool CreatePreviewBMPs(int width, int height, const Qnd_StringArray& drawings,
                       const Qnd_String& extension);

namespace qnd {

// The preview's bytes for a drawing's modules, given as (type code, property count).
std::string drawPreviewBmp(int width, int height, const std::vector<std::pair<int, int>>& modules);

} // namespace qnd
