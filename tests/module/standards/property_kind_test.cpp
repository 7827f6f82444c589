/*
 * Fixes the table that ties each property kind to its number, its keyword and the type of its
 * value, and the rules for reading a keyword or a type name from text. Mapping texts carry the
 * keyword and not the number, so a changed keyword would make stored bindings unreadable. The last
 * test covers which value types may stand in for each other.
 */
#include "standards/property_kind.h"

#include <gtest/gtest.h>

namespace {

TEST(PropertyKind, KeywordsNameEveryKindWithItsValueType) {
    struct Case {
        int kind;
        const char* keyword;
        TsValueType type;
    };
    // The numbers are written out, not taken from the kProp constants, so a renumbered constant
    // cannot slip through unnoticed.
    const Case cases[] = {
        {1, "Distance", kTsDouble},           {2, "GenVar", kTsDouble},
        {3, "CutOffset", kTsDouble},          {4, "CutPolyOffset", kTsDouble},
        {5, "CutLengthOffset", kTsDouble},    {6, "CutCenterOffset", kTsDouble},
        {7, "CutInsideOffset", kTsDouble},    {8, "CutOutsideOffset", kTsDouble},
        {9, "CutChamferOffset1", kTsDouble},  {10, "CutChamferOffset2", kTsDouble},
        {11, "CutRadius", kTsDouble},         {12, "PrPlName", kTsString},
        {13, "PrPlMaterial", kTsString},      {14, "OwnedMemberName", kTsString},
        {15, "MemberSectionSize", kTsDouble}, {16, "PatternNrBolts1", kTsString},
        {17, "PatternNrBolts2", kTsString},   {18, "PatternReverseStart1", kTsInt},
        {19, "PatternReverseStart2", kTsInt}, {20, "BoltsDiameter", kTsDouble},
        {21, "BoltsHoleOffset", kTsDouble},
    };
    for (const Case& c : cases) {
        ASSERT_STREQ(propertyKindKeyword(c.kind), c.keyword);
        int kind = 0;
        // The added " Name" imitates a stored text, in which the property name follows the
        // keyword.
        EXPECT_EQ(propertyKindFromText(Qnd_String(c.keyword) + " Name", kind), Acad::eOk);
        EXPECT_EQ(kind, c.kind) << c.keyword;
        TsValueType type = kTsString;
        EXPECT_EQ(propertyKindValueType(c.kind, type), Acad::eOk);
        EXPECT_EQ(type, c.type) << c.keyword;
    }
    // These lie just outside the valid range of 1 to 21, and -1 covers negative input. The keyword
    // is then a null pointer, which callers must check before using it as text.
    for (int kind : {0, 22, -1}) {
        EXPECT_EQ(propertyKindKeyword(kind), nullptr);
        TsValueType type = kTsInt;
        EXPECT_EQ(propertyKindValueType(kind, type), Acad::eInvalidInput);
    }
}

TEST(PropertyKind, MatchesKeywordsAsPrefixesInTheirFixedOrder) {
    struct Case {
        const char* text;
        int kind; // 0: no keyword fits
    };
    // No word end is needed after a keyword, so "CutOffsetXyz W" is read as CutOffset, kind 3.
    // Case and leading spaces do not count, and an empty text fits no keyword.
    const Case cases[] = {
        {"CutOffsetXyz W", 3},   {"  distance W", 1}, {"CUTRADIUSx", 11},
        {"PatternNrBolts2", 17}, {"Width W", 0},      {"", 0},
    };
    for (const Case& c : cases) {
        // The odd start value shows that a failed search leaves the caller's kind as it was.
        int kind = -5;
        EXPECT_EQ(propertyKindFromText(c.text, kind), c.kind ? Acad::eOk : Acad::eInvalidInput)
            << c.text;
        EXPECT_EQ(kind, c.kind ? c.kind : -5) << c.text;
    }
}

TEST(ValueType, NamesAndCompatibility) {
    // Counting through the types relies on their values following each other without a gap. The
    // name is put in upper case before it is read back, to show that case is ignored.
    for (int t = kTsInt; t <= kTsString; ++t) {
        Qnd_String text;
        ASSERT_EQ(valueTypeText(static_cast<TsValueType>(t), text), Acad::eOk);
        TsValueType back = kTsString;
        text.makeUpper();
        EXPECT_EQ(valueTypeFromText(text, back), Acad::eOk);
        EXPECT_EQ(back, t);
    }
    TsValueType type = kTsInt;
    EXPECT_EQ(valueTypeFromText("Float", type), Acad::eInvalidInput);
    Qnd_String text;
    EXPECT_EQ(valueTypeText(static_cast<TsValueType>(3), text), Acad::eInvalidInput);
    // Int and Double may stand in for each other, while String goes only with String.
    EXPECT_TRUE(areCompatibleValueTypes(kTsInt, kTsDouble));
    EXPECT_FALSE(areCompatibleValueTypes(kTsInt, kTsString));
    EXPECT_TRUE(areCompatibleValueTypes(kTsString, kTsString));
}

} // namespace
