/*
 * Checks what an edited tab writes into the modules and patterns of two macros, as seen after
 * saving and loading the drawing. A test changes the tab, update() works out the differences from
 * the snapshot in before and applies them, and readBack() hands the reloaded records to a check.
 * The macros differ on purpose in a few settings, which the tab shows with a mixed value; these
 * must survive each update. A test that updates twice first moves the snapshot forward with before
 * = tab().
 */
#include "core/update_module.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/block_swap.h"
#include "core/db_pattern.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"
#include "core/macro_mixed_marker.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two macros of the group "Joint", each with a bolt module B (pattern "Row" of two
// directions, some bolt settings of its own) and a plain module P. Each test edits the
// tab, updates, and reads the modules back from the drawing after a round trip through
// the drawing file, so that what is checked is what a saved drawing keeps.
class UpdateModuleRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        for (int m = 0; m < 2; ++m) {
            auto* pattern = new Qnd_DbPattern;
            pattern->setName("Row");
            Qnd_Pattern* p = pattern->patternWrite();
            p->hasSecondDirection = true;
            p->nrBolts1 = 3;
            p->nrBolts2 = 2;
            p->direction2.choice = 1 + m; // the macros differ here
            p->option3 = m;
            AcDbObjectId patternId;
            // From here the database owns the pattern; close() only ends the access to it, and the
            // id is what the fixture keeps.
            ASSERT_EQ(db.addObject(pattern, patternId), Acad::eOk);
            pattern->close();
            patterns.append(patternId);

            auto* dbMacro = new Qnd_DbMacro;
            auto* bolt = new Qnd_BoltModule;
            bolt->setName("B");
            bolt->setGroupName("Joint");
            bolt->patternIds.append(patternId);
            bolt->diameter = "20";
            bolt->settings.nut1 = 1;
            // The macros hold 0 and 1 here, and slot radii "4" and "6" below, so a mixed value
            // written by mistake would show up in at least one of them.
            bolt->settings.countersunk = m;
            MacroSlottedHole slot;
            slot.radius = m == 0 ? "4" : "6";
            bolt->settings.slottedHoles.append(slot);
            auto* plain = new Qnd_Module;
            plain->setName("P");
            plain->setGroupName("Joint");
            dbMacro->macroWrite()->addModule(bolt);
            dbMacro->macroWrite()->addModule(plain);
            AcDbObjectId id;
            ASSERT_EQ(db.addObject(dbMacro, id), Acad::eOk);
            dbMacro->close();
            data.macroIds.append(id);
        }
        MacroTabData tab;
        tab.kind = MacroTabData::kBolt;
        tab.name = "Joint";
        MacroPatternProps row;
        row.name = "Row";
        row.value = "3";
        row.count = "2";
        row.hasProperties = 2;
        // The macros hold 1 and 2 for this choice and 0 and 1 for option3, so the tab shows -1,
        // the mixed state of these fields.
        row.secondDirection.choice = -1;
        row.option3 = -1;
        tab.patterns.append(row);
        tab.boltData.diameter = "20";
        tab.boltData.nut1 = 1;
        // For this box the mixed state is 2, while the tests use -1 for a nut box that is not
        // available.
        tab.boltData.countersunk = 2;
        MacroSlottedHole slot;
        slot.radius = macroMixedMarker();
        tab.boltData.slottedHoles.append(slot);
        data.tabs.append(tab);
        // The snapshot is taken last, so a test that edits nothing would have no differences.
        before = tab;
    }
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    MacroTabData& tab() { return data.tabs[0]; }
    bool update() {
        Qnd_StringArray names;
        AcArray<int> kinds, cells;
        // Only the kinds and cells of the differences go on to the update; names is filled because
        // the call needs it. An edit made to the tab but missing from this comparison would not be
        // reported to the update.
        before.differences(tab(), names, kinds, cells);
        return UpdateModule("Joint", data, kinds, cells);
    }
    // The drawing as a saved file holds it, handed to check module B, P and the pattern
    // of macro m.
    void readBack(const std::function<void(int, const Qnd_BoltModule&, const Qnd_Module&,
                                           const Qnd_Pattern&)>& check) {
        // The drawing is written to text and read into a second database, so values still held
        // only by db cannot satisfy the checks.
        Qnd_String error;
        std::string text;
        ASSERT_TRUE(writeDrawingText(db, text, error)) << error.c_str();
        AcDbDatabase saved;
        ASSERT_TRUE(readDrawingText(text, saved, error)) << error.c_str();
        for (int m = 0; m < 2; ++m) {
            AcDbObject* object = nullptr;
            // The ids come from the first database and are used on the reloaded one, which works
            // only because the file keeps the object ids.
            ASSERT_EQ(saved.openObject(object, data.macroIds[m], AcDb::kForRead), Acad::eOk);
            const Qnd_Macro* macro = dynamic_cast<Qnd_DbMacro*>(object)->macro();
            AcDbObject* patternObject = nullptr;
            ASSERT_EQ(saved.openObject(patternObject, patterns[m], AcDb::kForRead), Acad::eOk);
            check(m, *dynamic_cast<const Qnd_BoltModule*>(macro->findModule("B")),
                  *macro->findModule("P"), *dynamic_cast<Qnd_DbPattern*>(patternObject)->pattern());
            object->close();
            patternObject->close();
        }
    }

    AcDbDatabase db;
    AcArray<AcDbObjectId> patterns;
    MacroData data;
    MacroTabData before;
};

TEST_F(UpdateModuleRecordsTest, BoltSettingsAreWrittenExceptWhatTheMacrosDifferIn) {
    MacroBoltData& b = tab().boltData;
    b.assembly = "HV";
    b.penetrationLength = "5";
    // The modules were created without an added length, so leaving the mixed value out means that
    // the field reads back empty and not as the marker text.
    b.addedLength = macroMixedMarker();
    b.shopBolted = 1;
    b.nut1 = -1; // a box that is not available keeps the module's nut
    b.washer2 = 1;
    b.option = 1;
    b.optionCount = 1;
    b.slottedHoles[0].active = 1;
    b.slottedHoles[0].length = "10";
    // The modules have one slotted hole each, so this second one has to be appended. Its kind of
    // -1 is expected back as -1: with no earlier value to keep, it is stored as given.
    MacroSlottedHole second;
    second.kind = -1;
    second.radius = "8";
    b.slottedHoles.append(second);
    MacroHoleColumn column;
    column.active = true;
    column.value = "70";
    b.holeColumns.append(column);
    ASSERT_TRUE(update());
    readBack([](int m, const Qnd_BoltModule& bolt, const Qnd_Module&, const Qnd_Pattern&) {
        const Qnd_BoltSettings& s = bolt.settings;
        EXPECT_EQ(s.assembly.str(), "HV");
        EXPECT_EQ(s.penetrationLength.str(), "5");
        EXPECT_TRUE(s.addedLength.isEmpty());
        EXPECT_EQ(s.shopBolted, 1);
        // The tab still shows 2 for countersunk, so macro 0 keeps 0 and macro 1 keeps 1.
        EXPECT_EQ(s.countersunk, m);
        EXPECT_EQ(s.nut1, 1);
        EXPECT_EQ(s.washer2, 1);
        EXPECT_EQ(s.option, 1);
        ASSERT_EQ(s.slottedHoles.length(), 2);
        EXPECT_EQ(s.slottedHoles[0].active, 1);
        EXPECT_EQ(s.slottedHoles[0].length.str(), "10");
        // Hole 0 mixes both rules in one record: active and length are written, while the mixed
        // radius leaves "4" and "6" in place.
        EXPECT_EQ(s.slottedHoles[0].radius.str(), m == 0 ? "4" : "6");
        EXPECT_EQ(s.slottedHoles[1].kind, -1);
        EXPECT_EQ(s.slottedHoles[1].radius.str(), "8");
        ASSERT_EQ(s.holeColumns.length(), 1);
        EXPECT_TRUE(s.holeColumns[0].active);
        EXPECT_EQ(s.holeColumns[0].value.str(), "70");
    });
}

TEST_F(UpdateModuleRecordsTest, PatternDirectionsAreWrittenExceptWhatTheMacrosDifferIn) {
    MacroPatternProps& row = tab().patterns[0];
    row.value = "4";
    row.firstDirection.switchState = 1;
    row.firstDirection.text1 = "60";
    row.firstDirection.rows.append("2");
    row.firstDirection.choice = 2;
    // The second direction gets a new text while its choice stays mixed at -1. The text must reach
    // both macros and the choices 1 and 2 must remain, so fields are judged one by one and not per
    // direction.
    row.secondDirection.text2 = "b";
    row.option1 = 1;
    ASSERT_TRUE(update());
    readBack([](int m, const Qnd_BoltModule&, const Qnd_Module&, const Qnd_Pattern& p) {
        EXPECT_EQ(p.nrBolts1, 4);
        EXPECT_EQ(p.direction1.switchState, 1);
        EXPECT_EQ(p.direction1.text1.str(), "60");
        ASSERT_EQ(p.direction1.rows.length(), 1);
        EXPECT_EQ(p.direction1.choice, 2);
        EXPECT_EQ(p.direction2.text2.str(), "b");
        EXPECT_EQ(p.direction2.choice, 1 + m);
        EXPECT_EQ(p.option1, 1);
        EXPECT_EQ(p.option3, m);
    });

    // A pattern whose dialog edits the first direction only leaves the second alone.
    before = tab();
    tab().patterns[0].hasProperties = 1;
    tab().patterns[0].secondDirection.text2 = "c";
    tab().patterns[0].firstDirection.text2 = "a";
    ASSERT_TRUE(update());
    // The "c" typed for the second direction is dropped because hasProperties is now 1; the "b" of
    // the first update is still there.
    readBack([](int, const Qnd_BoltModule&, const Qnd_Module&, const Qnd_Pattern& p) {
        EXPECT_EQ(p.direction1.text2.str(), "a");
        EXPECT_EQ(p.direction2.text2.str(), "b");
    });
}

TEST_F(UpdateModuleRecordsTest, ArraysAreAddedThenUpdatedByName) {
    DynArrayData array;
    array.name = "Stairs";
    array.arrayType = 2;
    array.value18 = "3";
    array.option = 1;
    array.buttonControl = 1024;
    EntryProps entry;
    entry.enabled = true;
    entry.value = "12";
    entry.action = static_cast<TsEntryAction>(1);
    entry.controlRef = 1030;
    array.entries.append(entry);
    // Neither module has an array yet, so the first update must create "Stairs" in the bolt module
    // and in the plain one.
    tab().arrays.append(array);
    ASSERT_TRUE(update());

    before = tab();
    DynArrayData& edited = tab().arrays[0];
    // The new spelling must find the stored "Stairs". If names were compared with case, a second
    // array would appear and the length check below would fail.
    edited.name = "STAIRS";
    // The marker and -1 mean "keep": value18 stays "3", arrayType 2 and option 1. The entry
    // likewise keeps "12", while value21 and the cleared enabled flag are real edits and are
    // written.
    edited.value18 = macroMixedMarker();
    edited.arrayType = -1;
    edited.option = -1;
    edited.value21 = "250";
    edited.entries[0].value = macroMixedMarker();
    edited.entries[0].enabled = false;
    ASSERT_TRUE(update());
    readBack([](int, const Qnd_BoltModule& bolt, const Qnd_Module& plain, const Qnd_Pattern&) {
        // The cast gives both list elements the same pointer type, which the braced list needs to
        // be deduced.
        for (const Qnd_Module* module : {static_cast<const Qnd_Module*>(&bolt), &plain}) {
            ASSERT_EQ(module->arrays.length(), 1);
            const DynArrayData& a = module->arrays[0];
            EXPECT_EQ(a.arrayType, 2);
            EXPECT_EQ(a.value18.str(), "3");
            EXPECT_EQ(a.value21.str(), "250");
            EXPECT_EQ(a.option, 1);
            // The tab gave 1024 here and 1030 for the entry's controlRef; both read back as 0, so
            // control numbers do not stay in the drawing.
            EXPECT_EQ(a.buttonControl, 0);
            ASSERT_EQ(a.entries.length(), 1);
            EXPECT_FALSE(a.entries[0].enabled);
            EXPECT_EQ(a.entries[0].value.str(), "12");
            EXPECT_EQ(a.entries[0].action, 1);
            EXPECT_EQ(a.entries[0].controlRef, 0);
        }
    });
}

TEST_F(UpdateModuleRecordsTest, TheBlockReachesEveryModuleOfTheGroup) {
    tab().blockName = "Angle";
    ASSERT_TRUE(update());
    before = tab();
    tab().blockName = macroMixedMarker();
    // An update with nothing but a mixed block name is still accepted, and both modules keep
    // "Angle".
    ASSERT_TRUE(update());
    readBack([](int, const Qnd_BoltModule& bolt, const Qnd_Module& plain, const Qnd_Pattern&) {
        EXPECT_EQ(bolt.blockName.str(), "Angle");
        EXPECT_EQ(plain.blockName.str(), "Angle");
    });

    // The block is stored by its bare name: folder and extension are cut off, so
    // "Blocks\\Plate.dwg" becomes "Plate".
    ASSERT_TRUE(swapBlockRefs(&data, "Joint", "Blocks\\Plate.dwg"));
    readBack([](int, const Qnd_BoltModule& bolt, const Qnd_Module& plain, const Qnd_Pattern&) {
        EXPECT_EQ(bolt.blockName.str(), "Plate");
        EXPECT_EQ(plain.blockName.str(), "Plate");
    });

    // A macro the drawing does not hold: nothing is written and the tab keeps its block.
    data.macroIds.append(AcDbObjectId().setFromOldId(999));
    // The two macros that do exist must not be changed either, which the last read back confirms:
    // one bad id refuses the whole swap.
    EXPECT_FALSE(swapBlockRefs(&data, "Joint", "Blocks\\Beam.dwg"));
    EXPECT_EQ(tab().blockName.str(), "Plate");
    data.macroIds.removeLast();
    readBack([](int, const Qnd_BoltModule& bolt, const Qnd_Module&, const Qnd_Pattern&) {
        EXPECT_EQ(bolt.blockName.str(), "Plate");
    });
}

} // namespace
