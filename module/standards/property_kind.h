#pragma once
// The kinds of macro properties that a spreadsheet variable can be bound to, with the
// keyword that names each in the mapping file and the type of its value.
#include "acad/error_status.h"
#include "core/qnd_string.h"
#include "standards/value_type.h"

enum TsPropertyKind : int {
    kPropNone = 0,
    kPropDistance = 1,
    kPropGenVar = 2,
    kPropCutOffset = 3,
    kPropCutPolyOffset = 4,
    kPropCutLengthOffset = 5,
    kPropCutCenterOffset = 6,
    kPropCutInsideOffset = 7,
    kPropCutOutsideOffset = 8,
    kPropCutChamferOffset1 = 9,
    kPropCutChamferOffset2 = 10,
    kPropCutRadius = 11,
    kPropPrPlName = 12,
    kPropPrPlMaterial = 13,
    kPropOwnedMemberName = 14,
    kPropMemberSectionSize = 15,
    kPropPatternNrBolts1 = 16,
    kPropPatternNrBolts2 = 17,
    kPropPatternReverseStart1 = 18,
    kPropPatternReverseStart2 = 19,
    kPropBoltsDiameter = 20,
    kPropBoltsHoleOffset = 21,
};
constexpr int kPropKindLast = kPropBoltsHoleOffset;

// The keyword of a kind; null for 0 and anything outside 1..21.
const char* propertyKindKeyword(int kind);
// The kind whose keyword the text begins with (ignoring case, leading blanks skipped).
// The keywords are tried in one fixed order and the first that fits wins, so
// "CutOffsetX W" is a CutOffset. eInvalidInput when none fits.
Acad::ErrorStatus propertyKindFromText(const Qnd_String& text, int& kind);
// eInvalidInput for a kind without keyword.
Acad::ErrorStatus propertyKindValueType(int kind, TsValueType& type);
// The kinds read and written on the macro itself rather than on the modules of a group:
// none, general variables and base profiles.
bool isMacroLevelKind(int kind);
// The cut kinds 3..11 stand for the cut offset types 0..8.
bool isCutKind(int kind);
