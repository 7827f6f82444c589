#pragma once
// A cut constraint of a macro module: a named cut of one cut type, with the offsets that
// its type offers. Each cut type offers a fixed set of the nine offset types.
#include "acad/ac_array.h"
#include "acad/error_status.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

class Qnd_Module;

enum TsCutOffsetType : int {
    kCutOffset = 0,
    kCutPolyOffset = 1,
    kCutLengthOffset = 2,
    kCutCenterOffset = 3,
    kCutInsideOffset = 4,
    kCutOutsideOffset = 5,
    kCutChamferOffset1 = 6,
    kCutChamferOffset2 = 7,
    kCutRadius = 8,
};
constexpr int kCutOffsetTypeCount = 9;

// The cut types: 0 straight (offset), 1 polyline (offset, polyline offset), 2 length
// (length, centre), 3 contour (inside, outside), 4 chamfered corner (both chamfer
// offsets), 5 rounded corner (radius).
constexpr int kCutTypeCount = 6;

class Qnd_CutConstraint {
public:
    Qnd_CutConstraint();
    Qnd_CutConstraint(const Qnd_CutConstraint& other);
    Qnd_CutConstraint& operator=(const Qnd_CutConstraint& other);
    virtual ~Qnd_CutConstraint();

    // True when the cut's type offers that offset.
    bool hasOffset(TsCutOffsetType type) const;
    bool operator==(const Qnd_CutConstraint& other) const;

    Qnd_String name;
    int cutType = 0;
    // By offset type; only those the type offers mean anything.
    double offsets[kCutOffsetTypeCount] = {};
};

// The offsets a cut type offers, in offset type order; eInvalidInput for an unknown type.
Acad::ErrorStatus getCutOffsets(int cutType, AcArray<TsCutOffsetType>& offsets);
// The cut constraints of a module: names and cut types, in the module's order.
Acad::ErrorStatus getCutConstraints(const Qnd_Module* module, Qnd_StringArray& names,
                                    AcArray<int>& cutTypes);
// The module's cut of that name, ignoring case.
Acad::ErrorStatus getCutConstraint(Qnd_Module* module, const Qnd_String& name,
                                   Qnd_CutConstraint*& cut);
// One offset of a cut of the module; eInvalidInput when the cut is not the module's or
// its type does not offer the offset.
Acad::ErrorStatus getSetCutValue(Qnd_Module* module, Qnd_CutConstraint* cut, TsCutOffsetType type,
                                 double& value, bool reading);
