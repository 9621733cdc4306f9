// The C runtime's random numbers as the game was built with them: a linear congruential
// generator whose results are bits 16 to 30 of the state, so that sequences match and tests
// can repeat them. Every random number of the game comes from here.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

constexpr int kRandMax = 0x7FFF;

// Seeds the generator (the state starts at 1).
void SRand(uint32_t seed);
// Seeds the generator from the wall clock's seconds, as the game does where a level or the menu
// starts, or with the fixed seed a test has set.
void SRandFromClock();
// A fixed seed for SRandFromClock, so that a test can replay a whole game; none: the clock again.
void SetClockSeed(std::optional<uint32_t> seed);
// The next number, 0 to 32767.
int Rand();

}  // namespace platform
