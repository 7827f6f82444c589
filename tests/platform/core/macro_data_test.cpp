/*
 * Checks that the macro data behaves as a plain value: copies and assignments compare equal to
 * their source, yet editing them leaves the source alone. A table of small edits is applied to
 * copies of one sample, so a failure names the edit that exposed it. The remaining tests cover the
 * lookup of tabs and profile groups by name, the per-tab list of differences, and the removal of a
 * value from nested lists. They rely on makeSampleMacroData giving equal data on each call, with
 * two tabs of which the second is "Members".
 */
#include "core/macro_data.h"

#include "macro_records_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One edit of the sample together with the text that failure messages show for it. The edit has to
// alter what the sample holds: setting a field to the value it already has would leave the data
// equal and fail the test as if the comparison had skipped that field.
struct Change {
    const char* what;
    // Edits the data it is given in place, so it must be handed a copy and not the shared
    // original.
    std::function<void(MacroData&)> apply;
};

// Returns a reference into the given data, so an edit through it reaches that copy's first tab.
// The data must hold at least one tab.
MacroTabData& plate(MacroData& d) {
    return d.tabs[0];
}

// One change per field of the macro data, of its tabs and of the records with lists, and
// one inside every owned list: a copy that shares anything with its source, or a
// comparison that skips a field, shows up here.
const std::vector<Change>& changes() {
    // Built on the first call and kept for the rest of the run. The functions capture nothing and
    // work only on their argument, so one entry can be applied to several copies in turn. A field
    // added to the macro data needs an entry here, or neither the copy nor the comparison is
    // tested for it.
    static const std::vector<Change> all = {
        {"object ids", [](MacroData& d) { d.objectIds.append(AcDbObjectId().setFromOldId(8)); }},
        {"macro ids", [](MacroData& d) { d.macroIds.removeAt(0); }},
        {"title", [](MacroData& d) { d.title = "Other"; }},
        {"group names", [](MacroData& d) { d.groupNames[1] = "Columns"; }},
        {"first filter items", [](MacroData& d) { d.firstFilterItems.append("Right"); }},
        {"first filter index", [](MacroData& d) { d.firstFilterIndex = 0; }},
        {"macro names", [](MacroData& d) { d.macroNames[0] = "M9"; }},
        {"second filter items", [](MacroData& d) { d.secondFilterItems.removeAt(0); }},
        {"second filter index", [](MacroData& d) { d.secondFilterIndex = 0; }},
        {"tab count", [](MacroData& d) { d.tabs.removeAt(1); }},
        {"start tab name", [](MacroData& d) { d.startTabName = "Plate"; }},
        {"open advanced at start", [](MacroData& d) { d.openAdvancedAtStart = false; }},
        {"start group name", [](MacroData& d) { d.startGroupName.setEmpty(); }},
        {"temporary", [](MacroData& d) { d.temporary = false; }},
        {"closing", [](MacroData& d) { d.closing = false; }},
        {"busy", [](MacroData& d) { d.busy = false; }},
        {"tab kind", [](MacroData& d) { plate(d).kind = MacroTabData::kGeneral; }},
        {"tab name", [](MacroData& d) { plate(d).name = "Plate2"; }},
        {"tab label", [](MacroData& d) { plate(d).label = "Plate"; }},
        {"tab template", [](MacroData& d) { plate(d).templateName.setEmpty(); }},
        {"has block", [](MacroData& d) { plate(d).hasBlock = false; }},
        {"block name", [](MacroData& d) { plate(d).blockName = "Rib"; }},
        {"block control", [](MacroData& d) { plate(d).blockControl = 0; }},
        {"cell value", [](MacroData& d) { plate(d).cells[0].value = "250"; }},
        {"cell read-only", [](MacroData& d) { plate(d).cells[1].readOnly = false; }},
        {"pattern direction row",
         [](MacroData& d) { plate(d).patterns[0].secondDirection.rows[1] = "90"; }},
        {"pattern option", [](MacroData& d) { plate(d).patterns[0].option4 = 0; }},
        {"bolt assembly", [](MacroData& d) { plate(d).boltData.assembly = "10.9"; }},
        {"bolt diameter", [](MacroData& d) { plate(d).boltData.diameter = "24"; }},
        {"bolt hole tolerance", [](MacroData& d) { plate(d).boltData.holeTolerance = "3"; }},
        {"bolt penetration", [](MacroData& d) { plate(d).boltData.penetrationLength = "6"; }},
        {"bolt added length", [](MacroData& d) { plate(d).boltData.addedLength = "0"; }},
        {"bolt assembly ref", [](MacroData& d) { plate(d).boltData.assemblyControl = 1; }},
        {"bolt diameter ref", [](MacroData& d) { plate(d).boltData.diameterControl = 1; }},
        {"bolt tolerance ref", [](MacroData& d) { plate(d).boltData.holeToleranceControl = 1; }},
        {"bolt penetration ref",
         [](MacroData& d) { plate(d).boltData.penetrationLengthControl = 1; }},
        {"bolt added ref", [](MacroData& d) { plate(d).boltData.addedLengthControl = 1; }},
        {"bolt advanced ref", [](MacroData& d) { plate(d).boltData.advancedButtonControl = 1; }},
        {"shop bolted", [](MacroData& d) { plate(d).boltData.shopBolted = 0; }},
        {"countersunk", [](MacroData& d) { plate(d).boltData.countersunk = 0; }},
        {"flip orientation", [](MacroData& d) { plate(d).boltData.flipOrientation = 0; }},
        {"tapped", [](MacroData& d) { plate(d).boltData.tapped = 0; }},
        {"nut 1", [](MacroData& d) { plate(d).boltData.nut1 = 0; }},
        {"nut 2", [](MacroData& d) { plate(d).boltData.nut2 = 0; }},
        {"washer 1", [](MacroData& d) { plate(d).boltData.washer1 = 0; }},
        {"washer 2", [](MacroData& d) { plate(d).boltData.washer2 = 0; }},
        {"washers", [](MacroData& d) { plate(d).boltData.washers = 0; }},
        {"option count", [](MacroData& d) { plate(d).boltData.optionCount = 0; }},
        {"option", [](MacroData& d) { plate(d).boltData.option = 0; }},
        {"slotted hole radius",
         [](MacroData& d) { plate(d).boltData.slottedHoles[1].radius = "6"; }},
        {"hole column flag", [](MacroData& d) { plate(d).boltData.holeColumns[1].active = true; }},
        {"profile rotation", [](MacroData& d) { plate(d).profData[2].rotation = "45"; }},
        {"profile section point", [](MacroData& d) { plate(d).profData[0].sectionPoint.y = 6.0; }},
        {"profile base plane object",
         [](MacroData& d) { plate(d).profData[0].basePlaneObject.setNull(); }},
        {"segmented point value",
         [](MacroData& d) { plate(d).segmentedProfs[0].pointValues[1] = 8.0; }},
        {"array template", [](MacroData& d) { plate(d).arrays[0].templateName = "col"; }},
        {"array type", [](MacroData& d) { plate(d).arrays[0].arrayType = 1; }},
        {"array name", [](MacroData& d) { plate(d).arrays[0].name = "Slots"; }},
        {"array value 18", [](MacroData& d) { plate(d).arrays[0].value18 = "x"; }},
        {"array value 21", [](MacroData& d) { plate(d).arrays[0].value21 = "x"; }},
        {"array value 22", [](MacroData& d) { plate(d).arrays[0].value22 = "x"; }},
        {"array value 20", [](MacroData& d) { plate(d).arrays[0].value20 = "x"; }},
        {"array value 19", [](MacroData& d) { plate(d).arrays[0].value19 = "x"; }},
        {"array second dimension", [](MacroData& d) { plate(d).arrays[0].secondDimName = "x"; }},
        {"array third dimension", [](MacroData& d) { plate(d).arrays[0].thirdDimName = "x"; }},
        {"array option", [](MacroData& d) { plate(d).arrays[0].option = 0; }},
        {"array value E", [](MacroData& d) { plate(d).arrays[0].valueE = "x"; }},
        {"array value F", [](MacroData& d) { plate(d).arrays[0].valueF = "x"; }},
        {"array alternate", [](MacroData& d) { plate(d).arrays[0].alternate = 0; }},
        {"array skip count", [](MacroData& d) { plate(d).arrays[0].skipCount = "2"; }},
        {"array entry value", [](MacroData& d) { plate(d).arrays[0].entries[1].value = "7"; }},
        {"array entry action",
         [](MacroData& d) { plate(d).arrays[0].entries[0].action = TsEntryAction(1); }},
        {"array ref 18", [](MacroData& d) { plate(d).arrays[0].value18Control = 1; }},
        {"array button ref", [](MacroData& d) { plate(d).arrays[0].buttonControl = 1; }},
        {"array ref 19", [](MacroData& d) { plate(d).arrays[0].value19Control = 1; }},
        {"array ref 20", [](MacroData& d) { plate(d).arrays[0].value20Control = 1; }},
        {"array ref 21", [](MacroData& d) { plate(d).arrays[0].value21Control = 1; }},
        {"array ref 22", [](MacroData& d) { plate(d).arrays[0].value22Control = 1; }},
        {"cut value", [](MacroData& d) { plate(d).cuts[0].value = 16; }},
        {"flex/fix group name", [](MacroData& d) { plate(d).flexFixGroups[0].name = "Other"; }},
        {"flex/fix entry state",
         [](MacroData& d) { plate(d).flexFixGroups[0].entries[2].state = 0; }},
        {"second tab profile", [](MacroData& d) { d.tabs[1].profData[0].groupName = "Strut"; }},
    };
    return all;
}

// Takes each edit through both ways of duplicating the data, the copy constructor and the
// assignment operator, with new objects for each edit so that no edit can hide the effect of
// another.
TEST(MacroData, CopiesAreDeepAndKeepEveryField) {
    const MacroData original = makeSampleMacroData();
    for (const Change& change : changes()) {
        MacroData copied(original);
        // Equality is checked before the edit as well; otherwise a comparison that returned false
        // for everything would pass the check after it.
        EXPECT_TRUE(copied == original) << change.what;
        change.apply(copied);
        EXPECT_FALSE(copied == original) << change.what << ": not seen by the comparison";

        MacroData assigned;
        // The target starts with three tabs while the sample has two, so the assignment must
        // replace the list and shrink it. A third tab left over from before would make the data
        // unequal.
        assigned.tabs.append(MacroTabData());
        assigned.tabs.append(MacroTabData());
        assigned.tabs.append(MacroTabData());
        assigned = original;
        EXPECT_TRUE(assigned == original) << change.what;
        change.apply(assigned);
        // The source is compared with a newly built sample, not with one of its copies: a copy
        // that shared a list with the source would change along with it and still look equal. Both
        // copies have been edited by now, so this one check covers the copy constructor and the
        // assignment.
        EXPECT_TRUE(original == makeSampleMacroData()) << change.what << ": the source changed";
    }
}

// An assignment that emptied its target before reading the source would lose the lists here, since
// both are the same object.
TEST(MacroData, SelfAssignmentKeepsEverything) {
    MacroData data = makeSampleMacroData();
    // Going through a reference avoids the warning that some compilers give for a plain data =
    // data.
    MacroData& alias = data;
    data = alias;
    EXPECT_TRUE(data == makeSampleMacroData());
    // The tab is also assigned to itself directly, because a self-assignment of the whole data may
    // stop before it reaches the tabs.
    MacroTabData& tab = data.tabs[0];
    const MacroTabData& tabAlias = tab;
    tab = tabAlias;
    EXPECT_TRUE(data == makeSampleMacroData());
}

// A search stores its result in the index argument and reports success separately, so callers have
// to test the return value before they use the index.
TEST(MacroData, FindsTabsIgnoringCase) {
    MacroData data = makeSampleMacroData();
    int index = -1;
    EXPECT_TRUE(data.findTab("members", index));
    EXPECT_EQ(index, 1);
    ASSERT_NE(data.getTab(index), nullptr);
    EXPECT_STREQ(data.getTab(index)->name.c_str(), "Members");
    EXPECT_FALSE(data.findTab("Bolts", index));
    // Still 1 from the successful search for "members": a failed search leaves the index as it was
    // and doesn't set it to -1.
    EXPECT_EQ(index, 1);
    // With two tabs the valid indexes are 0 and 1. The values just outside either end, -1 and 2,
    // give null, so a caller can pass an unchecked index and test the pointer.
    EXPECT_EQ(data.getTab(-1), nullptr);
    EXPECT_EQ(data.getTab(2), nullptr);
}

// Profile data is found by tab name and then by group name, both ignoring case. Each of the two
// failing calls has just one name wrong, so both parts of the lookup are tested.
TEST(MacroData, MergedProfileDataByTabName) {
    MacroData data = makeSampleMacroData();
    MacroProfData props;
    EXPECT_FALSE(data.getMergedPropsOfGroup("Nowhere", "Brace", props));
    EXPECT_FALSE(data.getMergedPropsOfGroup("Members", "Nothing", props));
    ASSERT_TRUE(data.getMergedPropsOfGroup("MEMBERS", "brace", props));
    EXPECT_STREQ(props.rotation.c_str(), "180");
    // The edit is made on a separate object and reaches the tab when setMergedPropsOfGroup stores
    // it under the same two names.
    props.sectionName = "IPE300";
    ASSERT_TRUE(data.setMergedPropsOfGroup("Members", "Brace", props));
    EXPECT_STREQ(data.tabs[1].profData[0].sectionName.c_str(), "IPE300");
}

// The results are parallel lists with one entry per tab. Within a tab, the same position in the
// names, kinds and cells lists describes one difference: for tab 2, position 0 holds "New", the
// cell kind and 0.
TEST(MacroData, DifferencesPerTab) {
    const MacroData before = makeSampleMacroData();
    MacroData after = before;
    after.tabs[1].profData[0].rotation = "270";
    // This gives the later data three tabs against two before, so the last one has no counterpart.
    // The cell added to it must be reported as a difference, not passed over.
    after.tabs.append(MacroTabData());
    after.tabs[2].cells.append(MacroCell());
    after.tabs[2].cells[0].name = "New";

    AcArray<Qnd_StringArray> names;
    AcArray<AcArray<int>> kinds;
    AcArray<AcArray<int>> cells;
    ASSERT_TRUE(after.differences(before, names, kinds, cells));
    ASSERT_EQ(kinds.length(), 3);
    // Tab 0 is the same in both, yet it keeps an empty entry, so positions in the result still
    // match tab indexes.
    EXPECT_TRUE(kinds[0].isEmpty());
    ASSERT_EQ(kinds[1].length(), 1);
    EXPECT_EQ(kinds[1][0], kMacroItemProfData);
    // A tab that the earlier data lacks is compared with an empty one.
    ASSERT_EQ(kinds[2].length(), 1);
    EXPECT_EQ(kinds[2][0], kMacroItemCell);
    ASSERT_EQ(names[2].length(), 1);
    EXPECT_STREQ(names[2][0].c_str(), "New");
    EXPECT_EQ(cells[2][0], 0);

    // The arrays still hold three entries from the call above. A length of 2 afterwards shows that
    // they are rebuilt on each call, with one entry per tab even when nothing differs.
    EXPECT_FALSE(before.differences(before, names, kinds, cells));
    EXPECT_EQ(kinds.length(), 2);
}

TEST(MacroData, RemoveAllTakesAValueOutOfEveryList) {
    AcArray<AcArray<int>> lists;
    AcArray<int> first;
    first.append(-12);
    first.append(-1);
    // The value occurs twice in this list, so a removal that stopped at the first match would
    // leave one behind.
    first.append(-12);
    lists.append(first);
    lists.append(AcArray<int>());
    AcArray<int> third;
    third.append(-12);
    lists.append(third);
    removeAll(lists, -12);
    // Lists that become empty stay in the outer array, so an index into it refers to the same list
    // before and after the call.
    ASSERT_EQ(lists.length(), 3);
    ASSERT_EQ(lists[0].length(), 1);
    EXPECT_EQ(lists[0][0], -1);
    EXPECT_TRUE(lists[1].isEmpty());
    EXPECT_TRUE(lists[2].isEmpty());
}

} // namespace
