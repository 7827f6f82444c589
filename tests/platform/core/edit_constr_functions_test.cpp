// The core library's editing of a macro definition through its record, on a small
// drawing: what a refused change leaves, and how the record follows the drawing.
#include "core/edit_constr_functions.h"

#include "acad/editor_view.h"
#include "acad/working_database.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

// P1 is the module under test, and P2 is there so that renaming P1 can clash. P1's only geometry
// is the line L1 with object 1 and key 1; object 2 exists in the drawing but isn't part of that
// geometry. W carries settings that must survive an edit. P2 has no "definition", which the reader
// accepts.
const char* const kDrawing = R"({"drawing": 1, "objects": [
  {"id": 1, "class": "profile", "section": "IPE200", "material": "S235"},
  {"id": 2, "class": "profile", "section": "FL10", "material": "S235"},
  {"id": 3, "class": "macro", "name": "M", "baseProfiles": [], "generalVariables": [],
   "modules": [
    {"kind": "plain", "name": "P1", "group": "", "cuts": [],
     "variables": [{"name": "W", "value": 1, "shown": false, "editable": true,
                    "flexFixGroup": "g", "flexFixState": 1}],
     "definition": {
       "geometry": [{"object": 1, "kind": "Line", "name": "L1", "nameTag": "", "flexibility": 0,
                     "constrained": 0, "key": 1}],
       "constraints": [],
       "variableTypes": [2], "dimensions": [], "equations": []}},
    {"kind": "plain", "name": "P2", "group": "", "variables": [], "cuts": []}]}]})";

class EditConstrFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Qnd_String error;
        ASSERT_TRUE(readDrawingText(kDrawing, database, error)) << error.str();
        // The functions under test get only the record, which names the macro by its id, so they
        // need the working database to find it.
        acad::setWorkingDatabase(&database);
        record.macroId.setFromOldId(3);
        // Fills the record from the module. The record then holds the name as the drawing spells
        // it, "P1", not as it was asked for.
        ASSERT_TRUE(SetCurrentModule(record, "p1")) << "module names ignore case";
        Qnd_String unused;
        ASSERT_TRUE(writeDrawingText(database, before, unused));
    }
    // The database is a member and goes away with the fixture, so the global pointer to it has to
    // be cleared first.
    void TearDown() override { acad::setWorkingDatabase(nullptr); }
    std::string text() {
        std::string out;
        Qnd_String error;
        writeDrawingText(database, out, error);
        return out;
    }
    AcDbDatabase database;
    EditConstrData record;
    std::string before;
};

TEST_F(EditConstrFunctionsTest, RefusedChangesLeaveDrawingAndRecordAlone) {
    win::ScriptedUser user;
    user.answerPick(win::PickAnswer{}); // cancelled
    win::PickAnswer profile;
    profile.ok = true;
    profile.object = 2; // an object that is no geometry of the module
    user.answerPick(profile);
    EXPECT_FALSE(RenameModule(record, ""));
    EXPECT_FALSE(RenameModule(record, "p2")) << "taken, ignoring case";
    // The two calls look the same but use up the two queued answers in order: first the cancelled
    // pick, then the pick of object 2.
    EXPECT_FALSE(StartMacroCommand(record, 9));
    EXPECT_FALSE(StartMacroCommand(record, 9));
    EXPECT_FALSE(StartMacroCommand(record, 12));
    EXPECT_FALSE(UpdateConstraint(record, 0)) << "no such row";
    // The line has key 1, so this call is refused for the flexibility 4 alone, and the next one
    // for its key alone.
    EXPECT_FALSE(UpdateGeomFlexibility(record, record.geomIds[0], 1, 4));
    EXPECT_FALSE(UpdateGeomFlexibility(record, record.geomIds[0], 2, 1)) << "another key";
    EXPECT_FALSE(SelectOtherMacro(record)) << "no answer left: cancelled";
    // Comparing the whole text shows in one step that none of the refused calls changed anything
    // the file holds.
    EXPECT_EQ(text(), before);
    EXPECT_EQ(record.currentModule, "P1");
    EXPECT_EQ(record.geomRows.length(), 1);
}

TEST_F(EditConstrFunctionsTest, VariablesKeepTheirSettingsAndBadRowsAreDropped) {
    // Names, values and types are parallel lists, one row per index. Of the four rows the second
    // is dropped for its empty name and the fourth because "h" repeats "H" when case is ignored,
    // which leaves w with 2.5 and type 5, and H with type 9 turned into 0.
    record.varNames = Qnd_StringArray();
    for (const char* name : {"w", "", "H", "h"})
        record.varNames.append(name);
    record.varValues.removeAll();
    record.varTypes.removeAll();
    for (double v : {2.5, 9.0, 3.0, 4.0})
        record.varValues.append(v);
    for (short t : {5, 1, 9, 1})
        record.varTypes.append(t);
    record.equations.append("W = H");
    ASSERT_TRUE(UpdateVarsEqs(record));
    EXPECT_EQ(record.varNames.length(), 2) << "the record follows the drawing";
    AcDbObject* object = nullptr;
    ASSERT_EQ(database.openObject(object, record.macroId, AcDb::kForRead), Acad::eOk);
    const Qnd_Module* m = dynamic_cast<Qnd_DbMacro*>(object)->macro()->findModule("P1");
    ASSERT_EQ(m->variables.length(), 2);
    // "w" is matched to the existing W regardless of case: the new spelling and value are taken
    // over, while the settings that the record's rows don't carry stay.
    EXPECT_EQ(m->variables[0].name, "w");
    EXPECT_EQ(m->variables[0].value, 2.5);
    EXPECT_FALSE(m->variables[0].shown) << "an existing variable keeps its settings";
    EXPECT_EQ(m->variables[0].flexFixGroup, "g");
    EXPECT_EQ(m->variables[1].name, "H");
    EXPECT_EQ(m->definition.variableTypes[0], 5);
    // Also shows that a dropped row takes its type along: otherwise the 1 of the row without a
    // name would stand here.
    EXPECT_EQ(m->definition.variableTypes[1], 0) << "a type outside 0 to 7";
    EXPECT_EQ(m->definition.equations[0], "W = H");
    object->close();
}

TEST_F(EditConstrFunctionsTest, NewConstraintsAreAppendedAndBecomeCurrent) {
    win::ScriptedUser user;
    win::PickAnswer line;
    line.ok = true;
    line.object = 1;
    // Each of the two commands below asks for one pick, so the line is queued twice.
    user.answerPick(line);
    user.answerPick(line);
    ASSERT_TRUE(StartMacroCommand(record, 10));
    ASSERT_TRUE(StartMacroCommand(record, 9));
    ASSERT_EQ(record.constraintIds.length(), 2);
    // The newest constraint becomes the current one, while the earlier one keeps its place as row
    // 0.
    EXPECT_EQ(record.currentConstraint, record.constraintIds[1]);
    EXPECT_EQ(record.constraintRows[0][0], "Fix");
    EXPECT_EQ(record.constraintRows[1][0], "Radius");
    // This column shows the name of the picked geometry, looked up from object 1.
    EXPECT_EQ(record.constraintRows[1][2], "L1");
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
