// MacroData::reApply: the macros bound again at members the user picks.
#include "acad/editor_view.h"
#include "core/dial_string.h"
#include "core/merged_macro_data.h"
#include "two_macro_drawing_support.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ReApply = qnd_test::TwoMacroDrawing;

TEST_F(ReApply, EveryMacroIsBoundToTheMembersPicked) {
    MacroData data;
    ASSERT_TRUE(editMacros(data, ids({10, 11})));
    win::ScriptedUser user;
    // The members are asked for macro by macro. Macro 10 takes 3, is refused 5 and takes 4; macro
    // 11 takes 1 and 2. The two macros thereby swap their members, and the refused pick makes five
    // picks out of four members.
    for (int p : {3, 5, 4, 1, 2}) // 5 is a pattern: asked again
        user.answerPick(pick(p));
    ASSERT_TRUE(data.reApply());
    EXPECT_EQ(baseProfiles(10), (std::vector<long long>{3, 4}));
    EXPECT_EQ(baseProfiles(11), (std::vector<long long>{1, 2}));
    EXPECT_EQ(variable(10, "P1", "W"), 200) << "the values stay each macro's";
    EXPECT_EQ(variable(11, "P1", "W"), 220);
    ASSERT_EQ(user.picks().size(), 5u);
    EXPECT_EQ(user.picks()[0].prompt, std::string(dialString(1800)) + " 1 (EndPlate)");
    // The number in the prompt is the member's place within the macro. The third pick still asks
    // for member 2, since the pattern picked before it did not count.
    EXPECT_EQ(user.picks()[2].prompt, std::string(dialString(1800)) + " 2 (EndPlate)");
    const auto& log = acad::editorLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "reapplied 11"), log.end());
    EXPECT_TRUE(acad::highlightedObjects().empty());
    EXPECT_TRUE(user.messageBoxes().empty());
}

TEST_F(ReApply, ACancelledPickChangesNothing) {
    MacroData data;
    ASSERT_TRUE(editMacros(data, ids({10, 11})));
    win::ScriptedUser user;
    for (int p : {3, 4, 1}) // the second macro's second member is never picked
        user.answerPick(pick(p));
    // An empty answer stands for the cancelled pick. Macro 10 already had both its members by then
    // and still keeps 1 and 2, so nothing may be bound before the last pick is in.
    user.answerPick(win::PickAnswer());
    EXPECT_FALSE(data.reApply());
    EXPECT_EQ(baseProfiles(10), (std::vector<long long>{1, 2}));
    EXPECT_EQ(baseProfiles(11), (std::vector<long long>{3, 4}));
    EXPECT_TRUE(user.messageBoxes().empty());
}

TEST_F(ReApply, ARefusedValueUndoesTheWholeApplication) {
    MacroData data;
    ASSERT_TRUE(editMacros(data, ids({10})));
    // The picks succeed and the value is refused afterwards, so the new members must be taken back
    // together with it.
    data.tabs[0].cells[2].value = "thick"; // T
    win::ScriptedUser user;
    user.answerPick(pick(3));
    user.answerPick(pick(4));
    EXPECT_FALSE(data.reApply());
    EXPECT_EQ(baseProfiles(10), (std::vector<long long>{1, 2}));
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    EXPECT_EQ(user.messageBoxes()[0].text, dialString(1802));
}

TEST_F(ReApply, NothingToApplyWithoutMacrosOfTheDrawing) {
    MacroData data;
    win::ScriptedUser user;
    EXPECT_FALSE(data.reApply());
    // Object 5 is a pattern, not a macro, so the call ends before the user is asked for a member.
    data.macroIds = ids({5});
    EXPECT_FALSE(data.reApply());
    EXPECT_TRUE(user.picks().empty());
}

} // namespace
