/*
 * Checks which tab edits are accepted and that an accepted one reaches both macros of the group
 * while a refused one changes nothing. The fixture gives both macros the same content, so one
 * expected text serves for both. Each case edits a fresh copy of the tab, applies its differences
 * from before and compares a one-line summary of each macro. Accepted cases are then undone
 * through the same update, because all cases share one drawing.
 */
#include "core/update_module.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/db_pattern.h"
#include "core/drawing_macro.h"
#include "core/macro_mixed_marker.h"

#include <gtest/gtest.h>

namespace {

// Two macros, each with a bolt module B (one pattern "Row" of two directions) and a
// plain module P, both in the group "Joint".
class UpdateModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        for (int m = 0; m < 2; ++m) {
            auto* pattern = new Qnd_DbPattern;
            pattern->setName("Row");
            pattern->patternWrite()->hasSecondDirection = true;
            pattern->patternWrite()->nrBolts1 = 3;
            pattern->patternWrite()->nrBolts2 = 2;
            AcDbObjectId patternId;
            ASSERT_EQ(db.addObject(pattern, patternId), Acad::eOk);
            pattern->close();
            patterns.append(patternId);

            auto* dbMacro = new Qnd_DbMacro;
            auto* bolt = new Qnd_BoltModule;
            bolt->setName("B");
            bolt->setGroupName("Joint");
            bolt->patternIds.append(patternId);
            bolt->diameter = "20";
            auto* plain = new Qnd_Module;
            plain->setName("P");
            plain->setGroupName("Joint");
            Qnd_ConstrVariable w;
            w.name = "W";
            w.value = 10;
            w.flexFixGroup = "gaps";
            // The free state appears as 0 in the expected texts; the first case changes it to 1.
            w.flexFixState = Qnd_ConstrVariable::kFree;
            plain->variables.append(w);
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
        MacroCell cell;
        cell.kind = MacroCell::kNumber;
        cell.name = "W";
        cell.value = "10";
        tab.cells.append(cell);
        MacroPatternProps row;
        row.name = "Row";
        row.value = "3";
        row.count = "2";
        tab.patterns.append(row);
        tab.boltData.diameter = "20";
        MacroFlexFixGroup gaps;
        gaps.name = "gaps";
        MacroFlexFixEntry entry;
        entry.name = "W";
        gaps.entries.append(entry);
        tab.flexFixGroups.append(gaps);
        data.tabs.append(tab);
        before = tab;
    }
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    MacroTabData& tab() { return data.tabs[0]; }
    bool update() {
        Qnd_StringArray names;
        AcArray<int> kinds, cells;
        before.differences(tab(), names, kinds, cells);
        // The tab and the modules say "Joint", so the group must be found regardless of case.
        return UpdateModule("JOINT", data, kinds, cells);
    }
    // What macro m holds now: W, its flex/fix state, the diameter and both bolt counts.
    std::string state(int m) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(db.openObject(object, data.macroIds[m], AcDb::kForRead), Acad::eOk);
        const Qnd_Macro* macro = dynamic_cast<Qnd_DbMacro*>(object)->macro();
        const Qnd_ConstrVariable* w = macro->findModule("P")->findVariable("W");
        const auto* bolt = dynamic_cast<const Qnd_BoltModule*>(macro->findModule("B"));
        std::string s = Qnd_String(w->value, 2, false).str() + " " +
                        std::to_string(w->flexFixState) + " " + bolt->diameter.str();
        // The macro is closed before the same pointer is reused for the pattern; what is needed
        // from it is already copied into s.
        object->close();
        EXPECT_EQ(db.openObject(object, patterns[m], AcDb::kForRead), Acad::eOk);
        const Qnd_Pattern* p = dynamic_cast<Qnd_DbPattern*>(object)->pattern();
        s += " " + std::to_string(p->nrBolts1) + "x" + std::to_string(p->nrBolts2);
        object->close();
        return s;
    }

    AcDbDatabase db;
    AcArray<AcDbObjectId> patterns;
    MacroData data;
    MacroTabData before;
};

// The expected text reads W, flex/fix state, diameter, then first by second bolt count. "12.5 1 24
// 4x2" thus means W 12.5, state 1, diameter 24 and 4 by 2 bolts, where the untouched count keeps
// its 2.
TEST_F(UpdateModuleTest, TakenValuesReachEveryMacroAndMixedOnesAreLeftAlone) {
    struct Case {
        const char* what;
        void (*edit)(MacroTabData&);
        bool taken;
        const char* after;
    };
    const Case cases[] = {
        {"values",
         [](MacroTabData& t) {
             t.cells[0].value = "12.5";
             t.patterns[0].value = "4";
             t.boltData.diameter = "24";
             t.flexFixGroups[0].entries[0].state = 1;
         },
         true, "12.5 1 24 4x2"},
        {"mixed values",
         [](MacroTabData& t) {
             t.cells[0].value = macroMixedMarker();
             t.patterns[0].value = macroMixedMarker();
             // Only this field is a real edit, so of "3x2" just the second number changes and the
             // result is "3x5". The mixed W, diameter and first count keep 10, 20 and 3.
             t.patterns[0].count = "5";
             t.boltData.diameter = macroMixedMarker();
             t.flexFixGroups[0].entries[0].state = -1;
         },
         true, "10 0 20 3x5"},
        {"mixed flex/fix state", [](MacroTabData& t) { t.flexFixGroups[0].entries[0].state = 2; },
         true, "10 0 20 3x2"},
        {"a number cell that is no number",
         [](MacroTabData& t) {
             // A valid edit goes along with the bad one. The bolts stay at 3 and not 6, which
             // shows that a refused update writes none of its values.
             t.patterns[0].value = "6";
             t.cells[0].value = "wide";
         },
         false, "10 0 20 3x2"},
        {"a number of bolts that is no number",
         [](MacroTabData& t) {
             // The same check the other way round: W would be a valid 11, yet it stays 10 because
             // the bolt count is refused.
             t.cells[0].value = "11";
             t.patterns[0].count = "two";
         },
         false, "10 0 20 3x2"},
        {"no bolts", [](MacroTabData& t) { t.patterns[0].value = "0"; }, false, "10 0 20 3x2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from the unedited tab, so edits of an earlier or refused case do not
        // add up.
        tab() = before;
        c.edit(tab());
        // The counter runs on across cases and the undo updates, so only its change is compared:
        // one more for an accepted update, none for a refused one.
        const int count = updateModuleCount();
        EXPECT_EQ(update(), c.taken);
        EXPECT_EQ(updateModuleCount(), count + (c.taken ? 1 : 0));
        EXPECT_EQ(state(0), c.after);
        EXPECT_EQ(state(1), c.after);
        if (c.taken) {
            // Put the drawing back for the next case.
            MacroTabData undo = before;
            // To undo, the edited tab becomes the old side of the comparison and the original the
            // new side. After the first case the difference is then W from 12.5 back to 10, and
            // the update writes it.
            before = tab();
            tab() = undo;
            // Names the free state outright, so that a state of 1 left by the case is written back
            // to 0.
            tab().flexFixGroups[0].entries[0].state = 0;
            update();
            // Restores the original snapshot, which the next case copies into the tab and compares
            // against.
            before = undo;
        }
    }
}

TEST_F(UpdateModuleTest, NoTabOrNoDrawingIsRefused) {
    AcArray<int> kinds, cells;
    // The macros are fine here; only the missing tab name can cause the refusal. The second call
    // has a valid name but no working database.
    EXPECT_FALSE(UpdateModule("Other", data, kinds, cells));
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_FALSE(UpdateModule("Joint", data, kinds, cells));
}

} // namespace
