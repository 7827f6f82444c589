/*
 * Keeps a working copy of the drawing's levels while they are edited, and writes it back on
 * request. initialize must come first, because it loads the levels and stores the transaction that
 * setRealLevels writes through later. Edits touch only the copy. Changing a value or reference, or
 * deleting a level, runs computeRealLevels over the whole list, since levels can refer to one
 * another.
 */
#include "core/levels_dlg_data.h"

void TsLevelsDlgData::initialize(AcTransaction* tr) {
    transaction = tr;
    levels = readDrawingLevels(tr);
    computeRealLevels(levels);
}

void TsLevelsDlgData::getNames(Qnd_StringArray& names) const {
    names = Qnd_StringArray();
    for (const Qnd_Level& level : levels)
        names.append(level.name);
}

bool TsLevelsDlgData::getLevelData(int index, Qnd_String& name, Qnd_String& referenceLevel,
                                   double& firstValue, double& secondValue) const {
    if (!valid(index))
        return false;
    const Qnd_Level& level = levels[static_cast<std::size_t>(index)];
    name = level.name;
    referenceLevel = level.reference;
    firstValue = level.value;
    secondValue = level.realValue;
    return true;
}

bool TsLevelsDlgData::addLevel(const Qnd_String& name, int& index) {
    // The name "wcs" is reserved, and an empty name is refused too.
    if (name.isEmpty() || name.compare("wcs", false) == 0)
        return false;
    for (const Qnd_Level& level : levels)
        if (level.name.compare(name, false) == 0)
            return false;
    Qnd_Level level;
    level.name = name;
    levels.push_back(level);
    // index is set only on success: adding a third level gives 2.
    index = static_cast<int>(levels.size()) - 1;
    return true;
}

bool TsLevelsDlgData::updateLevel(int index, double value) {
    if (!valid(index))
        return false;
    levels[static_cast<std::size_t>(index)].value = value;
    computeRealLevels(levels);
    return true;
}

bool TsLevelsDlgData::updateLevel(int index, const Qnd_String& referenceLevel) {
    if (!valid(index))
        return false;
    levels[static_cast<std::size_t>(index)].reference = referenceLevel;
    computeRealLevels(levels);
    return true;
}

bool TsLevelsDlgData::deleteLevel(int index) {
    if (!valid(index))
        return false;
    // Later levels move down by one, so indexes held by a caller change: after deleting 1, the
    // former 2 is 1.
    levels.erase(levels.begin() + index);
    computeRealLevels(levels);
    return true;
}

bool TsLevelsDlgData::setRealLevels() {
    computeRealLevels(levels);
    return writeDrawingLevels(transaction, levels);
}
