/*
 * Checks how a sheet variable's name reaches a property of the end-plate macro, for reading and
 * for writing. A mapping resolves the name in one of two ways: from a module group, where the name
 * itself spells the property, or from an explicit binding of variable, object, kind and property.
 * The record passed along supplies the macro and the group, and values travel as text with a
 * requested type. Results are compared with the drawing or the tab data where a write must be seen
 * outside the mapping. The last test covers the listing of what can be bound.
 */
#include "standards/macro_property_access.h"

#include "core/db_pattern.h"
#include "standards/property_kind.h"
#include "standards/ss_mapping.h"
#include "standards_support.h"

#include <gtest/gtest.h>

namespace {

using standards_test::EndPlate;

// Makes a mapping with a single binding. The mode is set by hand because no mapping file is read
// here; it makes the variable resolve through the appended binding instead of being taken as a
// property name within a module group.
TsSSMapping bound(const char* variable, const char* object, int kind, const char* property) {
    TsSSMapping mapping;
    TsObjectMap m;
    m.sheetVariable = variable;
    m.objectName = object;
    m.kind = kind;
    m.propertyName = property;
    mapping.mappedObjectsWrite().append(m);
    mapping.mode = TsSSMapping::kMappingFile;
    return mapping;
}

// Reads the flag from bolt module B1 itself, past the mapping, so a test can compare what the
// mapping wrote with what the drawing holds. The parameter first chooses between the pattern's two
// start flags. The checks are EXPECT and not ASSERT because a function returning a value cannot
// use gtest's fatal assertions.
bool patternReversed(EndPlate& drawing, bool first) {
    auto* bolt = dynamic_cast<Qnd_BoltModule*>(drawing.macro().findModuleWrite("B1"));
    AcDbObjectId id;
    EXPECT_EQ(findPattern(bolt, "Row", id, drawing.transaction), Acad::eOk);
    bool flag = false;
    EXPECT_EQ(getSetBoltPatternReverses(bolt, id, first, true, flag, drawing.transaction),
              Acad::eOk);
    return flag;
}

TEST(MacroPropertyAccess, ModuleGroupNamesSayWhatIsRead) {
    struct Case {
        const char* group;
        const char* variable;
        TsValueType type;
        const char* value; // null: the read fails
    };
    // A name without a dot is a variable of the group's modules. The prefix gen. stands for gen_,
    // so gen.Gap reads gen_Gap; other prefixes name a cut, bolt pattern or owned member, with the
    // property after the dot. The type matters too: W answers as Double but refuses String, while
    // the bolt count Row.NrBolts1 does answer as String.
    const Case cases[] = {
        {"Plates", "gen.Gap", kTsDouble, "5"},
        {"Plates", "gen.Missing", kTsDouble, nullptr},
        {"Plates", "Notch.Cut", kTsDouble, "2"},
        {"Plates", "Notch.CutPoly", kTsInt, "3"},
        {"Plates", "Notch.CutRadius", kTsDouble, nullptr}, // a polyline cut has no radius
        {"Plates", "W", kTsDouble, "100"},                 // the first module answers
        {"Plates", "T", kTsDouble, "10"},                  // only P2 has T
        {"Plates", "W", kTsString, nullptr},
        {"Plates", "Q", kTsDouble, nullptr},
        {"B1", "Row.NrBolts1", kTsString, "3"},
        {"B1", "Row.NrBolts2", kTsDouble, "2"},
        {"B1", "Single.NrBolts2", kTsDouble, nullptr},
        {"B1", "Bolt.Diameter", kTsDouble, "20"},
        {"B1", "Bolt.HoleOffset", kTsDouble, "2"},
        {"B1", "Row.ReverseStart1", kTsInt, "1"},
        {"B1", "Row.ReverseStart2", kTsInt, "0"},
        {"B1", "Single.ReverseStart2", kTsInt, nullptr},
        {"Plates", "Row.ReverseStart1", kTsInt, nullptr}, // no bolt module
        {"S1", "Stiffener.Name", kTsString, "FL10"},
        {"S1", "Stiffener.Material", kTsString, "S275"},
        {"S1", "Web.Name", kTsString, nullptr},
        {"S1", "Stiffener.MemberName", kTsString, "FL10"},
        {"S1", "Stiffener.Diameter", kTsDouble, nullptr}, // not a bolt tab
        {"Nobody", "W", kTsDouble, nullptr},
    };
    EndPlate drawing;
    for (const Case& c : cases) {
        TsDlgStandardsData data = drawing.record(c.group);
        TsSSMapping mapping;
        ASSERT_EQ(mapping.initFromModuleGroup(data.moduleGroup), Acad::eOk);
        // The starting text shows whether a read touched its output. A failed one, such as Q in
        // Plates, must return eInvalidInput and leave "unread" in place, so callers may keep a
        // default there.
        Qnd_String value = "unread";
        const Acad::ErrorStatus es = mapping.getMacroVarValue(c.variable, c.type, value, data);
        EXPECT_EQ(es, c.value ? Acad::eOk : Acad::eInvalidInput) << c.group << " " << c.variable;
        EXPECT_EQ(value, Qnd_String(c.value ? c.value : "unread")) << c.group << " " << c.variable;
    }
}

TEST(MacroPropertyAccess, ModuleGroupWritesReachEveryModule) {
    EndPlate drawing;
    TsDlgStandardsData data = drawing.record("Plates");
    TsSSMapping mapping;
    // Reading W through a group takes the first module's value, but writing it must change the
    // modules that have it; P1 and P3 are checked as the two ends of the group.
    mapping.initFromModuleGroup("Plates");
    Qnd_String value = "150";
    ASSERT_EQ(mapping.setMacroVarValue("W", kTsDouble, value, data), Acad::eOk);
    EXPECT_EQ(drawing.variable("P1", "W"), 150);
    EXPECT_EQ(drawing.variable("P3", "W"), 150);
    value = "12";
    ASSERT_EQ(mapping.setMacroVarValue("T", kTsDouble, value, data), Acad::eOk)
        << "one module taking it is enough";
    value = "7.5";
    ASSERT_EQ(mapping.setMacroVarValue("gen.Edge", kTsDouble, value, data), Acad::eOk);
    EXPECT_EQ(drawing.macro().generalVariableValue("gen_Edge"), 7.5);
    value = "4";
    ASSERT_EQ(mapping.setMacroVarValue("Notch.CutPoly", kTsDouble, value, data), Acad::eOk);
    EXPECT_EQ(mapping.getMacroVarValue("Notch.CutPoly", kTsDouble, value, data), Acad::eOk);
    EXPECT_EQ(value, Qnd_String("4"));
    value = "9";
    EXPECT_EQ(mapping.setMacroVarValue("Q", kTsDouble, value, data), Acad::eInvalidInput);

    // Only the record is replaced. The mapping was set up for Plates, yet the next write must land
    // in S1, so the group used is the one in the record handed to the call.
    data = drawing.record("S1");
    value = "FL12";
    ASSERT_EQ(mapping.setMacroVarValue("Stiffener.MemberName", kTsString, value, data), Acad::eOk);
    // The new section is looked up in the macro's tab data, which proves the write arrived there
    // without relying on the mapping to read it back.
    MacroProfData props;
    ASSERT_TRUE(drawing.macroData.getMergedPropsOfGroup("S1", "Stiffener", props));
    EXPECT_EQ(props.sectionName, Qnd_String("FL12"));
    EXPECT_EQ(mapping.setMacroVarValue("Stiffener.Name", kTsString, value, data),
              Acad::eInvalidInput)
        << "a placement's section is read only";
}

// An explicit binding differs from a module group name here: W in Plates reads 120, from P3, where
// the group form reads 100, from P1. Writing reaches the three modules either way. The variable is
// found ignoring case, so WIDTH matches the binding of Width.
TEST(MacroPropertyAccess, DistanceBindingOverAGroupReadsTheLastAndWritesAll) {
    EndPlate drawing;
    TsDlgStandardsData data = drawing.record();
    TsSSMapping mapping = bound("Width", "Plates", kPropDistance, "W");
    Qnd_String value;
    ASSERT_EQ(mapping.getMacroVarValue("WIDTH", kTsDouble, value, data), Acad::eOk);
    EXPECT_EQ(value, Qnd_String("120"));
    ASSERT_EQ(mapping.getMacroVarValue("Width", kTsInt, value, data), Acad::eOk)
        << "an Int variable reads a Double property";
    // The Int type decides only whether the access is allowed. The text is not rounded on its way
    // to the Double property, so 99.5 must arrive as 99.5 in each plate.
    value = "99.5";
    ASSERT_EQ(mapping.setMacroVarValue("Width", kTsInt, value, data), Acad::eOk);
    for (const char* module : {"P1", "P2", "P3"})
        EXPECT_EQ(drawing.variable(module, "W"), 99.5) << module;
    EXPECT_EQ(mapping.getMacroVarValue("Width", kTsString, value, data), Acad::eInvalidInput);
}

TEST(MacroPropertyAccess, WritingAVariableFixesItsFlexFixButton) {
    EndPlate drawing;
    TsDlgStandardsData data = drawing.record();
    TsSSMapping mapping = bound("Width", "Plates", kPropDistance, "W");
    // Both flags start false, so the first check of free can pass only if the call really filled
    // it in.
    bool fixed = false;
    bool free = false;
    MacroTabData* plates = drawing.macroData.getTab(0);
    ASSERT_TRUE(plates->getFlexFixBtnStatus("W", fixed, free));
    EXPECT_TRUE(free);
    Qnd_String value = "120";
    ASSERT_EQ(mapping.getMacroVarValue("Width", kTsDouble, value, data), Acad::eOk);
    plates->getFlexFixBtnStatus("W", fixed, free);
    EXPECT_TRUE(free) << "reading changes nothing";
    // The text written is the one just read, so the button must turn to fixed because of the write
    // itself, whatever the value.
    ASSERT_EQ(mapping.setMacroVarValue("Width", kTsDouble, value, data), Acad::eOk);
    plates->getFlexFixBtnStatus("W", fixed, free);
    EXPECT_TRUE(fixed);
    EXPECT_FALSE(free);
}

TEST(MacroPropertyAccess, BindingsOfEachKind) {
    struct Case {
        const char* object;
        int kind;
        const char* property;
        const char* value; // null: the read fails
    };
    // Profile properties are addressed as Prof and an index, and a section size adds a semicolon
    // and a column: Prof1;2 is column 2 of the second profile. The failing rows each break one
    // part: Prof2 is past the two profiles, ProfA has no number, Beam0 has another prefix, Prof0;9
    // is past the last column, 6, and Prof0 alone names no column.
    const Case cases[] = {
        {"", kPropGenVar, "gen_Gap", "5"},
        {"", kPropGenVar, "gen_None", nullptr},
        {"P1", kPropCutOffset, "Notch", nullptr}, // P1 is reached through its group only
        {"Plates", kPropCutOffset, "Notch", "2"},
        {"Plates", kPropCutPolyOffset, "notch", "3"},
        {"Plates", kPropCutRadius, "Notch", nullptr},
        {"", kPropPrPlName, "Prof0", "IPE200"},
        {"", kPropPrPlName, "prof1", "HEA300"},
        {"", kPropPrPlMaterial, "Prof1", "S355"},
        {"", kPropPrPlName, "Prof2", nullptr},
        {"", kPropPrPlName, "ProfA", nullptr},
        {"", kPropPrPlName, "Beam0", nullptr},
        {"", kPropMemberSectionSize, "Prof0;1", "200"}, // h of IPE200
        {"", kPropMemberSectionSize, "Prof1;2", "300"}, // b of HEA300
        {"", kPropMemberSectionSize, "Prof0;9", nullptr},
        {"", kPropMemberSectionSize, "Prof0", nullptr},
        {"S1", kPropOwnedMemberName, "Stiffener", "FL10"},
        {"S1", kPropOwnedMemberName, "Web", nullptr},
        {"B1", kPropPatternNrBolts1, "Row", "3"},
        {"B1", kPropPatternNrBolts2, "Row", "2"},
        {"B1", kPropPatternReverseStart1, "Row", "1"},
        {"B1", kPropPatternReverseStart2, "Row", "0"},
        {"B1", kPropPatternReverseStart1, "Column", nullptr},
        {"B1", kPropBoltsDiameter, "", "20"},
        {"B1", kPropBoltsHoleOffset, "", "2"},
        {"Plates", kPropDistance, "H", "200"},
        {"Plates", kPropDistance, "Missing", nullptr}, // no module has it
        {"Nobody", kPropDistance, "W", nullptr},
    };
    EndPlate drawing;
    TsDlgStandardsData data = drawing.record();
    for (const Case& c : cases) {
        TsSSMapping mapping = bound("V", c.object, c.kind, c.property);
        // Each binding is read with the value type its own kind reports, so a row expected to fail
        // does so because of its object or property and not because of a type mismatch.
        TsValueType type = kTsString;
        propertyKindValueType(c.kind, type);
        Qnd_String value = "unread";
        EXPECT_EQ(mapping.getMacroVarValue("V", type, value, data),
                  c.value ? Acad::eOk : Acad::eInvalidInput)
            << propertyKindKeyword(c.kind) << " " << c.property;
        EXPECT_EQ(value, Qnd_String(c.value ? c.value : "unread"))
            << propertyKindKeyword(c.kind) << " " << c.property;
    }
    for (int kind : {kPropPrPlName, kPropPrPlMaterial, kPropMemberSectionSize}) {
        TsSSMapping mapping = bound("V", "", kind, "Prof0;1");
        Qnd_String value = "IPE300";
        EXPECT_EQ(mapping.setMacroVarValue(
                      "V", kind == kPropMemberSectionSize ? kTsDouble : kTsString, value, data),
                  Acad::eInvalidInput)
            << propertyKindKeyword(kind) << " cannot be written";
    }
    TsSSMapping mapping = bound("V", "", kPropGenVar, "gen_Gap");
    Qnd_String value;
    // The same binding reads 5 in the table above. Without a macro in the record there is nothing
    // to read the general variable from, and the call must report that as an error.
    data.dbMacro = nullptr;
    EXPECT_EQ(mapping.getMacroVarValue("V", kTsDouble, value, data), Acad::eInvalidInput);
}

TEST(MacroPropertyAccess, ReverseStartReadAndWrittenBackIsUnchanged) {
    for (int kind : {kPropPatternReverseStart1, kPropPatternReverseStart2}) {
        // Each kind gets a fresh drawing, so the flip at the end of one round cannot affect the
        // next. Start 1 begins as reversed: it reads 1, writing 1 keeps it, and writing 0 clears
        // it. Start 2 begins as 0 and goes the opposite way. A reading that inverted the flag
        // would fail at the first comparison.
        EndPlate drawing;
        TsDlgStandardsData data = drawing.record();
        const bool first = kind == kPropPatternReverseStart1;
        const bool before = patternReversed(drawing, first);
        TsSSMapping mapping = bound("R", "B1", kind, "Row");
        Qnd_String value;
        ASSERT_EQ(mapping.getMacroVarValue("R", kTsInt, value, data), Acad::eOk);
        ASSERT_EQ(mapping.setMacroVarValue("R", kTsInt, value, data), Acad::eOk);
        EXPECT_EQ(patternReversed(drawing, first), before) << propertyKindKeyword(kind);
        value = before ? "0" : "1";
        ASSERT_EQ(mapping.setMacroVarValue("R", kTsInt, value, data), Acad::eOk);
        EXPECT_EQ(patternReversed(drawing, first), !before) << propertyKindKeyword(kind);
    }
}

TEST(MacroPropertyAccess, ListsEveryBindableProperty) {
    struct Entry {
        const char* object;
        int kind;
        const char* property;
        int sortKey;
        const char* caption;
    };
    // The order is part of the check: module groups first, then the profiles, then the general
    // variables. Modules of a group are not merged, so W appears three times under Plates. Only
    // properties that exist are listed: Notch, a polyline cut, has no radius entry, and Single has
    // no second direction.
    const Entry expected[] = {
        {"Plates", kPropDistance, "W", 0, ""},
        {"Plates", kPropDistance, "H", 1, ""},
        {"Plates", kPropCutOffset, "Notch", 0, ""},
        {"Plates", kPropCutPolyOffset, "Notch", 0, ""},
        {"Plates", kPropDistance, "W", 0, ""},
        {"Plates", kPropDistance, "T", 2, ""},
        {"Plates", kPropDistance, "W", 3, ""},
        {"B1", kPropBoltsDiameter, "", 0, ""},
        {"B1", kPropBoltsHoleOffset, "", 0, ""},
        {"B1", kPropPatternNrBolts1, "Row", 0, ""},
        {"B1", kPropPatternReverseStart1, "Row", 0, ""},
        {"B1", kPropPatternNrBolts2, "Row", 0, ""},
        {"B1", kPropPatternReverseStart2, "Row", 0, ""},
        {"B1", kPropPatternNrBolts1, "Single", 0, ""},
        {"B1", kPropPatternReverseStart1, "Single", 0, ""},
        {"S1", kPropOwnedMemberName, "Stiffener", 0, ""},
        {"", kPropPrPlName, "Prof0", 0, ""},
        {"", kPropPrPlMaterial, "Prof0", 0, ""},
        {"", kPropMemberSectionSize, "Prof0;0", 0, "Name"},
        {"", kPropMemberSectionSize, "Prof0;1", 0, "h"},
        {"", kPropMemberSectionSize, "Prof0;2", 0, "b"},
        {"", kPropMemberSectionSize, "Prof0;3", 0, "tw"},
        {"", kPropMemberSectionSize, "Prof0;4", 0, "tf"},
        {"", kPropMemberSectionSize, "Prof0;5", 0, "r"},
        {"", kPropMemberSectionSize, "Prof0;6", 0, "G"},
        {"", kPropPrPlName, "Prof1", 0, ""},
        {"", kPropPrPlMaterial, "Prof1", 0, ""},
        {"", kPropMemberSectionSize, "Prof1;0", 0, "Name"},
        {"", kPropMemberSectionSize, "Prof1;1", 0, "h"},
        {"", kPropMemberSectionSize, "Prof1;2", 0, "b"},
        {"", kPropMemberSectionSize, "Prof1;3", 0, "tw"},
        {"", kPropMemberSectionSize, "Prof1;4", 0, "tf"},
        {"", kPropMemberSectionSize, "Prof1;5", 0, "r"},
        {"", kPropMemberSectionSize, "Prof1;6", 0, "G"},
        {"", kPropGenVar, "gen_Gap", 0, ""},
        {"", kPropGenVar, "gen_Edge", 0, ""},
    };
    const int count = static_cast<int>(std::size(expected));
    EndPlate drawing;
    TsSSMapping mapping;
    ASSERT_EQ(mapping.initAllVarsFromMacro(drawing.dbMacro, drawing.transaction), Acad::eOk);
    ASSERT_EQ(mapping.initAllVarsFromMacro(drawing.dbMacro, drawing.transaction), Acad::eOk);
    ASSERT_EQ(mapping.mappedObjects().length(), 2 * count) << "a second call lists all again";
    for (int i = 0; i < 2 * count; ++i) {
        const TsObjectMap& got = mapping.mappedObjects()[i];
        // The second call appends to the first one's entries instead of replacing them, so the
        // index wraps: with 36 expected entries, item 36 is compared with entry 0 again.
        const Entry& e = expected[i % count];
        EXPECT_EQ(got.objectName, Qnd_String(e.object)) << i;
        EXPECT_EQ(got.kind, e.kind) << i;
        EXPECT_EQ(got.propertyName, Qnd_String(e.property)) << i;
        EXPECT_EQ(got.sortKey, e.sortKey) << i;
        EXPECT_EQ(got.caption, Qnd_String(e.caption)) << i;
        // The listing offers properties to bind and knows no sheet, so the variable side stays
        // empty.
        EXPECT_TRUE(got.sheetVariable.isEmpty()) << i;
    }
    EXPECT_EQ(mapping.initAllVarsFromMacro(nullptr, drawing.transaction), Acad::eInvalidInput);
}

} // namespace
