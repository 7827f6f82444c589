/*
 * Checks that an array ignores indexes outside its range and reports searches and removals
 * correctly.
 */
#include "acad/ac_array.h"

#include <gtest/gtest.h>

namespace {

TEST(AcArray, BadIndexesChangeNothing) {
    AcArray<int> a;
    EXPECT_EQ(a.append(5), 0);
    EXPECT_EQ(a.append(7), 1);
    // The array grows to 5, 6, 7, 8. Inserting at 3 is valid because it equals the length then;
    // with four items, inserting at 5 and removing at 4 are not.
    a.insertAt(1, 6).insertAt(3, 8).insertAt(5, 99).insertAt(-1, 99).removeAt(4).removeAt(-1);
    EXPECT_EQ(a.length(), 4);
    EXPECT_EQ(a[0] * 1000 + a[1] * 100 + a[2] * 10 + a[3], 5000 + 600 + 70 + 8);
    int index = -1;
    EXPECT_TRUE(a.find(7, index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(a.find(5, index, 1));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(a.contains(99));
    EXPECT_TRUE(a.remove(6));
    EXPECT_FALSE(a.remove(6));
    a.append(a);
    EXPECT_EQ(a.length(), 6);
    a.setLogicalLength(0);
    EXPECT_TRUE(a.isEmpty());
}

} // namespace
