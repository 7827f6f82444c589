/*
 * Exercises the movable-memory calls through the handles and pointers they return, with
 * win::globalMemoryCount() as the measure of live blocks. A movable block goes through allocate,
 * lock, use, unlock and free, and its bytes are reached only between lock and unlock; a fixed
 * block skips the locking because its handle already is the address. The tests compare the count
 * before and after, so a block that is left behind, or freed by a refused call, shows up as a
 * difference.
 */
#include "win/global_memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(GlobalMemory, TextHandleRoundTripLeavesNoBlockBehind) {
    const size_t before = win::globalMemoryCount();
    HGLOBAL h = GlobalAlloc(GHND, 6);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(win::globalMemoryCount(), before + 1);
    EXPECT_EQ(GlobalSize(h), 6u);

    auto* p = static_cast<char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::memcmp(p, "\0\0\0\0\0\0", 6), 0); // GHND zeroes the block
    // Five characters and the terminating zero fill the 6 bytes exactly, so the later string
    // comparison stays inside the block.
    std::memcpy(p, "Beam\xB0", 6);
    // FALSE is the normal answer here: it says that the lock count has dropped to zero, not that
    // the call failed.
    EXPECT_FALSE(GlobalUnlock(h));

    // The handle is no address: the bytes are reached only through a lock.
    EXPECT_NE(static_cast<void*>(h), static_cast<void*>(p));
    EXPECT_STREQ(static_cast<char*>(GlobalLock(h)), "Beam\xB0");
    GlobalUnlock(h);

    EXPECT_EQ(GlobalFree(h), nullptr);
    EXPECT_EQ(win::globalMemoryCount(), before);
}

TEST(GlobalMemory, FreedOrUnknownHandleIsRefused) {
    HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_EQ(GlobalFree(freed), nullptr);
    // Taken after the free, so the loop must leave the count exactly as it is: no refused call may
    // allocate or release a block.
    const size_t before = win::globalMemoryCount();
    int local = 0;
    for (HGLOBAL bad : {freed, static_cast<HGLOBAL>(&local), static_cast<HGLOBAL>(nullptr)}) {
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_FALSE(GlobalUnlock(bad));
        EXPECT_EQ(GlobalSize(bad), 0u);
        EXPECT_EQ(GlobalReAlloc(bad, 8, GMEM_MOVEABLE), nullptr);
        EXPECT_EQ(GlobalFree(bad), bad); // Win32 hands a handle it could not free back
    }
    EXPECT_EQ(win::globalMemoryCount(), before);
}

TEST(GlobalMemory, LocksAreCounted) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 1);
    ASSERT_NE(GlobalLock(h), nullptr);
    ASSERT_NE(GlobalLock(h), nullptr);
    EXPECT_TRUE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h)); // not locked any more
    GlobalFree(h);
}

TEST(GlobalMemory, FixedBlockHandleIsItsAddress) {
    HGLOBAL h = GlobalAlloc(GPTR, 3);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalLock(h), static_cast<void*>(h));
    EXPECT_EQ(std::memcmp(h, "\0\0\0", 3), 0);
    EXPECT_EQ(GlobalFree(h), nullptr);
}

TEST(GlobalMemory, ReAllocKeepsContentsAndRefusesLockedOrFixedBlocks) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 2);
    std::memcpy(GlobalLock(h), "ab", 2);
    EXPECT_EQ(GlobalReAlloc(h, 4, GMEM_ZEROINIT), nullptr); // locked
    GlobalUnlock(h);
    // The same handle must come back once the block is unlocked. Growing from 2 to 4 bytes keeps
    // "ab", and GMEM_ZEROINIT clears only the two added bytes.
    ASSERT_EQ(GlobalReAlloc(h, 4, GMEM_ZEROINIT), h);
    EXPECT_EQ(GlobalSize(h), 4u);
    EXPECT_EQ(std::memcmp(GlobalLock(h), "ab\0\0", 4), 0);
    GlobalUnlock(h);
    GlobalFree(h);

    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 2);
    std::memcpy(fixed, "xy", 2);
    // Without GMEM_MOVEABLE a fixed block may not change its address, so the call is refused. The
    // old block stays valid and is used again below.
    EXPECT_EQ(GlobalReAlloc(fixed, 8, 0), nullptr);
    // Counted while the fixed block is alive; an equal count afterwards shows that the move
    // released the old block and did not add a second one.
    const size_t before = win::globalMemoryCount();
    HGLOBAL moved = GlobalReAlloc(fixed, 8, GMEM_MOVEABLE);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(std::memcmp(moved, "xy", 2), 0);
    EXPECT_EQ(win::globalMemoryCount(), before);
    EXPECT_EQ(GlobalFree(moved), nullptr);
}

} // namespace
