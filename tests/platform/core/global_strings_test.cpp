/*
 * Checks that texts, the empty one and bytes above ASCII included, come back unchanged from a
 * global memory handle, and that a null handle fails and empties the result.
 */
#include "core/global_strings.h"

#include "win/global_memory.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobalStrings, TextsGoThroughAHandleAndBack) {
    size_t before = win::globalMemoryCount();
    for (const char* text : {"", "M20", "\xB0 and \x95"}) {
        HGLOBAL handle = setGlobalStr(text);
        ASSERT_NE(handle, nullptr);
        Qnd_String back = "stale";
        EXPECT_TRUE(getGlobalStr(handle, back));
        EXPECT_EQ(back.str(), text);
        GlobalFree(handle);
    }
    // Each handle was freed by its receiver, so no block may be left over.
    EXPECT_EQ(win::globalMemoryCount(), before);
    Qnd_String none = "stale";
    EXPECT_FALSE(getGlobalStr(nullptr, none));
    EXPECT_TRUE(none.isEmpty());
}

} // namespace
