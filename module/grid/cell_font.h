#pragma once
// A font for grid cells from a face name, a height and a weight (700 bold, 400
// normal): no italic, underline or strike-out, character set 1, output precision 2,
// clipping precision 1, default quality and pitch.
#include "core/qnd_string.h"
#include "win/gdi.h"

class CellFont : public CFont {
public:
    CellFont(const Qnd_String& face, int height, int weight);
};
