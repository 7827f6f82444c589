/*
 * Gives the target at an index only where the sheet name there matches, otherwise an empty text.
 */
#include "core/tab_mapping_data.h"

Qnd_String TabMappingData::getMapping(const Qnd_String& sheet, int index) const {
    if (index < 0 || index >= sheetNames.length() || index >= targets.length() ||
        !sheetNames[index].equal(sheet, false))
        return Qnd_String();
    return targets[index];
}
