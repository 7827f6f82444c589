// MacroData::changeView and the editor's view it turns.
#include "acad/editor_view.h"
#include "core/macro_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

AcDbObjectId id(int n) {
    return AcDbObjectId().setFromOldId(n);
}

// Two macros, 10 and 11, and two tabs that differ in what a view can look at: "Plate" has no
// profiles, while "Members" has profile 3.
MacroData data() {
    MacroData d;
    d.macroIds.append(id(10));
    d.macroIds.append(id(11));
    MacroTabData plate;
    plate.name = "Plate";
    d.tabs.append(plate);
    MacroTabData members;
    members.name = "Members";
    members.kind = MacroTabData::kProfile;
    MacroProfData prof;
    prof.profileId = id(3);
    members.profData.append(prof);
    d.tabs.append(members);
    return d;
}

// The editor's view and its log are global, so they are reset before each test and again
// afterwards, to leave nothing behind for other tests.
class ChangeView : public ::testing::Test {
protected:
    void SetUp() override { acad::resetEditorView(); }
    void TearDown() override { acad::resetEditorView(); }
};

TEST_F(ChangeView, TurnsToTheTabsObjectsAndBackToTheUsersView) {
    MacroData d = data();
    EXPECT_FALSE(acad::restoreUserView()) << "never turned";
    // The tab is called "Plate", so the lookup has to ignore case.
    ASSERT_TRUE(d.changeView("plate", kQndViewTop));
    EXPECT_EQ(acad::viewDirection(), "top");
    EXPECT_EQ(acad::viewObjects(), (std::vector<AcDbObjectId>{id(10), id(11)}))
        << "a tab without profiles looks at the macros";
    ASSERT_TRUE(d.changeView("Members", kQndViewSide));
    // A second turn without going back in between. The single return below must still lead to the
    // user's view, not to the side view.
    ASSERT_TRUE(d.changeView("Members", kQndView3D));
    EXPECT_EQ(acad::viewObjects(), std::vector<AcDbObjectId>{id(3)});
    ASSERT_TRUE(d.changeView("", kQndViewUser));
    EXPECT_EQ(acad::viewDirection(), "user");
    EXPECT_TRUE(acad::viewObjects().empty());
    ASSERT_TRUE(d.changeView("", kQndViewUser)) << "the user's view is shown already";
    // Five successful calls but four entries: the last one found the user's view already shown and
    // logged nothing.
    EXPECT_EQ(acad::editorLog(), (std::vector<std::string>{"view top 10 11", "view side 3",
                                                           "view 3d 3", "view user"}));
}

TEST_F(ChangeView, AnUnknownTabOrDirectionLeavesTheView) {
    MacroData d = data();
    EXPECT_FALSE(d.changeView("Bolts", kQndViewTop));
    // Values outside the known directions, one above and one below, are refused although the tab
    // exists.
    EXPECT_FALSE(d.changeView("Plate", static_cast<Qnd_ViewDirection>(7)));
    EXPECT_FALSE(d.changeView("Plate", static_cast<Qnd_ViewDirection>(-1)));
    EXPECT_EQ(acad::viewDirection(), "user");
    EXPECT_TRUE(acad::editorLog().empty());
}

} // namespace
