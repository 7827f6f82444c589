/*
 * Stores the drawing's objects by id, hands out new ids and guards each object's open state. An
 * added object belongs to the database from then on, and the transaction manager is told of it so
 * that an abort can take it out again. Opening outside transactions allows many readers or one
 * writer, and erasing needs an object nobody has open.
 */
#include "acad/database.h"

AcDbDatabase::AcDbDatabase() : mTransactions(this) {}

AcDbDatabase::~AcDbDatabase() = default;

Acad::ErrorStatus AcDbDatabase::addObject(AcDbObject* object, AcDbObjectId& id) {
    if (!object || object->mDatabase)
        return Acad::eInvalidInput;
    AcDbObjectId next;
    next.setFromOldId(mLastId + 1);
    Acad::ErrorStatus es = addObjectWithId(object, next);
    // The caller's id changes only on success.
    if (es == Acad::eOk)
        id = next;
    return es;
}

Acad::ErrorStatus AcDbDatabase::addObjectWithId(AcDbObject* object, AcDbObjectId id) {
    if (!object || object->mDatabase)
        return Acad::eInvalidInput;
    if (id.isNull())
        return Acad::eNullObjectId;
    if (mObjects.count(id))
        return Acad::eDuplicateKey;
    // All checks are done by now, so a refused object is untouched and still belongs to the
    // caller.
    object->mId = id;
    object->mDatabase = this;
    mObjects[id].reset(object);
    // Keeps mLastId at the highest id seen, so addObject never meets a taken one: after an
    // explicit 10 the next new id is 11, and an explicit 7 after that changes nothing.
    if (id.asOldId() > mLastId)
        mLastId = id.asOldId();
    mTransactions.objectAdded(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::openObject(AcDbObject*& object, AcDbObjectId id,
                                           AcDb::OpenMode mode) {
    if (id.isNull())
        return Acad::eNullObjectId;
    AcDbObject* found = find(id);
    if (!found)
        return Acad::eKeyNotFound;
    if (found->mWriter || found->mTransactionMode == AcDb::kForWrite)
        return Acad::eWasOpenForWrite;
    if (mode == AcDb::kForWrite) {
        // A mode of 0 or more means the object is open through a transaction; -1 means it is not.
        if (found->mReaders > 0 || found->mTransactionMode >= 0)
            return Acad::eWasOpenForRead;
        found->mWriter = true;
    } else {
        ++found->mReaders;
    }
    object = found;
    return Acad::eOk;
}

bool AcDbDatabase::hasObject(AcDbObjectId id) const {
    return find(id) != nullptr;
}

Acad::ErrorStatus AcDbDatabase::eraseObject(AcDbObjectId id) {
    if (id.isNull())
        return Acad::eNullObjectId;
    AcDbObject* found = find(id);
    if (!found)
        return mErased.count(id) ? Acad::eWasErased : Acad::eKeyNotFound;
    if (found->mWriter || found->mTransactionMode == AcDb::kForWrite)
        return Acad::eWasOpenForWrite;
    if (found->mReaders > 0 || found->mTransactionMode >= 0)
        return Acad::eWasOpenForRead;
    mObjects.erase(id);
    // Remembered so that a second erase answers eWasErased rather than eKeyNotFound.
    mErased.insert(id);
    return Acad::eOk;
}

AcArray<AcDbObjectId> AcDbDatabase::objectIds() const {
    AcArray<AcDbObjectId> ids;
    for (const auto& [id, object] : mObjects)
        ids.append(id);
    return ids;
}

AcDbObject* AcDbDatabase::find(AcDbObjectId id) const {
    auto it = mObjects.find(id);
    return it == mObjects.end() ? nullptr : it->second.get();
}

// Used to undo an addition: the id is not entered in mErased, and mLastId is not lowered, so
// addObject does not give the number out again.
void AcDbDatabase::removeObject(AcDbObjectId id) {
    mObjects.erase(id);
}
