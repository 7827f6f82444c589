#pragma once
// The base plane choices of a profile placement, in this order: 0 a plane picked in the
// drawing, 1 no plane (text 697: the world coordinate system), 2 an axis of a
// coordinate system and, unless withoutMixed, 3 the mixed-values marker (text 695).
#include "core/qnd_string_array.h"

constexpr int kBasePlanePicked = 0;
constexpr int kBasePlaneNone = 1;
constexpr int kBasePlaneCoordSys = 2;
constexpr int kBasePlaneMixed = 3;

Qnd_StringArray getBasePlaneStrings(bool withoutMixed);
