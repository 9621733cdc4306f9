/*
 * Checks that NextObjectId raises g_NextObjectId before returning it, and that the highest int
 * wraps to the lowest.
 */
#include "engine/ObjectId.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectIds, CountUpFromZero) {
    g_NextObjectId = -1;
    EXPECT_EQ(NextObjectId(), 0);
    EXPECT_EQ(NextObjectId(), 1);
    EXPECT_EQ(NextObjectId(), 2);
    g_NextObjectId = 2147483647;
    EXPECT_EQ(NextObjectId(), -2147483647 - 1);
    g_NextObjectId = -1;
}

}  // namespace
