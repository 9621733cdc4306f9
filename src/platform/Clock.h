// Milliseconds and sleep. The clock is 32-bit and wraps like the Windows millisecond counter,
// but never reads 0 (a frame timer takes 0 as "never updated"). Tests install their own clock.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

uint32_t Milliseconds();
void Sleep(uint32_t ms);

// Replaces the clock and the sleep (both at once); empty functions restore the real ones.
void SetClock(std::function<uint32_t()> milliseconds, std::function<void(uint32_t)> sleep);

}  // namespace platform
