#include "platform/Random.h"

namespace platform {

namespace {
uint32_t g_RandState = 1;
}

void SRand(uint32_t seed) { g_RandState = seed; }

int Rand() {
    g_RandState = g_RandState * 214013u + 2531011u;
    return static_cast<int>((g_RandState >> 16) & kRandMax);
}

}  // namespace platform
