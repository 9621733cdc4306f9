/*
 * Tests two helpers for the event queue, the wait that pumps events until a deadline and the flush
 * that drops input. The waits run on a fake clock: each sleep the helper asks for is recorded and
 * moves `now` on, so no real time passes and the results are exact. The flush test uses SDL's real
 * queue instead.
 */
#include "platform/EventQueue.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"

namespace {

// The sleep to a deadline on a fake clock whose sleeps overrun by a millisecond each.
class SleepPumpingEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClock([this] { return now; },
                           [this](uint32_t ms) {
                               sleeps.push_back(ms);
                               now += ms + 1;
                           });
    }
    // The callbacks capture the fixture, so they must be gone before it is destroyed.
    void TearDown() override { platform::SetClock({}, {}); }

    uint32_t now = 0xFFFFF000u;  // the clock wraps during the waits
    std::vector<uint32_t> sleeps;
};

TEST_F(SleepPumpingEventsTest, EndsWithinOneOverrunOfItsDeadlineInSlicesOfAtMostTenMilliseconds) {
    const uint32_t start = now;
    EXPECT_TRUE(platform::SleepPumpingEvents(start + 3000));
    EXPECT_GE(now - start, 3000u);
    // With slices of 10 ms, 272 of them reach 2992, the last is cut to 8 and ends at 3001.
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
    // Four slices of 10 ms take 11 each.
    EXPECT_EQ(now - start, 44u);
}

TEST(EventQueue, DroppingTheInputKeepsTheWindowEventsAndTheQuitRequest) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    for (uint32_t type : {SDL_KEYDOWN, SDL_TEXTINPUT, SDL_MOUSEMOTION, SDL_JOYBUTTONDOWN, SDL_WINDOWEVENT, SDL_QUIT}) {
        SDL_Event event{};
        event.type = type;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    platform::FlushInputEvents();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 2);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT), 1);
    EXPECT_TRUE(platform::CloseRequested());
    // Leftover events would reach later tests.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
