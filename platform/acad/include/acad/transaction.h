#pragma once
// Transactions of a drawing database. An object opened through a transaction stays open
// until the outermost transaction ends; opening it again returns the same object, and
// opening it for write after a read upgrades it. Ending a transaction commits its
// changes; aborting it puts back every object it opened for write as it was before, and
// removes the objects added to the database while it was the innermost one. A nested
// transaction that commits hands its undo information to the one around it.
#include "acad/db_object.h"

#include <map>
#include <memory>
#include <vector>

class AcTransaction {
public:
    AcTransaction(const AcTransaction&) = delete;
    AcTransaction& operator=(const AcTransaction&) = delete;

    // eNullObjectId, eKeyNotFound for an id the database lacks, eWasOpenForWrite when the
    // object is open for write outside the transactions, eWasOpenForRead when it is open
    // for read outside them and write is asked.
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode);
    AcDbDatabase* database() const { return mDatabase; }

private:
    friend class AcDbTransactionManager;
    explicit AcTransaction(AcDbDatabase* database) : mDatabase(database) {}

    AcDbDatabase* mDatabase;
    // The state of each object before this transaction first opened it for write.
    std::map<AcDbObjectId, std::unique_ptr<AcDbObject>> mBefore;
    std::vector<AcDbObjectId> mAdded;
};

class AcDbTransactionManager {
public:
    explicit AcDbTransactionManager(AcDbDatabase* database) : mDatabase(database) {}
    ~AcDbTransactionManager();
    AcDbTransactionManager(const AcDbTransactionManager&) = delete;
    AcDbTransactionManager& operator=(const AcDbTransactionManager&) = delete;

    AcTransaction* startTransaction();
    // Commit and abort of the innermost transaction; eNoActiveTransactions when none is.
    Acad::ErrorStatus endTransaction();
    Acad::ErrorStatus abortTransaction();
    AcTransaction* topTransaction() const;
    int numActiveTransactions() const { return static_cast<int>(mStack.size()); }

private:
    friend class AcDbDatabase;
    // An object added to the database: the innermost transaction removes it on abort.
    void objectAdded(AcDbObjectId id);
    // Closes every object opened through the transactions once the outermost one ends.
    void closeAll();

    AcDbDatabase* mDatabase;
    std::vector<std::unique_ptr<AcTransaction>> mStack;
};
