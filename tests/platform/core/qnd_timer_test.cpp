#include "core/qnd_timer.h"

#include "acad/command_line.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(QndTimer, CountsStartEndPairsOnly) {
    Qnd_Timer timer("gLoadFile");
    timer.end(); // never started: nothing counted
    EXPECT_EQ(timer.count(), 0);
    {
        Qnd_ScopedTimer scope(timer);
        EXPECT_TRUE(timer.isRunning());
    }
    timer.start();
    timer.start(); // a nested start is a run of its own
    timer.end();
    EXPECT_TRUE(timer.isRunning());
    timer.end();
    timer.end(); // one end too many
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.count(), 3);
    EXPECT_GE(timer.totalSeconds(), 0.0);

    acad::clearCommandLine();
    timer.print();
    EXPECT_EQ(acad::commandLine().rfind("gLoadFile: 3 x, ", 0), 0u) << acad::commandLine();
    EXPECT_EQ(acad::commandLine().substr(acad::commandLine().size() - 3), " s\n");
    timer.reset();
    EXPECT_EQ(timer.count(), 0);
    EXPECT_EQ(timer.totalSeconds(), 0.0);
}

// Lets the clock move on, so that a run that is lost or counted twice shows in the total.
void letTimePass() {
    const auto from = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - from < std::chrono::milliseconds(2)) {
    }
}

double secondsBetween(std::chrono::steady_clock::time_point from,
                      std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// A step run again inside itself: the outer run's time is neither wiped by the inner
// one nor has the inner time added a second time.
TEST(QndTimer, ANestedRunCountsButItsTimeIsCountedOnce) {
    Qnd_Timer timer("gCalcCells");
    const auto before = std::chrono::steady_clock::now();
    timer.start();
    const auto outerStarted = std::chrono::steady_clock::now();
    letTimePass();
    {
        Qnd_ScopedTimer inner(timer);
        letTimePass();
    }
    EXPECT_TRUE(timer.isRunning());
    letTimePass();
    const auto outerEnding = std::chrono::steady_clock::now();
    timer.end();
    const auto after = std::chrono::steady_clock::now();

    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.count(), 2);
    EXPECT_GE(timer.totalSeconds(), secondsBetween(outerStarted, outerEnding));
    EXPECT_LE(timer.totalSeconds(), secondsBetween(before, after));
}

TEST(QndTimer, AScopedTimerEndedEarlyEndsItsRunOnce) {
    Qnd_Timer timer("gLoadFile");
    timer.start();
    {
        Qnd_ScopedTimer step(timer);
        step.end();
        EXPECT_FALSE(step.isRunning());
        EXPECT_TRUE(timer.isRunning()); // the outer run goes on
    }
    EXPECT_TRUE(timer.isRunning());
    timer.end();
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.count(), 2);
}

} // namespace
