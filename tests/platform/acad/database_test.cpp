/*
 * Tests how the database gives out ids, who owns an object, and which ways of opening it may
 * overlap. Boxes are the simplest objects it can store. A test works on a database of its own, so
 * ids start at 1 and no open state is carried over.
 */
#include "acad/database.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Box : AcDbCopyable<Box> {
    int value = 0;
};

AcDbObjectId addBox(AcDbDatabase& db, int value) {
    auto* box = new Box;
    box->value = value;
    AcDbObjectId id;
    // On success the database takes over the box, so nothing here deletes it.
    EXPECT_EQ(db.addObject(box, id), Acad::eOk);
    return id;
}

// Makes an id from a bare number, so a test can also name objects that the database lacks.
AcDbObjectId idOf(std::int64_t n) {
    AcDbObjectId id;
    id.setFromOldId(n);
    return id;
}

TEST(AcDbDatabase, HandsOutIdsAfterTheHighestOneGiven) {
    AcDbDatabase db;
    EXPECT_EQ(addBox(db, 1).asOldId(), 1);
    // Leaves a gap after 1. The next id follows the highest one in use, so it is 8 and not 2.
    EXPECT_EQ(db.addObjectWithId(new Box, idOf(7)), Acad::eOk);
    EXPECT_EQ(addBox(db, 2).asOldId(), 8);

    Box* stray = new Box;
    EXPECT_EQ(db.addObjectWithId(stray, idOf(7)), Acad::eDuplicateKey);
    EXPECT_EQ(db.addObjectWithId(stray, AcDbObjectId::kNull), Acad::eNullObjectId);
    delete stray; // refused objects stay the caller's
    AcDbObjectId id;
    EXPECT_EQ(db.addObject(nullptr, id), Acad::eInvalidInput);

    AcArray<AcDbObjectId> expected;
    expected.append(idOf(1));
    expected.append(idOf(7));
    expected.append(idOf(8));
    EXPECT_EQ(db.objectIds(), expected);
}

TEST(AcDbDatabase, AllowsManyReadersOrOneWriter) {
    struct Step {
        AcDb::OpenMode mode;
        Acad::ErrorStatus expected;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"two readers", {{AcDb::kForRead, Acad::eOk}, {AcDb::kForRead, Acad::eOk}}},
        {"write while read",
         {{AcDb::kForRead, Acad::eOk}, {AcDb::kForWrite, Acad::eWasOpenForRead}}},
        {"read while written",
         {{AcDb::kForWrite, Acad::eOk}, {AcDb::kForRead, Acad::eWasOpenForWrite}}},
        {"two writers", {{AcDb::kForWrite, Acad::eOk}, {AcDb::kForWrite, Acad::eWasOpenForWrite}}},
    };
    for (const Case& c : cases) {
        AcDbDatabase db;
        AcDbObjectId id = addBox(db, 1);
        std::vector<AcDbObject*> opened;
        for (const Step& step : c.steps) {
            AcDbObject* object = nullptr;
            EXPECT_EQ(db.openObject(object, id, step.mode), step.expected) << c.name;
            // Only a successful open has to be closed. In the case of two readers the same object
            // is in the list twice, because every open needs a close of its own.
            if (step.expected == Acad::eOk)
                opened.push_back(object);
        }
        for (AcDbObject* object : opened)
            EXPECT_EQ(object->close(), Acad::eOk) << c.name;
        AcDbObject* object = nullptr;
        // Opening for write works only if no reader or writer is left, so this also shows that a
        // refused open leaves nothing behind.
        EXPECT_EQ(db.openObject(object, id, AcDb::kForWrite), Acad::eOk) << c.name << ": closed";
        EXPECT_TRUE(object->isWriteEnabled());
        object->close();
        EXPECT_FALSE(object->isReadEnabled());
        EXPECT_EQ(object->close(), Acad::eInvalidOpenState);
    }
}

TEST(AcDbDatabase, RefusesIdsItLacks) {
    AcDbDatabase db;
    AcDbObject* object = nullptr;
    EXPECT_EQ(db.openObject(object, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
    EXPECT_EQ(db.openObject(object, idOf(3), AcDb::kForRead), Acad::eKeyNotFound);
    EXPECT_EQ(object, nullptr);
}

} // namespace
