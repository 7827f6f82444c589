/*
 * Checks the list of bindings held in memory: finding a variable by name and type, comparing two
 * mappings, grouping candidates for display by their sort key, and choosing where a mapping comes
 * from. The results are mostly indices into mappedObjects, so they hold only as long as that list
 * is not reordered. No mapping file is written here.
 */
#include "standards/ss_mapping.h"

#include "standards/dlg_standards_data.h"
#include "standards/property_kind.h"

#include <gtest/gtest.h>

namespace {

// The object is the same throughout, so bindings differ only in what a test passes in.
TsObjectMap map(const char* variable, int kind, const char* property, int sortKey = 3) {
    TsObjectMap m;
    m.objectName = "Plates";
    m.sheetVariable = variable;
    m.kind = kind;
    m.propertyName = property;
    m.sortKey = sortKey;
    return m;
}

TEST(TsSSMapping, FindsVariablesWhoseTypeSuitsTheProperty) {
    TsSSMapping mapping;
    mapping.mappedObjectsWrite().append(map("W", kPropDistance, "W"));
    mapping.mappedObjectsWrite().append(map("S", kPropPrPlName, "Prof0"));
    mapping.mappedObjectsWrite().append(map("R", kPropPatternReverseStart1, "Row"));
    struct Case {
        const char* variable;
        TsValueType type;
        int index; // -1: none
    };
    // Name and type must both suit. W is bound to a Distance, a Double, so it is found for Double
    // and Int but not for String; R holds an Int and is found for Double.
    const Case cases[] = {
        {"w", kTsDouble, 0},  {"W", kTsInt, 0}, // an Int variable takes a Double property
        {"W", kTsString, -1}, {"S", kTsString, 1},  {"S", kTsDouble, -1},
        {"R", kTsDouble, 2},  {"X", kTsDouble, -1},
    };
    for (const Case& c : cases) {
        int index = -1;
        EXPECT_EQ(mapping.findSSVar(c.variable, c.type, index),
                  c.index >= 0 ? Acad::eOk : Acad::eInvalidInput)
            << c.variable << " " << c.type;
        EXPECT_EQ(index, c.index) << c.variable << " " << c.type;
    }
    AcArray<int> numeric;
    mapping.getValidVars(false, kTsInt, numeric);
    AcArray<int> expected;
    // Index 1 is missing because S is bound to a String property.
    expected.append(0);
    expected.append(2);
    EXPECT_EQ(numeric, expected);
}

TEST(TsSSMapping, EqualityIsOneSided) {
    TsSSMapping empty;
    TsSSMapping one;
    one.mappedObjectsWrite().append(map("W", kPropDistance, "W"));
    TsSSMapping two = one;
    two.mappedObjectsWrite().append(map("H", kPropDistance, "H"));
    // isEqual asks whether each binding on the left is also on the right, so extra ones on the
    // right do no harm and an empty mapping equals another. For a true match, ask in both
    // directions.
    EXPECT_TRUE(empty.isEqual(one));
    EXPECT_TRUE(one.isEqual(two));
    EXPECT_FALSE(two.isEqual(one));
    int missing = -1;
    // The result is eOk although H is not in the other mapping. The gap shows only in the last
    // argument, so the return value alone is not enough.
    EXPECT_EQ(two.isCompatible(one, missing), Acad::eOk);
    EXPECT_EQ(missing, 1);
    TsSSMapping moved;
    moved.mappedObjectsWrite().append(map("W", kPropDistance, "H"));
    EXPECT_FALSE(one.isEqual(moved)) << "the same variable bound elsewhere";
}

TEST(TsSSMapping, SortsCandidatesIntoGroupsByKey) {
    TsSSMapping mapping;
    mapping.mappedObjectsWrite().append(map("", kPropDistance, "A", 1));
    mapping.mappedObjectsWrite().append(map("", kPropDistance, "B", 3));
    mapping.mappedObjectsWrite().append(map("", kPropDistance, "C", 0));
    AcArray<int> indices;
    // The list is both input and output: candidates go in and the grouped list comes back in their
    // place.
    for (int i : {0, 1, 2})
        indices.append(i);
    AcArray<int> order;
    order.append(0);
    order.append(1);
    ASSERT_EQ(mapping.sortValidVars(indices, order), Acad::eOk);
    // Each -1 opens a group and is not an index. C with key 0 comes first, then A with key 1, the
    // one key here that is both listed and above 0. B has key 3, which is not in the order list,
    // so it follows at the end without a -1 of its own.
    AcArray<int> expected;
    for (int i : {-1, 2, -1, 0, 1})
        expected.append(i);
    EXPECT_EQ(indices, expected);
    // An empty order list is refused, and the candidates are cleared as well.
    EXPECT_EQ(mapping.sortValidVars(indices, AcArray<int>()), Acad::eInvalidInput);
    EXPECT_TRUE(indices.isEmpty());
}

TEST(TsSSMapping, ModesFollowTheRecord) {
    TsSSMapping mapping;
    EXPECT_EQ(mapping.initFromModuleGroup(""), Acad::eInvalidInput);
    EXPECT_EQ(mapping.mode, TsSSMapping::kNoMapping);
    EXPECT_EQ(mapping.initFromModuleGroup("Plates"), Acad::eOk);
    EXPECT_EQ(mapping.mode, TsSSMapping::kModuleGroup);

    Qnd_DbMacro macro;
    MacroData data;
    TsDlgStandardsData record;
    // The "module." prefix makes the rest of the key a module group, here "Plates". initFromMacro
    // turns such a record down and leaves the mode at kNoMapping.
    ASSERT_EQ(record.initialize(&macro, "NoSuchStandard", "module.Plates", &data), Acad::eOk);
    EXPECT_EQ(record.moduleGroup, Qnd_String("Plates"));
    TsSSMapping fromMacro;
    EXPECT_EQ(fromMacro.initFromMacro(record), Acad::eInvalidInput) << "a module group is set";
    EXPECT_EQ(fromMacro.mode, TsSSMapping::kNoMapping);
    // Using the record again with a plain key must clear the group from the first call, or the
    // next step would be refused for the wrong reason.
    ASSERT_EQ(record.initialize(&macro, "NoSuchStandard", "K", &data), Acad::eOk);
    EXPECT_TRUE(record.moduleGroup.isEmpty());
    EXPECT_EQ(fromMacro.initFromMacro(record), Acad::eInvalidInput) << "no mapping file";
    // The mode is set even though reading failed, so it tells where the mapping should come from
    // and not that one was loaded.
    EXPECT_EQ(fromMacro.mode, TsSSMapping::kMappingFile);
    EXPECT_EQ(record.initialize(nullptr, "x", "K", &data), Acad::eInvalidInput);
}

} // namespace
