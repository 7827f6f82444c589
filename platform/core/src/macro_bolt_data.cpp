/*
 * Holds the bolt settings of a macro together with its slotted holes and hole columns. The hole
 * columns can be read out as two parallel arrays of flags and values, and written back in the same
 * form. Writing back also maintains activeMixed, which is dropped once a column's flag really
 * changes. The control fields tie the settings to a dialog; clearing them resets them to 0 and
 * leaves the settings alone.
 */
#include "core/macro_bolt_data.h"

#include "core/macro_items.h"

MacroSlottedHole::MacroSlottedHole() = default;
MacroSlottedHole::MacroSlottedHole(const MacroSlottedHole& other) = default;
MacroSlottedHole& MacroSlottedHole::operator=(const MacroSlottedHole& other) = default;
MacroSlottedHole::~MacroSlottedHole() = default;

MacroHoleColumn::MacroHoleColumn() = default;
MacroHoleColumn::MacroHoleColumn(const MacroHoleColumn& other) = default;
MacroHoleColumn& MacroHoleColumn::operator=(const MacroHoleColumn& other) = default;
MacroHoleColumn::~MacroHoleColumn() = default;

MacroBoltData::MacroBoltData() = default;
MacroBoltData::MacroBoltData(const MacroBoltData& other) = default;
MacroBoltData& MacroBoltData::operator=(const MacroBoltData& other) = default;
MacroBoltData::~MacroBoltData() = default;

void MacroBoltData::getHoleColumns(AcArray<bool>& flags, Qnd_StringArray& values) const {
    // Both arrays are emptied first, so row i of each belongs to holeColumns[i] even when the
    // caller reuses them.
    flags.setLogicalLength(0);
    values.setLogicalLength(0);
    for (int i = 0; i < holeColumns.length(); ++i) {
        flags.append(holeColumns[i].active);
        values.append(holeColumns[i].value);
    }
}

bool MacroBoltData::setHoleColumns(const AcArray<bool>& flags, const Qnd_StringArray& values) {
    // A mismatch is refused before any column is touched.
    if (flags.length() != values.length())
        return false;
    // Resizing keeps the columns that remain, and the loop needs their old active flags for its
    // comparison.
    holeColumns.setLogicalLength(values.length());
    int i = 0;
    // Iterated rather than indexed: a list of bools hands out values, not references.
    for (bool flag : flags) {
        // This must run before active is overwritten. A mixed column with active true that
        // receives true stays mixed, while receiving false settles it and clears the mark.
        if (holeColumns[i].active != flag)
            holeColumns[i].activeMixed = false;
        holeColumns[i].active = flag;
        holeColumns[i].value = values[i];
        ++i;
    }
    return true;
}

// Only the links to the dialog go; assembly, diameter and the other values stay.
void MacroBoltData::clearDlgReferences() {
    assemblyControl = 0;
    diameterControl = 0;
    holeToleranceControl = 0;
    penetrationLengthControl = 0;
    addedLengthControl = 0;
    advancedButtonControl = 0;
}

// Control references are part of equality, so clearing them on one of two equal objects can make
// them differ. The two lists come last, so they are compared only when all the plain fields agree.
bool MacroBoltData::operator==(const MacroBoltData& other) const {
    return assembly == other.assembly && diameter == other.diameter &&
           holeTolerance == other.holeTolerance && penetrationLength == other.penetrationLength &&
           addedLength == other.addedLength && assemblyControl == other.assemblyControl &&
           diameterControl == other.diameterControl &&
           holeToleranceControl == other.holeToleranceControl &&
           penetrationLengthControl == other.penetrationLengthControl &&
           addedLengthControl == other.addedLengthControl &&
           advancedButtonControl == other.advancedButtonControl && shopBolted == other.shopBolted &&
           countersunk == other.countersunk && flipOrientation == other.flipOrientation &&
           tapped == other.tapped && nut1 == other.nut1 && nut2 == other.nut2 &&
           washer1 == other.washer1 && washer2 == other.washer2 && washers == other.washers &&
           optionCount == other.optionCount && option == other.option &&
           macroItemsEqual(slottedHoles, other.slottedHoles) &&
           macroItemsEqual(holeColumns, other.holeColumns);
}
