// Coordinate systems, planes, erasing and the picks of a profile placement, on a
// working drawing of the test's own.
#include "core/coord_sys.h"

#include "acad/database.h"
#include "acad/host_application_services.h"
#include "core/base_plane_strings.h"
#include "core/dial_string.h"
#include "core/drawing_picks.h"
#include "core/erase_object.h"
#include "core/macro_mixed_marker.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

namespace {

// Each test gets an empty working database and a scripted user who answers the picks in the order
// they are queued.
class CoordSysTest : public ::testing::Test {
protected:
    void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&database); }
    // The working database is cleared before the fixture's own is destroyed. The script must also
    // have met nothing it was not prepared for.
    void TearDown() override {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        EXPECT_TRUE(user.unexpected().empty());
    }
    AcDbObjectId addPlane(const char* text) {
        auto* plane = new Qnd_DbPlane;
        plane->text = text;
        AcDbObjectId id;
        EXPECT_EQ(database.addObject(plane, id), Acad::eOk);
        return id;
    }
    // A pick names its object by the old id number, so an answer can be made from any id of the
    // database.
    win::PickAnswer pickOf(AcDbObjectId id) {
        win::PickAnswer answer;
        answer.ok = true;
        answer.object = static_cast<std::uintptr_t>(id.asOldId());
        return answer;
    }
    AcDbDatabase database;
    win::ScriptedUser user;
};

TEST_F(CoordSysTest, CreatedSystemsGetFreeNamesAndAreListed) {
    AcDbObjectId first, second;
    ASSERT_EQ(createCoordSys(first), Acad::eOk);
    // The plane between the two systems must neither be listed with them nor use up a number in
    // their names.
    addPlane("Face");
    ASSERT_EQ(createCoordSys(second), Acad::eOk);
    AcArray<AcDbObjectId> ids;
    Qnd_StringArray names;
    getAllCoordSys(ids, names);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], first);
    EXPECT_EQ(names[0].str(), "UCS1");
    EXPECT_EQ(names[1].str(), "UCS2");
    // Without a working database, creation reports an error and listing empties the arrays, which
    // still hold two entries from before.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbObjectId none;
    EXPECT_EQ(createCoordSys(none), Acad::eNoDatabase);
    getAllCoordSys(ids, names);
    EXPECT_EQ(ids.length(), 0);
}

// The error tells the cases apart: open elsewhere, erased already, never in the database, and a
// null id.
TEST_F(CoordSysTest, ErasingTwiceFailsTheSecondTimeAndAnOpenObjectStays) {
    const AcDbObjectId plane = addPlane("Face");
    AcDbObject* open = nullptr;
    ASSERT_EQ(database.openObject(open, plane, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(EraseObject(plane), Acad::eWasOpenForRead);
    open->close();
    EXPECT_EQ(EraseObject(plane), Acad::eOk);
    EXPECT_FALSE(database.hasObject(plane));
    EXPECT_EQ(EraseObject(plane), Acad::eWasErased);
    EXPECT_EQ(EraseObject(AcDbObjectId().setFromOldId(99)), Acad::eKeyNotFound);
    EXPECT_EQ(EraseObject(AcDbObjectId()), Acad::eNullObjectId);
}

// A pick of the wrong kind, or no pick, returns false and leaves the caller's values as they were.
TEST_F(CoordSysTest, PicksTakeOnlyWhatWasAskedFor) {
    const AcDbObjectId plane = addPlane("Face 3");
    AcDbObjectId ucs;
    ASSERT_EQ(createCoordSys(ucs), Acad::eOk);
    AcDbObjectId got;
    Qnd_String text = "kept";
    user.answerPick(pickOf(ucs));
    EXPECT_FALSE(UserSelectPlane(got, text));
    EXPECT_EQ(text.str(), "kept");
    // A default answer has no object and stands for a user who cancels.
    user.answerPick(win::PickAnswer{});
    EXPECT_FALSE(UserSelectPlane(got, text));
    user.answerPick(pickOf(plane));
    EXPECT_TRUE(UserSelectPlane(got, text));
    EXPECT_EQ(got, plane);
    EXPECT_EQ(text.str(), "Face 3");
    user.answerPick(pickOf(plane));
    EXPECT_FALSE(selectCoordSys(got));
    // The refused plane is the one got already holds, from the successful pick before it.
    EXPECT_EQ(got, plane);
    user.answerPick(pickOf(ucs));
    EXPECT_TRUE(selectCoordSys(got));
    EXPECT_EQ(got, ucs);
    // Failed picks are recorded too: three for a plane, then two for a coordinate system, so index
    // 3 is the first of the latter.
    ASSERT_EQ(user.picks().size(), 5u);
    EXPECT_EQ(user.picks()[0].kind, "plane");
    EXPECT_EQ(user.picks()[3].kind, "coordsys");
}

// Callers use the base plane constants as indexes into this list, so the positions matter as well
// as the texts.
TEST_F(CoordSysTest, BasePlaneChoicesInTheirOrder) {
    const Qnd_StringArray all = getBasePlaneStrings(false);
    ASSERT_EQ(all.length(), 4);
    EXPECT_STREQ(all[kBasePlaneNone].c_str(), dialString(697));
    EXPECT_TRUE(isMacroMixedMarker(all[kBasePlaneMixed]));
    EXPECT_EQ(getBasePlaneStrings(true).length(), 3);
}

} // namespace
