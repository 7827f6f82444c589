/*
 * Checks the small conversions around macro items: a pattern's count as text, bolt hole columns
 * and array entries exchanged as parallel lists, and access to single array entries. The setters
 * refuse lists of unequal length without changing anything, and the getters replace what their
 * output lists held.
 */
#include "core/macro_array_data.h"
#include "core/macro_bolt_data.h"
#include "core/macro_items.h"

#include <gtest/gtest.h>

namespace {

// Only plain digits that fit an int are a count: a sign, a leading space, a fraction or an empty
// text gives false and -1. "9999999999" is above the 32-bit limit of 2147483647 and is refused,
// not wrapped.
TEST(MacroPatternProps, CountText) {
    const struct {
        const char* text;
        int count;
    } cases[] = {{"0", 0},    {"2", 2},   {"12", 12}, {"", -1},          {"-1", -1},
                 {"2.5", -1}, {" 2", -1}, {"x", -1},  {"9999999999", -1}};
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a failing call must itself store -1.
        int count = 99;
        EXPECT_EQ(MacroPatternProps::getCount(c.text, count), c.count >= 0) << c.text;
        EXPECT_EQ(count, c.count) << c.text;
        MacroPatternProps pattern;
        pattern.count = c.text;
        EXPECT_EQ(pattern.hasCount(), c.count >= 0) << c.text;
    }
}

TEST(MacroBoltData, HoleColumnsAsParallelLists) {
    MacroBoltData bolt;
    AcArray<bool> flags;
    flags.append(true);
    flags.append(false);
    Qnd_StringArray values;
    values.append("50");
    values.append("100");
    ASSERT_TRUE(bolt.setHoleColumns(flags, values));

    AcArray<bool> flagsBack;
    // One element is put in first, so a getter that appended would return three flags where two
    // are expected.
    flagsBack.append(false);
    Qnd_StringArray valuesBack;
    bolt.getHoleColumns(flagsBack, valuesBack);
    EXPECT_TRUE(flagsBack == flags);
    EXPECT_TRUE(valuesBack == values);

    flags.append(true); // a flag without a value
    EXPECT_FALSE(bolt.setHoleColumns(flags, values));
    EXPECT_EQ(bolt.holeColumns.length(), 2);
    ASSERT_TRUE(bolt.setHoleColumns(AcArray<bool>(), Qnd_StringArray()));
    EXPECT_EQ(bolt.holeColumns.length(), 0);
}

TEST(DynArrayData, EntriesAsParallelLists) {
    DynArrayData array;
    // Three entries against lists of two: setting the columns cuts the array to two, while entries
    // 0 and 1 keep their reference and action.
    array.entries.setLogicalLength(3);
    array.entries[0].controlRef = 33010;
    array.entries[1].action = TsEntryAction(1);

    AcArray<int> choices;
    choices.append(2);
    choices.append(0);
    AcArray<bool> switches;
    switches.append(false);
    switches.append(true);
    Qnd_StringArray values;
    values.append("10");
    values.append("20");
    ASSERT_TRUE(array.setEntryColumns(choices, switches, values));
    ASSERT_EQ(array.entries.length(), 2);
    EXPECT_EQ(array.entries[0].controlRef, 33010); // what the lists don't hold stays
    EXPECT_EQ(array.entries[1].action, TsEntryAction(1));

    AcArray<int> choicesBack;
    AcArray<bool> switchesBack;
    Qnd_StringArray valuesBack;
    array.getEntryColumns(choicesBack, switchesBack, valuesBack);
    EXPECT_TRUE(choicesBack == choices);
    EXPECT_TRUE(switchesBack == switches);
    EXPECT_TRUE(valuesBack == values);

    // Leaves one switch against two choices and two values, which is refused before any entry is
    // touched.
    switches.removeLast();
    EXPECT_FALSE(array.setEntryColumns(choices, switches, values));
    EXPECT_STREQ(array.entries[1].value.c_str(), "20");
}

TEST(DynArrayData, EntriesByIndexAndByNumber) {
    DynArrayData array;
    array.entries.setLogicalLength(2);
    const struct {
        int index;
        bool found;
    } indexes[] = {{-1, false}, {0, true}, {1, true}, {2, false}};
    for (const auto& c : indexes) {
        EXPECT_EQ(array.getEntry(c.index) != nullptr, c.found) << c.index;
        if (c.found) {
            // The pointer leads to the array's own entry and not to a copy, so a change made
            // through it changes the array.
            EXPECT_EQ(array.getEntry(c.index), &array.entries[c.index]);
        }
    }
    // The entry action takes the grid's row numbers, which count from 1.
    const struct {
        int number;
        bool set;
    } numbers[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    // Number n sets entry n - 1. With two entries, 1 and 2 are accepted, while 0 and 3 are
    // refused.
    for (const auto& c : numbers)
        EXPECT_EQ(array.setEntryAction(c.number, TsEntryAction(1)), c.set) << c.number;
    EXPECT_EQ(array.entries[0].action, TsEntryAction(1));
    EXPECT_EQ(array.entries[1].action, TsEntryAction(1));
}

} // namespace
