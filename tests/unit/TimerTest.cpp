/*
 * Drives a Timer from a clock that the fixture swaps in, and checks the frame times and the frame
 * rate that come out. The tests set the clock value, call Update twice and read g_FrameTime and
 * g_InterfaceFrameTime, which the pause and slow-motion globals change. Because these are globals,
 * the fixture resets them before each test.
 */
#include "engine/Timer.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace {

// A fixed clock the test moves by hand.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClock([this] { return now; }, [this](uint32_t ms) { now += ms; });
        g_FrameTime = g_InterfaceFrameTime = 0.0;
        g_GamePaused = g_SlowGameTime = g_SlowInterfaceTime = 0;
    }
    void TearDown() override {
        // The clock functions capture this, so they have to be replaced before the fixture is
        // destroyed.
        platform::SetClock({}, {});
        g_GamePaused = g_SlowGameTime = g_SlowInterfaceTime = 0;
    }

    // Updates once at `start`, then again `ms` later.
    void Run(uint32_t start, uint32_t ms) {
        now = start;
        timer.Update();
        now = start + ms;
        timer.Update();
    }

    uint32_t now = 1000;
    Timer timer;
};

TEST_F(TimerTest, FirstUpdateKeepsTheFrameTimesButStillClampsThem) {
    g_FrameTime = 2.5;
    g_InterfaceFrameTime = 7.0;
    timer.Update();
    EXPECT_EQ(g_FrameTime, 2.5);
    EXPECT_EQ(g_InterfaceFrameTime, 6.0);
    EXPECT_EQ(timer.previous, now);
}

// At normal speed 10 ms give about 0.85 units, so the cap of 6 is reached between 70 and 71 ms.
// Slowed time follows ms / 270: 100 ms give 0.37 and 1620 ms exactly 6.
TEST_F(TimerTest, MillisecondsBecomeTimeUnits) {
    struct Case {
        uint32_t ms;
        int slowGame, slowInterface;
        double game, interface;
    };
    const Case cases[] = {
        {10, 0, 0, 0.8499997025001043, 0.8499997025001043},
        {50, 0, 0, 4.249998512500521, 4.249998512500521},
        {70, 0, 0, 5.949997917500729, 5.949997917500729},
        {71, 0, 0, 6.0, 6.0},
        {100, 0, 0, 6.0, 6.0},
        {1000, 0, 0, 6.0, 6.0},
        {100, 1, 1, 0.3703703703703704, 0.3703703703703704},
        {1620, 1, 1, 6.0, 6.0},
        {1621, 1, 1, 6.0, 6.0},
        {100, 1, 0, 0.3703703703703704, 6.0},
        {100, 0, 1, 6.0, 0.3703703703703704},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ms << " ms, slow " << c.slowGame << c.slowInterface);
        g_SlowGameTime = c.slowGame;
        g_SlowInterfaceTime = c.slowInterface;
        Timer fresh;
        timer = fresh;
        Run(5000, c.ms);
        EXPECT_DOUBLE_EQ(g_FrameTime, c.game);
        EXPECT_DOUBLE_EQ(g_InterfaceFrameTime, c.interface);
    }
}

TEST_F(TimerTest, PausedGameTimeStandsStillWhileTheInterfaceRuns) {
    g_GamePaused = 1;
    Run(5000, 70);
    EXPECT_EQ(g_FrameTime, 0.0);
    EXPECT_DOUBLE_EQ(g_InterfaceFrameTime, 5.949997917500729);
}

TEST_F(TimerTest, WrapOfTheMillisecondCounter) {
    // The counter wraps after 16 ms and ends at 48 (0x30), yet the difference must still come out
    // as 64 ms.
    Run(0xFFFFFFF0u, 64);
    EXPECT_EQ(timer.now, 0x30u);
    EXPECT_DOUBLE_EQ(g_FrameTime, 5.439998096000667);
}

TEST_F(TimerTest, FrameRateIsSampledOncePerSecond) {
    now = 0x10000;
    EXPECT_EQ(timer.GetFps(), 0.0);  // the first call samples at once
    EXPECT_EQ(timer.frameCount, 1u);
    for (int i = 0; i < 59; ++i) timer.GetFps();
    now += 1000;
    EXPECT_EQ(timer.GetFps(), 0.0);  // exactly one second is not yet a sample
    // Set by hand so that the expected rate rests on exactly 60 frames, however many calls came
    // before.
    timer.frameCount = 60;
    now += 1;
    EXPECT_DOUBLE_EQ(timer.GetFps(), 60 * 1000.0 / 1001);
    EXPECT_EQ(timer.frameCount, 1u);
}

}  // namespace
