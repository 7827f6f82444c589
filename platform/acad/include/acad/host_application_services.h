#pragma once
// The CAD host's services to database code: which drawing is the working one. The host
// sets it when it opens a drawing for a job; code that changes "the drawing" (the macro
// dialog's module updates) reaches it here. Null while no drawing is open.
class AcDbDatabase;

class AcDbHostApplicationServices {
public:
    AcDbDatabase* workingDatabase() const { return mWorking; }
    void setWorkingDatabase(AcDbDatabase* database) { mWorking = database; }

private:
    AcDbDatabase* mWorking = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
