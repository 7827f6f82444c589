#include "standards/standard_sizes.h"

#include "fixture_library_support.h"
#include "standards/data_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string listed(const AcArray<double>& numbers) {
    std::string out;
    for (int i = 0; i < numbers.length(); ++i)
        out += (i ? " " : "") + Qnd_String(numbers[i], 3, false).str();
    return out;
}

TEST(StandardSizes, FileGivesPairsInFileOrder) {
    standards_test::FixtureLibrary library;
    Qnd_String path;
    ASSERT_TRUE(findDataFile("sizes.txt", path));
    AcArray<double> firsts;
    AcArray<double> seconds;
    ASSERT_TRUE(readStandardSizes(path, firsts, seconds));
    EXPECT_EQ(listed(firsts), "10 12 16 200 220 250");
    EXPECT_EQ(listed(seconds), "0 0 0 10 12 0");
    AcArray<double> sizes;
    sizesForThickness(firsts, seconds, 12, sizes);
    EXPECT_EQ(listed(sizes), "10 12 16 220 250");
    EXPECT_FALSE(readStandardSizes(path + "-missing", firsts, seconds));
    EXPECT_EQ(firsts.length(), 0);
}

TEST(StandardSizes, NearestWithinTolerances) {
    AcArray<double> sizes;
    for (double s : {16.0, 10.0, 12.0, 12.0})
        sizes.append(s);
    struct Case {
        double value, down, up;
        bool found;
        double size;
    };
    const Case cases[] = {
        {13, 1, 3, true, 12},   // below nearer and within down
        {14, 1, 3, true, 16},   // below beyond down, above within up
        {14, 2, 2, true, 12},   // equal distances: the smaller size
        {15, 1, 1, true, 16},   // above nearer
        {15, 0, 0.5, false, 0}, // nothing close enough
        {12, 0, 0, true, 12},   // a size equal to the value lies below at distance 0
        {30, 100, 100, true, 16}, {5, 1, 4, false, 0}, // only sizes above, beyond up
    };
    for (const Case& c : cases) {
        double size = -1;
        EXPECT_EQ(nearestStandardSize(sizes, c.down, c.up, c.value, size), c.found) << c.value;
        if (c.found) {
            EXPECT_EQ(size, c.size) << c.value << " " << c.down << " " << c.up;
        }
    }
    double untouched = -1;
    EXPECT_FALSE(nearestStandardSize(AcArray<double>(), 5, 5, 10, untouched));
    EXPECT_EQ(untouched, -1);
}

TEST(StandardSizes, StepSizesWithinTolerances) {
    struct Case {
        double value, step, up, down, result;
    };
    const Case cases[] = {
        {13, 5, 1, 1, 13},                      // 15 and 10 both outside: the value itself
        {13, 5, 2, 1, 15},                      // 15 within up
        {13, 5, 1, 3, 10},                      // 10 within down
        {12, 5, 3, 2, 10},                      // 10 nearer than 15
        {12.5, 5, 3, 3, 10},                    // tie: below
        {13, 5, -1, 3, 10},  {20, 5, 1, 1, 20}, // on a multiple
        {13, -5, 1, 3, 10},                     // a step is a distance, whatever its sign
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepSizeWithTolerance(c.value, c.step, c.up, c.down), c.result)
            << c.value << " step " << c.step << " up " << c.up << " down " << c.down;
    EXPECT_EQ(roundDownTo(13, 5), 10);
    EXPECT_EQ(roundDownTo(12, 5), 10);
    EXPECT_EQ(roundDownTo(-12, 5), -15);
    EXPECT_EQ(roundDownTo(13, -5), 10);
}

} // namespace
