// The foreground window, the ids of threads and windows, and the record of attached
// thread input.
#include "win/foreground.h"

#include <gtest/gtest.h>

#include <thread>

#include "win/window.h"

namespace {

class Foreground : public ::testing::Test {
protected:
    // The foreground window and the recorded calls outlive a test's windows, so they are reset
    // both before and after each test.
    void SetUp() override {
        win::resetForeground();
        top = CreateWindowEx(0, "Static", "top", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr, nullptr,
                             nullptr);
        // A child of top is destroyed along with it, which is why TearDown destroys only top.
        child =
            CreateWindowEx(0, "Static", "", WS_CHILD, 5, 5, 20, 20, top, nullptr, nullptr, nullptr);
        ASSERT_NE(child, nullptr);
    }
    void TearDown() override {
        // A test may already have destroyed the window itself.
        if (IsWindow(top))
            DestroyWindow(top);
        win::resetForeground();
    }
    HWND top = nullptr, child = nullptr;
};

TEST_F(Foreground, AChildBringsItsTopLevelWindowToTheFront) {
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    EXPECT_FALSE(SetForegroundWindow(nullptr));
    ASSERT_TRUE(SetForegroundWindow(child));
    EXPECT_EQ(GetForegroundWindow(), top);
    // The record keeps the window that was asked for, not the top-level one that came forward. The
    // null request before it was refused and left no entry.
    EXPECT_EQ(win::foregroundRequests(), std::vector<HWND>{child});
    DestroyWindow(top);
    EXPECT_EQ(GetForegroundWindow(), nullptr) << "a destroyed window is in front of nothing";
}

TEST_F(Foreground, WindowsBelongToTheThreadThatMadeThem) {
    const DWORD me = GetCurrentThreadId();
    EXPECT_NE(me, 0u);
    EXPECT_EQ(GetCurrentThreadId(), me);
    DWORD process = 0;
    EXPECT_EQ(GetWindowThreadProcessId(child, &process), me);
    EXPECT_NE(process, 0u);
    EXPECT_EQ(GetWindowThreadProcessId(nullptr, nullptr), 0u);
    DWORD other = 0;
    // Joining before the id is read makes sure the thread has written it. The thread has ended by
    // then, yet its id still serves for the attach call below.
    std::thread([&other] { other = GetCurrentThreadId(); }).join();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, me);

    EXPECT_TRUE(AttachThreadInput(other, me, TRUE));
    EXPECT_FALSE(AttachThreadInput(me, me, TRUE)) << "a thread is not attached to itself";
    EXPECT_FALSE(AttachThreadInput(0, me, TRUE));
    // Refused calls are recorded too, with their result. The asserted count also guards the
    // indexing that follows.
    ASSERT_EQ(win::threadInputCalls().size(), 3u);
    EXPECT_EQ(win::threadInputCalls()[0].idAttach, other);
    EXPECT_EQ(win::threadInputCalls()[0].idAttachTo, me);
    EXPECT_TRUE(win::threadInputCalls()[0].result);
    EXPECT_FALSE(win::threadInputCalls()[1].result);
}

} // namespace
