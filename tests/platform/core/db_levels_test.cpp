// The drawing's levels: real heights from chains of references, and the levels object
// in the drawing file, which files without one still load.
#include "core/db_levels.h"

#include "acad/database.h"
#include "core/drawing_file.h"

#include <gtest/gtest.h>

namespace {

// The real value is left for computeRealLevels to fill in, since it depends on the other levels.
Qnd_Level level(const char* name, const char* reference, double value) {
    Qnd_Level l;
    l.name = name;
    l.reference = reference;
    l.value = value;
    return l;
}

// First finds Ground although the case differs: 3000 + 100 = 3100, and Roof adds 2800 to that for
// 5900. Lost refers to an unknown name and keeps its own 5. A and B refer to each other, so each
// adds the other once and stops at 3.
TEST(DbLevelsTest, RealHeightsFollowTheReferencesAndStopAtLoopsAndUnknownNames) {
    std::vector<Qnd_Level> levels = {level("Ground", "", 100),     level("First", "ground", 3000),
                                     level("Roof", "First", 2800), level("Lost", "None", 5),
                                     level("A", "B", 1),           level("B", "A", 2)};
    computeRealLevels(levels);
    EXPECT_DOUBLE_EQ(levels[0].realValue, 100);
    EXPECT_DOUBLE_EQ(levels[1].realValue, 3100);
    EXPECT_DOUBLE_EQ(levels[2].realValue, 5900);
    EXPECT_DOUBLE_EQ(levels[3].realValue, 5);
    EXPECT_DOUBLE_EQ(levels[4].realValue, 3);
    EXPECT_DOUBLE_EQ(levels[5].realValue, 3);
}

TEST(DbLevelsTest, ADrawingWithoutLevelsGainsThemAndTheFileKeepsThem) {
    AcDbDatabase database;
    Qnd_String error;
    ASSERT_TRUE(readDrawingText(
        R"({"drawing": 1, "objects": [{"id": 1, "class": "profile", "section": "IPE200",
            "material": "S235"}]})",
        database, error))
        << error.str();
    AcTransaction* tr = database.transactionManager()->startTransaction();
    // A drawing without a levels object reads as an empty list, not as a failure.
    EXPECT_TRUE(readDrawingLevels(tr).empty());
    std::vector<Qnd_Level> levels = {level("Ground", "", 0), level("Top", "Ground", 12.5)};
    computeRealLevels(levels);
    ASSERT_TRUE(writeDrawingLevels(tr, levels));
    // The real values are not computed again after this change, so the stored 12.5 and the new 13
    // can be told apart after loading.
    levels[1].value = 13;
    ASSERT_TRUE(writeDrawingLevels(tr, levels)) << "the same object is written again";
    database.transactionManager()->endTransaction();
    // The profile and a single levels object: the second write must not add another.
    EXPECT_EQ(database.objectIds().length(), 2);

    std::string text;
    ASSERT_TRUE(writeDrawingText(database, text, error)) << error.str();
    AcDbDatabase again;
    ASSERT_TRUE(readDrawingText(text, again, error)) << error.str();
    tr = again.transactionManager()->startTransaction();
    const std::vector<Qnd_Level> read = readDrawingLevels(tr);
    again.transactionManager()->endTransaction();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].name, "Top");
    EXPECT_EQ(read[1].reference, "Ground");
    EXPECT_DOUBLE_EQ(read[1].value, 13);
    // Loading gives back the stored real value; computing it anew would give 13.
    EXPECT_DOUBLE_EQ(read[1].realValue, 12.5);
}

// The level lacks its reference, and the error names that field. The load fails as a whole,
// leaving no object in the database.
TEST(DbLevelsTest, ALevelWithoutItsFieldsDoesNotLoad) {
    AcDbDatabase database;
    Qnd_String error;
    EXPECT_FALSE(readDrawingText(R"({"drawing": 1, "objects": [{"id": 1, "class": "levels",
        "levels": [{"name": "Ground", "value": 0, "realValue": 0}]}]})",
                                 database, error));
    EXPECT_NE(error.str().find("reference"), std::string::npos) << error.str();
    EXPECT_EQ(database.objectIds().length(), 0);
    // Without a transaction, writing fails and reading gives an empty list.
    EXPECT_FALSE(writeDrawingLevels(nullptr, {}));
    EXPECT_TRUE(readDrawingLevels(nullptr).empty());
}

} // namespace
