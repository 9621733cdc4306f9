/*
 * Holds one 32-bit state shared by all callers, so each Rand moves the sequence on for everyone.
 */
#include "platform/Random.h"

#include <ctime>

namespace platform {

namespace {
uint32_t g_RandState = 1;
std::optional<uint32_t> g_ClockSeed;
}  // namespace

void SRand(uint32_t seed) { g_RandState = seed; }

void SRandFromClock() { SRand(g_ClockSeed ? *g_ClockSeed : static_cast<uint32_t>(std::time(nullptr))); }

void SetClockSeed(std::optional<uint32_t> seed) { g_ClockSeed = seed; }

int Rand() {
    // From state 1 this gives 2745024, whose result is 41.
    g_RandState = g_RandState * 214013u + 2531011u;
    return static_cast<int>((g_RandState >> 16) & kRandMax);
}

}  // namespace platform
