/*
 * Keeps the drawing's levels in a Qnd_DbLevels object and works out their real heights. Reading
 * and writing both reach that object through findLevels, which takes the first one in the
 * database; writing adds one to a drawing that has none. computeRealLevels works on a list in
 * memory, so its results reach the drawing only when the caller writes the list.
 */
#include "core/db_levels.h"

#include "acad/database.h"

namespace {

Qnd_DbLevels* findLevels(AcTransaction* transaction, AcDb::OpenMode mode) {
    AcDbDatabase* database = transaction ? transaction->database() : nullptr;
    if (!database)
        return nullptr;
    const AcArray<AcDbObjectId> ids = database->objectIds();
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObject* object = nullptr;
        // Objects are opened for reading to learn their type, and just the match is opened again
        // for writing, so the rest of the drawing is not opened for change.
        if (transaction->getObject(object, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        if (!dynamic_cast<Qnd_DbLevels*>(object))
            continue;
        if (mode == AcDb::kForWrite &&
            transaction->getObject(object, ids[i], AcDb::kForWrite) != Acad::eOk)
            return nullptr;
        return static_cast<Qnd_DbLevels*>(object);
    }
    return nullptr;
}

int findLevel(const std::vector<Qnd_Level>& levels, const Qnd_String& name) {
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].name.compare(name, false) == 0)
            return static_cast<int>(i);
    return -1;
}

} // namespace

std::vector<Qnd_Level> readDrawingLevels(AcTransaction* transaction) {
    const Qnd_DbLevels* object = findLevels(transaction, AcDb::kForRead);
    // A drawing without the object and one with an empty list look the same to the caller.
    return object ? object->levels : std::vector<Qnd_Level>();
}

bool writeDrawingLevels(AcTransaction* transaction, const std::vector<Qnd_Level>& levels) {
    AcDbDatabase* database = transaction ? transaction->database() : nullptr;
    if (!database)
        return false;
    if (Qnd_DbLevels* object = findLevels(transaction, AcDb::kForWrite)) {
        object->levels = levels;
        return true;
    }
    auto* object = new Qnd_DbLevels;
    object->levels = levels;
    AcDbObjectId id;
    if (database->addObject(object, id) != Acad::eOk) {
        // The database has not taken the object over when the add fails, so it is deleted here.
        delete object;
        return false;
    }
    return true;
}

void computeRealLevels(std::vector<Qnd_Level>& levels) {
    for (Qnd_Level& level : levels) {
        double real = level.value;
        // The chain starts with the level itself, so a level that refers to itself or a ring of
        // references stops. With A = 1 on B and B = 2 on A, both come to 3.
        std::vector<int> seen{findLevel(levels, level.name)};
        int at = findLevel(levels, level.reference);
        while (at >= 0) {
            bool loop = false;
            for (int s : seen)
                loop = loop || s == at;
            if (loop)
                break;
            seen.push_back(at);
            // Adds the plain value, not realValue, so the order of the list does not matter. With
            // A = 3, B = 4 on A and C = 2 on B, C comes to 9. An empty or unknown reference that
            // matches no level ends the chain.
            real += levels[at].value;
            at = findLevel(levels, levels[at].reference);
        }
        level.realValue = real;
    }
}
