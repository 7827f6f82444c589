/*
 * Answers whether an object may be read or written, and closes opens made outside transactions. An
 * object not yet in a database is free for both.
 */
#include "acad/db_object.h"

AcDbObject::~AcDbObject() = default;

bool AcDbObject::isReadEnabled() const {
    return !mDatabase || mReaders > 0 || mWriter || mTransactionMode >= 0;
}

bool AcDbObject::isWriteEnabled() const {
    return !mDatabase || mWriter || mTransactionMode == AcDb::kForWrite;
}

Acad::ErrorStatus AcDbObject::close() {
    if (!mDatabase)
        return Acad::eOk;
    if (mWriter) {
        mWriter = false;
        return Acad::eOk;
    }
    if (mReaders > 0) {
        --mReaders;
        return Acad::eOk;
    }
    // Reached also when the object is open only through a transaction, which close does not end.
    return Acad::eInvalidOpenState;
}
