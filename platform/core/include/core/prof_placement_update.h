#pragma once
// The placement of a profile as the drawing keeps it with the profile object, and the
// way a macro dialog's placement record goes into it and comes back. Only the placement
// fields travel: the profile id, the group, the section and the control references are
// kept elsewhere. A text that holds the mixed-values marker never replaces the
// profile's own; a rotation is kept as its number without degree sign, so "90" and
// "90°" are one rotation.
#include "core/macro_prof_data.h"
#include "core/qnd_string.h"

Qnd_String rotationWithoutDegree(const Qnd_String& rotation);
void writeProfPlacement(const MacroProfData& from, MacroProfData& placement);
void readProfPlacement(const MacroProfData& placement, MacroProfData& to);
// True when the placement holds nothing but defaults (a drawing file then leaves it out).
bool isDefaultPlacement(const MacroProfData& placement);
