/*
 * Clears and searches the five dialog control references of a record, where 0 stands for no
 * control.
 */
#include "core/macro_prof_data.h"

MacroProfData::MacroProfData() = default;
MacroProfData::MacroProfData(const MacroProfData& other) = default;
MacroProfData& MacroProfData::operator=(const MacroProfData& other) = default;
MacroProfData::~MacroProfData() = default;

void MacroProfData::clearDlgReferences() {
    sectionComboControl = 0;
    profileButtonControl = 0;
    offsetComboControl = 0;
    rotationComboControl = 0;
    advancedButtonControl = 0;
}

// Zero is refused first: cleared fields hold it, so ref 0 would otherwise match a record with no
// controls.
bool MacroProfData::hasCtrlRef(int ref) const {
    return ref != 0 && (ref == sectionComboControl || ref == profileButtonControl ||
                        ref == offsetComboControl || ref == rotationComboControl ||
                        ref == advancedButtonControl);
}
