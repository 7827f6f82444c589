#pragma once
// An object of a drawing database. The database owns it; callers reach it through its
// id by opening it for read or for write, directly (AcDbDatabase::openObject, then
// close) or inside a transaction (AcTransaction::getObject, closed when the transaction
// ends). Many readers or one writer at a time. An object that lives in no database is
// free to read and write.
#include "acad/error_status.h"
#include "acad/object_id.h"

class AcDbDatabase;

namespace AcDb {
enum OpenMode { kForRead = 0, kForWrite = 1 };
}

class AcDbObject {
public:
    virtual ~AcDbObject();

    AcDbObjectId objectId() const { return mId; }
    AcDbDatabase* database() const { return mDatabase; }
    bool isReadEnabled() const;
    bool isWriteEnabled() const;

    // Ends one direct open (not one made by a transaction, which ends with it).
    Acad::ErrorStatus close();

    // A copy of the object's data, outside any database; a transaction keeps one to undo
    // the changes of an aborted write.
    virtual AcDbObject* clone() const = 0;
    // Takes over the data of an object of the same class (what clone made).
    virtual void restoreFrom(const AcDbObject& copy) = 0;

protected:
    AcDbObject() = default;
    // Copies carry the data only: the id, the database and the open state stay each
    // object's own.
    AcDbObject(const AcDbObject&) {}
    AcDbObject& operator=(const AcDbObject&) { return *this; }

private:
    friend class AcDbDatabase;
    friend class AcDbTransactionManager;
    friend class AcTransaction;

    AcDbObjectId mId;
    AcDbDatabase* mDatabase = nullptr;
    int mReaders = 0;          // direct opens for read
    bool mWriter = false;      // a direct open for write
    int mTransactionMode = -1; // -1: not opened by a transaction, else its AcDb::OpenMode
};

// The clone and restore of a class whose data copy is its assignment.
template <typename Derived> class AcDbCopyable : public AcDbObject {
public:
    AcDbObject* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
    void restoreFrom(const AcDbObject& copy) override {
        static_cast<Derived&>(*this) = static_cast<const Derived&>(copy);
    }
};
