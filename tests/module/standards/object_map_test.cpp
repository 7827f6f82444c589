/*
 * Checks one binding and its text form, the object name, 0x95, a keyword, a space and the property
 * name. getMappingFromStrs and setMappingToStrs are tested as inverses, isCompatible as the
 * comparison of two bindings, and mapFromArrays as the lookup that picks a text by its variable
 * and reads it in the same form.
 */
#include "standards/object_map.h"

#include "standards/property_kind.h"

#include <gtest/gtest.h>

namespace {

TEST(TsObjectMap, ReadsObjectTexts) {
    struct Case {
        const char* objectText;
        Acad::ErrorStatus result;
        const char* object;
        int kind;
        const char* property;
    };
    // A keyword needs to match only as a prefix: "CutOffsetLong Notch" gives kind 3, and the
    // property starts after the space that ends the word. Later spaces belong to the property, so
    // "Prof0 x" stays whole, and spaces before the keyword are skipped. The failing rows differ:
    // without 0x95 nothing is filled in, but with an unknown keyword the object name is already
    // set.
    const Case cases[] = {
        {"P1\x95"
         "Distance W",
         Acad::eOk, "P1", 1, "W"},
        {"\x95"
         "Distance",
         Acad::eOk, "", 1, ""},
        {"\x95"
         "GenVar gen_Gap",
         Acad::eOk, "", 2, "gen_Gap"},
        {"P1\x95"
         "CutOffsetLong Notch",
         Acad::eOk, "P1", 3, "Notch"},
        {"B1\x95"
         "BoltsDiameter ",
         Acad::eOk, "B1", 20, ""},
        {"\x95"
         "  PrPlName Prof0 x",
         Acad::eOk, "", 12, "Prof0 x"},
        {"P1 Distance W", Acad::eInvalidInput, "", 0, ""},   // no 0x95
        {"P1\x95Width W", Acad::eInvalidInput, "P1", 0, ""}, // no keyword
    };
    for (const Case& c : cases) {
        TsObjectMap map;
        EXPECT_EQ(map.getMappingFromStrs("Var", c.objectText), c.result) << c.objectText;
        EXPECT_EQ(map.objectName, Qnd_String(c.object)) << c.objectText;
        EXPECT_EQ(map.kind, c.kind) << c.objectText;
        EXPECT_EQ(map.propertyName, Qnd_String(c.property)) << c.objectText;
        // The variable is taken over only on success, so a failed read leaves it empty in a new
        // map.
        EXPECT_EQ(map.sheetVariable, Qnd_String(c.result == Acad::eOk ? "Var" : ""))
            << c.objectText;
    }
}

TEST(TsObjectMap, WritesWhatItReads) {
    TsObjectMap map;
    map.objectName = "Plates";
    map.kind = kPropCutChamferOffset2;
    map.propertyName = "Corner 1";
    map.sheetVariable = "C";
    Qnd_String objectText;
    Qnd_String variable;
    ASSERT_EQ(map.setMappingToStrs(objectText, variable), Acad::eOk);
    EXPECT_EQ(objectText, Qnd_String("Plates\x95"
                                     "CutChamferOffset2 Corner 1"));
    TsObjectMap back;
    // The two calls take their strings in opposite order: text then variable when writing,
    // variable then text when reading.
    ASSERT_EQ(back.getMappingFromStrs(variable, objectText), Acad::eOk);
    EXPECT_EQ(back.isCompatible(map), Acad::eOk);
    EXPECT_EQ(back.sheetVariable, Qnd_String("C"));

    // Kind 0 has no keyword, so there is nothing to write, and the variable passed in keeps its
    // old value.
    map.kind = 0;
    variable = "untouched";
    EXPECT_EQ(map.setMappingToStrs(objectText, variable), Acad::eInvalidInput);
    EXPECT_EQ(variable, Qnd_String("untouched"));
}

TEST(TsObjectMap, CompatibleMeansTheSameProperty) {
    TsObjectMap a;
    a.objectName = "Plates";
    a.propertyName = "W";
    a.kind = kPropDistance;
    a.sheetVariable = "Width";
    // The copy differs in the case of object and property and in its sheet variable, none of which
    // matters. A different kind alone breaks the match.
    TsObjectMap b = a;
    b.objectName = "PLATES";
    b.propertyName = "w";
    b.sheetVariable = "Other";
    EXPECT_EQ(a.isCompatible(b), Acad::eOk);
    b.kind = kPropGenVar;
    EXPECT_EQ(a.isCompatible(b), Acad::eInvalidInput);
}

TEST(TsObjectMap, MapsACellFromParallelLists) {
    Qnd_StringArray variables;
    Qnd_StringArray objectTexts;
    variables.append("W");
    variables.append("H");
    objectTexts.append("P1\x95"
                       "Distance W");
    TsObjectMap map;
    // Variables and texts belong together by index, and the variable is found whatever its case. H
    // is found at index 1, but the list of texts ends at index 0, so the call must fail and not
    // read past the end.
    EXPECT_EQ(map.mapFromArrays(variables, objectTexts, "w"), Acad::eOk);
    EXPECT_EQ(map.propertyName, Qnd_String("W"));
    EXPECT_EQ(map.mapFromArrays(variables, objectTexts, "H"), Acad::eInvalidInput)
        << "H has no objectText";
    EXPECT_EQ(map.mapFromArrays(variables, objectTexts, "T"), Acad::eInvalidInput);
}

} // namespace
