// The settings of a macro: stored as an optional field of the macro in the drawing file,
// refused whole when their arrays disagree, and read and written through the core's
// settings functions on the working drawing.
#include "core/macro_settings_data.h"

#include "acad/database.h"
#include "acad/working_database.h"
#include "core/drawing_file.h"
#include "core/drawing_macro.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kSettings =
    R"({"axisFiltersOn": true, "sizeFiltersOn": false,
        "axisNames": ["A"], "axisActive": [true], "axisMode": [1],
        "axisValue1": [33.333], "axisValue2": [0],
        "sectionAngleNames": ["S"], "sectionAngleActive": [false],
        "sectionAnglePairs": [[10, 20, 30]],
        "pathNames": [], "pathActive": [], "pathValue1": [], "pathValue2": [],
        "sizeNames": [], "sizeActive": [], "sizeValue1": [], "sizeValue2": [],
        "sizeValue3": [], "sizeValue4": [],
        "firstChoice": 0, "secondChoice": 1, "numberChoice": 3,
        "settingNames": ["Gap", "Extra"], "settingValues": [5],
        "firstText": "a\u00e9", "secondText": "", "valueKeys": ["K"], "valueEntries": ["E"],
        "valuePositions": [1], "mappingSheets": ["Plates\\End"], "mappingTargets": [""],
        "imageEntries": ["Top"], "imageLists": [["a.bmp", "b.bmp"]],
        "imageTemplates": ["Plate"]})";

std::string drawing(const std::string& settings) {
    std::string text = R"({"drawing": 1, "objects": [{"id": 5, "class": "macro", "name": "M",
        "baseProfiles": [], "generalVariables": [], "modules": [
        {"kind": "plain", "name": "P1", "group": "Plates", "variables": [], "cuts": []},
        {"kind": "plain", "name": "P2", "group": "plates", "variables": [], "cuts": []},
        {"kind": "plain", "name": "Solo", "group": "", "variables": [], "cuts": []}])";
    // An empty text leaves the field out altogether, which is the macro without settings.
    if (!settings.empty())
        text += R"(, "settings": )" + settings;
    return text + "}]}";
}

// The settings text with one field's value replaced.
std::string with(const std::string& field, const std::string& value) {
    std::string text = kSettings;
    // The quotes around the name keep a field from matching inside a longer one. The field must be
    // present in kSettings, because the result of find is used unchecked.
    const std::string key = "\"" + field + "\": ";
    const std::size_t at = text.find(key) + key.size();
    std::size_t end = at;
    int depth = 0;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        // Commas inside an array must not end the value: in [[10, 20, 30]] the depth stays at 1 or
        // more until the last bracket. Brackets and commas inside quoted texts would be counted
        // too, so the sample texts hold none.
        if (c == '[')
            ++depth;
        if (c == ']')
            --depth;
        // The last field, imageTemplates, ends at the closing brace instead of a comma. The end
        // character itself is not part of the value and stays in the text.
        if (depth == 0 && (c == ',' || c == '}'))
            break;
    }
    return text.substr(0, at) + value + text.substr(end);
}

AcDbObjectId macroId() {
    AcDbObjectId id;
    id.setFromOldId(5);
    return id;
}

TEST(MacroSettingsData, RoundTripsThroughTheDrawingFileWithExactValues) {
    AcDbDatabase db;
    Qnd_String error;
    ASSERT_TRUE(readDrawingText(drawing(kSettings), db, error)) << error.str();
    std::string text;
    // Writing and reading again sends each value through both directions, so one lost by the
    // writer shows in the second database.
    ASSERT_TRUE(writeDrawingText(db, text, error)) << error.str();
    AcDbDatabase again;
    ASSERT_TRUE(readDrawingText(text, again, error)) << error.str();
    // GetMacroSettings takes just an id and looks in the working drawing, so the database has to
    // be made that first.
    acad::setWorkingDatabase(&again);
    MacroSettingsData s;
    EXPECT_TRUE(GetMacroSettings(macroId(), s));
    // The working database is a plain pointer to a local object and must be reset before that
    // object is destroyed.
    acad::setWorkingDatabase(nullptr);
    // Compared exactly, not within a tolerance: the writer has to put out enough digits for 33.333
    // to come back as the same double.
    EXPECT_EQ(s.filterPart.axisValue1[0], 33.333);
    EXPECT_EQ(s.filterPart.axisMode[0], 1);
    EXPECT_FALSE(s.filterPart.sectionAngleActive.valueAt(0));
    EXPECT_EQ(s.filterPart.sectionAnglePairs[0].length(), 3);
    EXPECT_EQ(s.optionsPart.settingNames.length(), 2);
    EXPECT_EQ(s.valuesPart.firstText, Qnd_String("a\xE9"));
    EXPECT_EQ(s.imageLists[0][1], Qnd_String("b.bmp"));
    EXPECT_EQ(s.mappingPart.sheetNames[0], Qnd_String("Plates\\End"));
    // The module groups to map to, each once whatever its case.
    ASSERT_EQ(s.mappingPart.moduleNames.length(), 2);
    EXPECT_EQ(s.mappingPart.moduleNames[1], Qnd_String("Solo"));
}

TEST(MacroSettingsData, BadSettingsAreRefusedWithTheirPlaceAndNothingIsRead) {
    struct Case {
        std::string settings;
        const char* fault;
    };
    // Each case breaks one rule and names the text the message must hold. Entries are counted from
    // 1 in the messages: the single value of [2] is "entry 1".
    const Case cases[] = {
        {with("axisMode", "[1, 0]"), "axisMode has 2 entries"},
        {with("axisMode", "[2]"), "axisMode entry 1 is 2"},
        {with("sectionAnglePairs", "[]"), "sectionAnglePairs"},
        {with("pathActive", "[true]"), "pathActive"},
        {with("sizeValue4", "[1]"), "sizeValue4"},
        {with("settingValues", "[1, 2, 3]"), "settingValues"},
        {with("valuePositions", "[-1]"), "valuePositions entry 1 is negative"},
        {with("valueEntries", "[]"), "valueEntries"},
        {with("mappingTargets", "[]"), "mapping"},
        {with("imageTemplates", "[]"), "imageTemplates"},
        {with("imageLists", "[[1]]"), "imageLists"},
        {with("axisActive", "[1]"), "axisActive"},
        {with("firstText", "3"), "firstText"},
        {"[]", "settings: is no object"},
    };
    for (const Case& c : cases) {
        AcDbDatabase db;
        Qnd_String error;
        EXPECT_FALSE(readDrawingText(drawing(c.settings), db, error)) << c.settings;
        EXPECT_TRUE(error.hasSubString(c.fault, true)) << c.fault << " gave " << error.c_str();
        // The place is the object's position in the list, counted from 1, and not its id, which is
        // 5.
        EXPECT_TRUE(error.hasSubString("object 1, settings", true)) << error.c_str();
        EXPECT_EQ(db.objectIds().length(), 0);
    }
}

TEST(MacroSettingsData, AMacroWithoutSettingsGivesFalseAndStoresOnlyAGoodRecord) {
    AcDbDatabase db;
    Qnd_String error;
    ASSERT_TRUE(readDrawingText(drawing(""), db, error)) << error.str();
    acad::setWorkingDatabase(&db);
    MacroSettingsData s;
    EXPECT_FALSE(GetMacroSettings(macroId(), s));
    // The result is false, yet the names to map to are filled in, because they come from the
    // modules and not from stored settings.
    EXPECT_EQ(s.mappingPart.moduleNames.length(), 2);

    s.filterPart.axisNames.append("A");
    EXPECT_FALSE(SetMacroSettings(macroId(), s)) << "a name without its other arrays";
    // Still false: the refused record must not have been stored in part.
    EXPECT_FALSE(GetMacroSettings(macroId(), s));
    s.filterPart.axisActive.append(true);
    s.filterPart.axisMode.append(0);
    s.filterPart.axisValue1.append(1.5);
    s.filterPart.axisValue2.append(2.5);
    EXPECT_TRUE(SetMacroSettings(macroId(), s));
    // Read into a fresh record, so the values can come from the drawing alone.
    MacroSettingsData back;
    EXPECT_TRUE(GetMacroSettings(macroId(), back));
    EXPECT_EQ(back.filterPart.axisValue2[0], 2.5);
    EXPECT_FALSE(SetMacroSettings(AcDbObjectId(), s));
    acad::setWorkingDatabase(nullptr);
}

} // namespace
