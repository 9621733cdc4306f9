#include "platform/PresentPacer.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace platform {

PresentPacer::Clock PresentPacer::SystemClock() {
    using namespace std::chrono;
    return {[] { return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count(); },
            [](int64_t us) { std::this_thread::sleep_for(microseconds(us)); }};
}

void PresentPacer::Start(bool vsync, bool intervalAccepted, int refreshHz) {
    vsync_ = vsync;
    refreshKnown_ = refreshHz > 0;
    refreshHz_ = refreshKnown_ ? refreshHz : kDefaultRefreshHz;
    period_ = 1000000 / refreshHz_;
    pacing_ = false;
    haveDeadline_ = false;
    samplePresents_ = 0;
    if (vsync && !intervalAccepted) BeginPacing("the display refused to wait for its refresh");
}

void PresentPacer::BeginPacing(const char* reason) {
    pacing_ = true;
    haveDeadline_ = false;
    char line[160];
    std::snprintf(line, sizeof line, "Present -> VSync: %s, presents paced to %d Hz%s\n", reason, refreshHz_,
                  refreshKnown_ ? "" : " (refresh rate unknown)");
    notice_ = line;
}

void PresentPacer::BeforePresent() {
    if (!pacing_) return;
    int64_t now = clock_.now();
    if (haveDeadline_ && now < deadline_) {
        clock_.sleep(deadline_ - now);
        now = clock_.now();
    }
    // The next present is due a period after this one. One that comes more than a period late
    // starts the cadence again from itself, as the display would show the next picture a refresh
    // after it; one less late keeps the cadence.
    if (!haveDeadline_ || now - deadline_ > period_)
        deadline_ = now + period_;
    else
        deadline_ += period_;
    haveDeadline_ = true;
}

void PresentPacer::AfterPresent() {
    if (!vsync_ || pacing_) return;
    // Presents that should wait for the display are timed, kSamplePresents intervals at a time.
    int64_t now = clock_.now();
    if (samplePresents_ == kSamplePresents) {
        samplePresents_ = 0;
        if (static_cast<double>(now - sampleStart_) < kFastShare * kSamplePresents * static_cast<double>(period_)) {
            BeginPacing("presents do not wait for the display's refresh");
            return;
        }
    }
    if (samplePresents_ == 0) sampleStart_ = now;
    ++samplePresents_;
}

std::string PresentPacer::TakeNotice() {
    std::string notice;
    notice.swap(notice_);
    return notice;
}

}  // namespace platform
