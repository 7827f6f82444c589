/*
 * Keeps a table of keywords and value types indexed by the kind's number and answers lookups in
 * both directions. From a kind it is a direct index behind a range check; from a text it is a
 * search by keyword prefix. Mapping files store the keywords, so renaming one makes the bindings
 * stored with it unreadable.
 */
#include "standards/property_kind.h"

#include "core/string_tools.h"

namespace {

struct KindInfo {
    const char* keyword;
    TsValueType type;
};

// A row's position is its kind, so the rows must follow the numbering of TsPropertyKind, with the
// null row at index 0. A new kind needs its row here and a place in kMatchOrder.
constexpr KindInfo kKinds[kPropKindLast + 1] = {
    {nullptr, kTsString},
    {"Distance", kTsDouble},
    {"GenVar", kTsDouble},
    {"CutOffset", kTsDouble},
    {"CutPolyOffset", kTsDouble},
    {"CutLengthOffset", kTsDouble},
    {"CutCenterOffset", kTsDouble},
    {"CutInsideOffset", kTsDouble},
    {"CutOutsideOffset", kTsDouble},
    {"CutChamferOffset1", kTsDouble},
    {"CutChamferOffset2", kTsDouble},
    {"CutRadius", kTsDouble},
    {"PrPlName", kTsString},
    {"PrPlMaterial", kTsString},
    {"OwnedMemberName", kTsString},
    {"MemberSectionSize", kTsDouble},
    {"PatternNrBolts1", kTsString},
    {"PatternNrBolts2", kTsString},
    {"PatternReverseStart1", kTsInt},
    {"PatternReverseStart2", kTsInt},
    {"BoltsDiameter", kTsDouble},
    {"BoltsHoleOffset", kTsDouble},
};

// The order in which stored texts are matched against the keywords.
constexpr int kMatchOrder[kPropKindLast] = {
    kPropDistance,
    kPropGenVar,
    kPropCutOffset,
    kPropCutPolyOffset,
    kPropCutLengthOffset,
    kPropCutCenterOffset,
    kPropCutInsideOffset,
    kPropCutOutsideOffset,
    kPropCutChamferOffset1,
    kPropCutChamferOffset2,
    kPropCutRadius,
    kPropPatternNrBolts1,
    kPropPatternNrBolts2,
    kPropPatternReverseStart1,
    kPropPatternReverseStart2,
    kPropPrPlName,
    kPropPrPlMaterial,
    kPropOwnedMemberName,
    kPropMemberSectionSize,
    kPropBoltsDiameter,
    kPropBoltsHoleOffset,
};

} // namespace

const char* propertyKindKeyword(int kind) {
    return kind > kPropNone && kind <= kPropKindLast ? kKinds[kind].keyword : nullptr;
}

Acad::ErrorStatus propertyKindFromText(const Qnd_String& text, int& kind) {
    Qnd_String stripped = text;
    stripSymbols(stripped, " ", true, false);
    // No present keyword is the beginning of another; one that extends another would have to be
    // tried before it, or the shorter would win. kPropNone is not in the order, so its null
    // keyword is never compared.
    for (int candidate : kMatchOrder) {
        if (stripped.startsWith(kKinds[candidate].keyword, false)) {
            kind = candidate;
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus propertyKindValueType(int kind, TsValueType& type) {
    if (!propertyKindKeyword(kind))
        return Acad::eInvalidInput;
    type = kKinds[kind].type;
    return Acad::eOk;
}

bool isMacroLevelKind(int kind) {
    return kind == kPropNone || kind == kPropGenVar || kind == kPropPrPlName ||
           kind == kPropPrPlMaterial || kind == kPropMemberSectionSize;
}

bool isCutKind(int kind) {
    // Depends on the cut kinds being numbered without a gap.
    return kind >= kPropCutOffset && kind <= kPropCutRadius;
}
