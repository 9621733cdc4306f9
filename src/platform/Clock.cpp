#include "platform/Clock.h"

#include <SDL.h>

#include <utility>

namespace platform {

namespace {

// The base keeps the counter away from 0 for the first 49 days and makes it start large,
// as the Windows counter does.
constexpr uint64_t kClockBase = 0x10000;

uint32_t RealMilliseconds() {
    uint32_t now = static_cast<uint32_t>(SDL_GetTicks64() + kClockBase);
    return now == 0 ? 1 : now;
}

void RealSleep(uint32_t ms) { SDL_Delay(ms); }

std::function<uint32_t()> g_Milliseconds;
std::function<void(uint32_t)> g_Sleep;

}  // namespace

uint32_t Milliseconds() { return g_Milliseconds ? g_Milliseconds() : RealMilliseconds(); }

void Sleep(uint32_t ms) {
    if (g_Sleep)
        g_Sleep(ms);
    else
        RealSleep(ms);
}

void SetClock(std::function<uint32_t()> milliseconds, std::function<void(uint32_t)> sleep) {
    g_Milliseconds = std::move(milliseconds);
    g_Sleep = std::move(sleep);
}

}  // namespace platform
