/*
 * Runs timers on a virtual clock that stands still until VirtualClock::advance moves it and pumps
 * messages. SetTimer records a due time, and postDueTimers posts WM_TIMER for the timers whose
 * time has come and sets their next due time. A timer is found by its window and id together.
 */
#include "win/timer.h"

#include <algorithm>
#include <vector>

#include "win/message_loop.h"
#include "win/messages.h"
#include "window_internal.h"

namespace {

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT period;
    DWORD due;
    TIMERPROC proc;
};

struct Timers {
    std::vector<Timer> list;
    DWORD now = 0;
    UINT_PTR nextThreadId = 0x7F01;
};

Timers& timers() {
    static Timers* t = new Timers; // outlives windows ended at exit
    return *t;
}

auto findTimer(HWND hwnd, UINT_PTR id) {
    auto& l = timers().list;
    return std::find_if(l.begin(), l.end(),
                        [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

} // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    auto& t = timers();
    if (hwnd && !IsWindow(hwnd))
        return 0;
    // The upper limit keeps a new due time within the signed range that postDueTimers compares; an
    // elapse of 0 becomes 10.
    elapse = std::clamp<UINT>(elapse, 10, 0x7FFFFFFF);
    // Without a window, the caller's id counts only if it names a running timer, which is then
    // replaced; otherwise a fresh id is given.
    if (!hwnd && (id == 0 || findTimer(nullptr, id) == t.list.end()))
        id = t.nextThreadId++;
    auto it = findTimer(hwnd, id);
    if (it != t.list.end())
        t.list.erase(it);
    t.list.push_back({hwnd, id, elapse, t.now + elapse, proc});
    return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto& l = timers().list;
    auto it = findTimer(hwnd, id);
    if (it == l.end())
        return FALSE;
    l.erase(it);
    // A tick already posted is dropped too, so none arrives after the kill.
    win::detail::removeQueued(hwnd, WM_TIMER, id);
    return TRUE;
}

DWORD GetTickCount() {
    return timers().now;
}

namespace win {

DWORD VirtualClock::now() {
    return timers().now;
}

void VirtualClock::advance(DWORD ms) {
    timers().now += ms;
    pumpMessages();
}

std::size_t activeTimerCount() {
    return timers().list.size();
}

namespace detail {

void postDueTimers() {
    auto& t = timers();
    // The timer that came due first fires first.
    std::vector<Timer*> due;
    // The signed difference survives wrap-around: now 5 and due 0xFFFFFFFB give 10, so the timer
    // is due.
    for (Timer& timer : t.list)
        if ((LONG)(t.now - timer.due) >= 0)
            due.push_back(&timer);
    std::stable_sort(due.begin(), due.end(),
                     [](const Timer* a, const Timer* b) { return a->due < b->due; });
    for (Timer* timer : due) {
        // Counting from now skips missed periods: with period 10 and due 10, a pass at 35 posts
        // once and sets 45.
        timer->due = t.now + timer->period;
        PostMessage(timer->hwnd, WM_TIMER, timer->id, (LPARAM)timer->proc);
    }
}

void killWindowTimers(HWND hwnd) {
    auto& l = timers().list;
    l.erase(std::remove_if(l.begin(), l.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
            l.end());
}

} // namespace detail
} // namespace win
