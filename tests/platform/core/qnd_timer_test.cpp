#include "core/qnd_timer.h"

#include "acad/command_line.h"

#include <gtest/gtest.h>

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
    timer.start(); // a restart is still one interval
    timer.end();
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.count(), 2);
    EXPECT_GE(timer.totalSeconds(), 0.0);

    acad::clearCommandLine();
    timer.print();
    EXPECT_EQ(acad::commandLine().rfind("gLoadFile: 2 x, ", 0), 0u) << acad::commandLine();
    EXPECT_EQ(acad::commandLine().substr(acad::commandLine().size() - 3), " s\n");
    timer.reset();
    EXPECT_EQ(timer.count(), 0);
    EXPECT_EQ(timer.totalSeconds(), 0.0);
}

} // namespace
