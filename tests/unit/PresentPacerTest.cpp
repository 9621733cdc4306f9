// The present pacing decision on a fake clock: frames that take 2 ms to draw, presents that take
// as long as the case says, and the times at which the presents began.
#include "platform/PresentPacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::PresentPacer;

class FakeDisplay {
public:
    FakeDisplay() : pacer({[this] { return now; }, [this](int64_t us) { now += us, sleeps.push_back(us); }}) {}

    void Frame(int64_t drawUs, int64_t presentUs) {
        now += drawUs;
        pacer.BeforePresent();
        presents.push_back(now);
        now += presentUs;
        pacer.AfterPresent();
    }
    int64_t Interval(size_t i) const { return presents[i] - presents[i - 1]; }

    int64_t now = 1'000'000;
    std::vector<int64_t> sleeps;
    std::vector<int64_t> presents;
    PresentPacer pacer;
};

constexpr int64_t kDrawUs = 2000;
constexpr int kFrames = 120;

TEST(PresentPacerTest, PacesOnlyWhenVsyncIsAskedForAndThePresentDoesNotWait) {
    struct Case {
        const char* name;
        bool vsync;
        bool accepted;
        int refreshHz;
        int64_t presentUs;
        int64_t interval;         // between the last presents
        int unpacedPresents;      // before pacing began; -1: never paced
        const char* noticePart;   // in the log line; null: no line
    };
    const Case cases[] = {
        {"vsync off", false, true, 60, 500, kDrawUs + 500, -1, nullptr},
        {"vsync off, interval refused", false, false, 0, 500, kDrawUs + 500, -1, nullptr},
        {"present waits", true, true, 60, 16667 - kDrawUs, 16667, -1, nullptr},
        {"refused, refresh unknown", true, false, 0, 500, 1000000 / 60, 0, "paced to 60 Hz (refresh rate unknown)"},
        {"refused at 75 Hz", true, false, 75, 500, 1000000 / 75, 0, "refused to wait for its refresh"},
        {"accepted, returns at once", true, true, 60, 500, 1000000 / 60, PresentPacer::kSamplePresents + 1,
         "presents do not wait for the display's refresh, presents paced to 60 Hz\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDisplay display;
        display.pacer.Start(c.vsync, c.accepted, c.refreshHz);
        for (int i = 0; i < kFrames; ++i) display.Frame(kDrawUs, c.presentUs);
        for (size_t i = kFrames / 2; i < display.presents.size(); ++i) ASSERT_EQ(display.Interval(i), c.interval) << i;
        EXPECT_EQ(display.pacer.Pacing(), c.unpacedPresents >= 0);
        if (c.unpacedPresents >= 0) {
            // Unpaced presents follow each other as fast as they are made; the first paced one
            // comes a whole period after the one before.
            for (int i = 1; i < c.unpacedPresents; ++i) EXPECT_EQ(display.Interval(i), kDrawUs + c.presentUs) << i;
            EXPECT_EQ(display.Interval(c.unpacedPresents + 1), c.interval);
        } else {
            EXPECT_TRUE(display.sleeps.empty());
        }
        std::string notice = display.pacer.TakeNotice();
        if (c.noticePart)
            EXPECT_NE(notice.find(c.noticePart), std::string::npos) << notice;
        else
            EXPECT_EQ(notice, "");
        EXPECT_EQ(display.pacer.TakeNotice(), "");  // once
    }
}

TEST(PresentPacerTest, AFrameLateByMoreThanAPeriodStartsTheCadenceAgainFromItself) {
    FakeDisplay display;
    display.pacer.Start(true, false, 50);  // 20 ms
    for (int i = 0; i < 5; ++i) display.Frame(kDrawUs, 500);
    display.Frame(45000, 500);  // no sleep: already late
    display.Frame(kDrawUs, 500);
    display.Frame(kDrawUs, 500);
    EXPECT_EQ(display.Interval(5), 45000 + 500);
    EXPECT_EQ(display.Interval(6), 20000);
    EXPECT_EQ(display.Interval(7), 20000);
    // A frame late by less than a period keeps the cadence: the next present comes on time.
    display.Frame(30000, 500);
    display.Frame(kDrawUs, 500);
    EXPECT_EQ(display.presents[9] - display.presents[7], 40000);
}

TEST(PresentPacerTest, ANewSetUpDecidesAfresh) {
    FakeDisplay display;
    display.pacer.Start(true, false, 60);
    for (int i = 0; i < 5; ++i) display.Frame(kDrawUs, 500);
    EXPECT_TRUE(display.pacer.Pacing());
    display.pacer.Start(false, true, 60);
    display.sleeps.clear();
    for (int i = 0; i < 5; ++i) display.Frame(kDrawUs, 500);
    EXPECT_FALSE(display.pacer.Pacing());
    EXPECT_TRUE(display.sleeps.empty());
}

}  // namespace
