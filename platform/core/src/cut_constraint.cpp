/*
 * Ties each cut type to the offsets it offers and gives access to the cuts of a module. A caller
 * finds a cut by name with getCutConstraint and passes the pointer to getSetCutValue, which reads
 * or writes one offset. Whether an offset may be used is decided by kOffsetsOfType alone, which
 * hasOffset consults through getCutOffsets.
 */
#include "core/cut_constraint.h"

#include "core/macro_module.h"

#include <algorithm>

namespace {

// The offsets of each cut type, -1 ending the list.
constexpr int kOffsetsOfType[kCutTypeCount][3] = {
    {kCutOffset, -1, -1},
    {kCutOffset, kCutPolyOffset, -1},
    {kCutLengthOffset, kCutCenterOffset, -1},
    {kCutInsideOffset, kCutOutsideOffset, -1},
    {kCutChamferOffset1, kCutChamferOffset2, -1},
    {kCutRadius, -1, -1},
};

} // namespace

Qnd_CutConstraint::Qnd_CutConstraint() = default;
Qnd_CutConstraint::Qnd_CutConstraint(const Qnd_CutConstraint& other) = default;
Qnd_CutConstraint& Qnd_CutConstraint::operator=(const Qnd_CutConstraint& other) = default;
Qnd_CutConstraint::~Qnd_CutConstraint() = default;

// A cut type outside the table offers nothing, so the answer is false for any offset.
bool Qnd_CutConstraint::hasOffset(TsCutOffsetType type) const {
    AcArray<TsCutOffsetType> offered;
    return getCutOffsets(cutType, offered) == Acad::eOk && offered.contains(type);
}

bool Qnd_CutConstraint::operator==(const Qnd_CutConstraint& other) const {
    // The whole offset array is compared, so two cuts also differ by a value that their type does
    // not offer.
    return name == other.name && cutType == other.cutType &&
           std::equal(offsets, offsets + kCutOffsetTypeCount, other.offsets);
}

Acad::ErrorStatus getCutOffsets(int cutType, AcArray<TsCutOffsetType>& offsets) {
    // The range test comes before the list is cleared, so an invalid type leaves the caller's list
    // as it was.
    if (cutType < 0 || cutType >= kCutTypeCount)
        return Acad::eInvalidInput;
    offsets.setLogicalLength(0);
    for (int type : kOffsetsOfType[cutType]) {
        if (type >= 0)
            offsets.append(static_cast<TsCutOffsetType>(type));
    }
    return Acad::eOk;
}

Acad::ErrorStatus getCutConstraints(const Qnd_Module* module, Qnd_StringArray& names,
                                    AcArray<int>& cutTypes) {
    if (!module)
        return Acad::eInvalidInput;
    names.setLogicalLength(0);
    cutTypes.setLogicalLength(0);
    for (int i = 0; i < module->cuts.length(); ++i) {
        // Names and types are filled in step: index i in both belongs to cut i of the module.
        names.append(module->cuts[i].name);
        cutTypes.append(module->cuts[i].cutType);
    }
    return Acad::eOk;
}

Acad::ErrorStatus getCutConstraint(Qnd_Module* module, const Qnd_String& name,
                                   Qnd_CutConstraint*& cut) {
    if (!module)
        return Acad::eInvalidInput;
    for (int i = 0; i < module->cuts.length(); ++i) {
        if (module->cuts[i].name.equal(name, false)) {
            // The pointer leads into the module's own array, so it holds only until cuts are added
            // or removed there. The first cut of that name is taken.
            cut = &module->cuts[i];
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus getSetCutValue(Qnd_Module* module, Qnd_CutConstraint* cut, TsCutOffsetType type,
                                 double& value, bool reading) {
    // The pointer is compared by address with the module's cuts before it is followed. A null cut,
    // a null module or a cut of another module thus ends in eInvalidInput without being read.
    bool ownCut = false;
    for (int i = 0; module && i < module->cuts.length(); ++i)
        ownCut = ownCut || &module->cuts[i] == cut;
    if (!ownCut || !cut->hasOffset(type))
        return Acad::eInvalidInput;
    // value is the result when reading and the input when writing; a refused call leaves both it
    // and the cut unchanged.
    if (reading)
        value = cut->offsets[type];
    else
        cut->offsets[type] = value;
    return Acad::eOk;
}
