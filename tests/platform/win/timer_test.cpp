// Timers on the virtual clock: window timers post WM_TIMER, thread timers call back
// from the loop, each fires at most once per pump.
#include <gtest/gtest.h>

#include "window_test_support.h"

using namespace wintest;

namespace {

class TimerWnd : public CWnd {
public:
    std::vector<UINT_PTR> fired;

protected:
    void OnTimer(UINT_PTR id) { fired.push_back(id); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TimerWnd, CWnd)
ON_WM_TIMER()
END_MESSAGE_MAP()

std::vector<UINT_PTR>& threadFired() {
    // A thread timer's callback gets no pointer to a test object, so the ids are collected in
    // shared storage, which a test must clear before use.
    static std::vector<UINT_PTR> f;
    return f;
}
// Thread timers belong to no window, so the callback must see a null handle along with the id that
// SetTimer returned.
void threadCallback(HWND hwnd, UINT msg, UINT_PTR id, DWORD) {
    EXPECT_EQ(hwnd, nullptr);
    EXPECT_EQ(msg, (UINT)WM_TIMER);
    threadFired().push_back(id);
}

TEST(TimerTest, AWindowTimerFiresOncePerPumpWhateverTimePassed) {
    TimerWnd w;
    ASSERT_TRUE(w.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    EXPECT_EQ(w.SetTimer(7, 100), 7u);
    // One tick short of the period, then exactly on it: the timer is due at 100, not after it.
    win::VirtualClock::advance(99);
    EXPECT_TRUE(w.fired.empty());
    win::VirtualClock::advance(1);
    EXPECT_EQ(w.fired, std::vector<UINT_PTR>{7});
    win::VirtualClock::advance(1000);
    EXPECT_EQ(w.fired.size(), 2u) << "ten periods passed, one WM_TIMER";
    // Pumping without moving the clock adds nothing. The timer last fired at 1100, so it is next
    // due at 1200 and the missed periods are not made up.
    win::pumpMessages();
    EXPECT_EQ(w.fired.size(), 2u) << "the next period counts from the firing";
    EXPECT_TRUE(w.KillTimer(7));
    EXPECT_FALSE(w.KillTimer(7));
    win::VirtualClock::advance(1000);
    EXPECT_EQ(w.fired.size(), 2u);

    // Counted before the new timer is set, so the comparison holds even if other timers are
    // active.
    size_t before = win::activeTimerCount();
    w.SetTimer(8, 10);
    w.DestroyWindow();
    EXPECT_EQ(win::activeTimerCount(), before) << "a window's timers die with it";
}

TEST(TimerTest, ThreadTimersGetNewIdsAndCallBackFromTheLoop) {
    threadFired().clear();
    UINT_PTR a = SetTimer(nullptr, 0, 50, threadCallback);
    UINT_PTR b = SetTimer(nullptr, 0, 80, threadCallback);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    // Passing the existing id changes a's period from 50 to 60. At 59 neither is due; at 80 both
    // are, and a, due earlier, is called first.
    EXPECT_EQ(SetTimer(nullptr, a, 60, threadCallback), a)
        << "an existing id is reset, not doubled";
    win::VirtualClock::advance(59);
    EXPECT_TRUE(threadFired().empty()) << "nothing fires outside the loop, and a was reset to 60";
    win::VirtualClock::advance(21);
    EXPECT_EQ(threadFired(), (std::vector<UINT_PTR>{a, b}));
    KillTimer(nullptr, a);
    KillTimer(nullptr, b);
    win::VirtualClock::advance(500);
    EXPECT_EQ(threadFired().size(), 2u);
}

TEST(TimerTest, AKilledTimerFiresNoMoreEvenWhenAlreadyDue) {
    TimerWnd w;
    ASSERT_TRUE(w.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    w.SetTimer(1, 10);
    w.SetTimer(2, 10);
    win::VirtualClock::advance(5);
    // Timer 1 kills timer 2 between the posting and the dispatch.
    w.fired.clear();
    // Both timers reach 10 in the same step and fire in the order they were set.
    win::VirtualClock::advance(5);
    EXPECT_EQ(w.fired, (std::vector<UINT_PTR>{1, 2}));
    // The message is posted by hand because advancing the clock also dispatches. It is still
    // waiting when KillTimer is called, and the pump must then find nothing for timer 2.
    PostMessage(w.m_hWnd, WM_TIMER, 2, 0);
    w.KillTimer(2);
    w.fired.clear();
    win::pumpMessages();
    EXPECT_TRUE(w.fired.empty()) << "KillTimer drops its waiting WM_TIMER";
    w.DestroyWindow();
}

} // namespace
