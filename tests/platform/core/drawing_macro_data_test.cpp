/*
 * Checks the way from a macro in a drawing to the tab data a user edits, and back. The fixture
 * reads a sample drawing, opens its macro in a transaction and fills data through getMacroData, so
 * each test starts from the drawing's own values. The tests change data or a copy of it, hand it
 * to setMacroData and read the macro afresh to see what arrived.
 */
#include "core/drawing_macro_data.h"

#include "core/drawing_file.h"

#include <gtest/gtest.h>

namespace {

class DrawingMacroDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Qnd_String error;
        const std::string path = std::string(QND_FIXTURES_DIR) + "/standards/end_plate.json";
        ASSERT_TRUE(readDrawingFile(path.c_str(), db, error)) << error.c_str();
        tr = db.transactionManager()->startTransaction();
        AcDbObject* object = nullptr;
        // Opened for write because setMacroData changes the macro; it stays open for the whole
        // test, until TearDown ends the transaction.
        ASSERT_EQ(tr->getObject(object, AcDbObjectId().setFromOldId(10), AcDb::kForWrite),
                  Acad::eOk);
        dbMacro = dynamic_cast<Qnd_DbMacro*>(object);
        ASSERT_EQ(getMacroData(dbMacro, data, tr), Acad::eOk);
    }
    // gtest also calls this after a failed SetUp, when there may be no transaction yet; the loop
    // then does nothing. Otherwise it ends all that are open while the database still exists.
    void TearDown() override {
        while (db.transactionManager()->topTransaction())
            db.transactionManager()->endTransaction();
    }

    // Returns a reference into data, so what a test changes through it is what setMacroData later
    // receives.
    MacroTabData& tab(const char* name) {
        int index = -1;
        EXPECT_TRUE(data.findTab(name, index)) << name;
        return *data.getTab(index);
    }

    AcDbDatabase db;
    AcTransaction* tr = nullptr;
    Qnd_DbMacro* dbMacro = nullptr;
    MacroData data;
};

TEST_F(DrawingMacroDataTest, MakesOneTabPerModuleGroup) {
    ASSERT_EQ(data.tabs.length(), 3);
    EXPECT_EQ(data.tabs[0].name, Qnd_String("Plates"));
    EXPECT_EQ(data.tabs[0].kind, MacroTabData::kGeneral);
    // free starts as false, so the true expected below has to come from the call. The variable is
    // named in lower case here and still found.
    bool fixed = true;
    bool free = false;
    EXPECT_TRUE(data.tabs[0].getFlexFixBtnStatus("w", fixed, free));
    EXPECT_TRUE(free);
    EXPECT_FALSE(data.tabs[0].getFlexFixBtnStatus("H", fixed, free)) << "H has no button";

    MacroTabData& bolts = tab("B1");
    EXPECT_EQ(bolts.kind, MacroTabData::kBolt);
    EXPECT_EQ(bolts.getBoltData()->diameter, Qnd_String("20"));
    EXPECT_EQ(bolts.getBoltData()->holeTolerance, Qnd_String("2"));
    ASSERT_EQ(bolts.patterns.length(), 2);
    EXPECT_EQ(bolts.patterns[0].value, Qnd_String("3"));
    EXPECT_EQ(bolts.patterns[0].count, Qnd_String("2"));
    EXPECT_EQ(bolts.patterns[1].value, Qnd_String("4"));
    EXPECT_FALSE(bolts.patterns[1].hasCount()) << "Single has no second direction";

    MacroTabData& stiffeners = tab("S1");
    EXPECT_EQ(stiffeners.kind, MacroTabData::kProfile);
    MacroProfData merged;
    ASSERT_TRUE(stiffeners.getMergedPropsOfGroup("Stiffener", merged));
    EXPECT_EQ(merged.sectionName, Qnd_String("FL10"));
}

TEST_F(DrawingMacroDataTest, PutsChangedValuesBackIntoTheDrawing) {
    tab("Plates").flexFixBtnClicked("W", false);
    MacroTabData& bolts = tab("B1");
    bolts.boltData.diameter = "24";
    bolts.patterns[0].value = "5";
    bolts.patterns[0].count = "6";
    MacroProfData merged;
    tab("S1").getMergedPropsOfGroup("Stiffener", merged);
    // merged is a copy; the new section reaches the tab only through setMergedPropsOfGroup.
    merged.sectionName = "FL12";
    tab("S1").setMergedPropsOfGroup("Stiffener", merged);
    ASSERT_EQ(setMacroData(dbMacro, data, tr), Acad::eOk);

    MacroData again;
    ASSERT_EQ(getMacroData(dbMacro, again, tr), Acad::eOk);
    // One comparison covers every edit above at once, and would also show a value that changed
    // without being edited.
    EXPECT_TRUE(again == data);
    EXPECT_EQ(dbMacro->macro()->findModule("P1")->findVariable("W")->flexFixState,
              Qnd_ConstrVariable::kFixed);
}

TEST_F(DrawingMacroDataTest, RefusesBoltCountsThatArentWholeNumbersAboveZero) {
    // In turn: a whole number that isn't above zero, no number, a number that isn't whole, and no
    // text at all.
    for (const char* bad : {"0", "x", "2.5", ""}) {
        // Each round spoils a fresh copy, so data keeps the original values for the comparison at
        // the end. Tab 1 is the bolt tab, and its first pattern is the one with a count for the
        // second direction.
        MacroData changed = data;
        changed.getTab(1)->patterns[0].count = bad;
        EXPECT_EQ(setMacroData(dbMacro, changed, tr), Acad::eInvalidInput) << bad;
    }
    MacroData again;
    ASSERT_EQ(getMacroData(dbMacro, again, tr), Acad::eOk);
    EXPECT_TRUE(again == data);
    EXPECT_EQ(getMacroData(dbMacro, again, nullptr), Acad::eInvalidInput);
}

} // namespace
