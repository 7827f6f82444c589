/*
 * Looks up bolt patterns through the module that lists them and reads or changes their reverse
 * flags. The patterns are added before the transaction starts, so aborting it undoes the flag
 * changes but leaves the patterns in place.
 */
#include "core/db_pattern.h"

#include "acad/database.h"
#include "core/macro_module.h"

#include <gtest/gtest.h>

namespace {

class DbPatternTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Row has one direction and gets index 0; Grid has two and gets index 1.
        for (bool second : {false, true}) {
            auto* pattern = new Qnd_DbPattern;
            pattern->setName(second ? "Grid" : "Row");
            pattern->patternWrite()->hasSecondDirection = second;
            AcDbObjectId id;
            ASSERT_EQ(db.addObject(pattern, id), Acad::eOk);
            bolts.patternIds.append(id);
        }
        tr = db.transactionManager()->startTransaction();
    }
    void TearDown() override {
        // Ends whatever is still open, since a test may have replaced the transaction it was
        // given.
        while (db.transactionManager()->topTransaction())
            db.transactionManager()->endTransaction();
    }

    AcDbDatabase db;
    Qnd_BoltModule bolts;
    AcTransaction* tr = nullptr;
};

TEST_F(DbPatternTest, FindsThePatternsOfTheModuleByName) {
    AcDbObjectId id;
    EXPECT_EQ(findPattern(&bolts, "grid", id, tr), Acad::eOk);
    EXPECT_EQ(id, bolts.patternIds[1]);
    EXPECT_EQ(findPattern(&bolts, "Column", id, tr), Acad::eInvalidInput);
    EXPECT_EQ(findPattern(&bolts, "Row", id, nullptr), Acad::eInvalidInput);
    const Qnd_DbPattern* pattern = nullptr;
    ASSERT_EQ(getPattern(bolts.patternIds[0], &bolts, pattern, tr), Acad::eOk);
    EXPECT_EQ(pattern->pattern()->type(), kQndPatternType);
    // The id is valid in the database, but this module does not list it.
    Qnd_BoltModule other;
    EXPECT_EQ(getPattern(bolts.patternIds[0], &other, pattern, tr), Acad::eInvalidInput)
        << "a pattern of another module";
}

// The first flag argument picks the direction, false being the second one; the next says whether
// to read the value or write it.
TEST_F(DbPatternTest, ReversesOneDirectionInsideTheTransaction) {
    bool flag = true;
    EXPECT_EQ(getSetBoltPatternReverses(&bolts, bolts.patternIds[1], false, false, flag, tr),
              Acad::eOk);
    EXPECT_EQ(getSetBoltPatternReverses(&bolts, bolts.patternIds[0], false, false, flag, tr),
              Acad::eInvalidInput)
        << "Row has no second direction";
    // Set to the opposite of the written value, so a true result must come from the pattern.
    flag = false;
    EXPECT_EQ(getSetBoltPatternReverses(&bolts, bolts.patternIds[1], false, true, flag, tr),
              Acad::eOk);
    EXPECT_TRUE(flag);
    EXPECT_EQ(getSetBoltPatternReverses(&bolts, bolts.patternIds[1], true, true, flag, tr),
              Acad::eOk);
    EXPECT_FALSE(flag);

    db.transactionManager()->abortTransaction();
    // The old pointer ended with the abort, so reading needs a new transaction.
    tr = db.transactionManager()->startTransaction();
    EXPECT_EQ(getSetBoltPatternReverses(&bolts, bolts.patternIds[1], false, true, flag, tr),
              Acad::eOk);
    EXPECT_FALSE(flag) << "the aborted write is undone";
}

} // namespace
