#pragma once
// The mixed-values marker (text 695): what a merged record of several macros or
// profiles shows where their values differ. It is never taken as a new value.
#include "core/qnd_string.h"

Qnd_String macroMixedMarker();
bool isMacroMixedMarker(const Qnd_String& text);
