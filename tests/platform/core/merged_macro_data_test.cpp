/*
 * Checks how the tabs of several macros become one set for editing them together. Tabs are matched
 * by name; fields that agree keep their value and fields that differ get a mixed state, while a
 * tab or cell found in only one macro is added. The first test merges hand-built tabs directly,
 * and the others go through editMacros with the drawing of a shared fixture, which also fills the
 * name and filter lists. A refused call must leave the caller's data as it was.
 */
#include "core/merged_macro_data.h"

#include "core/dial_string.h"
#include "core/macro_mixed_marker.h"
#include "two_macro_drawing_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

MacroCell cell(const char* name, const char* value, bool readOnly = false) {
    MacroCell c;
    c.kind = MacroCell::kNumber;
    c.name = name;
    c.value = value;
    c.readOnly = readOnly;
    return c;
}

// The parameters are the fields a test may want to differ. Everything else is fixed, so two tabs
// built here agree in the cells, the pattern count and the profile unless the test changes them
// afterwards.
MacroTabData boltTab(const char* diameter, const char* tolerance, const char* rows, int state) {
    MacroTabData tab;
    tab.kind = MacroTabData::kBolt;
    tab.name = "Joint";
    tab.label = "Joint";
    tab.cells.append(cell("W", "100"));
    tab.cells.append(cell("T", "10"));
    tab.boltData.diameter = diameter;
    tab.boltData.holeTolerance = tolerance;
    MacroPatternProps pattern;
    pattern.name = "Rows";
    pattern.value = rows;
    pattern.count = "2";
    tab.patterns.append(pattern);
    MacroFlexFixGroup group;
    group.name = "gaps";
    MacroFlexFixEntry entry;
    entry.name = "W";
    entry.state = state;
    group.entries.append(entry);
    tab.flexFixGroups.append(group);
    MacroProfData prof;
    prof.groupName = "Stiffener";
    prof.sectionName = "FL10";
    tab.profData.append(prof);
    return tab;
}

std::string text(const Qnd_String& s) {
    return s.str();
}

TEST(MergeMacroTabs, WhatTheMacrosDifferInShowsTheMixedMarker) {
    Qnd_Array<MacroTabData> into;
    into.append(boltTab("20", "2", "3", MacroFlexFixEntry::kFree));
    Qnd_Array<MacroTabData> other;
    MacroTabData second = boltTab("20", "1", "4", MacroFlexFixEntry::kFixed);
    second.name = "JOINT"; // the same tab, whatever the case
    second.cells[0].value = "110";
    second.cells[1].readOnly = true;
    // A third cell that the first tab lacks, to show that it is appended with its own value,
    // "300", and not as mixed.
    second.cells.append(cell("H", "300"));
    second.profData[0].sectionName = "FL12";
    other.append(second);
    MacroTabData extra;
    extra.name = "Angle";
    other.append(extra);

    // The merge changes its first argument, so into holds the result.
    mergeMacroTabs(into, other);
    ASSERT_EQ(into.length(), 2);
    EXPECT_EQ(text(into[1].name), "Angle") << "a tab only the second macro has comes after";
    const MacroTabData& tab = into[0];
    const Qnd_String mixed = macroMixedMarker();
    EXPECT_EQ(tab.cells[0].value, mixed);
    EXPECT_EQ(text(tab.cells[1].value), "10");
    EXPECT_TRUE(tab.cells[1].readOnly) << "read-only in one macro";
    ASSERT_EQ(tab.cells.length(), 3);
    EXPECT_EQ(text(tab.cells[2].value), "300");
    EXPECT_EQ(text(tab.boltData.diameter), "20");
    EXPECT_EQ(tab.boltData.holeTolerance, mixed);
    EXPECT_EQ(tab.patterns[0].value, mixed);
    EXPECT_EQ(text(tab.patterns[0].count), "2");
    // The entry is free in one macro and fixed in the other, and 2 stands for neither.
    EXPECT_EQ(tab.flexFixGroups[0].entries[0].state, 2);
    // The tab keeps both profiles, FL10 and FL12. They are combined only when
    // getMergedPropsOfGroup is asked for the group, which then reports the differing section as
    // mixed.
    ASSERT_EQ(tab.profData.length(), 2) << "profiles are kept each";
    MacroProfData merged;
    ASSERT_TRUE(tab.getMergedPropsOfGroup("Stiffener", merged));
    EXPECT_EQ(merged.sectionName, mixed);
}

using EditMacros = qnd_test::TwoMacroDrawing;

TEST_F(EditMacros, TheMacrosOfTheDrawingAreEditedTogether) {
    MacroData data;
    data.title = "End plates";
    // The data starts with macro 10 alone; the call replaces the selection with both macros but
    // must keep the title.
    data.macroIds = ids({10});
    ASSERT_TRUE(editMacros(data, ids({10, 11})));
    EXPECT_EQ(data.macroIds, ids({10, 11}));
    EXPECT_EQ(data.filterMacroIds, ids({10, 11}));
    EXPECT_EQ(text(data.title), "End plates");
    ASSERT_EQ(data.tabs.length(), 2);
    const MacroTabData& plate = data.tabs[0];
    EXPECT_EQ(text(plate.name), "Plate");
    const Qnd_String mixed = macroMixedMarker();
    EXPECT_EQ(plate.cells[0].value, mixed) << "W is 200 and 220";
    EXPECT_EQ(plate.cells[1].value, mixed) << "H is 350 and 400";
    EXPECT_EQ(text(plate.cells[2].value), "10");
    EXPECT_EQ(data.tabs[1].patterns[0].value, mixed) << "3 and 4 bolts";

    auto list = [](const Qnd_StringArray& a) {
        std::vector<std::string> out;
        for (const Qnd_String& s : a)
            out.push_back(s.str());
        return out;
    };
    EXPECT_EQ(list(data.macroNames), (std::vector<std::string>{"EndPlate", "EndPlate"}));
    EXPECT_EQ(list(data.groupNames), (std::vector<std::string>{"Plate", "B1"}));
    // The filter offers the groups first and the entry for all of them last, so with two groups
    // that entry has index 2.
    EXPECT_EQ(list(data.firstFilterItems),
              (std::vector<std::string>{"Plate", "B1", dialString(1807)}));
    EXPECT_EQ(data.firstFilterIndex, 2) << "all groups";
    // Both macros are named "EndPlate", so the filter adds a number to tell them apart, while
    // macroNames above keeps the plain names.
    EXPECT_EQ(list(data.secondFilterItems),
              (std::vector<std::string>{"EndPlate (1)", "EndPlate (2)", dialString(1808)}));
    EXPECT_EQ(data.secondFilterIndex, 2) << "all macros";
}

TEST_F(EditMacros, AnIdThatIsNoMacroChangesNothing) {
    MacroData data;
    data.macroIds = ids({10});
    const MacroData before = data;
    for (int bad : {5, 99}) {
        SCOPED_TRACE(bad);
        // The valid id 10 comes first, so the call must not keep anything taken from it once the
        // second id is refused. The copy made before the loop shows that.
        EXPECT_FALSE(editMacros(data, ids({10, bad})));
        EXPECT_TRUE(data == before);
    }
    // An empty selection is refused as well.
    EXPECT_FALSE(editMacros(data, AcArray<AcDbObjectId>()));
}

} // namespace
