// Module definitions in the drawing file: optional, so drawings written before them
// read and write as they were; checked where they are read.
#include "core/drawing_file.h"

#include "core/drawing_macro.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Left without its closing brace, so that kDefinition can be appended as one more field; drawing()
// closes it.
const std::string kModule = R"({"kind": "plain", "name": "P", "group": "",
  "variables": [{"name": "W", "value": 0.125, "shown": true, "editable": true,
                 "flexFixGroup": "", "flexFixState": 0}],
  "cuts": [])";

// Depends on the text around it: geometry object 1 names the profile with id 1 that drawing()
// writes, and "variableTypes" has one entry because kModule has one variable.
const std::string kDefinition = R"(, "definition": {
  "geometry": [{"object": 1, "kind": "Line", "name": "L1", "nameTag": "edge",
                "flexibility": 2, "constrained": 5, "key": 7}],
  "constraints": [{"id": 4, "kind": "Fix", "objects": [1], "cuts": true, "details": [0, 3],
                   "value": "12", "variable": "", "choice": 0, "choices": ["a"],
                   "checks": [true, false], "pictures": ["p.bmp", "%radioBreak%"],
                   "options": [1], "flipped": true}],
  "variableTypes": [7],
  "dimensions": [{"name": "D1", "value": "100"}],
  "equations": ["W = 2"]})";

// Wraps one open module into a whole drawing. The first brace appended after it closes the module,
// the rest close the macro and the file.
std::string drawing(const std::string& module) {
    return R"({"drawing": 1, "objects": [
  {"id": 1, "class": "profile", "section": "IPE200", "material": "S235"},
  {"id": 2, "class": "macro", "name": "M", "baseProfiles": [], "generalVariables": [],
   "modules": [)" +
           module + "}]}]}";
}

// Gives the first module of the macro with id 2, or null when it cannot be opened. The macro is
// copied into the caller's object so that the database object can be closed again, and the module
// returned belongs to that copy and lives no longer than it.
const Qnd_Module* firstModule(AcDbDatabase& db, Qnd_Macro& copy) {
    AcDbObjectId id;
    id.setFromOldId(2);
    AcDbObject* object = nullptr;
    if (db.openObject(object, id, AcDb::kForRead) != Acad::eOk)
        return nullptr;
    copy = *dynamic_cast<Qnd_DbMacro*>(object)->macro();
    object->close();
    return copy.moduleAt(0);
}

TEST(DrawingFileDefinition, ADefinitionRoundTripsEveryField) {
    AcDbDatabase db;
    Qnd_String error;
    ASSERT_TRUE(readDrawingText(drawing(kModule + kDefinition), db, error)) << error.str();
    std::string text;
    ASSERT_TRUE(writeDrawingText(db, text, error));
    AcDbDatabase again;
    ASSERT_TRUE(readDrawingText(text, again, error)) << error.str();
    Qnd_Macro first, second;
    const Qnd_Module* a = firstModule(db, first);
    const Qnd_Module* b = firstModule(again, second);
    ASSERT_TRUE(a && b);
    // Compares the two loaded modules with each other. The checks after it compare with the
    // numbers in kDefinition, so a field lost in both readings would still show there.
    EXPECT_TRUE(a->equals(*b));
    const Qnd_ModuleDefinition& d = b->definition;
    ASSERT_EQ(d.constraints.size(), 1u);
    EXPECT_TRUE(d.constraints[0].flipped);
    // The first entry of "checks", which holds true and false.
    EXPECT_TRUE(d.constraints[0].firstCheck);
    EXPECT_EQ(d.constraints[0].pictures[1], "%radioBreak%");
    EXPECT_EQ(d.geometry[0].constrained, 5);
    EXPECT_EQ(d.variableTypes[0], 7);
    EXPECT_EQ(d.dimensionValues[0], "100");
    // 0.125 is a power of two and exact in binary, so plain equality is enough.
    EXPECT_EQ(b->variables[0].value, 0.125);
}

TEST(DrawingFileDefinition, ADrawingWithoutDefinitionsIsWrittenAsItWasRead) {
    AcDbDatabase db;
    Qnd_String error;
    ASSERT_TRUE(readDrawingText(drawing(kModule), db, error)) << error.str();
    std::string text;
    ASSERT_TRUE(writeDrawingText(db, text, error));
    EXPECT_EQ(text.find("definition"), std::string::npos);
    AcDbDatabase again;
    ASSERT_TRUE(readDrawingText(text, again, error));
    std::string twice;
    ASSERT_TRUE(writeDrawingText(again, twice, error));
    // Compares two written texts and not the input, whose spacing need not be the writer's.
    EXPECT_EQ(twice, text);
}

// Each case swaps one piece of the good text for a bad one and expects the message to name the
// place. Several values lie one past their range: type 8 where 7 is the last, flexibility 3 where
// 2 is, detail kind 4 where 3 is. Object 2 does exist in the file, but as the macro and not as
// geometry of the module.
TEST(DrawingFileDefinition, BadDefinitionsAreRefusedWithTheirPlace) {
    struct Case {
        const char* from;
        const char* to;
        const char* fault;
    } cases[] = {
        {"\"variableTypes\": [7]", "\"variableTypes\": [7, 0]",
         "module 1, definition: \"variableTypes\" must hold one type for each variable"},
        {"\"variableTypes\": [7]", "\"variableTypes\": [8]",
         "module 1, definition, variable type 1: is none of 0 to 7"},
        {"\"flexibility\": 2", "\"flexibility\": 3",
         "module 1, definition, geometry object 1: \"flexibility\" is none of 0, 1 and 2"},
        {"\"object\": 1,", "\"object\": 9,",
         "geometry object 1: \"object\" names no object of the file"},
        {"\"objects\": [1]", "\"objects\": [2]",
         "constraint 1: \"objects\" names no geometry object of the module"},
        {"\"details\": [0, 3]", "\"details\": [4]", "\"details\" must hold detail kinds 0 to 3"},
        {"\"checks\": [true, false]", "\"checks\": [true]", "\"checks\" must hold two"},
        {"\"equations\": [\"W = 2\"]", "\"equations\": [2]", "\"equations\" must hold texts"},
    };
    for (const Case& c : cases) {
        std::string text = drawing(kModule + kDefinition);
        const std::size_t at = text.find(c.from);
        // Guards the cases against a change of the constants above: a piece that is no longer
        // found would make replace throw.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        AcDbDatabase db;
        Qnd_String error;
        EXPECT_FALSE(readDrawingText(text, db, error)) << c.to;
        EXPECT_NE(error.str().find(c.fault), std::string::npos) << error.str();
        // The profile before the macro is valid, yet it must not be added either.
        EXPECT_TRUE(db.objectIds().isEmpty()) << "the drawing is left unchanged";
    }
}

} // namespace
