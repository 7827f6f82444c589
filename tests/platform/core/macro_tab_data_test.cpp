/*
 * Checks how a macro tab's items are found, merged, changed and compared, working on the sample
 * tab of macro_records_support.h. Most tests run a table of cases through one method. An index is
 * set to 99 before a search, a value no list reaches, so a failed search can be seen to leave the
 * caller's variable alone. The numbers from 33000 and the negative ones are the control references
 * that the sample tab hands out.
 */
#include "core/macro_tab_data.h"

#include "core/macro_mixed_marker.h"
#include "macro_records_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The list text picks the search method from the table in the test below.
struct NameCase {
    const char* list;
    const char* name;
    int index; // -1: not found
};

TEST(MacroTabData, FindsItemsByNameIgnoringCase) {
    const MacroTabData tab = makeSampleTab(true);
    using Find = bool (MacroTabData::*)(const Qnd_String&, int&) const;
    // The searches share one signature, so pointers to them can stand in a table and each case is
    // run against the method of its list.
    const std::pair<const char*, Find> lists[] = {
        {"cell", &MacroTabData::findCellWithName},
        {"pattern", &MacroTabData::findPatternWithName},
        {"array", &MacroTabData::findArrayWithName},
        {"cut", &MacroTabData::findCutWithName},
        {"flex/fix group", &MacroTabData::findFlexFixGroup},
    };
    // A name must match whole, "Bolt" does not find "Bolts", and in its own list, so "Bolts" is no
    // cell though a pattern has that name. An empty name finds nothing.
    const NameCase cases[] = {
        {"cell", "Length", 0}, {"cell", "WELDED", 2},         {"cell", "Bolts", -1},
        {"cell", "", -1},      {"pattern", "bolts", 0},       {"pattern", "Bolt", -1},
        {"array", "Holes", 0}, {"array", "Notch", -1},        {"cut", "notch", 0},
        {"cut", "Holes", -1},  {"flex/fix group", "gaps", 0}, {"flex/fix group", "gap1", -1},
    };
    for (const NameCase& c : cases) {
        for (const auto& [list, find] : lists) {
            if (std::string(list) != c.list)
                continue;
            int index = 99;
            EXPECT_EQ((tab.*find)(c.name, index), c.index >= 0) << c.list << " " << c.name;
            EXPECT_EQ(index, c.index >= 0 ? c.index : 99) << c.list << " " << c.name;
        }
    }
}

TEST(MacroTabData, FindsProfileDataByGroupFromAStart) {
    const MacroTabData tab = makeSampleTab(true);
    // The start itself is searched too: from 0 "beam" gives profile 0, from 1 it gives profile 2.
    // A start past the end finds nothing and a negative one counts as 0.
    const struct {
        const char* group;
        int start;
        int index;
    } cases[] = {
        {"beam", 0, 0}, {"Beam", 1, 2}, {"Beam", 3, -1}, {"Column", -5, 1}, {"Brace", 0, -1}};
    for (const auto& c : cases) {
        int index = 99;
        EXPECT_EQ(tab.findProfDataWithGroup(c.group, index, c.start), c.index >= 0) << c.group;
        EXPECT_EQ(index, c.index >= 0 ? c.index : 99) << c.group << " from " << c.start;
    }
}

struct RefCase {
    int ref;
    MacroItemKind kind; // meaningful when found
    int index;          // -1: nothing points there
};

TEST(MacroTabData, FindsTheItemAControlReferencePointsTo) {
    const MacroTabData tab = makeSampleTab(true);
    // Any control of an item leads to that item: 33012 is the third of the first profile's five
    // from 33010, 33019 the last of the second's from 33015. For an array entry, such as 33026,
    // the index is that of the array and not of the entry. Bolt data and block exist once per tab
    // and give 0.
    const RefCase cases[] = {
        {33000, kMacroItemCell, 0},     {-1, kMacroItemCell, 1},
        {33001, kMacroItemCell, 2},     {33003, kMacroItemPattern, 0},
        {-2, kMacroItemPattern, 0},     {33006, kMacroItemBoltData, 0},
        {33009, kMacroItemBoltData, 0}, {33012, kMacroItemProfData, 0},
        {33019, kMacroItemProfData, 1}, {-3, kMacroItemArray, 0},
        {33022, kMacroItemArray, 0},    {33026, kMacroItemArray, 0},
        {33024, kMacroItemCut, 0},      {33030, kMacroItemBlock, 0},
        {0, kMacroItemCell, -1},        {-4, kMacroItemCell, -1},
        {33031, kMacroItemCell, -1},
    };
    for (const RefCase& c : cases) {
        MacroItemKind kind = kMacroItemBlock;
        int index = 99;
        ASSERT_EQ(tab.findItemWithCtrlRef(c.ref, kind, index), c.index >= 0) << c.ref;
        // Kind and index are compared for found items alone, as a failed search promises nothing
        // about them here.
        if (c.index >= 0) {
            EXPECT_EQ(kind, c.kind) << c.ref;
            EXPECT_EQ(index, c.index) << c.ref;
        }
    }
    // A reference of 0 never matches, although the profile without template controls
    // holds 0 in all of its references.
    MacroTabData unbound = makeSampleTab(false);
    MacroItemKind kind = kMacroItemCell;
    int index = 99;
    EXPECT_FALSE(unbound.findItemWithCtrlRef(0, kind, index));
}

TEST(MacroTabData, FindsButtonsByControlReference) {
    const MacroTabData tab = makeSampleTab(true);
    int index = 99;
    EXPECT_TRUE(tab.findPatternWithBtnId(-2, index));
    EXPECT_EQ(index, 0);
    index = 99;
    EXPECT_FALSE(tab.findPatternWithBtnId(33002, index)); // its value control, not the button
    EXPECT_TRUE(tab.findArrayWithBtnId(-3, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(tab.findArrayWithBtnId(33020, index));
    // The second argument chooses the button: true the profile button, false the advanced one.
    // 33016 is the profile button of the profile starting at 33015, so asking for the advanced
    // button with it fails; 33014 is the advanced button of the first profile.
    EXPECT_TRUE(tab.findProfDataWithButtonId(33016, true, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(tab.findProfDataWithButtonId(33016, false, index));
    EXPECT_TRUE(tab.findProfDataWithButtonId(33014, false, index));
    EXPECT_EQ(index, 0);
    // 33018 is the second profile's rotation control, the fourth of its five.
    EXPECT_TRUE(tab.findProfDataWithCtrlResId(33018, index));
    EXPECT_EQ(index, 1);
    index = 99;
    // Profile 103 holds 0 in its references, so a search without a check for 0 would wrongly end
    // there.
    EXPECT_FALSE(tab.findProfDataWithButtonId(0, true, index));
    EXPECT_FALSE(tab.findProfDataWithCtrlResId(0, index));
    EXPECT_EQ(index, 99);
}

TEST(MacroTabData, RemoveAllDlgReferencesClearsEveryReferenceAndNothingElse) {
    MacroTabData tab = makeSampleTab(true);
    tab.removeAllDlgReferences();
    // One comparison covers both halves of the promise: the references are gone, and the rest
    // equals a tab that never had any.
    EXPECT_TRUE(tab == makeSampleTab(false));
}

TEST(MacroTabData, BoltDataOnlyForBoltTabs) {
    MacroTabData tab = makeSampleTab(true);
    // The address is compared: callers get the tab's own record, so what they write through the
    // pointer changes the tab.
    ASSERT_EQ(tab.getBoltData(), &tab.boltData);
    for (int kind : {MacroTabData::kGeneral, MacroTabData::kProfile, MacroTabData::kGeneralOther}) {
        tab.kind = kind;
        EXPECT_EQ(tab.getBoltData(), nullptr) << kind;
    }
}

TEST(MacroTabData, ProfileGroupsAndIds) {
    MacroTabData tab = makeSampleTab(true);
    tab.profData[2].groupName = "BEAM"; // same group, other case
    Qnd_StringArray groups;
    // The list must be emptied before it is filled; otherwise this entry would make three groups.
    groups.append("stale");
    tab.getProfGroups(groups);
    ASSERT_EQ(groups.length(), 2);
    // The spelling met first stands for the group, so "BEAM" of the third profile adds no entry.
    EXPECT_STREQ(groups[0].c_str(), "Beam");
    EXPECT_STREQ(groups[1].c_str(), "Column");

    AcArray<AcDbObjectId> ids;
    tab.getProfIdsOfGroup("beam", ids);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0].asOldId(), 101);
    EXPECT_EQ(ids[1].asOldId(), 103);

    int index = 99;
    EXPECT_TRUE(tab.getProfDataIndx(AcDbObjectId().setFromOldId(103), index));
    EXPECT_EQ(index, 2);
    index = 99;
    // A null id and an id no profile has are both not found, and the index stays.
    EXPECT_FALSE(tab.getProfDataIndx(AcDbObjectId(), index));
    EXPECT_FALSE(tab.getProfDataIndx(AcDbObjectId().setFromOldId(104), index));
    EXPECT_EQ(index, 99);
}

TEST(MacroTabData, MergedGroupMarksDifferingTextsAndKeepsThemWhenStored) {
    MacroTabData tab = makeSampleTab(true);
    tab.profData[2].xOffset = 9.0; // not a text: the first profile's value stands
    MacroProfData merged;
    ASSERT_TRUE(tab.getMergedPropsOfGroup("BEAM", merged));
    EXPECT_TRUE(isMacroMixedMarker(merged.rotation)); // "0" and "90"
    EXPECT_STREQ(merged.sectionName.c_str(), "HEA200");
    EXPECT_STREQ(merged.groupName.c_str(), "Beam");
    // Profile 0 has 1.5 and profile 2 has 9.0. A number has no marker for mixed values, so nothing
    // in the merged record tells that they differ.
    EXPECT_EQ(merged.xOffset, 1.5);
    // The merged record stands for several profiles and so carries no single id.
    EXPECT_TRUE(merged.profileId.isNull());

    // Storing it unchanged changes nothing; a new section reaches every profile of the
    // group and only those, and the marker never overwrites a profile's own rotation.
    const MacroTabData before = tab;
    // The merged xOffset is 1.5 while profile 2 has 9.0. Writing the whole record back would
    // overwrite that, so storing may write just the values that were changed since merging.
    ASSERT_TRUE(tab.setMergedPropsOfGroup("Beam", merged));
    EXPECT_TRUE(tab == before);
    merged.sectionName = "IPE240";
    merged.yOffset = 3.0;
    ASSERT_TRUE(tab.setMergedPropsOfGroup("Beam", merged));
    for (int i : {0, 2}) {
        EXPECT_STREQ(tab.profData[i].sectionName.c_str(), "IPE240") << i;
        EXPECT_EQ(tab.profData[i].yOffset, 3.0) << i;
        // Identity and control references belong to the single profile and must survive storing,
        // though the merged record has a null id.
        EXPECT_EQ(tab.profData[i].profileId, before.profData[i].profileId) << i;
        EXPECT_EQ(tab.profData[i].sectionComboControl, before.profData[i].sectionComboControl);
    }
    EXPECT_STREQ(tab.profData[0].rotation.c_str(), "0");
    EXPECT_STREQ(tab.profData[2].rotation.c_str(), "90");
    EXPECT_EQ(tab.profData[2].xOffset, 9.0);
    EXPECT_TRUE(tab.profData[1] == before.profData[1]);

    // A rotation chosen for the whole group replaces both.
    merged.rotation = "270";
    ASSERT_TRUE(tab.setMergedPropsOfGroup("Beam", merged));
    EXPECT_STREQ(tab.profData[0].rotation.c_str(), "270");
    EXPECT_STREQ(tab.profData[2].rotation.c_str(), "270");

    // A group without profiles is refused by both directions.
    EXPECT_FALSE(tab.getMergedPropsOfGroup("Brace", merged));
    EXPECT_FALSE(tab.setMergedPropsOfGroup("Brace", merged));
}

TEST(MacroTabData, AdvancedButtonForEveryGroup) {
    MacroTabData tab = makeSampleTab(true);
    EXPECT_TRUE(tab.advBtnForEveryGroup());     // profile 103 has none, but 101 of its group has
    tab.profData[1].advancedButtonControl = -2; // a grid row is no button of the template
    // One group without a template button is enough for false: "Column" has lost its only one,
    // while "Beam" still has the button of profile 101.
    EXPECT_FALSE(tab.advBtnForEveryGroup());
    // A tab without profiles answers false, not true for want of a counterexample.
    EXPECT_FALSE(MacroTabData().advBtnForEveryGroup());
    EXPECT_TRUE(tab.hasSegmentedProfs());
    EXPECT_FALSE(MacroTabData().hasSegmentedProfs());
}

TEST(MacroTabData, FlexFixButtons) {
    MacroTabData tab = makeSampleTab(true);
    const struct {
        const char* name;
        bool has;
        bool isFixed;
        bool isFree;
    } cases[] = {{"GAP1", true, false, true},
                 {"gap2", true, true, false},
                 {"gap3", true, false, false},
                 {"gap4", false, false, true}};
    for (const auto& c : cases) {
        // These starting values are what gap4 must still show, as an unknown name writes neither
        // flag. gap3, in state 2, must set both to false.
        bool isFixed = false;
        bool isFree = true;
        EXPECT_EQ(tab.getFlexFixBtnStatus(c.name, isFixed, isFree), c.has) << c.name;
        EXPECT_EQ(tab.hasBtnFlexFix(c.name), c.has) << c.name;
        EXPECT_EQ(isFixed, c.isFixed) << c.name;
        EXPECT_EQ(isFree, c.isFree) << c.name;
    }
    // Writing a value from outside fixes the variable; a second time changes nothing.
    EXPECT_TRUE(tab.flexFixBtnClicked("gap1", false));
    EXPECT_EQ(tab.flexFixGroups[0].entries[0].state, MacroFlexFixEntry::kFixed);
    EXPECT_FALSE(tab.flexFixBtnClicked("gap1", false));
    // With true the call acts as a click: gap3 leaves state 2 and becomes free. This form also
    // names the group to search.
    EXPECT_TRUE(tab.flexFixBtnClicked("gaps", "gap3", true));
    EXPECT_EQ(tab.flexFixGroups[0].entries[2].state, MacroFlexFixEntry::kFree);
    // gap2 exists, but in "gaps": the group has to match as well as the entry.
    EXPECT_FALSE(tab.flexFixBtnClicked("Other", "gap2", true));
    EXPECT_FALSE(tab.flexFixBtnClicked("gaps", "gap4", true));
    EXPECT_EQ(tab.flexFixGroups[0].entries[1].state, MacroFlexFixEntry::kFixed);
}

// One change to a copy of the sample tab, with the item kinds and the cell indices that must be
// reported for it.
struct DiffCase {
    const char* what;
    std::function<void(MacroTabData&)> change;
    std::vector<int> kinds;
    std::vector<int> cells;
};

TEST(MacroTabData, DifferencesReportChangedKindsAndCells) {
    // An empty list of kinds also means that differences returns false. An added cell is reported
    // by its new index 3, a removed last cell by its old index 2.
    const DiffCase cases[] = {
        {"nothing", [](MacroTabData&) {}, {}, {}},
        {"references only", [](MacroTabData& t) { t.removeAllDlgReferences(); }, {}, {}},
        {"tab caption and template",
         [](MacroTabData& t) {
             // Caption and template concern how the tab is shown, like the references above, and
             // do not count as a difference.
             t.label = "x";
             t.templateName = "y";
         },
         {},
         {}},
        {"one cell", [](MacroTabData& t) { t.cells[1].value = "P2"; }, {kMacroItemCell}, {1}},
        {"added cell", [](MacroTabData& t) { t.cells.append(MacroCell()); }, {kMacroItemCell}, {3}},
        {"removed cell", [](MacroTabData& t) { t.cells.removeAt(2); }, {kMacroItemCell}, {2}},
        {"pattern count",
         [](MacroTabData& t) { t.patterns[0].count = "4"; },
         {kMacroItemPattern},
         {}},
        {"bolt diameter",
         [](MacroTabData& t) { t.boltData.diameter = "24"; },
         {kMacroItemBoltData},
         {}},
        {"array entry",
         [](MacroTabData& t) { t.arrays[0].entries[0].enabled = false; },
         {kMacroItemArray},
         {}},
        {"cut", [](MacroTabData& t) { t.cuts[0].value = 1; }, {kMacroItemCut}, {}},
        {"flex/fix",
         [](MacroTabData& t) { t.flexFixGroups[0].entries[0].state = 1; },
         {kMacroItemFlexFix},
         {}},
        {"segmented",
         [](MacroTabData& t) { t.segmentedProfs.removeAt(0); },
         {kMacroItemSegmentedProf},
         {}},
        {"block", [](MacroTabData& t) { t.blockName = "Rib"; }, {kMacroItemBlock}, {}},
        {"profile",
         [](MacroTabData& t) { t.profData[1].basePlane.setEmpty(); },
         {kMacroItemProfData},
         {}},
        {"cells and profile",
         [](MacroTabData& t) {
             // Changed in reverse on purpose: the report has a fixed order, cells before profile
             // data and cell 0 before cell 2, whatever was changed first.
             t.profData[0].morphOption = 0;
             t.cells[2].value = "0";
             t.cells[0].value = "1";
         },
         {kMacroItemCell, kMacroItemProfData},
         {0, 2}},
    };
    const MacroTabData before = makeSampleTab(true);
    for (const DiffCase& c : cases) {
        MacroTabData after = before;
        c.change(after);
        Qnd_StringArray names;
        // A leftover name would make the names longer than the cells, which the length check below
        // catches.
        names.append("stale");
        AcArray<int> kinds;
        AcArray<int> cells;
        EXPECT_EQ(before.differences(after, names, kinds, cells), !c.kinds.empty()) << c.what;
        EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.end()), c.kinds) << c.what;
        EXPECT_EQ(std::vector<int>(cells.begin(), cells.end()), c.cells) << c.what;
        // Names and cells run in parallel. The lengths must agree before the loop uses one index
        // for both.
        ASSERT_EQ(names.length(), cells.length()) << c.what;
        for (int i = 0; i < cells.length(); ++i) {
            // The name comes from the side that has the cell. For the added cell, index 3 is below
            // the 4 cells of after, which gives its name; for the removed one, index 2 is past the
            // 2 that are left, so before gives it.
            const MacroTabData& named = cells[i] < after.cells.length() ? after : before;
            EXPECT_TRUE(names[i] == named.cells[cells[i]].name) << c.what;
        }
    }
}

TEST(MacroTabData, NumberOfBoltsOfAPattern) {
    MacroTabData tab = makeSampleTab(true);
    Qnd_String value;
    // The first flag chooses between reading, true, and writing, false. The second chooses the
    // number: true is the pattern's value, "3", false its count, "2".
    EXPECT_EQ(getSetNrBolts(&tab, "BOLTS", value, true, true), Acad::eOk);
    EXPECT_STREQ(value.c_str(), "3");
    EXPECT_EQ(getSetNrBolts(&tab, "Bolts", value, true, false), Acad::eOk);
    EXPECT_STREQ(value.c_str(), "2");
    value = "5";
    EXPECT_EQ(getSetNrBolts(&tab, "Bolts", value, false, false), Acad::eOk);
    EXPECT_STREQ(tab.patterns[0].count.c_str(), "5");
    // Writing one number leaves the other alone.
    EXPECT_STREQ(tab.patterns[0].value.c_str(), "3");

    tab.patterns[0].count.setEmpty(); // a pattern without second direction
    value = "7";
    EXPECT_EQ(getSetNrBolts(&tab, "Bolts", value, false, false), Acad::eInvalidInput);
    EXPECT_EQ(getSetNrBolts(&tab, "Bolts", value, true, false), Acad::eInvalidInput);
    // Neither the refused write nor the failed read has touched the caller's text.
    EXPECT_STREQ(value.c_str(), "7");
    EXPECT_EQ(getSetNrBolts(&tab, "Other", value, true, true), Acad::eInvalidInput);
    // A null tab is answered with the same error as an unknown pattern.
    EXPECT_EQ(getSetNrBolts(nullptr, "Bolts", value, true, true), Acad::eInvalidInput);
}

} // namespace
