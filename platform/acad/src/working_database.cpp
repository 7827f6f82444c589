#include "acad/working_database.h"

#include "acad/host_application_services.h"

// One working drawing: the host application services hold it, and these are the
// shorter names the editor's code uses for the same drawing.
AcDbDatabase* acdbCurDwg() {
    return acdbHostApplicationServices()->workingDatabase();
}

namespace acad {

void setWorkingDatabase(AcDbDatabase* database) {
    acdbHostApplicationServices()->setWorkingDatabase(database);
}

} // namespace acad
