/*
 * Checks the default grid record, four by three with a spacing of 5000 both ways, and that copy
 * construction and assignment carry every compared field over.
 */
#include "frame/grid_dlg_data.h"

#include <gtest/gtest.h>

namespace {

// Compares the whole record in one place, so the defaults and both copies are held to the same
// list of fields.
void expectFields(const TsGridDlgData& d, int xCount, const char* xSpacing, const char* xLabel,
                  int yCount, const char* ySpacing, const char* yLabel, bool option) {
    EXPECT_EQ(d.xCount, xCount);
    EXPECT_EQ(d.xSpacing, Qnd_String(xSpacing));
    EXPECT_EQ(d.xFirstLabel, Qnd_String(xLabel));
    EXPECT_EQ(d.yCount, yCount);
    EXPECT_EQ(d.ySpacing, Qnd_String(ySpacing));
    EXPECT_EQ(d.yFirstLabel, Qnd_String(yLabel));
    EXPECT_EQ(d.option1380, option);
}

TEST(GridDlgData, DefaultsAndCopies) {
    TsGridDlgData data;
    expectFields(data, 4, "5000", "A", 3, "5000", "1", false);
    // Every field gets a value other than its default, and the x and y values differ, so a field
    // missed or swapped in copying is noticed.
    data.xCount = 6;
    data.xSpacing = "6000";
    data.xFirstLabel = "K";
    data.yCount = 2;
    data.ySpacing = "7200";
    data.yFirstLabel = "10";
    data.option1380 = true;
    const TsGridDlgData copy(data);
    TsGridDlgData assigned;
    assigned = data;
    expectFields(copy, 6, "6000", "K", 2, "7200", "10", true);
    expectFields(assigned, 6, "6000", "K", 2, "7200", "10", true);
}

} // namespace
