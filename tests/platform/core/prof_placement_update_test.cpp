/*
 * Checks how edited placement values are merged into a stored profile placement. A text equal to
 * the mixed marker leaves the stored text alone, and other placement fields are copied over.
 */
#include "core/prof_placement_update.h"

#include "core/macro_mixed_marker.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfPlacementUpdate, RotationIsKeptAsItsNumber) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A blank before the degree byte 0xB0 goes along with it.
    for (Case c :
         {Case{"90\xB0", "90"}, Case{"90", "90"}, Case{"45.5 \xB0", "45.5"}, Case{"", ""}}) {
        EXPECT_EQ(rotationWithoutDegree(c.in).str(), c.out) << c.in;
    }
}

TEST(ProfPlacementUpdate, MarkerTextsKeepTheProfilesOwnOtherFieldsAreTaken) {
    MacroProfData placement;
    placement.rotation = "0";
    placement.basePlane = "Face";
    MacroProfData edit;
    edit.groupName = "not a placement field";
    edit.rotation = macroMixedMarker();
    edit.basePlane = macroMixedMarker();
    edit.xOffset = 12.34567;
    edit.segmentNumber = 3;
    writeProfPlacement(edit, placement);
    EXPECT_EQ(placement.rotation.str(), "0");
    EXPECT_EQ(placement.basePlane.str(), "Face");
    EXPECT_EQ(placement.xOffset, 12.34567);
    EXPECT_EQ(placement.segmentNumber, 3);
    // The group name was set in the edit but stays empty in the target, as it is not part of a
    // placement.
    EXPECT_TRUE(placement.groupName.isEmpty());
    EXPECT_FALSE(isDefaultPlacement(placement));
    EXPECT_TRUE(isDefaultPlacement(MacroProfData()));
}

} // namespace
