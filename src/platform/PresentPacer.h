// Presents at the display's refresh when "Vsync" asks for it but the present itself does not wait:
// the driver refused the swap interval, or presents come back far faster than the display
// refreshes. The pacer then sleeps before each present to a deadline one refresh period after the
// one before, as a present waiting for the display would. With vsync off it does nothing, and
// frames run back to back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace platform {

class PresentPacer {
public:
    // Microseconds of a steady clock, and a sleep of so many microseconds.
    struct Clock {
        std::function<int64_t()> now;
        std::function<void(int64_t)> sleep;
    };
    static Clock SystemClock();

    // The refresh taken when the display does not tell its own.
    static constexpr int kDefaultRefreshHz = 60;
    // Presents timed together to tell whether they wait for the display; they do not when the
    // sample takes less than kFastShare of its refresh periods.
    static constexpr int kSamplePresents = 30;
    static constexpr double kFastShare = 0.4;

    explicit PresentPacer(Clock clock) : clock_(std::move(clock)) {}

    // A new present set-up: whether waiting for the display was asked for, whether the driver
    // took the swap interval, and the display's refresh rate (0 when unknown).
    void Start(bool vsync, bool intervalAccepted, int refreshHz);

    // Around each present: before it, when pacing, the sleep to its deadline and the next one;
    // after it, while not pacing, the timing that tells whether presents wait.
    void BeforePresent();
    void AfterPresent();

    bool Pacing() const { return pacing_; }

    // The log line saying that pacing began and why, handed out once; empty otherwise.
    std::string TakeNotice();

private:
    void BeginPacing(const char* reason);

    Clock clock_;
    bool vsync_ = false;
    bool pacing_ = false;
    int refreshHz_ = kDefaultRefreshHz;
    bool refreshKnown_ = false;
    int64_t period_ = 0;
    bool haveDeadline_ = false;
    int64_t deadline_ = 0;
    int samplePresents_ = 0;
    int64_t sampleStart_ = 0;
    std::string notice_;
};

}  // namespace platform
