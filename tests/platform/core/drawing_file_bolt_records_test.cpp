/*
 * Checks the optional records of a drawing file: pattern properties, bolt settings, arrays and a
 * block name. The tests start either from JSON text with a record spliced in or from objects built
 * in a database, and pass them through readDrawingText and writeDrawingText. Files without the
 * records must load with defaults and write none, filled records must come back equal, and a
 * faulty record must refuse the file.
 */
#include "core/drawing_file.h"

#include "core/db_pattern.h"
#include "core/drawing_macro.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A pattern (id 1) and a macro (id 2) with a bolt module and a plain module; extra is
// put into the pattern, bolt and plain objects' text where the case asks.
std::string drawingText(const std::string& pattern, const std::string& bolt,
                        const std::string& plain) {
    // Each extra is inserted right after the last field of its object, so it must start with a
    // comma; an empty one leaves the JSON valid.
    return R"({"drawing": 1, "objects": [
        {"id": 1, "class": "pattern", "name": "Row", "secondDirection": true, "nrBolts1": 3,
         "nrBolts2": 2, "reverseStart1": false, "reverseStart2": false)" +
           pattern + R"(},
        {"id": 2, "class": "macro", "name": "M", "baseProfiles": [], "generalVariables": [],
         "modules": [
           {"kind": "bolt", "name": "B", "group": "Joint", "variables": [], "cuts": [],
            "patterns": [1], "diameter": "20", "holeTolerance": "2")" +
           bolt + R"(},
           {"kind": "plain", "name": "P", "group": "Joint", "variables": [], "cuts": [])" +
           plain + R"(}]}]})";
}

// Opens an object by its number in the file. The result is null if the object is of another class,
// and it points into the database, which must outlive it.
template <typename T> const T* openRead(AcDbDatabase& db, std::int64_t n) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(db.openObject(object, AcDbObjectId().setFromOldId(n), AcDb::kForRead), Acad::eOk);
    return dynamic_cast<const T*>(object); // left open: only read
}

TEST(DrawingFileBoltRecords, AFileWithoutThemLoadsAndWritesNone) {
    AcDbDatabase db;
    Qnd_String error;
    ASSERT_TRUE(readDrawingText(drawingText("", "", ""), db, error)) << error.c_str();
    const Qnd_Macro* macro = openRead<Qnd_DbMacro>(db, 2)->macro();
    const auto* bolt = dynamic_cast<const Qnd_BoltModule*>(macro->findModule("B"));
    ASSERT_TRUE(bolt);
    EXPECT_TRUE(bolt->settings.isDefault());
    EXPECT_EQ(macro->findModule("P")->arrays.length(), 0);
    EXPECT_TRUE(macro->findModule("P")->blockName.isEmpty());
    // Builds the pattern that drawingText describes, with everything else at its default, so a
    // property the reader filled in unasked would break the equality.
    EXPECT_TRUE(*openRead<Qnd_DbPattern>(db, 1)->pattern() == [] {
        Qnd_Pattern p;
        p.hasSecondDirection = true;
        p.nrBolts1 = 3;
        p.nrBolts2 = 2;
        return p;
    }());
    std::string text;
    ASSERT_TRUE(writeDrawingText(db, text, error));
    // The quotes around block make the search match the key itself and not the letters inside some
    // other word.
    for (const char* name : {"boltSettings", "properties", "arrays", "\"block\""})
        EXPECT_EQ(text.find(name), std::string::npos) << name;
}

TEST(DrawingFileBoltRecords, EveryRecordReadsBackEqual) {
    AcDbDatabase db;
    auto* pattern = new Qnd_DbPattern;
    pattern->setName("Row");
    Qnd_Pattern* p = pattern->patternWrite();
    p->hasSecondDirection = true;
    p->direction1.switchState = 1;
    // A lone 0xB0 byte is no valid UTF-8, so this checks that such text survives the way through
    // the file.
    p->direction1.text1 = "60 \xB0";
    p->direction1.rows.append("1");
    // An empty row between two filled ones must keep its place, or "3" would move up.
    p->direction1.rows.append("");
    p->direction1.rows.append("3");
    p->direction1.text2 = "b";
    p->direction1.choice = 2;
    p->direction1.flag = 1;
    // Filled differently from direction1, so that swapped directions would show. In the same way
    // only the second and fourth options are set.
    p->direction2.text1 = "40";
    p->option2 = 1;
    p->option4 = 1;
    AcDbObjectId patternId;
    ASSERT_EQ(db.addObject(pattern, patternId), Acad::eOk);
    pattern->close();

    auto* dbMacro = new Qnd_DbMacro;
    auto* bolt = new Qnd_BoltModule;
    bolt->setName("B");
    // The id exists only once addObject has given it out, so the pattern is added to the database
    // before the bolt module refers to it.
    bolt->patternIds.append(patternId);
    Qnd_BoltSettings& s = bolt->settings;
    s.assembly = "HV \xC4";
    s.penetrationLength = "5";
    s.addedLength = "2.5";
    s.shopBolted = 1;
    s.tapped = 1;
    // Some of these fields also take -1, unlike shopBolted, which the reader limits to 0 and 1.
    s.nut1 = -1;
    s.washer2 = 1;
    s.washers = -1;
    s.optionCount = 2;
    s.option = 1;
    MacroSlottedHole slot;
    slot.active = 1;
    slot.kind = -1;
    slot.extraValue = "1";
    slot.length = "10";
    slot.radius = "5";
    slot.angle = "45";
    s.slottedHoles.append(slot);
    // A default entry after the filled one, here and in the lists below, checks that an entry with
    // nothing set is still written and counted.
    s.slottedHoles.append(MacroSlottedHole());
    MacroHoleColumn column;
    column.active = true;
    column.value = "70";
    s.holeColumns.append(column);
    s.holeColumns.append(MacroHoleColumn());
    dbMacro->macroWrite()->addModule(bolt);
    auto* plain = new Qnd_Module;
    plain->setName("P");
    plain->blockName = "Plate \xE9";
    DynArrayData array;
    array.name = "Stairs";
    array.templateName = "Arrays/Stairs";
    // The highest type the reader accepts, as its range is 0 to 3.
    array.arrayType = 3;
    array.value18 = "4";
    array.value19 = "gen_Rise";
    array.value20 = "x";
    array.value21 = "200";
    array.value22 = "300";
    array.secondDimName = "gen_Run";
    array.thirdDimName = "gen_Width";
    array.option = 1;
    array.valueE = "e";
    array.valueF = "f";
    array.alternate = 1;
    array.skipCount = "2";
    EntryProps entry;
    entry.choice = 1;
    entry.enabled = true;
    entry.value = "12";
    entry.action = static_cast<TsEntryAction>(1);
    array.entries.append(entry);
    array.entries.append(EntryProps());
    plain->arrays.append(array);
    plain->arrays.append(DynArrayData());
    dbMacro->macroWrite()->addModule(plain);
    AcDbObjectId macroId;
    ASSERT_EQ(db.addObject(dbMacro, macroId), Acad::eOk);
    dbMacro->close();

    Qnd_String error;
    std::string text;
    ASSERT_TRUE(writeDrawingText(db, text, error)) << error.c_str();
    AcDbDatabase loaded;
    ASSERT_TRUE(readDrawingText(text, loaded, error)) << error.c_str();
    // The objects keep their numbers through the file, so the ids from the first database also
    // find them in the loaded one.
    EXPECT_TRUE(*openRead<Qnd_DbPattern>(loaded, patternId.asOldId())->pattern() ==
                *openRead<Qnd_DbPattern>(db, patternId.asOldId())->pattern());
    const Qnd_Macro* read = openRead<Qnd_DbMacro>(loaded, macroId.asOldId())->macro();
    const Qnd_Macro* wrote = openRead<Qnd_DbMacro>(db, macroId.asOldId())->macro();
    EXPECT_TRUE(read->findModule("B")->equals(*wrote->findModule("B")));
    EXPECT_TRUE(read->findModule("P")->equals(*wrote->findModule("P")));
    // Checked by number as well, so this field does not rest on equals alone.
    EXPECT_EQ(read->findModule("P")->arrays[0].entries[0].action, 1);
    std::string again;
    ASSERT_TRUE(writeDrawingText(loaded, again, error));
    // Writing the loaded drawing must give the same text byte for byte, which also covers the
    // order of objects and fields.
    EXPECT_EQ(again, text);
}

TEST(DrawingFileBoltRecords, AnIncompleteOrWrongRecordRefusesTheFile) {
    // Whole except for the "slots" list, so a missing field is the single fault here. The other
    // records below likewise carry one fault each.
    const std::string slots = R"(, "boltSettings": {"assembly": "", "penetrationLength": "",
        "addedLength": "", "shopBolted": 0, "countersunk": 0, "flipOrientation": 0,
        "tapped": 0, "nut1": 0, "nut2": 0, "washer1": 0, "washer2": 0, "washers": 0,
        "optionCount": 0, "option": 0, "holeColumns": []})";
    const std::string mixedState = R"(, "boltSettings": {"assembly": "", "penetrationLength": "",
        "addedLength": "", "shopBolted": 2, "countersunk": 0, "flipOrientation": 0,
        "tapped": 0, "nut1": 0, "nut2": 0, "washer1": 0, "washer2": 0, "washers": 0,
        "optionCount": 0, "option": 0, "slots": [], "holeColumns": []})";
    // One well-formed direction where the reader wants two.
    const std::string oneDirection = R"(, "properties": {"directions": [{"switch": 0,
        "text1": "", "rows": [], "text2": "", "choice": 0, "flag": 0}],
        "options": [0, 0, 0, 0]})";
    const std::string arrayType = R"(, "arrays": [{"name": "A", "template": "", "type": 7,
        "value18": "", "value19": "", "value20": "", "value21": "", "value22": "",
        "secondDimension": "", "thirdDimension": "", "option": 0, "valueE": "",
        "valueF": "", "alternate": 0, "skipCount": "", "entries": []}])";
    // The first three texts are spliced into the pattern, the bolt module and the plain module;
    // said is a piece of the expected message.
    struct Case {
        std::string pattern, bolt, plain;
        const char* said;
    };
    const Case cases[] = {
        {"", slots, "", "lacks \"slots\""},
        {"", mixedState, "", "\"shopBolted\" must be 0 or 1"},
        {oneDirection, "", "", "must hold two directions"},
        {"", "", arrayType, "\"type\" must be 0 to 3"},
        {"", "", R"(, "block": 5)", "\"block\" is no text"},
    };
    for (const Case& c : cases) {
        AcDbDatabase db;
        Qnd_String error;
        EXPECT_FALSE(readDrawingText(drawingText(c.pattern, c.bolt, c.plain), db, error)) << c.said;
        EXPECT_TRUE(error.hasSubString(c.said, true)) << error.c_str();
        // In most cases the pattern with id 1 is well formed and stands before the faulty macro,
        // yet it must not reach the database either.
        EXPECT_EQ(db.objectIds().length(), 0);
    }
}

} // namespace
