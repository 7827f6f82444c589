/*
 * Implements undo by copying: the first time a transaction opens an object for write it clones it,
 * and an abort restores from the clones. Transactions sit on a stack with the innermost at the
 * back. Opened objects keep their transaction mode until the stack is empty.
 */
#include "acad/transaction.h"

#include "acad/database.h"

Acad::ErrorStatus AcTransaction::getObject(AcDbObject*& object, AcDbObjectId id,
                                           AcDb::OpenMode mode) {
    if (id.isNull())
        return Acad::eNullObjectId;
    AcDbObject* found = mDatabase->find(id);
    if (!found)
        return Acad::eKeyNotFound;
    if (found->mWriter)
        return Acad::eWasOpenForWrite;
    if (mode == AcDb::kForWrite && found->mReaders > 0)
        return Acad::eWasOpenForRead;
    // Cloned before the caller gets the pointer, and once per transaction, so the copy holds the
    // state from before any of its writes.
    if (mode == AcDb::kForWrite && !mBefore.count(id))
        mBefore[id].reset(found->clone());
    // The mode only rises: asking for read after write leaves the object open for write.
    if (found->mTransactionMode != AcDb::kForWrite)
        found->mTransactionMode = mode;
    object = found;
    return Acad::eOk;
}

AcDbTransactionManager::~AcDbTransactionManager() = default;

AcTransaction* AcDbTransactionManager::startTransaction() {
    // The constructor is private to this friend class, so std::make_unique could not call it.
    mStack.emplace_back(new AcTransaction(mDatabase));
    return mStack.back().get();
}

Acad::ErrorStatus AcDbTransactionManager::endTransaction() {
    if (mStack.empty())
        return Acad::eNoActiveTransactions;
    std::unique_ptr<AcTransaction> inner = std::move(mStack.back());
    mStack.pop_back();
    if (!mStack.empty()) {
        // The outer transaction keeps its own older copies; it takes the rest.
        AcTransaction& outer = *mStack.back();
        for (auto& [id, copy] : inner->mBefore) {
            // If the outer one holds A from before its own write and the inner one holds later
            // copies of A and B, the outer keeps its A and takes B, so its abort goes back to the
            // earliest state.
            if (!outer.mBefore.count(id))
                outer.mBefore[id] = std::move(copy);
        }
        outer.mAdded.insert(outer.mAdded.end(), inner->mAdded.begin(), inner->mAdded.end());
    }
    closeAll();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::abortTransaction() {
    if (mStack.empty())
        return Acad::eNoActiveTransactions;
    std::unique_ptr<AcTransaction> inner = std::move(mStack.back());
    mStack.pop_back();
    for (const auto& [id, copy] : inner->mBefore) {
        if (AcDbObject* object = mDatabase->find(id))
            object->restoreFrom(*copy);
    }
    for (AcDbObjectId id : inner->mAdded)
        mDatabase->removeObject(id);
    // The stack was popped above, so this closes objects only when the outermost transaction has
    // ended.
    closeAll();
    return Acad::eOk;
}

AcTransaction* AcDbTransactionManager::topTransaction() const {
    return mStack.empty() ? nullptr : mStack.back().get();
}

void AcDbTransactionManager::objectAdded(AcDbObjectId id) {
    // With no transaction active nothing is noted, and the addition cannot be aborted.
    if (!mStack.empty())
        mStack.back()->mAdded.push_back(id);
}

void AcDbTransactionManager::closeAll() {
    if (!mStack.empty())
        return;
    for (auto& [id, object] : mDatabase->mObjects)
        object->mTransactionMode = -1;
}
