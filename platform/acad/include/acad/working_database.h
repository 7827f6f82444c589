#pragma once
// The drawing the user works in: the database that commands and the core library's
// editing functions act on. The host (or a test) sets it once it has loaded a drawing;
// until then there is none.
class AcDbDatabase;

// Null while no drawing is open.
AcDbDatabase* acdbCurDwg();

namespace acad {

void setWorkingDatabase(AcDbDatabase* database);

} // namespace acad
