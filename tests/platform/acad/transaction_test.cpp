/*
 * Runs transactions against a database that holds one object with a single number. The tests
 * change the number through a transaction, end or abort it, and then read the number back through
 * a direct open. That reading needs the transaction to be over first, because a direct open is
 * refused while a transaction holds the object for write.
 */
#include "acad/transaction.h"

#include "acad/database.h"

#include <gtest/gtest.h>

namespace {

struct Box : AcDbCopyable<Box> {
    int value = 0;
};

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* box = new Box;
        box->value = 1;
        ASSERT_EQ(db.addObject(box, id), Acad::eOk);
        manager = db.transactionManager();
    }

    // The box's value as a fresh reader sees it.
    int value() {
        // The object must be closed again here, since a direct open left behind would block a
        // later open for write.
        AcDbObject* object = nullptr;
        EXPECT_EQ(db.openObject(object, id, AcDb::kForRead), Acad::eOk);
        int v = static_cast<Box*>(object)->value;
        object->close();
        return v;
    }

    // The pointer belongs to the transaction: callers do not close it, and it stops being open
    // when the transaction ends or aborts.
    Box* get(AcTransaction* tr, AcDb::OpenMode mode) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(tr->getObject(object, id, mode), Acad::eOk);
        return static_cast<Box*>(object);
    }

    AcDbDatabase db;
    AcDbObjectId id;
    AcDbTransactionManager* manager = nullptr;
};

TEST_F(TransactionTest, CommitKeepsAndAbortUndoesWrites) {
    // The committed pass takes the value from 1 to 11; the aborted pass then writes 21 and must
    // fall back to 11.
    for (bool commit : {true, false}) {
        AcTransaction* tr = manager->startTransaction();
        Box* box = get(tr, AcDb::kForRead);
        EXPECT_FALSE(box->isWriteEnabled());
        EXPECT_EQ(get(tr, AcDb::kForWrite), box) << "opening again gives the same object";
        EXPECT_TRUE(box->isWriteEnabled());
        const int before = box->value;
        box->value = before + 10;
        EXPECT_EQ(commit ? manager->endTransaction() : manager->abortTransaction(), Acad::eOk);
        EXPECT_FALSE(box->isReadEnabled()) << "the transaction's opens end with it";
        EXPECT_EQ(value(), commit ? before + 10 : before);
    }
    EXPECT_EQ(manager->endTransaction(), Acad::eNoActiveTransactions);
    EXPECT_EQ(manager->abortTransaction(), Acad::eNoActiveTransactions);
}

TEST_F(TransactionTest, AbortRemovesObjectsAddedDuringIt) {
    manager->startTransaction();
    AcDbObjectId added;
    ASSERT_EQ(db.addObject(new Box, added), Acad::eOk);
    manager->abortTransaction();
    EXPECT_FALSE(db.hasObject(added));
    EXPECT_TRUE(db.hasObject(id));
}

// The value goes 1, 2, 3, back to 2 by the inner abort, then 4, and back to 1 by the outer abort.
TEST_F(TransactionTest, NestedTransactionsUndoInLayers) {
    AcTransaction* outer = manager->startTransaction();
    get(outer, AcDb::kForWrite)->value = 2;
    AcTransaction* inner = manager->startTransaction();
    EXPECT_EQ(manager->topTransaction(), inner);
    get(inner, AcDb::kForWrite)->value = 3;
    manager->abortTransaction();
    EXPECT_EQ(get(outer, AcDb::kForRead)->value, 2) << "inner abort goes back to the outer state";

    inner = manager->startTransaction();
    get(inner, AcDb::kForWrite)->value = 4;
    manager->endTransaction();
    EXPECT_EQ(manager->numActiveTransactions(), 1);
    manager->abortTransaction();
    EXPECT_EQ(value(), 1) << "outer abort undoes what the committed inner one did too";
}

TEST_F(TransactionTest, DirectOpensAndTransactionsExcludeEachOther) {
    AcDbObject* direct = nullptr;
    ASSERT_EQ(db.openObject(direct, id, AcDb::kForRead), Acad::eOk);
    AcTransaction* tr = manager->startTransaction();
    AcDbObject* object = nullptr;
    // The direct reader still holds the object, so the transaction may share it for reading but
    // cannot write until the reader closes.
    EXPECT_EQ(tr->getObject(object, id, AcDb::kForWrite), Acad::eWasOpenForRead);
    EXPECT_EQ(tr->getObject(object, id, AcDb::kForRead), Acad::eOk);
    direct->close();
    EXPECT_EQ(tr->getObject(object, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(db.openObject(direct, id, AcDb::kForRead), Acad::eWasOpenForWrite);
    manager->endTransaction();
    EXPECT_EQ(db.openObject(direct, id, AcDb::kForWrite), Acad::eOk);
    tr = manager->startTransaction();
    EXPECT_EQ(tr->getObject(object, id, AcDb::kForRead), Acad::eWasOpenForWrite);
    manager->endTransaction();
    direct->close();
}

} // namespace
