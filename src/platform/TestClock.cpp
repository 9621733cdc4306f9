#include "platform/TestClock.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

double g_ClockMs = 0.0;

// The line is always as long, written over the last one in one write, so that a reader never
// sees a mix of two.
void Publish(long presents) {
    static const int file = [] {
        const char* path = std::getenv("QUARRYMOSS_CLOCK");
        return path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    }();
    if (file < 0) return;
    char line[40];
    const int n = std::snprintf(line, sizeof line, "%12ld %14.0f\n", presents, g_ClockMs);
    if (n <= 0) return;
    // A line that could not be written leaves the test waiting until its own time runs out.
    [[maybe_unused]] const ssize_t written = pwrite(file, line, static_cast<size_t>(n), 0);
}

}  // namespace

// The wall clock, not the platform's: a test that sets its own clock (platform/Clock.h) counts
// every reading of it.
void TickTestClock(double maxFrameMs) {
    using Clock = std::chrono::steady_clock;
    static long presents = 0;
    static Clock::time_point previous;
    const Clock::time_point now = Clock::now();
    if (presents > 0)
        g_ClockMs += std::min(std::chrono::duration<double, std::milli>(now - previous).count(), maxFrameMs);
    previous = now;
    Publish(++presents);
}

double TestClockMs() { return g_ClockMs; }

}  // namespace platform
