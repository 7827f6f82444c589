#pragma once
// The core library's profiling timer: wall-clock time summed over every start/end pair,
// with the number of pairs. Only for reading and printing; nothing depends on it.
#include "core/qnd_string.h"

#include <chrono>

class Qnd_Timer {
public:
    explicit Qnd_Timer(const char* name = "");

    // A start while running restarts the running interval; an end while stopped does
    // nothing.
    void start();
    void end();
    void reset();

    bool isRunning() const { return mRunning; }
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
    bool mRunning = false;
};

// Starts the timer for the lifetime of the object.
class Qnd_ScopedTimer {
public:
    explicit Qnd_ScopedTimer(Qnd_Timer& timer) : mTimer(timer) { mTimer.start(); }
    ~Qnd_ScopedTimer() { mTimer.end(); }
    Qnd_ScopedTimer(const Qnd_ScopedTimer&) = delete;
    Qnd_ScopedTimer& operator=(const Qnd_ScopedTimer&) = delete;

private:
    Qnd_Timer& mTimer;
};
