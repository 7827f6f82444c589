/*
 * Checks that a drawing database survives being written as JSON text and read back, and that
 * faulty text is refused without touching the database it was meant for. fillDrawing builds the
 * sample that the round trip, cut-short and open-for-write tests share; its objects go in in a
 * fixed order, and the round trip relies on the ids 1, 2 and 3 being the profile, the pattern and
 * the macro. The remaining tests feed hand-written JSON to readDrawingText and look at its result
 * and, where it fails, at the error text.
 */
#include "core/drawing_file.h"

#include "core/db_pattern.h"
#include "core/db_profile.h"
#include "core/drawing_macro.h"
#include "temp_folder_support.h"

#include <gtest/gtest.h>

namespace {

// Uses EXPECT_EQ because gtest's ASSERT_ macros only work in functions returning void. After a
// failure the id is still returned, so filling goes on and later checks fail too.
AcDbObjectId add(AcDbDatabase& db, AcDbObject* object) {
    AcDbObjectId id;
    EXPECT_EQ(db.addObject(object, id), Acad::eOk);
    return id;
}

// A drawing in which every field the file holds is set to something other than its
// default, names with bytes of the upper half of the code page among them.
void fillDrawing(AcDbDatabase& db) {
    auto* profile = new Qnd_DbProfile;
    profile->sectionName = "IPE200";
    // In UTF-8 these two bytes would form one character, while in the single-byte code page they
    // are two. A reader or writer that took the stored bytes for UTF-8 would bring back a
    // different text.
    profile->material = "S235 \xC4\x80";
    AcDbObjectId profileId = add(db, profile);

    auto* pattern = new Qnd_DbPattern;
    pattern->setName("Row \xB0");
    Qnd_Pattern* p = pattern->patternWrite();
    p->hasSecondDirection = true;
    // The two counts differ, and so do the two start flags, so that a mix-up of the first and
    // second direction shows in the comparison.
    p->nrBolts1 = 3;
    p->nrBolts2 = 4;
    p->reverseStart1 = true;
    p->reverseStart2 = false;
    AcDbObjectId patternId = add(db, pattern);

    auto* dbMacro = new Qnd_DbMacro;
    Qnd_Macro* macro = dbMacro->macroWrite();
    macro->name = "End plate \x95";
    macro->addGeneralVariable("gen_Gap", 5.25);
    // A small negative number tests sign and exponent together: written with six fixed decimals it
    // would come back as zero.
    macro->addGeneralVariable("gen_Edge", -1e-7);
    AcArray<AcDbObjectId> bases;
    // The macro refers to the profile by id, and the reader refuses a base profile that isn't in
    // the file, so the profile has to be part of the same drawing.
    bases.append(profileId);
    dbMacro->setBaseProfIds(bases);

    // The macro gets a plain, a bolt and a profile module, because the file has to record the kind
    // of each for the reader to create the right class again.
    auto* plain = new Qnd_Module;
    plain->setName("P1");
    plain->setGroupName("Plates");
    Qnd_ConstrVariable variable;
    variable.name = "W";
    // As a double this sum is 0.30000000000000004, not 0.3. Written with 15 digits it would come
    // back as 0.3 and fail the exact comparison, so the writer has to keep enough digits.
    variable.value = 0.1 + 0.2;
    variable.shown = false;
    variable.editable = false;
    variable.flexFixGroup = "gaps";
    variable.flexFixState = Qnd_ConstrVariable::kFixed;
    plain->variables.append(variable);
    Qnd_CutConstraint cut;
    cut.name = "Notch";
    cut.cutType = 4;
    // The slots get 0, 1.5, 3 and so on, each its own value, so offsets stored in the wrong order
    // can't compare equal.
    for (int i = 0; i < kCutOffsetTypeCount; ++i)
        cut.offsets[i] = i * 1.5;
    plain->cuts.append(cut);
    macro->addModule(plain);

    auto* bolt = new Qnd_BoltModule;
    bolt->setName("B1");
    bolt->patternIds.append(patternId);
    bolt->diameter = "20";
    bolt->holeTolerance = "2";
    macro->addModule(bolt);

    auto* prof = new Qnd_ProfModule;
    prof->setName("S1");
    Qnd_ProfPlacement placement;
    placement.memberName = "Stiffener";
    placement.profileId = profileId;
    prof->placements.append(placement);
    macro->addModule(prof);
    // Added last, since the macro holds the ids of the profile and the pattern, which exist only
    // once those two are in the database.
    add(db, dbMacro);
}

// Fetches the object with the number n as a T. The result is null if the object is of another
// class or couldn't be opened, so a caller checks it before use. T can't be deduced and has to be
// named in the call.
template <typename T> T* open(AcDbDatabase& db, std::int64_t n) {
    AcDbObjectId id;
    id.setFromOldId(n);
    AcDbObject* object = nullptr;
    EXPECT_EQ(db.openObject(object, id, AcDb::kForRead), Acad::eOk); // left open: only read
    return dynamic_cast<T*>(object);
}

TEST(DrawingFile, EveryFieldRoundTrips) {
    AcDbDatabase original;
    fillDrawing(original);
    qnd_test::TempFolder folder;
    const Qnd_String path = folder.module("drawing.json").c_str();
    Qnd_String error;
    ASSERT_TRUE(writeDrawingFile(path, original, error)) << error.c_str();

    AcDbDatabase loaded;
    ASSERT_TRUE(readDrawingFile(path, loaded, error)) << error.c_str();
    // Stops the test on a difference, since everything below fetches objects by their number.
    ASSERT_EQ(loaded.objectIds(), original.objectIds());

    const auto* profile = open<Qnd_DbProfile>(loaded, 1);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->sectionName, Qnd_String("IPE200"));
    EXPECT_EQ(profile->material, Qnd_String("S235 \xC4\x80"));
    const auto* pattern = open<Qnd_DbPattern>(loaded, 2);
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->name(), Qnd_String("Row \xB0"));
    // Compares the patterns by value through the pointers; the pointers themselves belong to two
    // databases and differ.
    EXPECT_TRUE(*pattern->pattern() == *open<Qnd_DbPattern>(original, 2)->pattern());
    EXPECT_EQ(pattern->pattern()->type(), kQndPattern2Type);
    const auto* dbMacro = open<Qnd_DbMacro>(loaded, 3);
    ASSERT_TRUE(dbMacro);
    EXPECT_EQ(dbMacro->mapBaseProfIds(), open<Qnd_DbMacro>(original, 3)->mapBaseProfIds());
    const Qnd_Macro& macro = *dbMacro->macro();
    EXPECT_TRUE(macro == *open<Qnd_DbMacro>(original, 3)->macro());
    // Looks at the module types on their own, to show that the reader created the bolt and profile
    // classes and not plain modules with the same names.
    EXPECT_EQ(macro.findModule("B1")->type(), kQndBoltModuleType);
    EXPECT_EQ(macro.findModule("S1")->type(), kQndProfModuleType);
    EXPECT_EQ(macro.findModule("P1")->findVariable("W")->value, 0.1 + 0.2);

    // Writing both databases and comparing the texts also covers fields that have no check of
    // their own above, as far as the writer puts them out.
    std::string first;
    std::string second;
    ASSERT_TRUE(writeDrawingText(original, first, error));
    ASSERT_TRUE(writeDrawingText(loaded, second, error));
    EXPECT_EQ(first, second);
}

TEST(DrawingFile, NamesTheLineAndColumnOfASyntaxFault) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"{\"drawing\": 1,\n \"objects\": [}\n", "line 2, column 14: "},
        {"{\"drawing\": 1\n\n   \"objects\": []}", "line 3, column 12: "}, // the token read last
        {"", "line 1, column 1: "},
        {"{\"drawing\": 1, \"objects\": [", "line 1, column 28: "},
    };
    for (const Case& c : cases) {
        AcDbDatabase db;
        Qnd_String error;
        EXPECT_FALSE(readDrawingText(c.text, db, error)) << c.text;
        // Only the start of the message is compared, so the wording after the position may change
        // freely.
        EXPECT_TRUE(error.startsWith(c.message, true)) << c.text << " gave " << error.c_str();
    }
}

TEST(DrawingFile, RefusesWrongContentAndLeavesTheDatabaseAlone) {
    struct Case {
        std::string text;
        const char* fault;
    };
    // Names profile 1 as its base. Below it is put into a file without that profile, which leaves
    // the reference pointing at nothing.
    const char* macro = R"({"id": 5, "class": "macro", "name": "M", "baseProfiles": [1],
        "generalVariables": [], "modules": []})";
    const std::string profile = R"({"id": 1, "class": "profile", "section": "A", "material": "B"})";
    const std::string good = std::string(R"({"drawing": 1, "objects": [)") + profile + "]}";
    // Each text is well-formed JSON that breaks a rule of the content, paired with a piece of the
    // message expected for it. The object with id 0 also lacks its section and material, yet the
    // message has to name the id, so the id is judged before the fields of the class.
    const Case cases[] = {
        {R"({"drawing": 2, "objects": []})", "format version"},
        {R"({"drawing": 1})", "lacks \"objects\""},
        {R"({"drawing": 1, "objects": [{"id": 1, "class": "box"}]})", "\"class\""},
        {R"({"drawing": 1, "objects": [{"id": 0, "class": "profile"}]})", "\"id\""},
        {R"({"drawing": 1, "objects": [{"id": 1, "class": "profile", "section": 3, "material": ""}]})",
         "\"section\""},
        {R"({"drawing": 1, "objects": [{"id": 1, "class": "profile", "section": "中", "material": ""}]})",
         "Windows-1252"},
        {R"({"drawing": 1, "objects": [{"id": 1, "class": "profile", "material": ""}]})",
         "lacks \"section\""},
        {std::string(R"({"drawing": 1, "objects": [)") + macro + "]}", "names no profile"},
        {std::string(R"({"drawing": 1, "objects": [)") + profile + "," + profile + "]}",
         "repeats the id 1"},
    };
    for (const Case& c : cases) {
        AcDbDatabase db;
        // An object that is there beforehand shows both ways a refused read could do harm:
        // clearing the database would give a count of 0, adding part of the file a count of 2 or
        // more.
        ASSERT_EQ(db.addObjectWithId(new Qnd_DbProfile, AcDbObjectId().setFromOldId(9)), Acad::eOk);
        Qnd_String error;
        EXPECT_FALSE(readDrawingText(c.text, db, error)) << c.text;
        EXPECT_TRUE(error.hasSubString(c.fault, true)) << c.text << " gave " << error.c_str();
        // Matters most for the repeated id, where the first profile is valid by itself: it mustn't
        // stay behind when the second one is refused.
        EXPECT_EQ(db.objectIds().length(), 1) << c.text;
    }
    AcDbDatabase db;
    Qnd_String error;
    // The same text is accepted once and then refused. Reading adds to what the database holds
    // instead of replacing it, so id 1 is taken the second time.
    EXPECT_TRUE(readDrawingText(good, db, error)) << error.c_str();
    EXPECT_FALSE(readDrawingText(good, db, error)) << "the ids are taken now";
}

TEST(DrawingFile, EveryCutShortFileIsRefusedWhole) {
    AcDbDatabase original;
    fillDrawing(original);
    std::string text;
    Qnd_String error;
    ASSERT_TRUE(writeDrawingText(original, text, error));
    // Every text cut before the last closing brace leaves the outermost object open, so it must be
    // refused. The loop stops there because characters after that brace, such as a line end, could
    // be cut off without harm.
    const std::size_t end = text.find_last_of('}');
    for (std::size_t length = 0; length < end; ++length) {
        AcDbDatabase db;
        EXPECT_FALSE(readDrawingText(text.substr(0, length), db, error)) << length;
        // Many of the longer pieces hold complete profiles and patterns before the cut; none of
        // those may reach the database.
        EXPECT_TRUE(db.objectIds().isEmpty()) << length;
    }
}

TEST(DrawingFile, WritesNoObjectThatIsOpenForWrite) {
    AcDbDatabase db;
    fillDrawing(db);
    AcTransaction* tr = db.transactionManager()->startTransaction();
    AcDbObject* object = nullptr;
    // The object stays open for write until the transaction ends, and one such object is enough to
    // make the writer refuse the whole drawing.
    ASSERT_EQ(tr->getObject(object, db.objectIds()[0], AcDb::kForWrite), Acad::eOk);
    std::string text;
    Qnd_String error;
    EXPECT_FALSE(writeDrawingText(db, text, error));
    EXPECT_TRUE(error.hasSubString("open for write", true));
    // Ending the transaction closes the object, so the same call succeeds with nothing else
    // changed.
    db.transactionManager()->endTransaction();
    EXPECT_TRUE(writeDrawingText(db, text, error));
}

} // namespace

namespace {

// A macro's group tabs are optional: a file without them loads with none, and those
// set are written and read back; a group named twice is refused.
TEST(DrawingFile, GroupTabsAreOptionalAndRoundTrip) {
    // Ends right after the modules, with the macro, the object list and the drawing still open, so
    // each use below can add members to the macro before closing all three.
    const std::string head = R"({"drawing": 1, "objects": [{"id": 5, "class": "macro",
        "name": "M", "baseProfiles": [], "generalVariables": [], "modules": [])";
    AcDbDatabase old;
    Qnd_String error;
    ASSERT_TRUE(readDrawingText(head + "}]}", old, error)) << error.c_str();
    std::string text;
    ASSERT_TRUE(writeDrawingText(old, text, error));
    // A macro without tabs is written without the member, not with an empty list.
    EXPECT_EQ(text.find("groupTabs"), std::string::npos);

    const std::string tabs = head + R"(, "groupTabs": [{"group": "Plates", "label": "End plate",
        "template": "Plates/EndPlate"}]}]})";
    AcDbDatabase db;
    ASSERT_TRUE(readDrawingText(tabs, db, error)) << error.c_str();
    // The tabs go from hand-written text to a database, to text and to another database, so the
    // checks below cover the reader and the writer.
    ASSERT_TRUE(writeDrawingText(db, text, error));
    AcDbDatabase again;
    ASSERT_TRUE(readDrawingText(text, again, error)) << error.c_str();
    AcDbObject* object = nullptr;
    ASSERT_EQ(again.openObject(object, AcDbObjectId().setFromOldId(5), AcDb::kForRead), Acad::eOk);
    // The group was stored as "Plates"; finding it in capitals shows that the lookup ignores case.
    const Qnd_MacroGroupTab* tab = dynamic_cast<Qnd_DbMacro*>(object)->macro()->findGroupTab("PLATES");
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->label.str(), "End plate");
    EXPECT_EQ(tab->templateName.str(), "Plates/EndPlate");
    // Comes after the last use of tab, which points into the opened macro.
    object->close();

    // "A" and "a" count as the same group, so the second entry is a repeat.
    const std::string twice = head + R"(, "groupTabs": [{"group": "A", "label": "", "template": ""},
        {"group": "a", "label": "", "template": ""}]}]})";
    AcDbDatabase refused;
    EXPECT_FALSE(readDrawingText(twice, refused, error));
    EXPECT_TRUE(error.hasSubString("repeats the group", true)) << error.c_str();
}

} // namespace
