// Short choice lists: the empty texts that pad a list at its end are not entries.
#include "core/string_arr.h"

#include <gtest/gtest.h>

TEST(StringArr, TheEmptyTextsThatPadAListAreNoEntries) {
    const Qnd_StringArray list = stringArr("b", "a", "c", "", "");
    ASSERT_EQ(list.length(), 3);
    EXPECT_EQ(list[0], Qnd_String("b"));
    EXPECT_EQ(list[1], Qnd_String("a"));
    EXPECT_EQ(list[2], Qnd_String("c"));
    EXPECT_EQ(stringArr("", "", "", "", "").length(), 0);
}
