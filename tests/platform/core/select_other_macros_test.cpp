/*
 * Runs SelectOtherMacros against a drawing with two macros and a scripted user whose answers are
 * queued before the call. Each pick is either merged into the MacroData or passed over, and Enter
 * ends the picking. The function returns true only if a macro was added.
 */
#include "core/select_other_macros.h"

#include "acad/command_line.h"
#include "acad/editor_view.h"
#include "core/dial_string.h"
#include "core/macro_mixed_marker.h"
#include "two_macro_drawing_support.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

using SelectOther = qnd_test::TwoMacroDrawing;

// The state before picking: macro 10 alone is being edited.
MacroData oneMacro() {
    MacroData data;
    data.macroIds.append(AcDbObjectId().setFromOldId(10));
    data.title = "EndPlate";
    return data;
}

TEST_F(SelectOther, PickedMacrosAreMergedAndOtherPicksIgnored) {
    win::ScriptedUser user;
    user.answerPick(pick(5));  // a pattern
    user.answerPick(pick(10)); // edited already
    user.answerPick(pick(11));
    user.answerPick(win::PickAnswer()); // Enter
    MacroData data = oneMacro();
    ASSERT_TRUE(SelectOtherMacros(data));
    EXPECT_EQ(data.macroIds, ids({10, 11}));
    // The two macros differ in this cell, so the merge puts the marker in place of a value, while
    // the title stays that of the macro edited first.
    EXPECT_EQ(data.tabs[0].cells[0].value, macroMixedMarker());
    EXPECT_EQ(data.title.str(), "EndPlate");
    // Enter counts as a pick too: three objects and the end.
    ASSERT_EQ(user.picks().size(), 4u);
    EXPECT_EQ(user.picks()[0].prompt, dialString(1804));
    EXPECT_EQ(acad::commandLine(), std::string(dialString(1805)) + "\n" + dialString(1809) + "\n");
    EXPECT_TRUE(acad::highlightedObjects().empty()) << "nothing stays highlighted";
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(SelectOther, NoNewMacroChangesNothing) {
    const struct {
        const char* what;
        std::vector<int> picks;
    } cases[] = {{"cancelled at once", {}}, {"only the macro edited", {10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        win::ScriptedUser user;
        for (int p : c.picks)
            user.answerPick(pick(p));
        user.answerPick(win::PickAnswer());
        MacroData data = oneMacro();
        // Compared as a whole afterwards, so a pick that adds nothing may not alter any part of
        // the data that its comparison covers.
        const MacroData before = data;
        EXPECT_FALSE(SelectOtherMacros(data));
        EXPECT_TRUE(data == before);
    }
}

} // namespace
