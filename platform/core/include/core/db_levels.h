#pragma once
// The levels of a drawing: named heights, each given relative to a reference level (or
// to the world when it has none). The drawing holds them in one levels object; a
// drawing without one has no levels.
#include "acad/db_object.h"
#include "acad/transaction.h"
#include "core/qnd_string.h"

#include <vector>

struct Qnd_Level {
    Qnd_String name;
    // The name of the level that value is measured from; empty for the world.
    Qnd_String reference;
    // The height above the reference level.
    double value = 0.0;
    // The height above the world, worked out from the chain of references.
    double realValue = 0.0;
};

class Qnd_DbLevels : public AcDbCopyable<Qnd_DbLevels> {
public:
    std::vector<Qnd_Level> levels;
};

// The levels of the transaction's drawing, in their order; empty for no transaction or
// a drawing without levels.
std::vector<Qnd_Level> readDrawingLevels(AcTransaction* transaction);
// Replaces the drawing's levels, adding the levels object when the drawing has none.
// False for no transaction or an object that cannot be opened for write.
bool writeDrawingLevels(AcTransaction* transaction, const std::vector<Qnd_Level>& levels);
// Works out every level's realValue: its value plus the real value of its reference. A
// reference that names no level, or a chain that comes back to a level already on it,
// counts from the world.
void computeRealLevels(std::vector<Qnd_Level>& levels);
