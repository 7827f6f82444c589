// The tab that the macro dialog shows for modules or macros that differ: read from a
// drawing, what they share shows as it is, what they differ in as its mixed state, and
// an update from the tab leaves what they differ in as each one had it.
#include "core/macro_tab_merge.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/db_pattern.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"
#include "core/drawing_macro_data.h"
#include "core/macro_data.h"
#include "core/macro_mixed_marker.h"
#include "core/update_module.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A pattern, a bolt module of the group "J" and a plain module of the group with one
// array and a block; the numbers and texts that differ between the two macros are
// given per macro.
std::string macroObjects(int patternId, int macroId, const char* name, int countersunk,
                         const char* radius, const char* choice, const char* rows,
                         const char* arrayTemplate, const char* entryValue, int entryChoice,
                         const char* block, int variant = 0) {
    // The slot's kind, the pattern's first flag and the hole column's flag differ by variant.
    const int kind = variant == 0 ? 1 : 0;
    // Each of the three values is the opposite in the two variants: variant 0 gives slot kind 1,
    // pattern flag 0 and an active hole column, and variant 1 gives kind 0, flag 1 and an inactive
    // one. A test can therefore tell from any one of them whether a macro kept its own value.
    const int flag = variant == 0 ? 0 : 1;
    const char* columnActive = variant == 0 ? "true" : "false";
    // snprintf cuts the text at this size instead of overrunning it. A cut text would end inside
    // the JSON, so the buffer has to grow with the template below.
    char text[4096];
    // The arguments follow the placeholders, not the parameter list: rows comes before choice, and
    // entryChoice before entryValue. patternId is passed twice, once as the id of the pattern
    // object and once in the bolt module's "patterns" list, which ties the two together. rows and
    // choice go in unquoted, so they must be valid JSON themselves, such as ["70", "80"] and 0.
    std::snprintf(text, sizeof text,
                  R"({"id": %d, "class": "pattern", "name": "Row", "secondDirection": true,
            "nrBolts1": 3, "nrBolts2": 2, "reverseStart1": false, "reverseStart2": false,
            "properties": {"directions": [
               {"switch": 1, "text1": "60", "rows": %s, "text2": "", "choice": %s, "flag": %d},
               {"switch": 0, "text1": "", "rows": [], "text2": "", "choice": 0, "flag": 0}],
               "options": [0, 1, 0, 0]}},
           {"id": %d, "class": "macro", "name": "%s", "baseProfiles": [],
            "generalVariables": [], "modules": [
            {"kind": "bolt", "name": "B", "group": "J", "variables": [], "cuts": [],
             "patterns": [%d], "diameter": "20", "holeTolerance": "2",
             "boltSettings": {"assembly": "M", "penetrationLength": "10", "addedLength": "",
               "shopBolted": 1, "countersunk": %d, "flipOrientation": 0, "tapped": 0,
               "nut1": 1, "nut2": -1, "washer1": 0, "washer2": 0, "washers": 0,
               "optionCount": 1, "option": 0,
               "slots": [{"active": 1, "kind": %d, "extraValue": "", "length": "8",
                          "radius": "%s", "angle": "0"}],
               "holeColumns": [{"active": %s, "value": "50"}]}},
            {"kind": "plain", "name": "P", "group": "J", "variables": [], "cuts": [],
             "block": "%s",
             "arrays": [{"name": "A", "template": "%s", "type": 2, "value18": "3",
               "value19": "", "value20": "", "value21": "", "value22": "",
               "secondDimension": "", "thirdDimension": "", "option": 0, "valueE": "",
               "valueF": "", "alternate": 0, "skipCount": "",
               "entries": [{"choice": %d, "enabled": true, "value": "%s", "action": 0}]}]}]})",
                  patternId, rows, choice, flag, macroId, name, patternId, countersunk, kind,
                  radius, columnActive, block, arrayTemplate, entryChoice, entryValue);
    return text;
}

// Holds a drawing with two macros built from the same template, so a test knows exactly which
// fields agree and which do not. Tests read both into one MacroData, compare it with the values
// given in SetUp, and look up the stored objects again after an update.
class MacroTabMergeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pattern 1 belongs to macro 2 and pattern 3 to macro 4. They share the radius "4", the
        // first row "70" and the block "Plate". They differ in countersunk (0 and 1), choice (0
        // and 1), number of rows (2 and 1), template (T1 and T2), entry value (100 and 150), entry
        // choice (0 and 1) and in what the variant switches.
        const std::string text =
            std::string(R"({"drawing": 1, "objects": [)") +
            macroObjects(1, 2, "M1", 0, "4", "0", R"(["70", "80"])", "T1", "100", 0, "Plate") +
            ", " + macroObjects(3, 4, "M2", 1, "4", "1", R"(["70"])", "T2", "150", 1, "Plate", 1) +
            "]}";
        Qnd_String error;
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // with a half-read drawing.
        ASSERT_TRUE(readDrawingText(text, db, error)) << error.c_str();
        // The host services outlive the fixture but are handed a pointer to its member, so
        // TearDown has to clear it before db is destroyed.
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        // The order matters: macro 2 comes first, so its values are the ones shown where a field
        // has no mixed state, and the index m in the tests below counts in this order.
        ids.append(AcDbObjectId().setFromOldId(2));
        ids.append(AcDbObjectId().setFromOldId(4));
    }
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    MacroData read(const AcArray<AcDbObjectId>& which) {
        MacroData data;
        AcTransaction* tr = db.transactionManager()->startTransaction();
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns MacroData.
        EXPECT_EQ(getMacroData(which, data, tr), Acad::eOk);
        db.transactionManager()->endTransaction();
        return data;
    }
    // The reference points into an object of the database, and the id must be that of a pattern
    // because the cast is used unchecked. As the object stays open for reading, call this only
    // after the last update of a test.
    const Qnd_Pattern& pattern(int id) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(db.openObject(object, AcDbObjectId().setFromOldId(id), AcDb::kForRead),
                  Acad::eOk);
        return *dynamic_cast<Qnd_DbPattern*>(object)->pattern(); // left open: only read
    }
    // Like pattern(), this leaves the macro open and returns a reference into it. The macro must
    // have a module of the given name, since the result of findModule is dereferenced directly.
    const Qnd_Module& module(int macroId, const char* name) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(db.openObject(object, AcDbObjectId().setFromOldId(macroId), AcDb::kForRead),
                  Acad::eOk);
        return *dynamic_cast<Qnd_DbMacro*>(object)->macro()->findModule(name);
    }

    AcDbDatabase db;
    AcArray<AcDbObjectId> ids;
};

TEST_F(MacroTabMergeTest, OneMacroShowsWhatTheDrawingHolds) {
    AcArray<AcDbObjectId> one;
    one.append(ids[0]);
    const MacroData data = read(one);
    // The macro has two modules, B and P, but both are in group "J", so they end up in one tab.
    // That is why the checks below find the bolt data of B next to the array and block of P.
    ASSERT_EQ(data.tabs.length(), 1);
    const MacroTabData& tab = data.tabs[0];
    EXPECT_EQ(tab.kind, MacroTabData::kBolt);
    EXPECT_EQ(tab.boltData.assembly.str(), "M");
    EXPECT_EQ(tab.boltData.shopBolted, 1);
    EXPECT_EQ(tab.boltData.nut2, -1);
    EXPECT_EQ(tab.boltData.optionCount, 1);
    ASSERT_EQ(tab.boltData.slottedHoles.length(), 1);
    EXPECT_EQ(tab.boltData.slottedHoles[0].kind, 1);
    ASSERT_EQ(tab.patterns.length(), 1);
    EXPECT_EQ(tab.patterns[0].hasProperties, 2);
    EXPECT_EQ(tab.patterns[0].firstDirection.rows.length(), 2);
    // The second number of the pattern's "options" list, [0, 1, 0, 0].
    EXPECT_EQ(tab.patterns[0].option2, 1);
    ASSERT_EQ(tab.arrays.length(), 1);
    EXPECT_EQ(tab.arrays[0].templateName.str(), "T1");
    EXPECT_EQ(tab.arrays[0].entries[0].value.str(), "100");
    EXPECT_TRUE(tab.hasBlock);
    EXPECT_EQ(tab.blockName.str(), "Plate");
    EXPECT_EQ(data.macroNames.length(), 1);
}

TEST_F(MacroTabMergeTest, WhatTheMacrosDifferInIsMixedAndWhatTheyShareIsShown) {
    const MacroData data = read(ids);
    // Group "J" of both macros falls into the same tab, so two macros with two modules each still
    // give a single tab.
    ASSERT_EQ(data.tabs.length(), 1);
    const MacroTabData& tab = data.tabs[0];
    EXPECT_EQ(data.macroIds.length(), 2);
    const MacroBoltData& bolt = tab.boltData;
    EXPECT_EQ(bolt.assembly.str(), "M");
    EXPECT_EQ(bolt.shopBolted, 1);
    // The macros have 0 and 1 here. The mixed state depends on the field: texts get the marker,
    // this one gets 2, the pattern's choice gets -1 and an array entry's choice has its own
    // constant.
    EXPECT_EQ(bolt.countersunk, 2) << "undetermined";
    EXPECT_EQ(bolt.slottedHoles[0].radius.str(), "4");
    const MacroPatternDirection& first = tab.patterns[0].firstDirection;
    EXPECT_EQ(first.text1.str(), "60");
    EXPECT_EQ(first.choice, -1);
    // The lists have two rows and one row, and the merged list takes the longer length. Row 0 is
    // "70" in both and is shown; row 1 is "80" in the first macro only.
    ASSERT_EQ(first.rows.length(), 2);
    EXPECT_EQ(first.rows[0].str(), "70");
    EXPECT_TRUE(isMacroMixedMarker(first.rows[1])) << "only one macro has the row";
    const DynArrayData& array = tab.arrays[0];
    EXPECT_TRUE(isMacroMixedMarker(array.templateName));
    EXPECT_EQ(array.arrayType, 2);
    EXPECT_EQ(array.value18.str(), "3");
    EXPECT_TRUE(isMacroMixedMarker(array.entries[0].value));
    EXPECT_EQ(array.entries[0].choice, kEntryChoiceMixed);
    EXPECT_EQ(tab.blockName.str(), "Plate");
}

TEST_F(MacroTabMergeTest, AnUpdateFromTheMergedTabKeepsWhatTheMacrosDifferIn) {
    MacroData data = read(ids);
    MacroTabData& tab = data.tabs[0];
    // One edit for each item kind passed to the update: a pattern text, an array value and a bolt
    // setting. All other fields keep what the merge put there, mixed states included, and those
    // must not be written back.
    tab.patterns[0].firstDirection.text1 = "65";
    tab.arrays[0].value18 = "4";
    tab.boltData.penetrationLength = "12";
    AcArray<int> kinds;
    kinds.append(kMacroItemPattern);
    kinds.append(kMacroItemBoltData);
    kinds.append(kMacroItemArray);
    // The group name selects the modules, here B and P in both macros, and kinds lists which parts
    // of the tab are to be written.
    ASSERT_TRUE(UpdateModule("J", data, kinds, AcArray<int>()));

    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m);
        const Qnd_Pattern& p = pattern(m == 0 ? 1 : 3);
        EXPECT_EQ(p.direction1.text1.str(), "65");
        // SetUp gave the macros choice, countersunk and entry choice 0 and 1, so the loop index is
        // also the expected value of each.
        EXPECT_EQ(p.direction1.choice, m);
        // The merged tab had two rows, the second one mixed. The macro with one row must not gain
        // a second from that placeholder.
        EXPECT_EQ(p.direction1.rows.length(), m == 0 ? 2 : 1);
        // A cast to a reference throws if the module is of another type, so a wrong type ends the
        // test instead of giving a null pointer.
        const auto& bolt = dynamic_cast<const Qnd_BoltModule&>(module(m == 0 ? 2 : 4, "B"));
        EXPECT_EQ(bolt.settings.penetrationLength.str(), "12");
        EXPECT_EQ(bolt.settings.countersunk, m);
        const DynArrayData& array = module(m == 0 ? 2 : 4, "P").arrays[0];
        EXPECT_EQ(array.value18.str(), "4");
        EXPECT_EQ(array.templateName.str(), m == 0 ? "T1" : "T2");
        EXPECT_EQ(array.entries[0].choice, m);
        EXPECT_EQ(array.entries[0].value.str(), m == 0 ? "100" : "150");
    }
}

// A slot's kind, a hole column's flag and a pattern direction's flag have no mixed value
// to show: the tab shows the first macro's, and an update that does not change it must
// leave each macro its own; a change of it reaches them all.
TEST_F(MacroTabMergeTest, FlagsAndKindsTheMacrosDifferInStayTheirsUntilChanged) {
    MacroData data = read(ids);
    AcArray<int> kinds;
    kinds.append(kMacroItemPattern);
    kinds.append(kMacroItemBoltData);
    // Takes the expected values in pairs, first macro then second, and reads them from the drawing
    // itself, not from the tab. It can be called after each update because it closes what it
    // opens.
    auto check = [&](int kind0, int kind1, bool column0, bool column1, int flag0, int flag1) {
        const int macros[] = {2, 4};
        const int patterns[] = {1, 3};
        const int expectedKind[] = {kind0, kind1};
        const bool expectedColumn[] = {column0, column1};
        const int expectedFlag[] = {flag0, flag1};
        for (int m = 0; m < 2; ++m) {
            SCOPED_TRACE(m);
            // Opened for read and closed again, so that the next update can write.
            AcDbObject* object = nullptr;
            ASSERT_EQ(db.openObject(object, AcDbObjectId().setFromOldId(macros[m]), AcDb::kForRead),
                      Acad::eOk);
            // The pointer leads into the opened macro, so all checks on the bolt module come
            // before object is closed.
            const auto* bolt = dynamic_cast<const Qnd_BoltModule*>(
                dynamic_cast<Qnd_DbMacro*>(object)->macro()->findModule("B"));
            ASSERT_NE(bolt, nullptr);
            ASSERT_EQ(bolt->settings.slottedHoles.length(), 1);
            EXPECT_EQ(bolt->settings.slottedHoles[0].kind, expectedKind[m]);
            ASSERT_EQ(bolt->settings.holeColumns.length(), 1);
            EXPECT_EQ(bolt->settings.holeColumns[0].active, expectedColumn[m]);
            object->close();
            ASSERT_EQ(
                db.openObject(object, AcDbObjectId().setFromOldId(patterns[m]), AcDb::kForRead),
                Acad::eOk);
            EXPECT_EQ(dynamic_cast<Qnd_DbPattern*>(object)->pattern()->direction1.flag,
                      expectedFlag[m]);
            object->close();
        }
    };

    MacroTabData& tab = data.tabs[0];
    tab.boltData.penetrationLength = "12"; // an unrelated change
    tab.patterns[0].firstDirection.text1 = "65";
    ASSERT_TRUE(UpdateModule("J", data, kinds, AcArray<int>()));
    // Both edits were unrelated to the three differing fields, so these are still the values SetUp
    // wrote: kind 1 and 0, column active and inactive, flag 0 and 1.
    check(1, 0, true, false, 0, 1);

    // What a dialog does when the user changes them: the value read differs from the one
    // shown.
    tab.boltData.slottedHoles[0].kind = -1;
    // Setting the value alone is not enough: the mixed mark says that the macros keep their own,
    // so it has to be cleared for the new kind to reach them. The value -1 was in neither macro,
    // which makes the write visible in both.
    tab.boltData.slottedHoles[0].kindMixed = false;
    AcArray<bool> flags;
    Qnd_StringArray values;
    tab.boltData.getHoleColumns(flags, values);
    ASSERT_EQ(values.length(), 1);
    const bool shown = tab.boltData.holeColumns[0].active;
    // Handing back the flags just read must count as no change, or confirming the dialog untouched
    // would force the first macro's flag on the second.
    AcArray<bool> same = flags;
    ASSERT_TRUE(tab.boltData.setHoleColumns(same, values));
    EXPECT_TRUE(tab.boltData.holeColumns[0].activeMixed) << "the flag shown was not changed";
    AcArray<bool> flipped;
    flipped.append(!shown);
    ASSERT_TRUE(tab.boltData.setHoleColumns(flipped, values));
    EXPECT_FALSE(tab.boltData.holeColumns[0].activeMixed);
    tab.patterns[0].firstDirection.flag = 1;
    tab.patterns[0].firstDirection.flagMixed = false;
    ASSERT_TRUE(UpdateModule("J", data, kinds, AcArray<int>()));
    // The column flag starts as active in one macro and inactive in the other, and the pattern
    // flag as 0 and 1. Equal results for both macros prove that the changed values replaced the
    // separate ones.
    check(-1, -1, !shown, !shown, 1, 1);
}

TEST_F(MacroTabMergeTest, ListsBecomeAsLongAsTheLongestWithTheMissingPlacesMixed) {
    MacroBoltData merged;
    MacroSlottedHole slot;
    slot.radius = "4";
    slot.active = 1;
    merged.slottedHoles.append(slot);
    // Copied before the second slot is added, so slot 0 is equal on both sides and only slot 1 is
    // missing from merged.
    MacroBoltData other = merged;
    other.slottedHoles.append(slot);
    MacroHoleColumn column;
    column.value = "40";
    other.holeColumns.append(column);
    other.optionCount = 2;
    other.nut1 = -1;
    // The result is written into the first argument; merged has one slot and no hole column before
    // the call.
    mergeBoltSettings(merged, other);
    ASSERT_EQ(merged.slottedHoles.length(), 2);
    EXPECT_EQ(merged.slottedHoles[0].radius.str(), "4");
    EXPECT_EQ(merged.slottedHoles[0].active, 1);
    EXPECT_TRUE(isMacroMixedMarker(merged.slottedHoles[1].radius));
    // The slot that exists has active 1, but a missing place counts as a difference, so the state
    // becomes 2.
    EXPECT_EQ(merged.slottedHoles[1].active, 2);
    ASSERT_EQ(merged.holeColumns.length(), 1);
    EXPECT_TRUE(isMacroMixedMarker(merged.holeColumns[0].value));
    EXPECT_EQ(merged.optionCount, -1) << "a count the update leaves alone";
    // For a nut -1 is an ordinary value, as nut2 has in the drawing above, so the mixed state
    // needs another number, while optionCount uses -1 for it.
    EXPECT_EQ(merged.nut1, 2);
}

TEST_F(MacroTabMergeTest, AnOldDrawingWithoutTheRecordsGivesPlainTabs) {
    // A separate database for this test; the fixture's own drawing stays the working database.
    AcDbDatabase old;
    Qnd_String error;
    ASSERT_TRUE(readDrawingFile(QND_FIXTURES_DIR "/module/macro/end_plate.json", old, error))
        << error.c_str();
    AcTransaction* tr = old.transactionManager()->startTransaction();
    AcArray<AcDbObjectId> one;
    one.append(AcDbObjectId().setFromOldId(3));
    MacroData data;
    ASSERT_EQ(getMacroData(one, data, tr), Acad::eOk);
    old.transactionManager()->endTransaction();
    for (int t = 0; t < data.tabs.length(); ++t) {
        const MacroTabData& tab = data.tabs[t];
        SCOPED_TRACE(tab.name.str());
        EXPECT_FALSE(tab.hasBlock);
        EXPECT_EQ(tab.arrays.length(), 0);
        // Only the diameter and the hole tolerance are copied from the tab. Equality then proves
        // that all other compared settings have their defaults, without naming them one by one.
        MacroBoltData plain;
        plain.diameter = tab.boltData.diameter;
        plain.holeTolerance = tab.boltData.holeTolerance;
        EXPECT_TRUE(tab.boltData == plain);
        for (int i = 0; i < tab.patterns.length(); ++i)
            EXPECT_TRUE(tab.patterns[i].firstDirection == MacroPatternDirection());
    }
    MacroData none;
    // An empty selection is refused with an error instead of giving empty data.
    EXPECT_EQ(getMacroData(AcArray<AcDbObjectId>(), none, tr), Acad::eInvalidInput);
}

} // namespace
