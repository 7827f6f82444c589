/*
 * Rebuilds levelNames on each call, in the order in which readDrawingLevels gives the levels.
 */
#include "core/prof_features_dlg_data.h"

#include "core/db_levels.h"

void DlgProfFeaturesData::getAllLevels() {
    levelNames = Qnd_StringArray();
    for (const Qnd_Level& level : readDrawingLevels(transaction))
        levelNames.append(level.name);
}
