/*
 * Copies the placement fields of a profile record to and from a placement record. Writing leaves a
 * text of the target alone where the source holds the mixed marker, and takes the degree sign off
 * the rotation; reading copies the texts as they stand.
 */
#include "core/prof_placement_update.h"

#include "core/macro_mixed_marker.h"

namespace {

void takeText(const Qnd_String& from, Qnd_String& to) {
    if (!isMacroMixedMarker(from))
        to = from;
}

// Every placement field, from one record into another.
void copyPlacement(const MacroProfData& from, MacroProfData& to) {
    // These fields are copied both ways without a marker test. A new text field belongs in
    // writeProfPlacement and readProfPlacement instead.
    to.offsetUnset = from.offsetUnset;
    to.offsetType = from.offsetType;
    to.xOffset = from.xOffset;
    to.yOffset = from.yOffset;
    to.segmentPlacement = from.segmentPlacement;
    to.segmentNumber = from.segmentNumber;
    to.sectionPointSet = from.sectionPointSet;
    to.sectionPoint = from.sectionPoint;
    to.optionState = from.optionState;
    to.basePlaneObject = from.basePlaneObject;
    to.morphState = from.morphState;
    to.morphOption = from.morphOption;
}

} // namespace

Qnd_String rotationWithoutDegree(const Qnd_String& rotation) {
    std::string text = rotation.str();
    // Spaces before the sign go too, so "45", a space and the sign become "45".
    while (!text.empty() && (text.back() == '\xB0' || text.back() == ' '))
        text.pop_back();
    return Qnd_String(text);
}

void writeProfPlacement(const MacroProfData& from, MacroProfData& placement) {
    copyPlacement(from, placement);
    if (!isMacroMixedMarker(from.rotation))
        placement.rotation = rotationWithoutDegree(from.rotation);
    takeText(from.basePlane, placement.basePlane);
    takeText(from.endSectionName, placement.endSectionName);
    takeText(from.morphValue1, placement.morphValue1);
    takeText(from.morphValue2, placement.morphValue2);
}

void readProfPlacement(const MacroProfData& placement, MacroProfData& to) {
    copyPlacement(placement, to);
    to.rotation = placement.rotation;
    to.basePlane = placement.basePlane;
    to.endSectionName = placement.endSectionName;
    to.morphValue1 = placement.morphValue1;
    to.morphValue2 = placement.morphValue2;
}

bool isDefaultPlacement(const MacroProfData& placement) {
    // Only the placement fields go into the fresh record, so the comparison ignores whatever else
    // the given record holds.
    MacroProfData empty;
    readProfPlacement(placement, empty);
    return empty == MacroProfData();
}
