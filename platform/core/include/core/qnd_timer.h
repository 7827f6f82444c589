#pragma once
// The core library's profiling timer: the number of runs and the wall-clock time they took.
// Only for reading and printing; nothing depends on it.
#include "core/qnd_string.h"

#include <chrono>

class Qnd_Timer {
public:
    explicit Qnd_Timer(const char* name = "");

    // Starts nest, as a step does that runs again inside itself: every start counts a
    // run, and the time runs from the outermost start to its matching end, so nested
    // time is not counted twice. An end without a start does nothing.
    void start();
    void end();
    void reset();

    bool isRunning() const { return mDepth > 0; }
    int count() const { return mCount; }
    double totalSeconds() const;
    const Qnd_String& name() const { return mName; }
    // "name: 3 x, 0.001234 s"
    Qnd_String toString() const;
    // Prints toString() and a line end on the command line.
    void print() const;

private:
    using Clock = std::chrono::steady_clock;
    Qnd_String mName;
    Clock::duration mTotal{};
    Clock::time_point mStarted{};
    int mCount = 0;
    int mDepth = 0; // starts not yet ended
};

// Starts the timer for the lifetime of the object, so that a step that returns early
// still ends its run; end() ends it sooner, once.
class Qnd_ScopedTimer {
public:
    explicit Qnd_ScopedTimer(Qnd_Timer& timer) : mTimer(timer) { mTimer.start(); }
    ~Qnd_ScopedTimer() { end(); }
    void end() {
        if (mRunning)
            mTimer.end();
        mRunning = false;
    }
    bool isRunning() const { return mRunning; }
    Qnd_ScopedTimer(const Qnd_ScopedTimer&) = delete;
    Qnd_ScopedTimer& operator=(const Qnd_ScopedTimer&) = delete;

private:
    Qnd_Timer& mTimer;
    bool mRunning = true;
};
