/*
 * Checks that SRand fixes what Rand returns next: seed 1 gives four known values, and seeding
 * again with 1234 repeats the first two.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

TEST(Random, MatchesTheRuntimeSequenceAfterSeedOne) {
    platform::SRand(1);
    EXPECT_EQ(platform::Rand(), 41);
    EXPECT_EQ(platform::Rand(), 18467);
    EXPECT_EQ(platform::Rand(), 6334);
    EXPECT_EQ(platform::Rand(), 26500);
}

TEST(Random, ReseedingRepeatsTheSequence) {
    platform::SRand(1234);
    int a = platform::Rand(), b = platform::Rand();
    platform::SRand(1234);
    EXPECT_EQ(platform::Rand(), a);
    EXPECT_EQ(platform::Rand(), b);
}
