/*
 * Checks rounding to a step, to the nearest multiple and upwards, and the ascending sort that can
 * carry an index array along with the values.
 */
#include "core/rounding.h"

#include <gtest/gtest.h>

namespace {

TEST(Rounding, BringsValuesToAStep) {
    struct Case {
        double value;
        double step;
        double to;
        double up;
    };
    // Halves go away from zero when rounding to the nearest (12.5 to 15, -12.5 to -15), while
    // rounding up goes towards the larger value (-12.5 to -10). A negative step counts by its
    // size, and step 0 leaves the value alone. 0.1 * 3 lies a hair above 0.3 as a double and must
    // not be raised to 0.4.
    const Case cases[] = {
        {13, 5, 15, 15},       {12, 5, 10, 15},          {15, 5, 15, 15},      {12.5, 5, 15, 15},
        {-12.5, 5, -15, -10},  {-13, 5, -15, -10},       {13, -5, 15, 15},     {7.3, 0, 7.3, 7.3},
        {0.35, 0.1, 0.4, 0.4}, {0.1 * 3, 0.1, 0.3, 0.3}, {10.0001, 5, 10, 15},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ObjectExportRoundTo(c.value, c.step), c.to, 1e-12) << c.value << " " << c.step;
        EXPECT_NEAR(ObjectExportRoundUp(c.value, c.step, 1), c.up, 1e-12)
            << c.value << " " << c.step;
    }
}

TEST(Rounding, SortsAscendingCarryingIndexes) {
    AcArray<double> values;
    AcArray<int> indexes;
    const double input[] = {16, 10, 12, 10};
    for (int i = 0; i < 4; ++i) {
        values.append(input[i]);
        indexes.append(i);
    }
    ObjectExportSort(values, indexes);
    // The two tens keep their input order, 1 before 3.
    const double sorted[] = {10, 10, 12, 16};
    const int from[] = {1, 3, 2, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(values[i], sorted[i]);
        EXPECT_EQ(indexes[i], from[i]);
    }
    AcArray<double> alone;
    alone.append(3);
    alone.append(1);
    ObjectExportSort(alone);
    EXPECT_EQ(alone[0], 1);
}

} // namespace
