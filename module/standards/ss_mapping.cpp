/*
 * Searches and compares the list of bindings between sheet variables and macro properties, and
 * sets the mode in which the mapping works. Lookups go through the list front to back and hand out
 * indexes into it, so an index holds only until the list changes. A variable is matched by name
 * and value type, whereas two bindings are matched by TsObjectMap::isCompatible; isEqual joins
 * both tests.
 */
#include "standards/ss_mapping.h"

#include "standards/dlg_standards_data.h"
#include "standards/property_kind.h"

namespace {

// A kind for which no value type can be had suits no variable.
bool kindSuits(int kind, TsValueType type) {
    TsValueType kindType = kTsString;
    return propertyKindValueType(kind, kindType) == Acad::eOk &&
           areCompatibleValueTypes(kindType, type);
}

} // namespace

TsSSMapping::TsSSMapping() = default;
TsSSMapping::TsSSMapping(const TsSSMapping& other) = default;
TsSSMapping& TsSSMapping::operator=(const TsSSMapping& other) = default;
TsSSMapping::~TsSSMapping() = default;

Acad::ErrorStatus TsSSMapping::findSSVar(const Qnd_String& variable, const TsValueType& type,
                                         int& index) const {
    for (int i = 0; i < mMaps.length(); ++i) {
        if (kindSuits(mMaps[i].kind, type) && mMaps[i].sheetVariable.equal(variable, false)) {
            index = i;
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus TsSSMapping::findCompatible(const TsObjectMap& map, int& index) const {
    for (int i = 0; i < mMaps.length(); ++i) {
        if (mMaps[i].isCompatible(map) == Acad::eOk) {
            index = i;
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus TsSSMapping::isCompatible(const TsSSMapping& other, int& missing) const {
    missing = 0;
    for (int i = 0; i < mMaps.length(); ++i) {
        int index = 0;
        if (other.findCompatible(mMaps[i], index) != Acad::eOk)
            ++missing;
    }
    return Acad::eOk;
}

bool TsSSMapping::isEqual(const TsSSMapping& other) const {
    // The type to look for comes from the binding's own kind, and the first match in the other
    // mapping is the one compared. An empty mapping equals any other.
    for (int i = 0; i < mMaps.length(); ++i) {
        TsValueType type = kTsString;
        int index = 0;
        if (propertyKindValueType(mMaps[i].kind, type) != Acad::eOk ||
            other.findSSVar(mMaps[i].sheetVariable, type, index) != Acad::eOk ||
            other.mMaps[index].isCompatible(mMaps[i]) != Acad::eOk)
            return false;
    }
    return true;
}

Acad::ErrorStatus TsSSMapping::getValidVars(const bool&, const TsValueType& type,
                                            AcArray<int>& indices) const {
    indices.setLogicalLength(0);
    for (int i = 0; i < mMaps.length(); ++i) {
        if (kindSuits(mMaps[i].kind, type))
            indices.append(i);
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsSSMapping::sortValidVars(AcArray<int>& indices,
                                             const AcArray<int>& order) const {
    // The copy is needed because indices is both the input and the output.
    const AcArray<int> kept = indices;
    indices.setLogicalLength(0);
    if (order.isEmpty())
        return Acad::eInvalidInput;
    AcArray<AcArray<int>> buckets;
    buckets.setLogicalLength(order.length());
    for (int index : kept) {
        // An index outside the list goes into the last group as well, instead of being dropped.
        int bucket = order.length() - 1;
        if (index >= 0 && index < mMaps.length())
            order.find(mMaps[index].sortKey, bucket);
        buckets[bucket].append(index);
    }
    // A group without members still gets its -1, so the n-th -1 opens the group of the n-th order
    // entry. With the order 10, 20, 30 and the sort keys 20, 99, 10 for the indexes 0, 1, 2, the
    // result is -1, 2, -1, 0, -1, 1.
    for (const AcArray<int>& bucket : buckets) {
        indices.append(-1);
        indices.append(bucket);
    }
    return Acad::eOk;
}

Acad::ErrorStatus TsSSMapping::initFromModuleGroup(Qnd_String group) {
    if (group.isEmpty())
        return Acad::eInvalidInput;
    mode = kModuleGroup;
    return Acad::eOk;
}

Acad::ErrorStatus TsSSMapping::initFromMacro(TsDlgStandardsData& data) {
    if (!data.dbMacro || !data.moduleGroup.isEmpty())
        return Acad::eInvalidInput;
    mode = kMappingFile;
    return getMappingFromFile(data.file, data.mappingKey);
}
