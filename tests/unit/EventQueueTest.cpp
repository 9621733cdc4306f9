// The sleep to a deadline on a fake clock whose sleeps overrun by a millisecond each.
#include "platform/EventQueue.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"

namespace {

class SleepPumpingEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClock([this] { return now; },
                           [this](uint32_t ms) {
                               sleeps.push_back(ms);
                               now += ms + 1;
                           });
    }
    void TearDown() override { platform::SetClock({}, {}); }

    uint32_t now = 0xFFFFF000u;  // the clock wraps during the waits
    std::vector<uint32_t> sleeps;
};

TEST_F(SleepPumpingEventsTest, EndsWithinOneOverrunOfItsDeadlineInSlicesOfAtMostTenMilliseconds) {
    const uint32_t start = now;
    EXPECT_TRUE(platform::SleepPumpingEvents(start + 3000));
    EXPECT_GE(now - start, 3000u);
    EXPECT_LE(now - start, 3001u);  // slices adding up their overruns would end 300 ms late
    for (uint32_t ms : sleeps) EXPECT_LE(ms, 10u);

    sleeps.clear();
    EXPECT_TRUE(platform::SleepPumpingEvents(now - 5));  // already past: no sleep
    EXPECT_TRUE(sleeps.empty());
}

TEST_F(SleepPumpingEventsTest, AStopAskedAfterEachSliceEndsTheWaitEarly) {
    const uint32_t start = now;
    int asked = 0;
    EXPECT_FALSE(platform::SleepPumpingEvents(start + 1000, [&] { return ++asked == 4; }));
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(now - start, 44u);
}

}  // namespace
