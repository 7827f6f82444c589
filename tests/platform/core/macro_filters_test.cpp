/*
 * Runs the two edit filters against a fixture drawing with a few macros. A test loads macros with
 * editMacros, sets a filter index in the data and then calls UpdateAllFilterModified, passing true
 * after a change of the first filter and false after a change of the second. The call reads the
 * indexes from the data, so they must be set beforehand, and it rebuilds the tabs and macro ids to
 * match. In both filters the last item stands for everything.
 */
#include "core/macro_filters.h"

#include "core/dial_string.h"
#include "core/macro_mixed_marker.h"
#include "core/merged_macro_data.h"
#include "two_macro_drawing_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MacroFilters = qnd_test::TwoMacroDrawing;

std::vector<std::string> tabNames(const MacroData& data) {
    std::vector<std::string> out;
    for (int i = 0; i < data.tabs.length(); ++i)
        out.push_back(data.tabs[i].name.str());
    return out;
}

TEST_F(MacroFilters, TheSecondChoosesTheMacrosTheFirstTheGroups) {
    MacroData data;
    ASSERT_TRUE(editMacros(data, ids({10, 11})));

    data.secondFilterIndex = 1;
    ASSERT_TRUE(UpdateAllFilterModified(data, false));
    EXPECT_EQ(data.macroIds, ids({11})) << "edits go to the chosen macro only";
    EXPECT_EQ(data.filterMacroIds, ids({10, 11}));
    EXPECT_EQ(data.tabs[0].cells[0].value.str(), "220");
    EXPECT_EQ(data.secondFilterItems.length(), 3) << "the macros to choose from stay";

    data.firstFilterIndex = 0;
    ASSERT_TRUE(UpdateAllFilterModified(data, true));
    EXPECT_EQ(tabNames(data), std::vector<std::string>{"Plate"});
    EXPECT_EQ(data.groupNames.length(), 2) << "the groups to choose from stay";

    // The macros take items 0 and 1, so item 2 means both. The cell then shows the mixed marker,
    // as the two macros hold different values there.
    data.secondFilterIndex = 2;
    ASSERT_TRUE(UpdateAllFilterModified(data, false));
    EXPECT_EQ(data.macroIds, ids({10, 11}));
    EXPECT_EQ(tabNames(data), std::vector<std::string>{"Plate"}) << "the group stays chosen";
    EXPECT_EQ(data.firstFilterIndex, 0);
    EXPECT_EQ(data.tabs[0].cells[0].value, macroMixedMarker());

    data.firstFilterIndex = 2;
    ASSERT_TRUE(UpdateAllFilterModified(data, true));
    EXPECT_EQ(tabNames(data), (std::vector<std::string>{"Plate", "B1"}));
}

TEST_F(MacroFilters, AMacroWithoutTheChosenGroupShowsAllOfItsOwn) {
    MacroData data;
    ASSERT_TRUE(editMacros(data, ids({10, 12})));
    data.firstFilterIndex = 0; // Plate
    ASSERT_TRUE(UpdateAllFilterModified(data, true));
    data.secondFilterIndex = 1; // the cleat
    ASSERT_TRUE(UpdateAllFilterModified(data, false));
    EXPECT_EQ(tabNames(data), std::vector<std::string>{"Angle"});
    // The cleat lists "Angle" at 0 and the item for all groups at 1. "Plate" isn't among its
    // groups, so the filter falls back to that last item.
    EXPECT_EQ(data.firstFilterIndex, 1) << "all of the cleat's one group";
    EXPECT_EQ(data.firstFilterItems[1].str(), dialString(1807));
}

TEST_F(MacroFilters, DataReadWithoutFiltersEditsAllItsMacrosAndGetsTheirLists) {
    MacroData data;
    // With empty lists an index of 0 can't be a choice, so the update takes all macros and moves
    // both indexes to the last item, 2.
    data.macroIds = ids({10, 11}); // both indexes 0, nothing listed yet
    ASSERT_TRUE(UpdateAllFilterModified(data, true));
    EXPECT_EQ(data.macroIds, ids({10, 11}));
    EXPECT_EQ(data.secondFilterIndex, 2);
    EXPECT_EQ(data.firstFilterIndex, 2);
    EXPECT_EQ(tabNames(data), (std::vector<std::string>{"Plate", "B1"}));
}

TEST_F(MacroFilters, MacrosThatCannotBeReadChangeNothing) {
    MacroData data;
    data.macroIds = ids({5});
    data.firstFilterItems.append("All");
    // Taken after the item is added, so the failed update must keep that item too.
    const MacroData before = data;
    EXPECT_FALSE(UpdateAllFilterModified(data, true));
    EXPECT_TRUE(data == before);
}

} // namespace
