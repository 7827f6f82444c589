/*
 * Takes one text block through the clipboard's life: refused while closed, accepted once open,
 * read back, replaced and freed. Each step needs the state left by the one before, and the count
 * of global blocks taken at the start shows who owns the memory.
 */
#include "win/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>

#include "win/global_memory.h"

namespace {

// The extra byte holds the terminating zero. The caller owns the block until SetClipboardData
// accepts it.
HGLOBAL textBlock(const char* text) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(GlobalLock(h), text, std::strlen(text) + 1);
    GlobalUnlock(h);
    return h;
}

TEST(ClipboardTest, OneOpenerAtATimeAndTheClipboardOwnsWhatItIsGiven) {
    size_t blocks = win::globalMemoryCount();
    HGLOBAL h = textBlock("a\tb\r\n");
    EXPECT_EQ(SetClipboardData(CF_TEXT, h), nullptr); // not open: the block stays ours
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_TEXT, h), h);
    EXPECT_EQ(GetClipboardData(CF_TEXT), h);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr); // closed
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(win::clipboardText(), "a\tb\r\n");

    // A new text replaces the old one, whose block the clipboard frees.
    EXPECT_TRUE(win::setClipboardText("next"));
    EXPECT_EQ(win::clipboardText(), "next");
    // The count was taken before the first block was made, so one more means the old block is gone
    // and only "next" remains.
    EXPECT_EQ(win::globalMemoryCount(), blocks + 1);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(win::globalMemoryCount(), blocks);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(win::clipboardText(), "");
}

} // namespace
