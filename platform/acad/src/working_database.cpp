/*
 * Keeps one unowned pointer, separate from the one in AcDbHostApplicationServices; setting either
 * leaves the other unchanged.
 */
#include "acad/working_database.h"

namespace {

AcDbDatabase* gWorkingDatabase = nullptr;

} // namespace

AcDbDatabase* acdbCurDwg() {
    return gWorkingDatabase;
}

namespace acad {

void setWorkingDatabase(AcDbDatabase* database) {
    gWorkingDatabase = database;
}

} // namespace acad
