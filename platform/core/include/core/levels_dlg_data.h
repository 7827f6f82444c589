#pragma once
// The levels dialog's record: a working copy of the drawing's levels. The dialog edits
// the copy; setRealLevels works out the real heights and writes the copy into the
// drawing, so a dialog that is cancelled leaves the drawing as it was.
#include "acad/transaction.h"
#include "core/db_levels.h"
#include "core/qnd_string_array.h"

#include <vector>

class TsLevelsDlgData {
public:
    // Takes the drawing's levels through the transaction (none for a null one).
    void initialize(AcTransaction* transaction);
    void getNames(Qnd_StringArray& names) const;
    // False (nothing changed) for an index the record does not have.
    bool getLevelData(int index, Qnd_String& name, Qnd_String& referenceLevel, double& firstValue,
                      double& secondValue) const;
    // Adds a level at height 0 above the world at the end; index is its position. False
    // (index unchanged) for an empty name, "wcs" or a name that is taken, ignoring case.
    bool addLevel(const Qnd_String& name, int& index);
    bool updateLevel(int index, double value);
    // The reference level; a name that is no other level makes it count from the world.
    bool updateLevel(int index, const Qnd_String& referenceLevel);
    bool deleteLevel(int index);
    // Works out the real heights and writes the levels into the drawing.
    bool setRealLevels();

    AcTransaction* transaction = nullptr;
    std::vector<Qnd_Level> levels;

private:
    bool valid(int index) const { return index >= 0 && index < static_cast<int>(levels.size()); }
};
