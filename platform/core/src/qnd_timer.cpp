/*
 * Adds up the time spent between start and end over nested pairs. Only the outermost pair reads
 * the clock, yet each start is counted: start, start, end, end gives two runs and one interval.
 */
#include "core/qnd_timer.h"

#include "acad/command_line.h"

#include <cstdio>

Qnd_Timer::Qnd_Timer(const char* name) : mName(name) {}

void Qnd_Timer::start() {
    ++mCount;
    if (mDepth++ == 0)
        mStarted = Clock::now();
}

void Qnd_Timer::end() {
    // An end without a start is ignored, so the depth cannot fall below zero.
    if (mDepth == 0)
        return;
    if (--mDepth == 0)
        mTotal += Clock::now() - mStarted;
}

void Qnd_Timer::reset() {
    mTotal = {};
    mCount = 0;
    mDepth = 0;
}

double Qnd_Timer::totalSeconds() const {
    return std::chrono::duration<double>(mTotal).count();
}

Qnd_String Qnd_Timer::toString() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, ": %d x, ", mCount);
    return mName + Qnd_String(buffer) + Qnd_String(totalSeconds(), 6, true) + Qnd_String(" s");
}

void Qnd_Timer::print() const {
    acutPrintf("%s\n", toString().c_str());
}
