#pragma once
// A drawing database held in memory: it owns its objects and hands out their ids, which
// run from 1 upwards and are never reused while the database lives.
#include "acad/ac_array.h"
#include "acad/db_object.h"
#include "acad/transaction.h"

#include <map>
#include <memory>
#include <set>

class AcDbDatabase {
public:
    AcDbDatabase();
    ~AcDbDatabase();
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // Takes the object over and gives it the next id. eInvalidInput (the object stays
    // the caller's) for null or an object that already lives in a database.
    Acad::ErrorStatus addObject(AcDbObject* object, AcDbObjectId& id);
    // The same under a given id, as a drawing file names it; eNullObjectId for the null
    // id, eDuplicateKey when the id is taken. Later ids follow the highest one given.
    Acad::ErrorStatus addObjectWithId(AcDbObject* object, AcDbObjectId id);

    // A direct open, ended by AcDbObject::close. eNullObjectId, eKeyNotFound,
    // eWasOpenForWrite when anyone has it for write, eWasOpenForRead when write is asked
    // while it is open for read.
    Acad::ErrorStatus openObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode);

    bool hasObject(AcDbObjectId id) const;
    // Erases the object: it leaves the database and its id names nothing from then on.
    // eNullObjectId, eWasErased for an id erased before, eKeyNotFound for one never
    // given, eWasOpenForWrite or eWasOpenForRead while anyone has it open.
    Acad::ErrorStatus eraseObject(AcDbObjectId id);
    bool wasErased(AcDbObjectId id) const { return mErased.count(id) > 0; }
    // Every id, ascending.
    AcArray<AcDbObjectId> objectIds() const;

    AcDbTransactionManager* transactionManager() { return &mTransactions; }

private:
    friend class AcTransaction;
    friend class AcDbTransactionManager;

    AcDbObject* find(AcDbObjectId id) const;
    // Removes and deletes an object (an aborted addition).
    void removeObject(AcDbObjectId id);

    std::map<AcDbObjectId, std::unique_ptr<AcDbObject>> mObjects;
    std::set<AcDbObjectId> mErased;
    std::int64_t mLastId = 0;
    AcDbTransactionManager mTransactions;
};
