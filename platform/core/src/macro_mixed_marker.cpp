/*
 * Fetches the marker text from dialString under number 695 and recognises it again, ignoring case.
 */
#include "core/macro_mixed_marker.h"

#include "core/dial_string.h"

Qnd_String macroMixedMarker() {
    return Qnd_String(dialString(695));
}

bool isMacroMixedMarker(const Qnd_String& text) {
    return text.equal(macroMixedMarker(), false);
}
