/*
 * Checks that object ids behave as plain values: null by default, compared and hashed by their
 * number.
 */
#include "acad/object_id.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

TEST(ObjectId, NullIdAndValueSemantics) {
    AcDbObjectId id;
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(id, AcDbObjectId::kNull);
    AcDbObjectId a, b;
    a.setFromOldId(7);
    b.setFromOldId(9);
    EXPECT_FALSE(a.isNull());
    EXPECT_LT(a, b);
    EXPECT_NE(a, b);
    // The third id is built from 7 like a, so only two remain.
    std::unordered_set<AcDbObjectId> set{a, b, AcDbObjectId().setFromOldId(7)};
    EXPECT_EQ(set.size(), 2u);
    a.setNull();
    EXPECT_TRUE(a.isNull());
}

} // namespace
